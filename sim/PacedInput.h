#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

/// The unit's receive side: a byte the editor wrote reaches the unit only once all its
/// bits have crossed the line, however fast the pseudo-terminal delivered it. Bytes that
/// arrive while earlier ones are still on the line queue up behind them, so a frame
/// written at once is seen one byte time after another. A byte time of zero hands bytes
/// over as they arrive.
class PacedInput
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    /// A received byte and the moment its last bit has arrived.
    struct Byte
    {
        uint8_t value;
        TimePoint seen;
    };

    /// capacity bounds the bytes still on the line; beyond it bytes are lost, as in a
    /// receiver overrun.
    explicit PacedInput(std::chrono::nanoseconds byteTime, std::size_t capacity = 65536);

    /// Bytes read off the port at arrival. Returns false, keeping none of them, when they
    /// do not fit.
    bool Push(const uint8_t* bytes, std::size_t count, TimePoint arrival);
    /// Whether bytes are still on the line.
    bool Empty() const { return m_queue.empty(); }
    /// When the next byte is seen; only meaningful when not Empty().
    TimePoint NextSeen() const { return m_queue.front().seen; }
    /// The next byte, once it has been seen by now.
    std::optional<Byte> TakeSeen(TimePoint now);

private:
    std::chrono::nanoseconds m_byteTime;
    std::size_t m_capacity;
    std::deque<Byte> m_queue;
    TimePoint m_lineFree{}; //!< when the last queued byte has been seen
};
