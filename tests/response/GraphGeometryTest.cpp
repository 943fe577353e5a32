/*
 * Checks the graph's geometry and text helpers against hand-derived numbers. Covered are
 * value-to-pixel mappings and their inverses, pixel truncation, range widening and autoscaling,
 * grid and label placement, polyline splitting, page layout and float formatting. The tests share
 * no state, and NaN and infinity inputs probe how each helper treats non-finite values.
 */
#include "response/GraphGeometry.h"
#include "response/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace GraphGeometry;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(GraphMapping, FrequencyPositionsAsShareOfThePlot)
{
    // share is the screen x divided by the 1000-pixel page; the xMax 1 case passes hz straight in,
    // so 1100 on a 0..1 range lands 1100 pages to the right.
    const struct
    {
        double hz;
        double xMin;
        double xMax;
        double share;
    } cases[] = {{1000, 1100, 4096, 0.569},
                 {100, 1100, 4096, 0.257},
                 {10000, 1100, 4096, 0.881},
                 {100, 1000, 2500, 0.580},
                 {1100, 0, 1, 1100.0}};
    for (const auto& c : cases) {
        // Other cases are in bins: f Hz sits at 4096·log10(f)/log10(24000), so 1000 Hz is bin
        // 2805.34, and (2805.34 - 1100) / (4096 - 1100) gives 0.569.
        const double x = c.xMax == 1 ? c.hz : BinPosition(c.hz, 4096, 24000);
        EXPECT_NEAR(ScreenX(x, c.xMin, c.xMax, 1000) / 1000, c.share, 0.0005) << c.hz;
    }
}

TEST(GraphMapping, RowsAndInverses)
{
    // Rows run top-down: the range top maps to row 0, the bottom to the page height, and 0 dB to
    // the middle.
    EXPECT_EQ(ScreenY(18, -18, 18, 180), 0);
    EXPECT_EQ(ScreenY(0, -18, 18, 180), 90);
    EXPECT_EQ(ScreenY(-18, -18, 18, 180), 180);
    EXPECT_DOUBLE_EQ(ValueOfScreenX(ScreenX(2805.34, 1100, 4096, 603), 1100, 4096, 603), 2805.34);
    EXPECT_DOUBLE_EQ(ValueOfScreenY(ScreenY(-7.5, -18, 18, 185), -18, 18, 185), -7.5);
    EXPECT_EQ(ValueOfScreenX(10, 1100, 4096, 0), 1100); // a page without width
    EXPECT_EQ(ValueOfScreenY(10, -18, 18, 0), -18);
}

// Truncates toward zero, turns NaN into 0 and clamps huge or infinite values to plus or minus
// 2^30.
TEST(GraphMapping, TruncatePixel)
{
    const struct
    {
        double v;
        int pixel;
    } cases[] = {{3.9, 3}, {-3.9, -3}, {0.0, 0}, {kNan, 0}, {1e300, 1 << 30}, {-kInf, -(1 << 30)}};
    for (const auto& c : cases)
        EXPECT_EQ(TruncatePixel(c.v), c.pixel) << c.v;
}

TEST(GraphRange, RangeRuleAndAutoscale)
{
    // A flat range has its top raised by one, 5..5 becoming 5..6; a range with width is left
    // alone.
    double lo = 5, hi = 5;
    ApplyRangeRule(lo, hi);
    EXPECT_EQ(hi, 6);
    lo = -18, hi = 18;
    ApplyRangeRule(lo, hi);
    EXPECT_EQ(hi, 18);

    // With no data the accumulator reports -1..1.
    RangeAccumulator none;
    EXPECT_EQ(none.min(), -1);
    EXPECT_EQ(none.max(), 1);
    RangeAccumulator flat;
    // NaN is skipped, and the flat 3..3 is widened like the range rule, to 3..4.
    const double same[] = {3, 3, kNan};
    flat.add(same, 3);
    EXPECT_EQ(flat.min(), 3);
    EXPECT_EQ(flat.max(), 4);
    RangeAccumulator spread;
    // Infinite and NaN values are skipped across calls, and min and max span both arrays.
    const double a[] = {-kInf, 2, -6.5};
    const double b[] = {kNan, 11};
    spread.add(a, 3);
    spread.add(b, 2);
    EXPECT_EQ(spread.min(), -6.5);
    EXPECT_EQ(spread.max(), 11);
}

TEST(GraphAxes, GridValuesAndPositions)
{
    // Five interior lines split -18..18 into six steps of 6, with neither end included.
    const std::vector<double> rows = HorizontalGridValues(-18, 18, 5);
    EXPECT_EQ(rows, (std::vector<double>{-12, -6, 0, 6, 12}));
    EXPECT_TRUE(HorizontalGridValues(-18, 18, 0).empty());
    // Positions are in bins, so 10 Hz is 4096 / log10(24000) = 935.12.
    const std::vector<double> columns = VerticalGridPositions(4096, 24000);
    ASSERT_EQ(columns.size(), 140u);
    EXPECT_NEAR(columns[0], 935.12, 0.01);   // 10 Hz
    EXPECT_NEAR(columns[20], 2805.34, 0.01); // 1000 Hz
    EXPECT_EQ(BinsOfSetting(4), 4096);
    EXPECT_EQ(HalfRateOfSetting(1), 48000);
}

// Which decade labels fall on the plot: the MIC range and the narrow Subwoofer range.
TEST(GraphAxes, VisibleXLabels)
{
    const struct
    {
        double xMin;
        double xMax;
        std::set<std::string> visible;
    } cases[] = {{1100, 4096, {"100Hz", "1KHz", "10KHz"}}, {1000, 2500, {"100Hz"}}};
    // A label is visible when its x on a 600-pixel page lies in [0, 600). On 1000..2500 only 100
    // Hz, at bin 1870.2, qualifies, and 1 kHz at 2805 is past the end.
    for (const auto& c : cases) {
        std::set<std::string> visible;
        for (const AxisLabel& label : XLabels(4096, 24000, FloatFormat::sffGeneral, 4, 4)) {
            const double sx = ScreenX(label.position, c.xMin, c.xMax, 600);
            if (sx >= 0 && sx < 600)
                visible.insert(label.text);
        }
        EXPECT_EQ(visible, c.visible) << c.xMin;
    }
    // Labels go one per decade from 10 Hz, so the fourth is 10KHz.
    const std::vector<AxisLabel> labels = XLabels(4096, 24000, FloatFormat::sffGeneral, 4, 4);
    EXPECT_EQ(labels[0].text, "10Hz");
    EXPECT_NEAR(labels[0].position, 935.12, 0.01);
    EXPECT_EQ(labels[3].text, "10KHz");
}

TEST(GraphAxes, YLabelsOfTheMainGraphs)
{
    const std::vector<AxisLabel> labels =
        YLabels(-18, 18, 5, 180, 14, FloatFormat::sffGeneral, 4, 4);
    const struct
    {
        const char* text;
        double top;
    } expected[] = {{"18dB", 0}, {"-18dB", 166}, {"-12dB", 143}, {"-6dB", 113},
                    {"0dB", 83}, {"6dB", 53},    {"12dB", 23}};
    // Both range ends come first, then the grid rows. Each top is its row less half the 14-pixel
    // label height, kept inside the page: -12 dB at row 150 gives 143, and 18 dB's -7 becomes 0.
    ASSERT_EQ(labels.size(), 7u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text);
        EXPECT_EQ(labels[i].position, expected[i].top) << expected[i].text;
    }
}

TEST(GraphPlot, PolylineRuns)
{
    const double w = 100, h = 50;
    auto runs = [&](std::vector<PagePoint> points) { return PolylineRuns(points, w, h); };

    EXPECT_EQ(runs({{0, 0}, {10, 10}, {20, 5}}).size(), 1u);
    EXPECT_TRUE(runs({{10, 10}}).empty()); // a single point draws nothing
    // NaN breaks the line; the next point only starts a new one.
    auto broken = runs({{0, 0}, {10, 10}, {kNan, 5}, {30, 5}, {40, 5}});
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[1].front().x, 30);

    // A far point ends the line; the line on from it starts where it re-enters the area.
    auto far = runs({{0, 10}, {10, 10}, {20, 1e300}, {30, 10}, {40, 10}});
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[0].size(), 2u);
    ASSERT_EQ(far[1].size(), 3u);
    EXPECT_NEAR(far[1][0].y, 3 * h - 1, 1e-6);
    EXPECT_NEAR(far[1][0].x, 30, 1e-6); // the direction towards the far point is kept

    // A far point whose line comes in at an angle: the entry point lies on that line.
    auto slanted = runs({{-1000, 25}, {50, 25}, {60, 25}});
    ASSERT_EQ(slanted.size(), 1u);
    EXPECT_NEAR(slanted[0][0].x, -2 * w, 1e-9);
    EXPECT_NEAR(slanted[0][0].y, 25, 1e-9);
    // Far off means outside x from -2w to below 3w and y from -2h to below 3h.
    EXPECT_TRUE(IsFarOff({3 * w, 0}, w, h));
    EXPECT_FALSE(IsFarOff({3 * w - 1, -2 * h}, w, h));
}

TEST(GraphLayout, PagesOfTheControl)
{
    LayoutInput main;
    main.width = 641;
    main.height = 211;
    main.xLabelHeight = 13;
    main.yLabelWidth = 54;
    // The plot keeps 10 pixels above and to the right: top 10, right 641 - 10 = 631.
    const GraphLayout g = LayOut(main);
    EXPECT_EQ(g.plot.left, 28);
    EXPECT_EQ(g.plot.top, 10);
    EXPECT_EQ(g.plot.right, 631);
    EXPECT_EQ(g.plot.bottom, 195); // trunc(211 - 1.2 * 13)
    EXPECT_EQ(g.xLabel.top, 195);
    EXPECT_EQ(g.xLabel.bottom, 211);
    EXPECT_EQ(g.yLabel.left, 0);
    EXPECT_EQ(g.yLabel.right, 28);
    EXPECT_EQ(g.rightMargin.left, 631);
    EXPECT_EQ(g.plotTitle.bottom, 10);

    LayoutInput titled = main;
    titled.showXTitle = titled.showYTitle = titled.showPlotTitle = true;
    titled.xTitleHeight = titled.yTitleHeight = 13;
    titled.plotTitleHeight = 15;
    // Each shown x or y title takes 26 pixels, twice its 13-pixel height, from the bottom or left
    // side of the plot.
    const GraphLayout t = LayOut(titled);
    EXPECT_EQ(t.plot.top, 30);
    EXPECT_EQ(t.plot.bottom, 195 - 26);
    EXPECT_EQ(t.xTitle.top, 211 - 26);
    EXPECT_EQ(t.xLabel.bottom, 211 - 26);
    EXPECT_EQ(t.plot.left, 28 + 26);
    EXPECT_EQ(t.yLabel.left, 26);
    EXPECT_EQ(t.yTitle.right, 26);

    LayoutInput bare = main;
    bare.showYLabel = false;
    EXPECT_EQ(LayOut(bare).plot.left, 0); // never left of the control
}

// Without room the strips go, for this layout only; what still does not fit comes out empty.
TEST(GraphLayout, FallbacksWithoutRoom)
{
    LayoutInput low;
    low.width = 300;
    low.height = 24;
    low.xLabelHeight = 13;
    low.yLabelWidth = 54;
    low.showPlotTitle = true;
    low.plotTitleHeight = 15;
    // At height 24 the x labels and plot title are dropped, and the plot runs from 10 down to the
    // bottom.
    const GraphLayout l = LayOut(low);
    EXPECT_FALSE(l.showXLabel);
    EXPECT_FALSE(l.showPlotTitle);
    EXPECT_TRUE(l.showYLabel);
    EXPECT_EQ(l.plot.top, 10);
    EXPECT_EQ(l.plot.bottom, 24);

    LayoutInput narrow = low;
    narrow.height = 200;
    narrow.width = 35;
    // At width 35 the y labels go and the plot is 35 less the 10-pixel right margin.
    const GraphLayout n = LayOut(narrow);
    EXPECT_FALSE(n.showYLabel);
    EXPECT_TRUE(n.showXLabel);
    EXPECT_EQ(n.plot.left, 0);
    EXPECT_EQ(n.plot.width(), 25);

    LayoutInput tiny = low;
    tiny.width = 5;
    tiny.height = 5;
    const GraphLayout z = LayOut(tiny);
    EXPECT_EQ(z.plot.width(), 0);
    EXPECT_EQ(z.plot.height(), 0);
}

TEST(FloatText, Formats)
{
    using F = FloatFormat;
    const double pi = 3.14159265358979;
    // In sffGeneral, 4 significant digits round 9.99996 to 10. 10000 switches to an exponent
    // padded to digits places, but digits 0 pads nothing. sffFixed falls back to an exponent for
    // 123456 and prints -0.0001 as 0.00. Out-of-range precision and digits still print 7.
    const struct
    {
        double value;
        F format;
        int precision;
        int digits;
        const char* text;
    } cases[] = {
        {18, F::sffGeneral, 4, 4, "18"},
        {-18, F::sffGeneral, 4, 4, "-18"},
        {0, F::sffGeneral, 4, 4, "0"},
        {-12.000000000000002, F::sffGeneral, 4, 4, "-12"},
        {0.5, F::sffGeneral, 4, 4, "0.5"},
        {1000, F::sffGeneral, 4, 4, "1000"},
        {10000, F::sffGeneral, 4, 4, "1E+0004"},
        {9.99996, F::sffGeneral, 4, 4, "10"},
        {pi * 1e-100, F::sffGeneral, 4, 4, "3.142E-0100"},
        {pi * 1e-4, F::sffGeneral, 4, 4, "0.0003142"},
        {pi * 1e-6, F::sffGeneral, 4, 0, "3.142E-6"},
        {1234.56, F::sffExponent, 4, 2, "1.235E+03"},
        {2.5, F::sffFixed, 4, 2, "2.50"},
        {-0.0001, F::sffFixed, 4, 2, "0.00"},
        {123456.0, F::sffFixed, 4, 2, "1.235E+05"},
        {1234567.891, F::sffNumber, 15, 2, "1,234,567.89"},
        {-1234.5, F::sffCurrency, 15, 2, "-$1,234.50"},
        {kNan, F::sffGeneral, 4, 4, "NAN"},
        {-kInf, F::sffGeneral, 4, 4, "-INF"},
        {7, F::sffGeneral, -3, 99, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.value, c.format, c.precision, c.digits), c.text) << c.value;
}

} // namespace
