#include "cli/UnitRunner.h"

#include "link/FrameTrace.h"

#include "link/Commands.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

/// Where the links of all threads write their trace lines, one whole line at a time.
struct TraceSink
{
    std::ostream* stream = nullptr;
    std::mutex mutex; //!< Protects stream
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

UnitOutcome RunOne(const UnitPort& port, const LinkTimings& timings, const UnitJob& job,
                   TraceSink& trace)
{
    UnitOutcome outcome;
    outcome.port = port.name;
    UnitLink link(timings);
    if (trace.stream) {
        link.SetTrace([&trace, name = port.name](bool out, const std::vector<uint8_t>& frame) {
            // The editor's session-trace lines, led by the port, so a trace of many units
            // can be split per unit and laid beside the editor's or the unit's own.
            const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - trace.start)
                                   .count();
            const std::string line =
                name + " " +
                TraceLine(std::chrono::system_clock::now(), since, out ? "out" : "in", frame, out) +
                "\n";
            const std::lock_guard<std::mutex> lock(trace.mutex);
            *trace.stream << line << std::flush;
        });
    }
    std::string error;
    if (!link.Open(port.path, error)) {
        outcome.message = "COM Port Error!! (" + error + ")";
        return outcome;
    }
    UnitSession session(link);
    if (!session.Connect()) {
        outcome.message = session.error();
        return outcome;
    }
    outcome.ok = job(session, outcome);
    if (!outcome.ok && outcome.message.empty())
        outcome.message = session.error();
    session.Release();
    link.Close();
    return outcome;
}

} // namespace

std::vector<UnitOutcome> RunOnUnits(const std::vector<UnitPort>& ports, const LinkTimings& timings,
                                    const UnitJob& job, std::ostream* trace)
{
    TraceSink sink;
    sink.stream = trace;
    std::vector<UnitOutcome> outcomes(ports.size());
    std::vector<std::thread> threads;
    threads.reserve(ports.size());
    // Each thread writes only its own outcome; joining publishes them all.
    for (std::size_t i = 0; i < ports.size(); ++i)
        threads.emplace_back([&, i] { outcomes[i] = RunOne(ports[i], timings, job, sink); });
    for (std::thread& t : threads)
        t.join();
    return outcomes;
}
