// Renders the controls to PNG files next to the test program, for a look by eye, and
// checks a few pixels of each.

#include "controls/Lmytrackbar.h"
#include "controls/Lprogressbar.h"
#include "controls/Mypeq.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Resolves against the test program's own directory rather than the working directory, so the PNGs
// land beside the binary wherever the test is started from.
QString outputPath(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

QColor pixelAt(const QImage& image, const QPoint& point)
{
    // QColor built from a QRgb drops the alpha channel, so the result compares equal to the opaque
    // colours the tests expect.
    return QColor(image.pixel(point));
}

TEST(Screenshots, SevenBandEditor)
{
    TMyPEQ peq;
    peq.setTitle(QStringLiteral("PEQ"));
    peq.resize(641, 260);
    peq.SetChannelNumber(7);
    peq.SetGainValue(2, -3.5f);
    peq.SetBypassValue(4, true);
    // grab renders the widget into a pixmap without showing it, so no window appears during the
    // test.
    const QImage image = peq.grab().toImage();
    ASSERT_TRUE(image.save(outputPath("screenshot_peq.png")));
    const QRect first = peq.numberLabel(0)->geometry();
    const QRect seventh = peq.numberLabel(6)->geometry();
    // Sampling 2 px inside each label's corner reads its fill rather than its edge: band 1 is
    // expected pure red, band 7 (166, 202, 240).
    EXPECT_EQ(pixelAt(image, first.topLeft() + QPoint(2, 2)), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(image, seventh.topLeft() + QPoint(2, 2)), QColor(166, 202, 240));
    // The seventh label must sit lower than the first and still end inside the 260 px height, so
    // all seven bands fit.
    EXPECT_GT(seventh.bottom(), first.bottom());
    EXPECT_LT(seventh.bottom(), peq.height());
}

TEST(Screenshots, TrackBarWithColouredThumb)
{
    LMyTrackBar bar;
    bar.resize(45, 200);
    bar.setRange(0, 180);
    bar.setValue(60);
    bar.setThumbLength(25);
    bar.setThumbColor(QColor(0, 0, 255));
    const QImage image = bar.grab().toImage();
    ASSERT_TRUE(image.save(outputPath("screenshot_trackbar.png")));
    // The fill and the index line are located from thumbRect through the same helpers, so these
    // checks follow the thumb's geometry rather than fixed coordinates.
    const QRect fill = thumbFillRect(bar.thumbRect());
    EXPECT_EQ(pixelAt(image, fill.topLeft() + QPoint(1, 1)), QColor(0, 0, 255));
    EXPECT_EQ(pixelAt(image, QPoint(fill.center().x(), thumbIndexLineY(bar.thumbRect()))),
              QColor(Qt::black));
}

TEST(Screenshots, SegmentMeterAtSeveralPositions)
{
    // Each shot gives the colours expected at (7, 13) near the top and (7, 117) near the bottom.
    // At 0 both are dim, at 45 only the bottom is bright green, and at 100 both are bright.
    const struct
    {
        int position;
        const char* file;
        QColor top;
        QColor bottom;
    } shots[] = {
        {0, "screenshot_meter_0.png", QColor(128, 0, 0), QColor(0, 128, 0)},
        {45, "screenshot_meter_45.png", QColor(128, 0, 0), QColor(0, 255, 0)},
        {100, "screenshot_meter_100.png", QColor(255, 0, 0), QColor(0, 255, 0)},
    };
    for (const auto& shot : shots) {
        // A fresh bar for each shot, at its default size, so no position carries over into the
        // next picture.
        LProgressBar bar;
        bar.setPosition(shot.position);
        const QImage image = bar.grab().toImage();
        ASSERT_TRUE(image.save(outputPath(shot.file)));
        EXPECT_EQ(pixelAt(image, QPoint(7, 13)), shot.top) << shot.position;
        EXPECT_EQ(pixelAt(image, QPoint(7, 117)), shot.bottom) << shot.position;
    }
}

} // namespace
