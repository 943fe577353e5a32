#pragma once

#include "sim/SimLine.h"
#include "sim/UnitSimulator.h"

#include <chrono>

/// Puts a UnitSimulator on a port: reads what the editor writes, lets the unit see it at
/// line speed and writes the replies back, paced and with the configured faults.
class SimServer
{
public:
    /// How long a paced unit takes before it starts to answer.
    static constexpr std::chrono::milliseconds kAnswerDelay = SimLine::kAnswerDelay;
    /// A frame that has begun but sees no byte for this long is given up.
    static constexpr std::chrono::milliseconds kIdleReset = SimLine::kIdleReset;

    /// portFd must be non-blocking; it is not owned.
    SimServer(int portFd, UnitSimulator& unit, const ServeSettings& settings);

    /// Serves until stopFd becomes readable (returns true) or the port fails (false).
    bool Run(int stopFd);

private:
    bool readPort(PacedOutput::TimePoint now);

    int m_fd;
    SimLine m_line;
};
