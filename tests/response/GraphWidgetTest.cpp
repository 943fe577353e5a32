#include "GraphSetup.h"
#include "response/GraphGeometry.h"
#include "response/Lmyfftdraw.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kAqua{0, 255, 255};

TEST(GraphControl, Defaults)
{
    LMyFFTDraw g;
    EXPECT_EQ(g.size(), QSize(500, 250));
    EXPECT_TRUE(g.AutoRedraw());
    EXPECT_TRUE(g.XAutoScale() && g.YAutoScale());
    EXPECT_EQ(g.YMax(), 15);
    EXPECT_EQ(g.YMin(), -15);
    EXPECT_EQ(g.XMax(), 800);
    EXPECT_EQ(g.XMin(), 150);
    EXPECT_EQ(g.NumHorzGrid(), 5);
    EXPECT_EQ(g.HorzTickLength(), 6);
    EXPECT_EQ(g.AxisColor(), QColor(0, 255, 0));
    EXPECT_EQ(g.GridColor(), QColor(0, 128, 0));
    EXPECT_EQ(g.BackgroundColor(), QColor(0, 0, 0));
    EXPECT_EQ(g.AxisLabelFont().colour, QColor(0, 255, 0));
    EXPECT_EQ(g.XTitle(), "Frequency ");
    EXPECT_EQ(g.PlotTitle(), "Frequency Response");
    EXPECT_FALSE(g.ShowXTitle() || g.ShowYTitle() || g.ShowPlotTitle());
    EXPECT_EQ(g.FFTNuimber(), LMyFFTDraw::n1024);
    EXPECT_EQ(g.GetBlockPos(7), QPoint(0, 0)); // never drawn
}

TEST(GraphControl, SettersClampAndApplyTheRangeRule)
{
    LMyFFTDraw g;
    g.SetYAutoScale(false);
    g.SetYMax(5);
    g.SetYMin(5);
    EXPECT_EQ(g.YMin(), 5);
    EXPECT_EQ(g.YMax(), 6);
    g.SetXAutoScale(false);
    g.SetXMin(300);
    g.SetXMax(300);
    EXPECT_EQ(g.XMax(), 301);
    g.SetYMax(std::numeric_limits<double>::quiet_NaN()); // no bound can be NaN
    EXPECT_EQ(g.YMax(), 6);
    g.SetHorzTickLength(-3);
    g.SetVertTickLength(-1);
    g.SetNumHorzGrid(-2);
    EXPECT_EQ(g.HorzTickLength(), 0);
    EXPECT_EQ(g.VertTickLength(), 0);
    EXPECT_EQ(g.NumHorzGrid(), 0);
}

TEST(GraphControl, PlotsAreReplacedByNumberAndKeepTheirColour)
{
    LMyFFTDraw g;
    const double first[] = {1, 2, 3};
    const double second[] = {-4, 0, 9, 2};
    g.FFTDraw(first, 3, 20, kAqua, 0);
    g.FFTDraw(first, 3, 5, kRed, 0);
    g.FFTDraw(second, 4, 20, kRed, 3);
    ASSERT_EQ(g.plots().size(), 2u);
    EXPECT_EQ(g.plots()[0].number, 5); // newest first; a replacement keeps its place
    const TPlotListMember* p = g.findPlot(20);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->colour, QColor(0, 255, 255));
    EXPECT_EQ(p->style, 0);
    EXPECT_EQ(p->y, std::vector<double>(second, second + 4));
    EXPECT_EQ(p->x, (std::vector<double>{0, 1, 2, 3}));
    // Autoscaling covers every plot.
    EXPECT_EQ(g.YMin(), -4);
    EXPECT_EQ(g.YMax(), 9);
    EXPECT_EQ(g.XMin(), 0);
    EXPECT_EQ(g.XMax(), 3);

    g.FFTDraw(nullptr, 10, 7, kRed, 0); // no data: an empty plot, not a crash
    EXPECT_EQ(g.findPlot(7)->count, 0);
    LMyFFTDraw empty;
    empty.SetYAutoScale(true);
    EXPECT_EQ(empty.YMin(), -1);
    EXPECT_EQ(empty.YMax(), 1);
}

TEST(GraphControl, BlocksStoreTheirPosition)
{
    LMyFFTDraw g;
    SetUpLikeMainWindow(g, 641, 211);
    const int w = g.GetPlotWidth();
    const int h = g.GetPlotHeight();
    ASSERT_GT(w, 500);
    ASSERT_GT(h, 150);
    g.DrawBlock(6.0, 2805.34, kRed, 0, false, 0);
    const int expectedX = static_cast<int>(w * (2805.34 - 1100) / 2996);
    const int expectedY = static_cast<int>(h - h * 24.0 / 36);
    EXPECT_EQ(g.GetBlockPos(0), QPoint(expectedX, expectedY));
    EXPECT_EQ(g.block(0).colour, QColor(255, 0, 0));
    g.DrawBlock(0.0, 1779.6, kRed, 12, true, 1);
    EXPECT_TRUE(g.block(12).hidden);
    EXPECT_EQ(g.block(12).shape, 1);
    // Outside the 50 blocks: ignored. A position beyond any pixel range stops at its limit.
    g.DrawBlock(0.0, 2000, kRed, 50, false, 0);
    g.DrawBlock(0.0, 2000, kRed, -1, false, 0);
    EXPECT_EQ(g.GetBlockPos(50), QPoint(0, 0));
    g.DrawBlock(1e300, std::numeric_limits<double>::quiet_NaN(), kRed, 3, false, 0);
    EXPECT_EQ(g.GetBlockPos(3), QPoint(0, -(1 << 30)));
    // Moving the bounds later does not move the stored position; the next DrawBlock does.
    g.SetXMin(1000);
    EXPECT_EQ(g.GetBlockPos(0).x(), expectedX);
}

QColor PixelAt(const QImage& image, QPoint p)
{
    return image.pixelColor(p);
}

template <typename Match> bool AnyPixel(const QImage& image, const QRect& area, Match match)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && match(image.pixelColor(x, y)))
                return true;
    return false;
}

bool AnyPixelOf(const QImage& image, const QRect& area, const QColor& colour)
{
    return AnyPixel(image, area, [&](const QColor& c) { return c == colour; });
}

/// Text is drawn smoothed, so its pixels are shades of the label colour (lime).
bool AnyTextPixel(const QImage& image, const QRect& area)
{
    return AnyPixel(image, area, [](const QColor& c) {
        return c.green() > 120 && c.red() < 60 && c.blue() < 60;
    });
}

// Draws a main-window graph offscreen and checks pixels that must be lit.
TEST(GraphControl, RendersGridAxisCurveLabelsAndMarkers)
{
    LMyFFTDraw g;
    SetUpLikeMainWindow(g, 641, 211);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // +6 dB up to about 400 Hz, falling to 0 dB from about 10 kHz.
    std::vector<double> curve(4096);
    for (int i = 0; i < 4096; ++i)
        curve[i] = i < 2400 ? 6.0 : i > 3740 ? 0.0 : 6.0 * (3740 - i) / 1340;
    g.FFTDraw(curve.data(), 4096, 20, kAqua, 0);
    g.DrawBlock(6.0, 2805.34, kRed, 0, false, 0);            // band square at 1 kHz
    g.DrawBlock(0.0, 1779.6, {255, 251, 240}, 12, false, 1); // handle circle at 80 Hz
    const QImage image = g.grab().toImage();

    const QRect plot = g.plotRect();
    const QPoint origin = plot.topLeft();
    const int zeroRow = static_cast<int>(plot.height() - plot.height() * 18.0 / 36);
    const QColor lime(0, 255, 0), aqua(0, 255, 255), green(0, 128, 0);
    // The 0 dB line across the plot where the curve runs above it.
    for (int x : {40, 150, 230})
        EXPECT_EQ(PixelAt(image, origin + QPoint(x, zeroRow)), lime) << x;
    // The frame, and the curve at +6 dB left of 400 Hz.
    EXPECT_EQ(PixelAt(image, origin + QPoint(0, 30)), lime);
    const int sixRow = static_cast<int>(plot.height() - plot.height() * 24.0 / 36);
    EXPECT_TRUE(AnyPixelOf(image, QRect(origin + QPoint(60, sixRow - 1), QSize(1, 3)), aqua));
    // A vertical grid line at 200 Hz, away from the curve and the horizontal lines.
    const int column200 = static_cast<int>(GraphGeometry::ScreenX(
        GraphGeometry::BinPosition(200, 4096, 24000), 1100, 4096, plot.width()));
    EXPECT_EQ(PixelAt(image, origin + QPoint(column200, zeroRow + 8)), green);
    // The markers in their colours: the square over its centre, the circle's ring.
    EXPECT_EQ(PixelAt(image, origin + g.GetBlockPos(0)), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(image, origin + g.GetBlockPos(12) + QPoint(3, 0)), QColor(255, 251, 240));
    // The 1KHz label under its grid position, the 0dB label left of the 0 dB line.
    const QPoint label1k = origin + QPoint(g.GetBlockPos(0).x(), plot.height());
    EXPECT_TRUE(AnyTextPixel(image, QRect(label1k - QPoint(12, -1), QSize(24, 12))));
    EXPECT_TRUE(AnyTextPixel(image, QRect(0, origin.y() + zeroRow - 6, origin.x() - 1, 12)));
    // Nothing under the x labels left of the 100 Hz label: 10Hz is off the plot.
    EXPECT_FALSE(AnyTextPixel(image, QRect(origin.x() + 1, plot.bottom() + 2, 60, 12)));
}

TEST(GraphControl, TinyAndTitledGraphsPaint)
{
    for (QSize size : {QSize(5, 5), QSize(40, 300), QSize(300, 18), QSize(641, 211)}) {
        LMyFFTDraw g;
        g.resize(size);
        g.SetShowXTitle(true);
        g.SetShowYTitle(true);
        g.SetShowPlotTitle(true);
        const double v[] = {1, -1, 3};
        g.FFTDraw(v, 3, 1, kRed, 0);
        g.DrawBlock(0, 1, kRed, 0, false, 1);
        const QImage image = g.grab().toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_GE(g.GetPlotWidth(), 0);
        EXPECT_GE(g.GetPlotHeight(), 0);
    }
}

} // namespace
