// Bulk upload and download of sixteen saved presets between the editor and the simulated
// unit with 9600-baud pacing, against the time the bytes they exchange need on the line.
//
// The unit is karaoke-unit-sim's serving loop (SimServer, paced) on the master side of a
// pseudo-terminal; the editor is the main window with its session and preset side. Both
// directions are paced, so the time is shown against the line's own limit: the wire time
// of every byte exchanged plus the unit's answer delay for each request.
#include "BenchSupport.h"
#include "QtBenchMain.h"
#include "app/Fmain.h"
#include "app/MainPresets.h"
#include "app/Prompts.h"
#include "app/Transfers.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "sim/PacedOutput.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/UnitSimulator.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <functional>
#include <mutex>
#include <streambuf>
#include <thread>
#include <unistd.h>

namespace {

/// Answers the editor's dialogs: every save goes to one file, every open reads it.
class BenchPrompts : public Prompts
{
public:
    void showInformation(QWidget*, const QString&, const QString& text) override { boxes << text; }
    void showError(QWidget*, const QString&, const QString& text) override { boxes << text; }
    bool askConfirm(QWidget*, const QString&, const QString&) override { return true; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return file; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return file;
    }
    QString file;
    QStringList boxes;
};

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
    return int(window.Memo->toPlainText().split(QLatin1Char('\n')).count(word));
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
    BenchPrompts prompts;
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
        prompts.file = dir.filePath(QStringLiteral("bench.unt"));
        window = std::make_unique<TfmMain>(prompts);
        PresetsOf(*window);
        window->setSelectedComPort(QString::fromStdString(pty.slavePath()));
        window->bnConnect->click();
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

// Times one transfer: from the menu item to the handling of its last reply, then counts the
// bytes of the frames from its first request to that reply in the unit's log.
void runTransfer(benchmark::State& state, bool download)
{
    Bench bench;
    if (!bench.start()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    MainPresets& presets = PresetsOf(*bench.window);
    TfmMain& window = *bench.window;
    // The file the downloads write back: an upload of the same sixteen presets.
    if (download) {
        window.Upload->trigger();
        if (!waitUntil([&] { return presets.transfers->running() == Transfers::Kind::None; },
                       30000)) {
            state.SkipWithError("upload for the download did not end");
            return;
        }
    }
    const uint8_t firstCode = download ? FACTORY_DEFAULT : READ_PRESET;
    const uint8_t lastReply = download ? REPLY_DOWNLOAD_PRESET : REPLY_ROM_DATA;
    double allBytes = 0, pacedBytes = 0, seconds = 0, requests = 0;
    for (auto _ : state) {
        const std::size_t logStart = bench.logBuffer.lines().size();
        const int chunksBefore = logCount(window, QStringLiteral("PRESET DATA"));
        QElapsedTimer clock;
        clock.start();
        (download ? window.Download : window.Upload)->trigger();
        if (!waitUntil([&] { return !presets.fmProcess->isVisible(); }, 30000)) {
            state.SkipWithError("transfer did not end");
            break;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        // Let the transfer's tail (the unit file, or the reload after a download) finish
        // outside the timed part.
        waitUntil([&] { return presets.transfers->running() == Transfers::Kind::None; }, 30000);
        if (download)
            waitUntil(
                [&] {
                    return logCount(window, QStringLiteral("PRESET DATA")) >= chunksBefore + 10;
                },
                30000);

        const std::vector<LoggedFrame> frames = framesOf(bench.logBuffer.lines(), logStart);
        std::size_t first = 0, last = 0;
        while (first < frames.size() && (frames[first].out || frames[first].bytes.size() < 6 ||
                                         frames[first].bytes[5] != firstCode))
            ++first;
        int lastReplies = 0;
        for (std::size_t i = first; i < frames.size(); ++i) {
            const LoggedFrame& f = frames[i];
            if (f.out && f.bytes.size() > 6 && f.bytes[5] == lastReply && ++lastReplies == 80) {
                last = i;
                break;
            }
        }
        if (lastReplies != 80) {
            state.SkipWithError("the log does not hold the whole transfer");
            break;
        }
        for (std::size_t i = first; i <= last; ++i) {
            allBytes += double(frames[i].bytes.size());
            if (frames[i].out)
                pacedBytes += double(frames[i].bytes.size());
            else
                requests += 1;
        }
    }
    const double runs = double(state.iterations());
    if (runs > 0 && !bench.prompts.boxes.isEmpty())
        state.SkipWithError(bench.prompts.boxes.join(QLatin1Char(',')).toStdString().c_str());
    if (runs > 0) {
        const double wire = allBytes / runs * kByteSeconds;
        state.counters["bytes"] = allBytes / runs;
        state.counters["wire_s"] = wire;
        state.counters["paced_s"] = pacedBytes / runs * kByteSeconds;
        state.counters["of_wire_pct"] = 100.0 * seconds / runs / wire;
        state.counters["of_limit_pct"] = 100.0 * seconds / runs / LineLimit(wire, requests / runs);
    }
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
