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
    /// Whether the last byte of a complete frame is the XOR of every byte before it.
    static bool ChecksumOk(const std::vector<uint8_t>& frame);

protected:
    /// Appends a 16-bit value low byte first, as every payload carries them.
    void AppendWord(unsigned value);
};

/// Gathers received bytes into frames by the length byte, never by searching for the end
/// marker: no byte stuffing exists, so a 0x10 inside a frame means nothing. A gathered frame
/// whose end marker is not where its length byte says was mis-framed (a damaged length byte,
/// or a false start inside a payload): the assembler then starts again at the next 0x10 0x02
/// after the false start, so the damage costs only the frame it hit, not the ones behind it.
/// Each byte is looked at a bounded number of times, however the stream is damaged.
class FrameAssembler
{
public:
    /// The longest frame: a length byte of 255.
    static constexpr std::size_t kMaxFrame = 255 + 8;

    /// Takes one received byte. Returns true when one or more frames are ready to Take.
    bool Feed(uint8_t byte);
    /// Moves the oldest completed frame into frame. Returns false when none is ready.
    bool Take(std::vector<uint8_t>& frame);
    /// Bytes of the frame being gathered.
    std::size_t Pending() const { return m_buffer.size() - m_start; }
    /// Mis-framed stretches dropped so far.
    std::size_t Resyncs() const { return m_resyncs; }
    /// The line went quiet in the middle of a frame: its start was false or its length
    /// damaged. Drops that start and gathers again from the next 0x10 0x02 behind it, so
    /// frames it swallowed still come out. Returns true when frames are ready to Take.
    bool Expire();
    /// Drops any partly gathered frame and everything behind it.
    void Reset();

private:
    void gather();
    void seekStart(std::size_t from);
    void compact();

    std::vector<uint8_t> m_buffer;
    std::size_t m_start = 0; //!< first live byte of m_buffer; bytes before it are dropped
    std::vector<std::vector<uint8_t>> m_ready;
    std::size_t m_resyncs = 0;
};
