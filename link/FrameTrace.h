#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

/// The name of a command the editor sends ("PRESET_DATA", "PEQ"), or "CODE 0x7F".
std::string CommandNameOf(uint8_t code);

/// One frame in words: the command's name (frames to the unit) or the reply's log word
/// (frames from it), then its payload bytes in decimal; a frame whose markers are wrong is
/// called so.
std::string DescribeFrame(const std::vector<uint8_t>& frame, bool toUnit);

/// Bytes as two-digit upper-case hex separated by spaces: "10 02 00".
std::string HexOf(const std::vector<uint8_t>& bytes);

/// The line format shared by the editor's session trace and the simulated unit's frame log,
/// so the two can be laid side by side: local date and time to the millisecond, the time in
/// ms since the trace began, the direction, the frame in hex, and the frame in words:
/// "2026-12-13 03:30:01.123 +1520 out: 10 02 00 01 01 10 10 03 11 | ID_TYPE".
std::string TraceLine(std::chrono::system_clock::time_point when, long long sinceStartMs,
                      const std::string& direction, const std::vector<uint8_t>& frame, bool toUnit);

/// The newest frames of a session, both directions, for a bug report. Bounded, and safe to
/// record from the reader thread while the main thread saves it.
class FrameTrace
{
public:
    static constexpr std::size_t kDefaultCapacity = 20000;

    explicit FrameTrace(std::size_t capacity = kDefaultCapacity);

    /// A frame written to the unit.
    void recordSent(const std::vector<uint8_t>& frame);
    /// A frame received from the unit, whatever became of it.
    void recordReceived(const std::vector<uint8_t>& frame);
    /// The kept lines, oldest first.
    std::vector<std::string> lines() const;
    /// Frames recorded since the start, including those no longer kept.
    std::size_t recorded() const;

private:
    void record(const char* direction, const std::vector<uint8_t>& frame, bool toUnit);

    const std::size_t m_capacity;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines; //!< Protected by m_mutex.
    std::size_t m_recorded = 0;      //!< Protected by m_mutex.
};
