#pragma once

#include "sim/FaultInjector.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

/// A timestamped hex record of every frame on the line, one line per frame, for finding
/// out afterwards what the editor and the unit said to each other.
class FrameLog
{
public:
    explicit FrameLog(std::ostream& out) : m_out(out) {}

    /// A frame that arrived from the editor.
    void Received(const std::vector<uint8_t>& frame);
    /// A reply, with what the fault injection did to it.
    void Replied(const std::vector<uint8_t>& frame, ReplyFate fate);
    /// Anything else worth knowing, such as bytes dropped after a pause.
    void Note(const std::string& text);

private:
    void line(const char* direction, const std::string& text);

    std::ostream& m_out;
};

/// Bytes as two-digit upper-case hex separated by spaces: "10 02 00".
std::string HexBytes(const std::vector<uint8_t>& bytes);
