#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// How the unit gathers the editor's requests: strictly by the length byte. A frame whose
/// end marker is not where its length says still comes out whole, so the unit can refuse
/// it (NAK) instead of guessing; a pause on the line drops a half frame.
class RequestFramer
{
public:
    /// The longest frame: a length byte of 255.
    static constexpr std::size_t kMaxFrame = 255 + 8;

    /// Takes one received byte. Returns true when it completed a frame, which then stays
    /// readable through Frame() until the next call.
    bool Feed(uint8_t byte);
    /// The frame completed by the last Feed that returned true.
    const std::vector<uint8_t>& Frame() const { return m_frame; }
    /// Bytes of the frame being gathered.
    std::size_t Pending() const { return m_buffer.size(); }
    /// Drops any partly gathered frame.
    void Reset() { m_buffer.clear(); }

private:
    std::vector<uint8_t> m_buffer;
    std::vector<uint8_t> m_frame;
};
