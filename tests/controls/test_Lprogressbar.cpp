// The segmented meter: which segments a position lights, and what gets repainted.

#include "LitSegments.h"
#include "controls/Lprogressbar.h"
#include "controls/MeterSegments.h"

#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Dim colours of the three groups as they show unlit, from the top group down; the line below
// holds the bright colours the same groups show when lit.
const QColor kMaroon(128, 0, 0), kOlive(128, 128, 0), kGreen(0, 128, 0);
const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kLime(0, 255, 0);

/// Region painted by the paint events of one widget.
class PaintRegions : public QObject
{
public:
    // Kept across paint events until a test resets it, so one check can cover every repaint a
    // change caused.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the widget still paint; the filter only observes.
        return false;
    }
};

TEST(SegmentMeter, LitCountRule)
{
    struct Case
    {
        int position, requested, max, count, lit;
    } cases[] = {
        {45, 45, 100, 5, 2},
        {99, 99, 100, 5, 4},
        {100, 100, 100, 5, 5},
        {100, 150, 100, 5, 5},
        {0, 0, 100, 5, 0},
        {0, -5, 100, 5, 0},
        // 1/3 rounds up in single precision, so the last segment comes from the Max rule.
        {1, 1, 1, 3, 3},
        {10, 10, 10, 3, 3},
        {5, 5, 0, 5, 0},
        {5, 5, 10, 0, 0},
    };
    // Worked example: 45 of 100 over 5 segments covers 2.25 segments, so 2 are lit. A zero max or
    // a zero count lights none.
    for (const auto& c : cases)
        EXPECT_EQ(MeterSegments::litCount(c.position, c.requested, c.max, c.count), c.lit)
            << c.position << " of " << c.max << " over " << c.count;
}

TEST(SegmentMeter, LayoutAndGroups)
{
    // 132 / 5 truncates to 26 pixels a segment, so segment 5 starts at 4 * 26 = 104. With 8
    // segments in 153 pixels each is 19 high, and the last starts at 7 * 19 = 133.
    EXPECT_EQ(MeterSegments::segmentRect(1, 5, 14, 132), QRect(0, 0, 14, 26));
    EXPECT_EQ(MeterSegments::segmentRect(5, 5, 14, 132), QRect(0, 104, 14, 26));
    EXPECT_EQ(MeterSegments::segmentRect(8, 8, 14, 153), QRect(0, 133, 14, 19));
    // With group sizes 1 and 2, segment 1 is group 0, segments 2 and 3 are group 1, and every
    // later segment is group 2.
    const int groups[] = {0, 1, 1, 2, 2, 2, 2, 2};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(MeterSegments::groupOf(k, 1, 2), groups[k - 1]) << k;
}

TEST(ProgressBar, ConstructedDarkWithFiveSegments)
{
    LProgressBar bar;
    EXPECT_EQ(bar.size(), QSize(14, 132));
    EXPECT_EQ(bar.maximum(), 100);
    ASSERT_EQ(bar.segmentCount(), 5);
    const QColor unlit[] = {kMaroon, kOlive, kGreen, kGreen, kGreen};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(bar.segmentColor(k), unlit[k - 1]) << k;
}

TEST(ProgressBar, PositionsLightFromTheBottom)
{
    LProgressBar bar;
    // Segments are numbered from the top and light from the bottom. Position 45 lights 2, so
    // segment 5 turns lime while segment 3 stays dim green.
    bar.setPosition(45);
    EXPECT_EQ(litSegments(bar), 2);
    EXPECT_EQ(bar.segmentColor(5), kLime);
    EXPECT_EQ(bar.segmentColor(3), kGreen);
    // A position above the maximum is clamped to it and lights every segment. A negative one
    // clamps to 0.
    bar.setPosition(150);
    EXPECT_EQ(bar.position(), 100);
    const QColor all[] = {kRed, kYellow, kLime, kLime, kLime};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(bar.segmentColor(k), all[k - 1]) << k;
    bar.setPosition(-3);
    EXPECT_EQ(bar.position(), 0);
    EXPECT_EQ(litSegments(bar), 0);
}

TEST(ProgressBar, LevelMeterSteps)
{
    LProgressBar bar;
    // With the first group still at 1, these sizes make 1 + 2 + 5 = 8 segments.
    bar.setSecondNum(2);
    bar.setThirdNum(5);
    bar.setMaximum(9);
    // Each entry is position * 8 / 9, truncated. For example, position 5 gives 4.4, so 4 are lit.
    const int lit[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int position = 0; position <= 9; ++position) {
        bar.setPosition(position);
        EXPECT_EQ(litSegments(bar), lit[position]) << position;
    }
}

TEST(ProgressBar, OnlySegmentsThatChangeAreRepainted)
{
    LProgressBar bar;
    // The filter goes on after exposure, and the queue is flushed, so the first full paint is not
    // counted.
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    PaintRegions regions;
    bar.installEventFilter(&regions);
    QCoreApplication::processEvents();

    regions.painted = QRegion();
    bar.setPosition(45);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !regions.painted.isEmpty(); }));
    // With 26-pixel segments, segments 4 and 5 span rows 78 to 129, a box 52 high. The dark
    // segments above are not repainted.
    EXPECT_EQ(regions.painted.boundingRect(), QRect(0, 78, 14, 52)) << "segments 4 and 5";

    regions.painted = QRegion();
    bar.setPosition(45);
    // 45 and 50 both light 2 of 5 segments (2.25 and 2.5), so no segment changes and nothing is
    // painted.
    bar.setPosition(50); // still two segments
    QCoreApplication::processEvents();
    EXPECT_TRUE(regions.painted.isEmpty());
}

TEST(ProgressBar, CountChangeRebuildsUnlitAndKeepsThePosition)
{
    LProgressBar bar;
    bar.setPosition(100);
    // Changing a group size rebuilds every segment dim while the stored position stays 100. The
    // next position lights them again: 99 of 100 over 6 gives 5.
    bar.setFirstNum(2);
    EXPECT_EQ(bar.segmentCount(), 6);
    EXPECT_EQ(bar.position(), 100);
    EXPECT_EQ(litSegments(bar), 0);
    EXPECT_EQ(bar.segmentColor(2), kMaroon);
    bar.setPosition(99);
    EXPECT_EQ(litSegments(bar), 5);
    // These sizes bring the count to 0, and setting a position and painting must still work.
    bar.setThirdNum(-4);
    bar.setSecondNum(0);
    bar.setFirstNum(0);
    EXPECT_EQ(bar.segmentCount(), 0);
    bar.setPosition(10); // nothing to light, nothing breaks
    bar.grab();
}

TEST(ProgressBar, ColourChanges)
{
    LProgressBar bar;
    bar.setPosition(45); // segments 4 and 5 lit
    // A new lit colour at once recolours only the lit segments of that group.
    bar.setLitThirdColor(Qt::white);
    EXPECT_EQ(bar.segmentColor(5), QColor(Qt::white));
    EXPECT_EQ(bar.segmentColor(3), kGreen);
    bar.setThirdColor(Qt::darkGray); // every segment of the group, lit ones too
    for (int k = 3; k <= 5; ++k)
        EXPECT_EQ(bar.segmentColor(k), QColor(Qt::darkGray)) << k;
    // The next position recolours by state: 60 lights 3, so segment 3 takes the lit white.
    bar.setPosition(60);
    EXPECT_EQ(litSegments(bar), 3);
    EXPECT_EQ(bar.segmentColor(3), QColor(Qt::white));
}

TEST(ProgressBar, SegmentsFollowTheSize)
{
    LProgressBar bar;
    bar.setPosition(100);
    // 100 / 5 gives 20-pixel segments, and row 19 is the black outline at the bottom of segment 1.
    bar.resize(20, 100);
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(10, 10)), kRed);    // segment 1: 0..19
    EXPECT_EQ(QColor(image.pixel(10, 30)), kYellow); // segment 2: 20..39
    EXPECT_EQ(QColor(image.pixel(10, 19)), QColor(Qt::black)) << "outline";
    EXPECT_EQ(QColor(image.pixel(10, 90)), kLime);
}

TEST(ProgressBar, MaximumStaysPositive)
{
    LProgressBar bar;
    // A maximum below 1 is raised to 1, so position 1 is full scale and lights all segments.
    bar.setMaximum(0);
    EXPECT_EQ(bar.maximum(), 1);
    bar.setPosition(1);
    EXPECT_EQ(litSegments(bar), 5);
}

} // namespace
