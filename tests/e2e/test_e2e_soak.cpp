// A long session on a noisy line: a parameter change every 50 ms, keep-alive polls, and
// about one byte in a hundred of the unit's replies damaged. Memory and open files must
// stay flat once the editor has warmed up. KDE_SOAK_SECONDS sets the length (default 60).
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"

#include "link/Commands.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace {

// Resident pages of this process.
long residentKiB()
{
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

int soakSeconds()
{
    const char* text = std::getenv("KDE_SOAK_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 60;
}

TEST_F(SessionTest, NoisyLongSessionKeepsMemoryAndFilesFlat)
{
    const int seconds = soakSeconds();
    UnitOnPty& unit = addUnit();
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    int damaged = 0;
    // A length byte damaged upwards once gathered later replies into one false frame and
    // ended the session; it is counted to show the receive side now gets over it.
    int lengthsRaised = 0;
    bool noisy = false; // the first load is clean, so the test starts on-line
    unit.setAnswer([&](const LCmd&, const Bytes& reply) -> std::optional<Bytes> {
        if (!noisy)
            return std::nullopt;
        Bytes out = reply;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (chance(rng) < 0.01) {
                out[i] ^= uint8_t(1u << (rng() % 8));
                ++damaged;
                if (i == 4 && out[i] > reply[i])
                    ++lengthsRaised;
            }
        }
        return out;
    });
    // The program's own times: polls every 2 s on the idle line between edits, 2 s reply
    // waits, so a damaged reply meets the silence rule exactly as it would in use.
    window->session().times = SessionTimes();
    connectAndLoad(unit);
    noisy = true;

    auto* gain = window->findControl<QSlider>(QStringLiteral("tbInAGain"));
    ASSERT_NE(gain, nullptr);
    int reconnects = 0;
    int step = 0;
    QElapsedTimer sinceConnect;
    sinceConnect.start();
    QTimer edits;
    QObject::connect(&edits, &QTimer::timeout, [&] {
        if (!window->isOnLine()) {
            // Should the session be lost after all, a user would connect again after a moment.
            if (sinceConnect.elapsed() > 3000) {
                ++reconnects;
                connectTo(unit);
                sinceConnect.restart();
            }
            return;
        }
        gain->setValue(gain->minimum() + (++step * 7) % (gain->maximum() - gain->minimum()));
    });
    edits.start(50);

    // Warm-up: caches, the font and glyph work, and the debug log filled to its fixed size.
    for (int i = 0; i < DeviceSession::kDebugLogLines; ++i)
        window->widgets().Memo->appendPlainText(QStringLiteral("warm-up"));
    const int warmUpMs = std::min(10000, seconds * 1000 / 4);
    WaitUntil([] { return false; }, warmUpMs);
    const long rssStart = residentKiB();
    const int filesStart = openFiles();
    const int pollsStart = unit.countOf(POLL);
    const int editsStart = unit.countOf(CM_MCS_GAIN::kCode);

    long rssPeak = rssStart;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout,
                     [&] { rssPeak = std::max(rssPeak, residentKiB()); });
    sample.start(1000);
    WaitUntil([] { return false; }, seconds * 1000 - warmUpMs);
    edits.stop();
    const long rssEnd = residentKiB();
    const int filesEnd = openFiles();

    std::printf("soak %d s: edits %d, gain frames %d, polls %d, requests %zu, damaged bytes %d "
                "(%d length bytes raised), reconnects %d, RSS %ld -> "
                "%ld KiB (peak %ld), fds %d -> %d\n",
                seconds, step, unit.countOf(CM_MCS_GAIN::kCode) - editsStart,
                unit.countOf(POLL) - pollsStart, unit.requests().size(), damaged, lengthsRaised,
                reconnects, rssStart, rssEnd, rssPeak, filesStart, filesEnd);
    EXPECT_GT(unit.countOf(POLL), pollsStart);
    EXPECT_GT(unit.countOf(CM_MCS_GAIN::kCode), editsStart);
    EXPECT_GT(damaged, 0);
    // A leak of even a few hundred bytes per exchange would pass this over a minute only if
    // it were under about 1 KiB per second; allocator slack stays well inside it.
    EXPECT_LE(rssEnd - rssStart, 1024 + seconds * 8) << "resident memory grew";
    EXPECT_LE(filesEnd, filesStart) << "file descriptors leaked";
    EXPECT_EQ(reconnects, 0) << "damaged replies ended the session";
}

} // namespace
