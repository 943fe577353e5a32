#include "sim/FrameLog.h"

#include "link/FrameTrace.h"

#include <chrono>

namespace {

const char* fateText(ReplyFate fate)
{
    switch (fate) {
    case ReplyFate::Sent:
        return "out";
    case ReplyFate::Dropped:
        return "out dropped";
    case ReplyFate::Corrupted:
        return "out corrupted";
    case ReplyFate::Silenced:
        return "out silent";
    }
    return "out";
}

} // namespace

std::string HexBytes(const std::vector<uint8_t>& bytes)
{
    return HexOf(bytes);
}

void FrameLog::Received(const std::vector<uint8_t>& frame)
{
    // The editor's session trace has the same lines, so the two can be laid side by side.
    write(TraceLine(std::chrono::system_clock::now(), sinceStart(), "in", frame, true));
}

void FrameLog::Replied(const std::vector<uint8_t>& frame, ReplyFate fate)
{
    write(TraceLine(std::chrono::system_clock::now(), sinceStart(), fateText(fate), frame, false));
}

void FrameLog::Note(const std::string& text)
{
    // A note has no frame: only the time and its text, cut at the bar where frames have one.
    const std::string stamp =
        TraceLine(std::chrono::system_clock::now(), sinceStart(), "note", {}, false);
    write(stamp.substr(0, stamp.find(": ") + 2) + text);
}

long long FrameLog::sinceStart() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 m_start)
        .count();
}

void FrameLog::write(const std::string& line)
{
    // Flushed line by line so that a log can be followed while the unit runs.
    m_out << line << std::endl;
}
