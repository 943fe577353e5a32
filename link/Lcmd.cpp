#include "link/Lcmd.h"

#include <algorithm>

LCmd::LCmd(uint8_t address_, uint8_t code_) : address(address_), code(code_)
{}

LCmd::~LCmd() = default;

void LCmd::AppendWord(unsigned value)
{
    data.push_back(static_cast<uint8_t>(value & 0xFF));
    data.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

std::vector<uint8_t> LCmd::Encode() const
{
    const std::size_t payload = std::min(data.size(), kMaxPayload);
    std::vector<uint8_t> frame;
    frame.reserve(payload + kFrameOverhead);
    uint8_t sum = 0;
    auto put = [&](uint8_t b) {
        frame.push_back(b);
        sum ^= b;
    };
    put(0x10);
    put(0x02);
    put(0x00);
    put(address);
    put(static_cast<uint8_t>(payload + 1));
    put(code);
    for (std::size_t i = 0; i < payload; ++i)
        put(data[i]);
    put(0x10);
    put(0x03);
    frame.push_back(sum);
    return frame;
}

std::optional<LCmd> LCmd::Decode(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 8)
        return std::nullopt;
    const std::size_t len = frame[4];
    if (len < 1 || frame.size() < len + 8)
        return std::nullopt;
    if (frame[0] != 0x10 || frame[1] != 0x02 || frame[len + 5] != 0x10 || frame[len + 6] != 0x03)
        return std::nullopt;
    LCmd cmd(frame[2], frame[5]);
    cmd.data.assign(frame.begin() + 6, frame.begin() + 5 + static_cast<std::ptrdiff_t>(len));
    return cmd;
}

bool LCmd::ChecksumOk(const std::vector<uint8_t>& frame)
{
    if (frame.empty())
        return false;
    uint8_t sum = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        sum ^= frame[i];
    return sum == frame.back();
}

bool FrameAssembler::Feed(uint8_t byte)
{
    if (Pending() == 0) {
        m_buffer.clear();
        m_start = 0;
        if (byte == 0x10)
            m_buffer.push_back(byte);
        return !m_ready.empty();
    }
    if (Pending() == 1 && byte != 0x02)
        return !m_ready.empty(); // the 0x10 stays and waits for its 0x02
    m_buffer.push_back(byte);
    gather();
    return !m_ready.empty();
}

void FrameAssembler::gather()
{
    for (;;) {
        const std::size_t live = Pending();
        if (live < 5 || live < std::size_t(m_buffer[m_start + 4]) + 8)
            return;
        const std::size_t length = m_buffer[m_start + 4];
        const std::size_t end = m_start + length + 8;
        if (m_buffer[m_start + length + 5] == 0x10 && m_buffer[m_start + length + 6] == 0x03) {
            m_ready.emplace_back(m_buffer.begin() + std::ptrdiff_t(m_start),
                                 m_buffer.begin() + std::ptrdiff_t(end));
            // Bytes behind a frame are left only after a resync; they start over.
            seekStart(end);
        } else {
            ++m_resyncs;
            seekStart(m_start + 1);
        }
        compact();
    }
}

// Makes the first 0x10 0x02 at or after from the start of the frame being gathered; a
// lone 0x10 as the last byte may still become one. Every byte skipped is dropped for good.
void FrameAssembler::seekStart(std::size_t from)
{
    const std::size_t size = m_buffer.size();
    for (std::size_t i = from; i < size; ++i) {
        if (m_buffer[i] == 0x10 && (i + 1 == size || m_buffer[i + 1] == 0x02)) {
            m_start = i;
            return;
        }
    }
    m_start = size;
}

void FrameAssembler::compact()
{
    // Moving the live bytes down only once the dead ones outnumber a frame keeps the cost
    // per received byte bounded.
    if (m_start < kMaxFrame)
        return;
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(m_start));
    m_start = 0;
}

bool FrameAssembler::Take(std::vector<uint8_t>& frame)
{
    if (m_ready.empty())
        return false;
    frame = std::move(m_ready.front());
    m_ready.erase(m_ready.begin());
    return true;
}

bool FrameAssembler::Expire()
{
    if (Pending() > 0) {
        ++m_resyncs;
        seekStart(m_start + 1);
        gather();
    }
    return !m_ready.empty();
}

void FrameAssembler::Reset()
{
    m_buffer.clear();
    m_start = 0;
}
