// The A/B switch on a paced simulated unit: slot B differs from A in eight parameters
// across the channels, and each switch sends only those. Timed from the click to the
// unit's answer to the last of them, against the time the bytes exchanged need on the line.
#include "AppBench.h"
#include "QtBenchMain.h"
#include "app/editing/EditActions.h"
#include "link/Lcomm.h"
#include "model/Lunitcontrol.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// Eight parameters of B that differ from A.
void editB(LUnitControl& model)
{
    model.SetGain(0, 0, 30);
    model.SetGain(1, 0, 33);
    model.SetDelay(1, 2, 480);
    model.SetBalance(1, 1, 120);
    model.SetReverbTime(20);
    model.SetPeqBand(0, 1, 1, PeqBand{30, 150, 20, 0}, false);
    model.SetPeqBand(1, 3, 0, PeqBand{18, 40, 30, 1}, false);
    model.SetKeyShift(7);
}

bool idle(TfmMain& window)
{
    return window.link() && !window.link()->IsBusy() && window.link()->QueuedFrames() == 0;
}

void BM_SwitchABEightParameters(benchmark::State& state)
{
    Bench bench;
    if (!bench.start()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    TfmMain& window = *bench.window;
    EditActions& edit = window.editActions();
    edit.switchAB();
    editB(window.model());
    waitUntil([&] { return idle(window); }, 10000);
    LineLoad all;
    double seconds = 0;
    for (auto _ : state) {
        waitUntil([&] { return idle(window); }, 10000);
        const std::size_t logStart = bench.logBuffer.lines().size();
        QElapsedTimer clock;
        clock.start();
        edit.switchAB();
        if (!waitUntil([&] { return idle(window); }, 10000)) {
            state.SkipWithError("the switch did not end");
            return;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        const LineLoad load = LoadOf(framesOf(bench.logBuffer.lines(), logStart));
        all.bytes += load.bytes;
        all.requests += load.requests;
    }
    ReportLoad(state, all, seconds);
}

} // namespace

BENCHMARK(BM_SwitchABEightParameters)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithWidgets(argc, argv);
}
