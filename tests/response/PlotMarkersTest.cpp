/*
 * Drives a Plot bound to an LMyFFTDraw graph and reads back the graph's stored blocks and plots.
 * It checks that section markers and filter handles land at the grid position of their frequency,
 * with the colour and shape set for their slot. It also checks that the summed response reaches
 * the graph as plot number 20, and that a Plot without a graph still computes its total.
 */
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <gtest/gtest.h>

namespace {

// Markers land on the real graph at the grid position of their frequency.
TEST(PlotMarkers, PositionsColoursAndShapes)
{
    LMyFFTDraw graph;
    Plot plot(&graph);
    const struct
    {
        int slot;
        double hz;
        double db;
        int shape;
        QColor colour;
        double position;
    } cases[] = {
        {0, 1000, 6, 0, QColor(255, 0, 0), 2805.34},
        {1, 20, -3, 0, QColor(255, 255, 0), 1216.61},
        {6, 20000, 12, 0, QColor(166, 202, 240), 4021.96},
        {12, 80, 0, 1, QColor(255, 251, 240), 1779.6},
        {18, 150, 0, 1, QColor(0, 0, 255), 2034.9},
    };
    // SetSection runs before PlaceMarker on the same slot, and PlaceMarker is given no frequency,
    // so the x it stores must come from what SetSection kept for that slot; for example, 1000 Hz
    // gives grid position 2805.34.
    for (const auto& c : cases) {
        plot.SetSection(c.slot, c.db, c.hz, 1.0, 1);
        plot.PlaceMarker(c.slot, c.db, c.shape);
        const GraphBlock& b = graph.block(c.slot);
        EXPECT_NEAR(b.x, c.position, 0.05) << c.slot;
        EXPECT_EQ(b.y, c.db) << c.slot;
        EXPECT_EQ(b.colour, c.colour) << c.slot;
        EXPECT_EQ(b.shape, c.shape) << c.slot;
        EXPECT_FALSE(b.hidden);
    }
}

// The handle is drawn on the 0 dB line at the corner, also for a bypassed filter.
TEST(PlotMarkers, FilterHandleAndTotal)
{
    LMyFFTDraw graph;
    Plot plot(&graph);
    // Codes 0 and 18 must both put block 12 at the same 20.15 Hz position on the 0 dB line, so the
    // handle does not depend on the code.
    for (int code : {0, 18}) {
        plot.BuildFilterResponse(true, code, 20.15, Plot::kHighPassFirst);
        const GraphBlock& handle = graph.block(12);
        EXPECT_NEAR(handle.x, 1219.65, 0.01) << code;
        EXPECT_EQ(handle.y, 0.0);
        EXPECT_EQ(handle.shape, 1);
    }
    plot.BuildFilterResponse(false, 18, 200.0, Plot::kLowPassFirst);
    EXPECT_EQ(graph.block(18).colour, QColor(0, 0, 255));
    // A rejected code places no marker.
    plot.BuildFilterResponse(false, 25, 50.0, Plot::kLowPassFirst);
    // Code 25 is rejected, so block 18 keeps the x of the earlier 200 Hz call, about 2151.7,
    // rather than moving to 50 Hz.
    EXPECT_NEAR(graph.block(18).x, 2151.7, 0.1);

    plot.SetSection(2, 6.0, 1000.0, 2.0, 1);
    plot.DrawTotal();
    const TPlotListMember* total = graph.findPlot(20);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->count, 4096);
    EXPECT_EQ(total->colour, QColor(0, 255, 255));
    // The x values are bin indices, so the last of the 4096 points is 4095.
    EXPECT_EQ(total->x[4095], 4095);
    // Every 13th point of plot 20 must equal the total slot's response exactly, so DrawTotal
    // passes the summed curve to the graph unchanged.
    for (int i = 0; i < 4096; i += 13)
        ASSERT_EQ(total->y[i], plot.section(Plot::kTotalSlot).response[i]) << i;
}

// Without a graph everything is computed and nothing is drawn.
TEST(PlotMarkers, NullGraph)
{
    Plot plot;
    EXPECT_EQ(plot.graph(), nullptr);
    plot.SetSection(0, 6.0, 1000.0, 1.0, 1);
    plot.PlaceMarker(0, 6.0, 0);
    plot.BuildFilterResponse(true, 18, 100.0, Plot::kHighPassFirst);
    plot.DrawTotal();
    // Index 2805 is the grid point nearest 1 kHz, where the +6 dB section peaks, so a nonzero
    // value there shows the total was still summed.
    EXPECT_NE(plot.section(Plot::kTotalSlot).response[2805], 0.0);
}

} // namespace
