#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

/// The unit's transmit side: bytes leave one per byte time, as on a serial line, however
/// fast the pseudo-terminal could take them. A byte time of zero sends at once.
class PacedOutput
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    /// One byte on an 8N1 line at 9600 baud: ten bits.
    static constexpr std::chrono::nanoseconds kByteTime9600{1041667};

    /// capacity bounds the bytes held back; frames beyond it are dropped, as a unit whose
    /// transmit buffer is full would.
    explicit PacedOutput(std::chrono::nanoseconds byteTime, std::size_t capacity = 65536);

    /// Queues a frame to start no earlier than earliest and not before the line has sent
    /// everything queued before it. Returns false when it did not fit.
    bool Push(const std::vector<uint8_t>& frame, TimePoint earliest);
    /// Whether bytes are waiting.
    bool Empty() const { return m_queue.empty(); }
    /// When the next byte is due; only meaningful when not Empty().
    TimePoint NextDue() const { return m_queue.front().due; }

    /// Outcome of WriteDue.
    enum class WriteResult
    {
        Done,    //!< every byte due was written
        Blocked, //!< the port took fewer bytes than were due; wait until it is writable
        Failed,  //!< the port failed
    };
    /// Writes every byte due at now to the non-blocking fd.
    WriteResult WriteDue(int fd, TimePoint now);

private:
    struct Byte
    {
        uint8_t value;
        TimePoint due;
    };

    std::chrono::nanoseconds m_byteTime;
    std::size_t m_capacity;
    std::deque<Byte> m_queue;
    TimePoint m_lineFree{}; //!< when the last queued byte has left the line
};
