// How quickly a reply from the unit reaches the owner on the main thread, and what an idle
// open link costs in CPU between keep-alive polls. Both run over a real pseudo-terminal.
#include "link/Lcmd.h"
#include "link/Lcomm.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class TimingOwner : public LLinkOwner
{
public:
    void OnLinkFrame(const std::vector<uint8_t>&) override
    {
        handledAt = Clock::now();
        ++frames;
    }
    void OnLinkError(LinkError, uint8_t) override { ++errors; }

    Clock::time_point handledAt;
    int frames = 0;
    int errors = 0;
};

struct Pty
{
    Pty()
    {
        openpty(&master, &slave, nullptr, nullptr, nullptr);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        path = ttyname(slave);
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    int master = -1;
    int slave = -1;
    std::string path;
};

std::vector<uint8_t> UnitReply(uint8_t code)
{
    std::vector<uint8_t> frame = LCmd(0, code).Encode();
    frame[2] = 1; // from the unit at address 1
    frame[frame.size() - 1] ^= 1;
    return frame;
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::size_t(fraction * double(samples.size() - 1))];
}

// From the moment the last byte of a reply is written on the unit's side of the line to
// the moment OnLinkFrame runs on the main thread.
void BM_ReplyToOwner(benchmark::State& state)
{
    Pty pty;
    TimingOwner owner;
    LCommProc link(&owner);
    link.SetPollSuspended(true);
    if (!link.Open(pty.path)) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    const std::vector<uint8_t> reply = UnitReply(1);
    std::vector<double> micros;
    for (auto _ : state) {
        const int before = owner.frames;
        if (::write(pty.master, reply.data(), reply.size()) != ssize_t(reply.size())) {
            state.SkipWithError("write failed");
            break;
        }
        const Clock::time_point written = Clock::now();
        while (owner.frames == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::chrono::duration<double> latency = owner.handledAt - written;
        state.SetIterationTime(latency.count());
        micros.push_back(latency.count() * 1e6);
    }
    if (!micros.empty()) {
        state.counters["median_us"] = Percentile(micros, 0.5);
        state.counters["p90_us"] = Percentile(micros, 0.9);
        state.counters["p99_us"] = Percentile(micros, 0.99);
        state.counters["max_us"] = Percentile(micros, 1.0);
    }
}
BENCHMARK(BM_ReplyToOwner)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An open link with the production poll interval and reply wait, answered by a unit that
// acknowledges every poll (or with polls suspended): the whole process's CPU over the
// measured wall time.
void BM_IdleOpenLink(benchmark::State& state)
{
    const int seconds = int(state.range(0));
    Pty pty;
    TimingOwner owner;
    LCommProc link(&owner);
    link.SetPollSuspended(state.range(1) == 0);
    if (!link.Open(pty.path)) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    int polls = 0;
    QSocketNotifier unit(pty.master, QSocketNotifier::Read);
    QObject::connect(&unit, &QSocketNotifier::activated, [&] {
        uint8_t chunk[64];
        ssize_t n = 0;
        while ((n = ::read(pty.master, chunk, sizeof chunk)) > 0) {
            const std::vector<uint8_t> ack = UnitReply(1);
            polls += 1;
            [[maybe_unused]] const ssize_t w = ::write(pty.master, ack.data(), ack.size());
        }
    });
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double before = CpuSeconds();
        const Clock::time_point start = Clock::now();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        wall = std::chrono::duration<double>(Clock::now() - start).count();
        cpu = CpuSeconds() - before;
    }
    state.counters["cpu_ms"] = cpu * 1e3;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["polls_answered"] = polls;
    state.counters["frames_handled"] = owner.frames;
    state.counters["errors"] = owner.errors;
}
BENCHMARK(BM_IdleOpenLink)
    ->ArgNames({"seconds", "polls"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
