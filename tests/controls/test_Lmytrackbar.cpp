// The slider: start position, arrow-key step, thumb painting and repaint economy.

#include "controls/Lmytrackbar.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// Counts paint events of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Counts paint events and returns false, so every event still reaches the bar and painting is
    // unaffected.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(TrackBar, ConstructedVerticalInTheMiddle)
{
    LMyTrackBar bar;
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 10);
    EXPECT_EQ(bar.value(), 5);
    EXPECT_EQ(bar.tickPosition(), QSlider::TicksBothSides);
    EXPECT_EQ(bar.thumbColor(), QColor(255, 0, 0));
    EXPECT_EQ(bar.lineLength(), 10);
    EXPECT_FALSE(bar.enableRange());
}

TEST(TrackBar, ArrowKeysMoveByTheLineLength)
{
    LMyTrackBar bar;
    bar.setRange(-24, 90);
    bar.setValue(0);
    QSignalSpy changes(&bar, &QSlider::valueChanged);
    // Down and Right raise the value by the line length, while Up and Left lower it, clamped at
    // the range end (-20 to -24). End and Home jump to the maximum and minimum. Each of the nine
    // keys changes the value.
    struct Case
    {
        Qt::Key key;
        int value;
    } cases[] = {{Qt::Key_Down, 10}, {Qt::Key_Right, 20}, {Qt::Key_Up, 10},
                 {Qt::Key_Left, 0},  {Qt::Key_Up, -10},   {Qt::Key_Up, -20},
                 {Qt::Key_Up, -24},  {Qt::Key_End, 90},   {Qt::Key_Home, -24}};
    for (const auto& c : cases) {
        QTest::keyClick(&bar, c.key);
        EXPECT_EQ(bar.value(), c.value) << c.key;
    }
    EXPECT_EQ(changes.count(), 9);
    bar.setLineLength(3);
    QTest::keyClick(&bar, Qt::Key_Down);
    // With a line length of 3, Down from the minimum -24 gives -21.
    EXPECT_EQ(bar.value(), -21);
}

TEST(TrackBar, MinimumSitsAtTheTop)
{
    LMyTrackBar bar;
    bar.resize(45, 200);
    bar.setRange(0, 100);
    bar.setValue(0);
    const int top = bar.thumbRect().top();
    bar.setValue(100);
    // On this vertical bar a larger value moves the thumb downward.
    EXPECT_LT(top, bar.thumbRect().top());
}

TEST(TrackBar, ThumbIsASolidBlockWithABlackIndexLine)
{
    LMyTrackBar bar;
    bar.resize(45, 150);
    bar.setThumbLength(25);
    bar.setThumbColor(QColor(0, 0, 255));
    const QRect thumb = bar.thumbRect();
    EXPECT_EQ(thumb.width(), 25);
    const QImage image = bar.grab().toImage();
    // thumbFillRect and thumbIndexLineY give the painted areas inside the thumb. Both corners of
    // the fill must carry the thumb colour.
    const QRect fill = thumbFillRect(thumb);
    EXPECT_EQ(QColor(image.pixel(fill.topLeft())), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(fill.bottomRight())), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(fill.center().x(), thumbIndexLineY(thumb))), QColor(Qt::black));
    // Two pixels below the fill the colour is no longer the thumb's, so the fill stops at its
    // rectangle.
    EXPECT_NE(QColor(image.pixel(fill.center().x(), fill.bottom() + 2)), QColor(0, 0, 255));
}

TEST(TrackBar, SameThumbColourCausesNoRepaint)
{
    LMyTrackBar bar;
    bar.resize(45, 150);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The filter goes in after the window is exposed, then pending events are run and the count is
    // reset. Only paints caused by the colour changes below are counted.
    PaintCounter counter;
    bar.installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    // Red is already the default thumb colour, so setting it again must schedule no repaint.
    bar.setThumbColor(QColor(255, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    bar.setThumbColor(QColor(192, 192, 192));
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
}

TEST(TrackBar, SelectionRangeShowsOnlyWhenEnabled)
{
    LMyTrackBar bar;
    bar.resize(45, 200);
    bar.setRange(0, 100);
    bar.setValue(100);
    bar.setSelStart(10);
    bar.setSelEnd(40);
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    // With the thumb at the bottom at value 100, a point a quarter of the way down lies inside the
    // 10 to 40 selection and clear of the thumb.
    const QPoint inRange(bar.width() / 2, bar.height() / 4);
    EXPECT_NE(QColor(bar.grab().toImage().pixel(inRange)), highlight);
    bar.setEnableRange(true);
    EXPECT_EQ(QColor(bar.grab().toImage().pixel(inRange)), highlight);
}

// A fill from the top would make a level at its lowest look full, one from the bottom
// would make a low cut at bypass look full: the groove is drawn the same whatever the value.
TEST(TrackBar, GrooveShowsNoFillOnEitherSideOfTheThumb)
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        LMyTrackBar bar;
        bar.setOrientation(orientation);
        bar.resize(orientation == Qt::Vertical ? QSize(45, 200) : QSize(200, 45));
        bar.setThumbLength(25);
        bar.setRange(-60, 0);
        // One picture per thumb place: both ends of the range and its middle.
        std::vector<QImage> pictures;
        for (int value : {-60, -30, 0}) {
            bar.setValue(value);
            pictures.push_back(bar.grab().toImage());
        }
        const QRect groove = bar.grooveRect();
        // Points along the groove, clear of its ends and of the three thumb places.
        for (double at : {0.2, 0.35, 0.65, 0.8}) {
            const QPoint p =
                orientation == Qt::Vertical
                    ? QPoint(groove.center().x(), groove.top() + int(at * groove.height()))
                    : QPoint(groove.left() + int(at * groove.width()), groove.center().y());
            for (const QImage& picture : pictures)
                EXPECT_EQ(QColor(picture.pixel(p)), QColor(pictures[0].pixel(p)))
                    << orientation << " at " << at;
        }
    }
}

} // namespace
