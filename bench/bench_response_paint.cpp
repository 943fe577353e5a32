#include "QtBenchMain.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

/// The MIC graph of the main window: 641 x 211, -18..18 dB over grid positions 1100..4096,
/// with its total curve and the seven band markers.
void SetUpMicGraph(LMyFFTDraw& graph, Plot& plot)
{
    graph.resize(641, 211);
    graph.SetXAutoScale(false);
    graph.SetYAutoScale(false);
    graph.SetYMax(18);
    graph.SetYMin(-18);
    graph.SetXMax(4096);
    graph.SetXMin(1100);
    graph.SetFFTNuimber(LMyFFTDraw::n4096);
    for (int r = 0; r < 7; ++r) {
        const double gain = 3.0 * (r - 3);
        plot.SetSection(r, gain, 60.0 * (r + 1) * (r + 1), 1.4, 1);
        plot.PlaceMarker(r, gain, Plot::kSquare);
    }
    plot.DrawTotal();
}

// Everything redrawn and copied to the screen: grid, axis, labels, the curve, the markers.
void BM_FullRepaint(benchmark::State& state)
{
    LMyFFTDraw graph;
    Plot plot(&graph);
    SetUpMicGraph(graph, plot);
    graph.show();
    QApplication::processEvents();
    for (auto _ : state) {
        graph.Redraw();
        graph.repaint();
    }
}
BENCHMARK(BM_FullRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// One drag step of a band as the editor does it: section, marker, total, repaint.
void BM_BandDragStep(benchmark::State& state)
{
    LMyFFTDraw graph;
    Plot plot(&graph);
    SetUpMicGraph(graph, plot);
    graph.show();
    QApplication::processEvents();
    double gain = -12.0;
    for (auto _ : state) {
        plot.SetSection(3, gain, 1000.0, 1.4, 1);
        plot.PlaceMarker(3, gain, Plot::kSquare);
        plot.DrawTotal();
        graph.repaint();
        gain = gain >= 12.0 ? -12.0 : gain + 1.0;
    }
}
BENCHMARK(BM_BandDragStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithWidgets(argc, argv);
}
