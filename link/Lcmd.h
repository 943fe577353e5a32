#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// One command to the unit or one reply from it: unit address, code and payload.
/// Every command class derives from it and only fills these fields.
class LCmd
{
public:
    /// Largest payload a frame can carry: the length byte counts the code as well.
    static constexpr std::size_t kMaxPayload = 254;
    /// Bytes a frame adds around its payload: start, source, destination, length, code,
    /// end and checksum.
    static constexpr std::size_t kFrameOverhead = 9;

    LCmd(uint8_t address, uint8_t code);
    virtual ~LCmd();
    LCmd(const LCmd&) = default;
    LCmd& operator=(const LCmd&) = default;
    LCmd(LCmd&&) = default;
    LCmd& operator=(LCmd&&) = default;

    uint8_t address;
    uint8_t code;
    std::vector<uint8_t> data;

    /// The frame bytes: 10 02 00 address L code payload 10 03 checksum. A payload longer
    /// than kMaxPayload is cut there: the length byte could not describe it.
    std::vector<uint8_t> Encode() const;

    /// Reads one complete received frame. Returns nothing when the frame is shorter than
    /// 8 bytes, shorter than its length byte says, has a length byte of 0 (no room for a
    /// code), or lacks its start or end markers. The checksum is not examined.
    static std::optional<LCmd> Decode(const std::vector<uint8_t>& frame);

protected:
    /// Appends a 16-bit value low byte first, as every payload carries them.
    void AppendWord(unsigned value);
};

/// Gathers received bytes into frames by the length byte, never by searching for the end
/// marker: no byte stuffing exists, so a 0x10 inside a frame means nothing.
class FrameAssembler
{
public:
    /// The longest frame: a length byte of 255.
    static constexpr std::size_t kMaxFrame = 255 + 8;

    /// Takes one received byte. Returns true when it completed a frame, which then
    /// stays readable through Frame() until the next call.
    bool Feed(uint8_t byte);
    /// The frame completed by the last Feed that returned true.
    const std::vector<uint8_t>& Frame() const { return m_frame; }
    /// Bytes of the frame being gathered.
    std::size_t Pending() const { return m_buffer.size(); }
    /// Drops any partly gathered frame.
    void Reset();

private:
    std::vector<uint8_t> m_buffer;
    std::vector<uint8_t> m_frame;
};
