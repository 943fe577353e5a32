#include "cli/UnitRunner.h"

#include <thread>

namespace {

UnitOutcome RunOne(const UnitPort& port, const LinkTimings& timings, const UnitJob& job)
{
    UnitOutcome outcome;
    outcome.port = port.name;
    UnitLink link(timings);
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
                                    const UnitJob& job)
{
    std::vector<UnitOutcome> outcomes(ports.size());
    std::vector<std::thread> threads;
    threads.reserve(ports.size());
    // Each thread writes only its own outcome; joining publishes them all.
    for (std::size_t i = 0; i < ports.size(); ++i)
        threads.emplace_back([&, i] { outcomes[i] = RunOne(ports[i], timings, job); });
    for (std::thread& t : threads)
        t.join();
    return outcomes;
}
