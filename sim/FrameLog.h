#pragma once

#include "sim/FaultInjector.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

/// A timestamped record of every frame on the line, one line per frame in hex and in words,
/// for finding out afterwards what the editor and the unit said to each other. The lines
/// have the editor's session-trace format.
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
    long long sinceStart() const;
    void write(const std::string& line);

    std::ostream& m_out;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// Bytes as two-digit upper-case hex separated by spaces: "10 02 00".
std::string HexBytes(const std::vector<uint8_t>& bytes);
