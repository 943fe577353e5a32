// What a backup costs before an operation that replaces the unit's presets: a factory
// default on a paced simulated unit holding sixteen saved presets, timed from the menu item
// to the moment the reset goes out (the backup read and written), against the time the
// bytes the backup exchanges need on the line.
#include "AppBench.h"
#include "QtBenchMain.h"
#include "app/pages/MainWidgets.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

void BM_BackupBeforeFactoryDefault(benchmark::State& state)
{
    LineLoad all;
    double seconds = 0;
    for (auto _ : state) {
        // A fresh unit each time: the reset forgets the presets the next backup would read.
        Bench bench;
        if (!bench.start()) {
            state.SkipWithError(bench.error.c_str());
            return;
        }
        MainPresets& presets = bench.window->presets();
        presets.backups.setPath(bench.dir.filePath(QStringLiteral("backups")));
        const std::size_t logStart = bench.logBuffer.lines().size();
        QElapsedTimer clock;
        clock.start();
        bench.window->widgets().FactoryDefault->trigger();
        // The backup ends when the reset it guarded is handed to the link.
        if (!waitUntil([&] { return presets.transfers->running() == Transfers::Kind::None; },
                       60000)) {
            state.SkipWithError("the backup did not end");
            return;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        const LineLoad load = LoadOf(framesOf(bench.logBuffer.lines(), logStart));
        all.bytes += load.bytes;
        all.requests += load.requests;
        if (presets.backups.list().size() != 1 || !bench.prompts.boxes.isEmpty()) {
            state.SkipWithError("no backup was written");
            return;
        }
    }
    ReportLoad(state, all, seconds);
}

} // namespace

BENCHMARK(BM_BackupBeforeFactoryDefault)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithWidgets(argc, argv);
}
