#pragma once
// The paced simulated unit and the editor connected to it, for the benchmarks of the
// editor's transfers and backups: the unit is karaoke-unit-sim's serving loop (SimServer,
// paced) on the master side of a pseudo-terminal, the editor the main window with its
// session and preset side.
#include "BenchSupport.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/presets/Transfers.h"
#include "app/shell/Fmain.h"
#include "link/Commands.h"
#include "sim/PacedOutput.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/UnitSimulator.h"
#include "tests/support/SilentPrompts.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<LoggedFrame> framesOf(const std::vector<std::string>& lines, std::size_t from)
{
    std::vector<LoggedFrame> frames;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (auto frame = ParseLoggedFrame(lines[i]))
            frames.push_back(std::move(*frame));
    }
    return frames;
}

int logCount(TfmMain& window, const QString& word)
{
    return int(window.widgets().Memo->toPlainText().split(QLatin1Char('\n')).count(word));
}

// A unit with all sixteen user presets saved, each with settings of its own.
void storeSixteen(UnitSimulator& unit)
{
    for (int k = 0; k < 16; ++k) {
        uint8_t name[CM_MCS_PRESETNAME::kSize] = {'P', 'R', 'E', 'S', 'E', 'T', uint8_t('A' + k)};
        unit.Feed(CM_MCS_GAIN(1, 0, 0, 40 + k).Encode());
        unit.Feed(CM_MCS_DELAY(1, 1, 1, 200 + k).Encode());
        unit.Feed(CM_MCS_PRESETNAME(1, name).Encode());
        unit.Feed(CM_MCS_CMD(1, STORE_PRESET, k + 4).Encode());
    }
}

/// Everything one benchmark needs: the paced unit, the editor connected to it.
struct Bench
{
    SimPty pty;
    int stop[2] = {-1, -1};
    UnitSimulator unit;
    LockedLog logBuffer;
    std::ostream logStream{&logBuffer};
    FrameLog log{logStream};
    std::thread server;
    QTemporaryDir dir;
    SilentPrompts prompts;
    std::unique_ptr<TfmMain> window;
    std::string error;

    bool start()
    {
        if (!pty.Open(&error) || pipe(stop) != 0)
            return false;
        storeSixteen(unit);
        ServeSettings serve;
        serve.log = &log;
        server =
            std::thread([this, serve] { SimServer(pty.masterFd(), unit, serve).Run(stop[0]); });
        // Every save goes to one file, every open reads it.
        prompts.file = dir.filePath(QStringLiteral("bench.unt"));
        prompts.confirmAnswer = true;
        window = std::make_unique<TfmMain>(prompts);
        window->setSelectedComPort(QString::fromStdString(pty.slavePath()));
        window->widgets().bnConnect->click();
        if (!waitUntil([&] { return logCount(*window, QStringLiteral("PRESET DATA")) >= 5; },
                       20000)) {
            error = "no connection";
            return false;
        }
        return true;
    }

    ~Bench()
    {
        window.reset();
        if (stop[1] >= 0 && write(stop[1], "x", 1) == 1 && server.joinable())
            server.join();
        for (int fd : stop)
            if (fd >= 0)
                close(fd);
    }
};

constexpr double kByteSeconds = 10.0 / 9600.0;

/// The bytes of the frames from the first request to the last reply among frames, and how
/// many requests there were: what the line had to carry for one operation.
struct LineLoad
{
    double bytes = 0;
    double requests = 0;
};

inline LineLoad LoadOf(const std::vector<LoggedFrame>& frames)
{
    std::size_t first = 0;
    while (first < frames.size() && frames[first].out)
        ++first;
    std::size_t last = frames.size();
    while (last > first && !frames[last - 1].out)
        --last;
    LineLoad load;
    for (std::size_t i = first; i < last; ++i) {
        load.bytes += double(frames[i].bytes.size());
        load.requests += frames[i].out ? 0 : 1;
    }
    return load;
}

/// The counters of one operation measured over the benchmark's iterations: its bytes on
/// the line, their wire time, and the time taken against the wire time and the line limit.
inline void ReportLoad(benchmark::State& state, const LineLoad& all, double seconds)
{
    const double runs = double(state.iterations());
    if (runs <= 0)
        return;
    const double wire = all.bytes / runs * kByteSeconds;
    state.counters["requests"] = all.requests / runs;
    state.counters["bytes"] = all.bytes / runs;
    state.counters["wire_s"] = wire;
    state.counters["of_wire_pct"] = 100.0 * seconds / runs / wire;
    state.counters["of_limit_pct"] = 100.0 * seconds / runs / LineLimit(wire, all.requests / runs);
}

} // namespace
