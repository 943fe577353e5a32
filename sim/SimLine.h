#pragma once

#include "sim/FaultInjector.h"
#include "sim/FrameLog.h"
#include "sim/PacedInput.h"
#include "sim/PacedOutput.h"
#include "sim/UnitSimulator.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

/// How the unit behaves on the line.
struct ServeSettings
{
    /// Take each byte and send each reply at 9600-baud speed and take a moment to answer;
    /// false receives and answers at once.
    bool paced = true;
    FaultSettings faults;
    FrameLog* log = nullptr; //!< not owned; may be null
};

/// The unit at its end of a serial line, without the port: what the editor wrote goes in
/// with the time it was read, the unit sees each byte once it has crossed the line, and
/// its replies, after the configured faults, wait in the transmit queue for their time.
/// Time is handed in, so the pacing can be followed without a clock.
class SimLine
{
public:
    using TimePoint = PacedInput::TimePoint;

    /// How long a paced unit takes before it starts to answer.
    static constexpr std::chrono::milliseconds kAnswerDelay{5};
    /// A frame that has begun but sees no byte for this long is given up, so that a false
    /// start on a noisy line cannot swallow the frames after it.
    static constexpr std::chrono::milliseconds kIdleReset{100};

    SimLine(UnitSimulator& unit, const ServeSettings& settings);

    /// Bytes the editor wrote, read off the port at now.
    void Receive(const uint8_t* bytes, std::size_t count, TimePoint now);
    /// Hands the unit every byte seen by now, queues its replies and gives up an unfinished
    /// frame after a pause on the line.
    void Advance(TimePoint now);
    /// When Advance next has something to do; nothing while the line is idle. The
    /// transmit queue keeps its own times.
    std::optional<TimePoint> NextWake() const;
    /// The unit's transmit side, for the port to drain.
    PacedOutput& output() { return m_output; }

private:
    void dropStaleFrame(TimePoint pauseEnd);
    void reply(const SimExchange& exchange, TimePoint seen);

    UnitSimulator& m_unit;
    ServeSettings m_settings;
    FaultInjector m_faults;
    PacedInput m_input;
    PacedOutput m_output;
    TimePoint m_lastSeen{}; //!< when the unit last saw a byte
};
