// The faint curve a graph draws behind its plots.
#include "GraphSetup.h"
#include "response/GraphGeometry.h"
#include "response/Lmyfftdraw.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
const QColor kFaint(0, 255, 255, 110);

// Flat at db from index 0 to 4095.
std::vector<double> Flat(double db)
{
    return std::vector<double>(4096, db);
}

// The plot-page row of a dB value, as the graph maps it.
int RowOf(const LMyFFTDraw& g, double db)
{
    return GraphGeometry::TruncatePixel(GraphGeometry::ScreenY(db, -18, 18, g.GetPlotHeight()));
}

QColor At(const LMyFFTDraw& g, int column, int row)
{
    const QImage image = const_cast<LMyFFTDraw&>(g).grab().toImage();
    return image.pixelColor(g.plotRect().topLeft() + QPoint(column, row));
}

// A faint shade of aqua on black: no red, equal green and blue, well below full.
bool Faint(const QColor& c)
{
    return c.red() == 0 && c.green() == c.blue() && c.green() > 40 && c.green() < 200;
}

TEST(BackgroundCurve, DrawnFaintlyUnderThePlotsAndMarkersAndTakenAway)
{
    LMyFFTDraw g;
    SetUpLikeMainWindow(g, 641, 211);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.FFTDraw(Flat(6).data(), 4096, 20, kWhite, 0);
    g.DrawBlock(-9, 2805.34, kRed, 0, false, 0);
    g.SetBackgroundCurve(Flat(-9), kFaint);
    ASSERT_NE(g.backgroundCurve(), nullptr);
    EXPECT_EQ(g.backgroundCurve()->y, Flat(-9));

    const int column = 100;
    EXPECT_TRUE(Faint(At(g, column, RowOf(g, -9))))
        << At(g, column, RowOf(g, -9)).name().toStdString();
    EXPECT_EQ(At(g, column, RowOf(g, 6)), QColor(255, 255, 255));
    // The marker sits on the curve behind and covers it.
    EXPECT_EQ(At(g, g.GetBlockPos(0).x(), g.GetBlockPos(0).y()), QColor(255, 0, 0));

    // Where both run together the shown curve is on top, unblended.
    g.SetBackgroundCurve(Flat(6), kFaint);
    EXPECT_EQ(At(g, column, RowOf(g, 6)), QColor(255, 255, 255));
    EXPECT_EQ(At(g, column, RowOf(g, -9)), QColor(0, 0, 0));

    g.ClearBackgroundCurve();
    EXPECT_EQ(g.backgroundCurve(), nullptr);
    g.SetBackgroundCurve(Flat(-9), kFaint);
    g.ClearBackgroundCurve();
    EXPECT_EQ(At(g, column, RowOf(g, -9)), QColor(0, 0, 0));
}

TEST(BackgroundCurve, FollowsAResizeAndLeavesTheScaleAlone)
{
    LMyFFTDraw g;
    g.resize(400, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    const double values[] = {-1, 1};
    g.FFTDraw(values, 2, 1, kRed, 0); // autoscaled to -1 .. 1 and 0 .. 1
    g.SetBackgroundCurve({-50, 50, 80}, kFaint);
    EXPECT_EQ(g.YMin(), -1);
    EXPECT_EQ(g.YMax(), 1);
    EXPECT_EQ(g.XMax(), 1);

    SetUpLikeMainWindow(g, 641, 211);
    g.SetBackgroundCurve(Flat(-10), kFaint);
    for (QSize size : {QSize(641, 211), QSize(900, 400), QSize(300, 120)}) {
        g.resize(size);
        EXPECT_TRUE(Faint(At(g, 3, RowOf(g, -10)))) << size.width();
        EXPECT_FALSE(Faint(At(g, 3, RowOf(g, -10) - 3))) << size.width();
    }
}

} // namespace
