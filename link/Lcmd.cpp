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

bool FrameAssembler::Feed(uint8_t byte)
{
    if (m_buffer.empty()) {
        if (byte == 0x10)
            m_buffer.push_back(byte);
        return false;
    }
    if (m_buffer.size() == 1 && byte != 0x02)
        return false; // the 0x10 stays and waits for its 0x02
    m_buffer.push_back(byte);
    if (m_buffer.size() < 5 || m_buffer.size() != std::size_t(m_buffer[4]) + 8)
        return false;
    m_frame.swap(m_buffer);
    m_buffer.clear();
    return true;
}

void FrameAssembler::Reset()
{
    m_buffer.clear();
}
