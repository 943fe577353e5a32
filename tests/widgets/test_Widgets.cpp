// The instrument-style widgets: what the pages and the signal-flow diagram rely on.

#include "widgets/FlowLabel.h"
#include "widgets/InstrumentPanel.h"
#include "widgets/LedArrow.h"
#include "widgets/PipeIndicator.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(InstrumentPanel, TitleIsReplaceableAndChildrenSitBelowIt)
{
    InstrumentPanel panel;
    panel.resize(300, 200);
    panel.setTitle(QStringLiteral("Mic"));
    // setProperty returns true only because Title is a declared property. The trailing space
    // checks that the text is kept exactly as given.
    EXPECT_TRUE(panel.setProperty("Title", QStringLiteral("話筒處理 ")));
    EXPECT_EQ(panel.title(), QStringLiteral("話筒處理 "));
    panel.setRightTitle(QStringLiteral("Aux"));
    // The top contents margin of kTitleHeight is what keeps children off the strip.
    EXPECT_GE(panel.contentsRect().top(), panel.titleRect().bottom());
    const QImage image = panel.grab().toImage();
    // A pixel in the strip's gradient must differ from the body at (150, 150), which shows only
    // the plain background.
    const QColor strip(image.pixel(panel.titleRect().right() / 2, panel.titleRect().top() + 1));
    const QColor body(image.pixel(150, 150));
    EXPECT_NE(strip, body);
}

TEST(PipeIndicator, LitOrWorkspaceColoured)
{
    PipeIndicator pipe;
    EXPECT_FALSE(pipe.isLit());
    EXPECT_EQ(pipe.color(), PipeIndicator::unlitColor());
    pipe.setColor(keyPipeColor(5));
    EXPECT_TRUE(pipe.isLit());
    pipe.resize(10, 24);
    const QImage image = pipe.grab().toImage();
    // At x = 5 the gradient is a sixth of the way from lighter(115) (green 255) to darker(140)
    // (green about 182), so green stays near 243.
    EXPECT_GT(QColor(image.pixel(5, 12)).green(), 200);
    pipe.setUnlit();
    EXPECT_FALSE(pipe.isLit());

    // 5 is the only lime key; everything below it, down to 0, is yellow, and everything above it
    // is red.
    EXPECT_EQ(keyPipeColor(5), QColor(0, 255, 0));
    EXPECT_EQ(keyPipeColor(0), QColor(255, 255, 0));
    EXPECT_EQ(keyPipeColor(4), QColor(255, 255, 0));
    EXPECT_EQ(keyPipeColor(6), QColor(255, 0, 0));
    EXPECT_EQ(keyPipeColor(10), QColor(255, 0, 0));
}

TEST(FlowLabel, ClickCarriesTheLabelAndItsTag)
{
    FlowLabel label(QStringLiteral("GATE"));
    label.resize(60, 24);
    label.setProperty("Tag", 3);
    QSignalSpy clicks(&label, &FlowLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries the label itself, so a receiver can read its Tag.
    EXPECT_EQ(clicks.at(0).at(0).value<FlowLabel*>()->property("Tag").toInt(), 3);

    // Pressing and letting go outside is no click; neither is the right button.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // (100, 100) lies outside the 60x24 label, so the release is rejected.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(FlowLabel, BorderAndColour)
{
    FlowLabel label(QStringLiteral("MUTE"));
    EXPECT_EQ(label.frameShadow(), QFrame::Raised);
    label.setRaised(false);
    EXPECT_EQ(label.frameShadow(), QFrame::Sunken);
    label.setColor(QColor(0, 128, 128));
    label.resize(60, 24);
    // (4, 12) lies inside the 2-pixel border, on the filled field.
    EXPECT_EQ(QColor(label.grab().toImage().pixel(4, 12)), QColor(0, 128, 128));
}

TEST(LedArrow, HeadPointsTheChosenWay)
{
    LedArrow arrow;
    arrow.resize(40, 12);
    arrow.setColor(QColor(255, 0, 0));
    auto redAt = [&](int x) {
        const QImage image = arrow.grab().toImage();
        return QColor(image.pixel(x, 3)) == QColor(255, 0, 0);
    };
    // Near the top edge only the head reaches, at the end it points to.
    EXPECT_TRUE(redAt(31));
    EXPECT_FALSE(redAt(8));
    arrow.setDirection(Qt::LeftArrow);
    // Turned 180 degrees, the head covers x 6 to 12 on row 3.
    EXPECT_TRUE(redAt(8));
    EXPECT_FALSE(redAt(31));
}

} // namespace
