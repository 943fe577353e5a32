// Bulk upload and download of sixteen saved presets between the editor and the simulated
// unit with 9600-baud pacing, against the time the bytes they exchange need on the line.
//
// Both directions are paced, so the time is shown against the line's own limit: the wire
// time of every byte exchanged plus the unit's answer delay for each request. A download
// is the whole operation the user waits for: the backup of the unit's presets, the writing
// and the read-back of what was written.
#include "AppBench.h"
#include "QtBenchMain.h"
#include "app/pages/MainWidgets.h"
#include "controls/Fprogress.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// Times one transfer: from the menu item to the handling of its last reply (the progress
// window goes), then counts the bytes of the frames from its first request to that reply
// in the unit's log.
void runTransfer(benchmark::State& state, bool download)
{
    Bench bench;
    if (!bench.start()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    MainPresets& presets = bench.window->presets();
    TfmMain& window = *bench.window;
    // The file the downloads write back: an upload of the same sixteen presets.
    if (download) {
        window.widgets().Upload->trigger();
        if (!waitUntil([&] { return presets.transfers->running() == Transfers::Kind::None; },
                       30000)) {
            state.SkipWithError("upload for the download did not end");
            return;
        }
    }
    LineLoad all;
    double seconds = 0;
    for (auto _ : state) {
        const std::size_t logStart = bench.logBuffer.lines().size();
        const int chunksBefore = logCount(window, QStringLiteral("PRESET DATA"));
        QElapsedTimer clock;
        clock.start();
        (download ? window.widgets().Download : window.widgets().Upload)->trigger();
        if (!waitUntil([&] { return !presets.fmProcess->isVisible(); }, 60000)) {
            state.SkipWithError("transfer did not end");
            break;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        const LineLoad load = LoadOf(framesOf(bench.logBuffer.lines(), logStart));
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        all.bytes += load.bytes;
        all.requests += load.requests;
        // Let the transfer's tail (the unit file, or the reload after a download) finish
        // outside the timed part.
        waitUntil([&] { return presets.transfers->running() == Transfers::Kind::None; }, 30000);
        if (download)
            waitUntil(
                [&] {
                    return logCount(window, QStringLiteral("PRESET DATA")) >= chunksBefore + 10;
                },
                30000);
    }
    if (state.iterations() > 0 && !bench.prompts.boxes.isEmpty())
        state.SkipWithError(bench.prompts.boxes.join(QLatin1Char(',')).toStdString().c_str());
    ReportLoad(state, all, seconds);
}

void BM_UploadSixteen(benchmark::State& state)
{
    runTransfer(state, false);
}

void BM_DownloadSixteen(benchmark::State& state)
{
    runTransfer(state, true);
}

} // namespace

BENCHMARK(BM_UploadSixteen)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadSixteen)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithWidgets(argc, argv);
}
