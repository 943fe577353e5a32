// Provisioning several units at once with karaoke-dsp-tool: restoring a unit file (a
// download of its saved presets, then every one read back and compared) on one paced
// simulated unit, and on four at once, one port and one thread each. The line is the
// limit, so four should take about as long as one.
#include "cli/Tool.h"
#include "link/Commands.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/UnitSimulator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSavedPresets = 4;

/// A simulated unit served on a pseudo-terminal from its own thread.
class Served
{
public:
    explicit Served(bool paced)
    {
        std::string error;
        if (!m_pty.Open(&error) || pipe(m_stop) != 0)
            throw std::runtime_error("cannot serve a unit: " + error);
        ServeSettings serve;
        serve.paced = paced;
        m_thread = std::thread(
            [this, serve] { SimServer(m_pty.masterFd(), m_unit, serve).Run(m_stop[0]); });
    }
    ~Served()
    {
        if (::write(m_stop[1], "x", 1) == 1)
            m_thread.join();
        else
            m_thread.detach();
        ::close(m_stop[0]);
        ::close(m_stop[1]);
    }
    UnitSimulator& unit() { return m_unit; }
    const std::string& path() const { return m_pty.slavePath(); }

private:
    SimPty m_pty;
    UnitSimulator m_unit;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
};

int Run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    return RunTool(args, out, err);
}

/// A unit file of kSavedPresets stored presets, read from an unpaced unit.
std::string MakeUnitFile()
{
    const std::string path = "/tmp/kde-bench-provision-" + std::to_string(getpid()) + ".unt";
    Served source(false);
    for (int k = 0; k < kSavedPresets; ++k) {
        source.unit().Feed(CM_MCS_GAIN(1, 0, 0, 60 + k).Encode());
        source.unit().Feed(CM_MCS_CMD(1, STORE_PRESET, k + 4).Encode());
    }
    if (Run({"backup", path, "--port", source.path()}) != 0)
        throw std::runtime_error("cannot make the unit file");
    return path;
}

void BM_RestoreOnUnits(benchmark::State& state)
{
    static const std::string file = MakeUnitFile();
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<Served>> units;
        std::vector<std::string> args = {"restore", file};
        for (int i = 0; i < count; ++i) {
            units.push_back(std::make_unique<Served>(true));
            args.push_back("--port");
            args.push_back(units.back()->path());
        }
        state.ResumeTiming();
        if (Run(args) != 0)
            state.SkipWithError("the restore failed");
        state.PauseTiming();
        units.clear();
        state.ResumeTiming();
    }
    state.counters["units"] = count;
}

BENCHMARK(BM_RestoreOnUnits)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
