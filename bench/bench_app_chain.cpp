// The start-up chain, from the connect button to the handling of the fifth PRESET DATA
// reply, against the simulated unit with 9600-baud pacing, beside the time the bytes it
// exchanges need on the line.
//
// The unit is karaoke-unit-sim's serving loop (SimServer, paced, with its 5 ms answer delay)
// on the master side of a pseudo-terminal. Both directions are paced: the editor's
// own frames reach it at the pace of the line too.
#include "BenchSupport.h"
#include "QtBenchMain.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/shell/Fmain.h"
#include "link/Commands.h"
#include "sim/FrameLog.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/UnitSimulator.h"
#include "tests/support/SilentPrompts.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <functional>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <thread>
#include <unistd.h>

namespace {

std::vector<LoggedFrame> framesOf(const std::string& text)
{
    std::vector<LoggedFrame> frames;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (auto frame = ParseLoggedFrame(line))
            frames.push_back(std::move(*frame));
    }
    return frames;
}

int presetDataLines(TfmMain& window)
{
    return int(window.widgets()
                   .Memo->toPlainText()
                   .split(QLatin1Char('\n'))
                   .count(QStringLiteral("PRESET DATA")));
}

constexpr double kByteSeconds = 10.0 / 9600.0;

void BM_StartUpChain(benchmark::State& state)
{
    SimPty pty;
    std::string error;
    int stop[2] = {-1, -1};
    if (!pty.Open(&error) || pipe(stop) != 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    UnitSimulator unit;
    LockedLog logBuffer;
    std::ostream logStream(&logBuffer);
    FrameLog log(logStream);
    ServeSettings serve;
    serve.log = &log;
    std::thread server([&] { SimServer(pty.masterFd(), unit, serve).Run(stop[0]); });
    SilentPrompts prompts;
    prompts.confirmAnswer = true;
    auto window = std::make_unique<TfmMain>(prompts);
    window->setSelectedComPort(QString::fromStdString(pty.slavePath()));

    double bytes = 0, paced = 0, seconds = 0, requests = 0;
    for (auto _ : state) {
        const std::size_t logStart = framesOf(logBuffer.text()).size();
        const int before = presetDataLines(*window);
        QElapsedTimer clock;
        clock.start();
        window->widgets().bnConnect->click();
        if (!waitUntil([&] { return presetDataLines(*window) >= before + 5; }, 20000)) {
            state.SkipWithError("the chain did not end");
            break;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        state.PauseTiming();
        window->widgets().bnConnect->click(); // off-line again for the next run
        // Wait for the fifth PRESET DATA reply in the log, then count from the scan's
        // first request to it.
        std::vector<LoggedFrame> frames;
        waitUntil(
            [&] {
                frames = framesOf(logBuffer.text());
                int replies = 0;
                for (std::size_t i = logStart; i < frames.size(); ++i)
                    replies += frames[i].out && frames[i].code() == REPLY_PRESET_DATA;
                return replies >= 5;
            },
            5000);
        std::size_t first = logStart;
        while (first < frames.size() && (frames[first].out || frames[first].code() != ID_TYPE))
            ++first;
        int replies = 0;
        for (std::size_t i = first; i < frames.size() && replies < 5; ++i) {
            bytes += double(frames[i].bytes.size());
            if (frames[i].out)
                paced += double(frames[i].bytes.size());
            else
                requests += 1;
            replies += frames[i].out && frames[i].code() == REPLY_PRESET_DATA;
        }
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    if (!prompts.boxes.isEmpty())
        state.SkipWithError(prompts.boxes.join(QLatin1Char(',')).toStdString().c_str());
    if (runs > 0) {
        const double wire = bytes / runs * kByteSeconds;
        state.counters["bytes"] = bytes / runs;
        state.counters["wire_s"] = wire;
        state.counters["paced_s"] = paced / runs * kByteSeconds;
        state.counters["of_wire_pct"] = 100.0 * seconds / runs / wire;
        state.counters["of_limit_pct"] = 100.0 * seconds / runs / LineLimit(wire, requests / runs);
    }
    window.reset();
    if (write(stop[1], "x", 1) == 1)
        server.join();
    else
        server.detach();
    close(stop[0]);
    close(stop[1]);
}

} // namespace

BENCHMARK(BM_StartUpChain)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithWidgets(argc, argv);
}
