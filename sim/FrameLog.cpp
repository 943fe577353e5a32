#include "sim/FrameLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms.count()));
    return text;
}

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
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

void FrameLog::Received(const std::vector<uint8_t>& frame)
{
    line("in", HexBytes(frame));
}

void FrameLog::Replied(const std::vector<uint8_t>& frame, ReplyFate fate)
{
    line(fateText(fate), HexBytes(frame));
}

void FrameLog::Note(const std::string& text)
{
    line("note", text);
}

void FrameLog::line(const char* direction, const std::string& text)
{
    // Flushed line by line so that a log can be followed while the unit runs.
    m_out << timestamp() << ' ' << direction << ": " << text << std::endl;
}
