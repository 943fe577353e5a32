// How closely the simulated unit's paced output follows a real 9600-baud line: twenty
// PRESET DATA requests written at once make a 1000-byte reply stream, read back on the
// pseudo-terminal's device side the way the editor reads it.
#include "link/Commands.h"
#include "sim/PacedOutput.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/UnitSimulator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRequests = 20; // 20 replies of 50 bytes
constexpr std::size_t kStreamBytes = 1000;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_PacedReplyStream(benchmark::State& state)
{
    SimPty pty;
    std::string error;
    if (!pty.Open(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int stop[2];
    if (pipe(stop) != 0) {
        state.SkipWithError("pipe");
        return;
    }
    UnitSimulator unit;
    std::thread server([&] { SimServer(pty.masterFd(), unit, ServeSettings()).Run(stop[0]); });
    const int editor = open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    tcgetattr(editor, &tio);
    cfmakeraw(&tio);
    tcsetattr(editor, TCSANOW, &tio);

    std::vector<uint8_t> requests;
    for (int i = 0; i < kRequests; ++i) {
        const std::vector<uint8_t> f = CM_MCS_CMD(1, PRESET_DATA, i % 5).Encode();
        requests.insert(requests.end(), f.begin(), f.end());
    }
    const double byteTime = seconds(PacedOutput::kByteTime9600);
    const double wireTime = kStreamBytes * byteTime;
    double sumStream = 0, sumFirst = 0, worst = 0;
    for (auto _ : state) {
        const auto sent = Clock::now();
        if (write(editor, requests.data(), requests.size()) != ssize_t(requests.size())) {
            state.SkipWithError("write");
            break;
        }
        std::size_t got = 0;
        Clock::time_point first{}, last{};
        uint8_t buf[256];
        while (got < kStreamBytes) {
            const ssize_t n = read(editor, buf, sizeof buf);
            if (n <= 0) {
                state.SkipWithError("read");
                break;
            }
            last = Clock::now();
            if (got == 0)
                first = last;
            got += std::size_t(n);
        }
        // The first byte is stamped when it has arrived, so the stream held the line for
        // one byte time more than first-to-last.
        const double stream = seconds(last - first) + byteTime;
        state.SetIterationTime(stream);
        sumStream += stream;
        sumFirst += seconds(first - sent);
        worst = std::max(worst, std::fabs(stream / wireTime - 1.0));
    }
    const double n = double(state.iterations());
    state.counters["wire_ms"] = wireTime * 1e3;
    state.counters["stream_ms"] = sumStream / n * 1e3;
    state.counters["deviation_pct"] = (sumStream / n / wireTime - 1.0) * 100.0;
    state.counters["worst_abs_dev_pct"] = worst * 100.0;
    state.counters["first_byte_ms"] = sumFirst / n * 1e3;

    const char byte = 1;
    [[maybe_unused]] const ssize_t w = write(stop[1], &byte, 1);
    server.join();
    close(editor);
    close(stop[0]);
    close(stop[1]);
}

BENCHMARK(BM_PacedReplyStream)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
