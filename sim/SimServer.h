#pragma once

#include "sim/FaultInjector.h"
#include "sim/FrameLog.h"
#include "sim/PacedOutput.h"
#include "sim/UnitSimulator.h"

#include <chrono>

/// How the unit behaves on the line.
struct ServeSettings
{
    /// Send like a 9600-baud line and take a moment to answer; false answers at once.
    bool paced = true;
    FaultSettings faults;
    FrameLog* log = nullptr; //!< not owned; may be null
};

/// Puts a UnitSimulator on a port: reads what the editor writes, hands it to the unit and
/// writes the replies back, paced and with the configured faults.
class SimServer
{
public:
    /// How long a paced unit takes before it starts to answer.
    static constexpr std::chrono::milliseconds kAnswerDelay{5};
    /// A frame that has begun but sees no byte for this long is given up, so that a false
    /// start on a noisy line cannot swallow the frames after it.
    static constexpr std::chrono::milliseconds kIdleReset{100};

    /// portFd must be non-blocking; it is not owned.
    SimServer(int portFd, UnitSimulator& unit, const ServeSettings& settings);

    /// Serves until stopFd becomes readable (returns true) or the port fails (false).
    bool Run(int stopFd);

private:
    bool readPort(PacedOutput::TimePoint now);
    void reply(const SimExchange& exchange, PacedOutput::TimePoint now);

    int m_fd;
    UnitSimulator& m_unit;
    ServeSettings m_settings;
    FaultInjector m_faults;
    PacedOutput m_output;
    PacedOutput::TimePoint m_lastInput{};
};
