/*
 * Turns frames into readable trace lines and keeps the most recent ones in a bounded,
 * mutex-guarded buffer. recordSent and recordReceived both pass through record, which builds a
 * line with TraceLine and appends it, dropping the oldest line once capacity is reached. Each line
 * holds the wall-clock time, milliseconds since m_start, the direction, the hex bytes and a
 * decoded description. Sent frames are named with CommandNameOf and received ones with LogWordOf,
 * because one code can mean different things in each direction. lines() and recorded() read under
 * the same mutex.
 */
#include "link/FrameTrace.h"

#include "link/Commands.h"
#include "link/Lcmd.h"

#include <cstdio>
#include <ctime>

namespace {

// Longer payloads (preset chunks, level readings) are shown by their first bytes; the hex
// part of the line has them all.
constexpr std::size_t kValuesShown = 16;

std::string LocalTime(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    // The millisecond part of the wall-clock time: a time ending in .007 s gives 7.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()) % 1000;
    std::tm local{};
    // localtime_r writes into local instead of a shared static buffer, so concurrent record calls
    // do not overwrite each other's time.
    localtime_r(&seconds, &local);
    char text[40];
    // The date and time fill 19 of the 40 characters, and n marks where ".%03d" is written, giving
    // a time such as 12:30:05.007.
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms.count()));
    return text;
}

} // namespace

std::string CommandNameOf(uint8_t code)
{
    // Case labels must be distinct, so two command classes sharing a code would stop this from
    // compiling.
    switch (code) {
    case ID_TYPE:
        return "ID_TYPE";
    case RELEASE:
        return "RELEASE";
    case POLL:
        return "POLL";
    case VERSION:
        return "VERSION";
    case PRESET_NUMBER:
        return "PRESET_NUMBER";
    case RECALL_PRESET:
        return "RECALL_PRESET";
    case STORE_PRESET:
        return "STORE_PRESET";
    case SAVE_FLAG:
        return "SAVE_FLAG";
    case FACTORY_DEFAULT:
        return "FACTORY_DEFAULT";
    case READ_PRESET:
        return "READ_PRESET";
    case PRESET_DATA:
        return "PRESET_DATA";
    case ROM_DATA:
        return "ROM_DATA";
    case PRESET_NAME:
        return "PRESET_NAME";
    case LOCK_PARAM:
        return "LOCK_PARAM";
    case LEVEL_SHOW:
        return "LEVEL_SHOW";
    case CM_MCS_LONAG_ALLPASS::kCode:
        return "LONAG_ALLPASS";
    case CM_MCS_DSP_THOUSAND::kCode:
        return "DSP_THOUSAND";
    case CM_MCS_DOWNLOAD::kCode:
        return "DOWNLOAD";
    case CM_MCS_PRESETNAME::kCode:
        return "PRESETNAME";
    case CM_MCS_IN_SEL::kCode:
        return "IN_SEL";
    case CM_MCS_PASS_SUBMIT::kCode:
        return "PASS_SUBMIT";
    case CM_MCS_SET_LOCK::kCode:
        return "SET_LOCK";
    case CM_MCS_GATE::kCode:
        return "GATE";
    case CM_MCS_LOW_PASS::kCode:
        return "LOW_PASS";
    case CM_MCS_HIGH_PASS::kCode:
        return "HIGH_PASS";
    case CM_MCS_PEQ::kCode:
        return "PEQ";
    case CM_MCS_GAIN::kCode:
        return "GAIN";
    case CM_MCS_MUTE::kCode:
        return "MUTE";
    case CM_MCS_LIMIT::kCode:
        return "LIMIT";
    case CM_MCS_DELAY::kCode:
        return "DELAY";
    case CM_MCS_ECHO::kCode:
        return "ECHO";
    case CM_MCS_RVB::kCode:
        return "RVB";
    case CM_MCS_AGC::kCode:
        return "AGC";
    case CM_MCS_SHIFT::kCode:
        return "SHIFT";
    case CM_MCS_BAL::kCode:
        return "BAL";
    case CM_MCS_RVB_PREDLY::kCode:
        return "RVB_PREDLY";
    case CM_MCS_RVB_TIME::kCode:
        return "RVB_TIME";
    case CM_MCS_EFFECT::kCode:
        return "EFFECT";
    case CM_MCS_FBT::kCode:
        return "FBT";
    case CM_MCS_MIC_EFFECT::kCode:
        return "MIC_EFFECT";
    case CM_MCS_RVB_STEREO::kCode:
        return "RVB_STEREO";
    case CM_MCS_RVB_EXCITER::kCode:
        return "RVB_EXCITER";
    case CM_MCS_SYNC::kCode:
        return "SYNC";
    default: {
        char text[16];
        // Code 200 is shown as "CODE 0xC8"; 16 characters hold the longest such text.
        std::snprintf(text, sizeof text, "CODE 0x%02X", code);
        return text;
    }
    }
}

std::string DescribeFrame(const std::vector<uint8_t>& frame, bool toUnit)
{
    const std::optional<LCmd> cmd = LCmd::Decode(frame);
    // A frame that LCmd::Decode rejects gets no payload or checksum detail.
    if (!cmd)
        return "damaged frame";
    // Direction picks the name table because codes overlap: 36 is READ_PRESET going out but PRESET
    // DATA coming back.
    std::string text = toUnit ? CommandNameOf(cmd->code) : std::string(LogWordOf(cmd->code));
    // Only replies that LogWordOf does not know get their code appended, so code 7 from the unit
    // reads "RECEIVE 0x07"; unknown outgoing codes already carry their code from CommandNameOf.
    if (!toUnit && std::string(LogWordOf(cmd->code)) == "RECEIVE") {
        char code[16];
        std::snprintf(code, sizeof code, " 0x%02X", cmd->code);
        text += code;
    }
    // Values are shown in decimal, at most kValuesShown of them; a 40-byte chunk shows 16 values,
    // then "... (40 bytes)".
    const std::size_t shown = std::min(cmd->data.size(), kValuesShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += ' ' + std::to_string(cmd->data[i]);
    if (cmd->data.size() > shown)
        text += " ... (" + std::to_string(cmd->data.size()) + " bytes)";
    // A frame that decodes but fails its checksum is still described in full, with this mark
    // appended.
    if (!LCmd::ChecksumOk(frame))
        text += " [checksum wrong]";
    return text;
}

std::string HexOf(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Three characters per byte covers two digits and a separator; the first byte gets no leading
    // space, so {0x0A, 0xFF} gives "0A FF" and an empty frame gives an empty string.
    text.reserve(bytes.size() * 3);
    for (uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::string TraceLine(std::chrono::system_clock::time_point when, long long sinceStartMs,
                      const std::string& direction, const std::vector<uint8_t>& frame, bool toUnit)
{
    // Line format: time, "+" and elapsed milliseconds, direction and colon, hex bytes, "|", then
    // the description.
    return LocalTime(when) + " +" + std::to_string(sinceStartMs) + ' ' + direction + ": " +
           HexOf(frame) + " | " + DescribeFrame(frame, toUnit);
}

// A capacity of 0 becomes 1, because record pops when size equals capacity, and at 0 its first
// call would pop an empty deque.
FrameTrace::FrameTrace(std::size_t capacity) : m_capacity(capacity > 0 ? capacity : 1)
{}

void FrameTrace::recordSent(const std::vector<uint8_t>& frame)
{
    record("out", frame, true);
}

void FrameTrace::recordReceived(const std::vector<uint8_t>& frame)
{
    record("in", frame, false);
}

void FrameTrace::record(const char* direction, const std::vector<uint8_t>& frame, bool toUnit)
{
    // The steady clock gives the elapsed part so it does not jump when the wall clock is changed;
    // the wall clock only supplies the printed time.
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - m_start)
                           .count();
    // The line is formatted before locking, so the mutex covers only the buffer update.
    std::string line = TraceLine(std::chrono::system_clock::now(), since, direction, frame, toUnit);
    std::lock_guard<std::mutex> guard(m_mutex);
    // Dropping the oldest line first keeps the buffer at m_capacity lines, with the newest last.
    if (m_lines.size() == m_capacity)
        m_lines.pop_front();
    m_lines.push_back(std::move(line));
    // Counts every line ever recorded, dropped ones included, so recorded() minus lines().size()
    // is the number dropped.
    ++m_recorded;
}

std::vector<std::string> FrameTrace::lines() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Returns a copy, oldest first, so callers can read it after the lock is released while record
    // keeps adding lines.
    return std::vector<std::string>(m_lines.begin(), m_lines.end());
}

std::size_t FrameTrace::recorded() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_recorded;
}
