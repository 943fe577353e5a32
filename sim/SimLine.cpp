#include "sim/SimLine.h"

#include <string>

namespace {

std::chrono::nanoseconds byteTime(const ServeSettings& s)
{
    return s.paced ? PacedOutput::kByteTime9600 : std::chrono::nanoseconds(0);
}

} // namespace

SimLine::SimLine(UnitSimulator& unit, const ServeSettings& settings)
    : m_unit(unit), m_settings(settings), m_faults(settings.faults), m_input(byteTime(settings)),
      m_output(byteTime(settings))
{}

void SimLine::Receive(const uint8_t* bytes, std::size_t count, TimePoint now)
{
    if (!m_input.Push(bytes, count, now) && m_settings.log)
        m_settings.log->Note("receive buffer full: " + std::to_string(count) + " bytes lost");
}

void SimLine::Advance(TimePoint now)
{
    while (std::optional<PacedInput::Byte> b = m_input.TakeSeen(now)) {
        // The pause before this byte is measured on the line, from the end of the previous
        // byte to the start of this one, however late the server got round to it.
        dropStaleFrame(b->seen - byteTime(m_settings));
        m_lastSeen = b->seen;
        for (const SimExchange& ex : m_unit.Feed(&b->value, 1)) {
            if (m_settings.log)
                m_settings.log->Received(ex.request);
            if (!ex.reply.empty())
                reply(ex, b->seen);
        }
    }
    if (m_input.Empty())
        dropStaleFrame(now);
}

std::optional<SimLine::TimePoint> SimLine::NextWake() const
{
    if (!m_input.Empty())
        return m_input.NextSeen();
    if (m_unit.PartialFrameBytes() > 0)
        return m_lastSeen + kIdleReset;
    return std::nullopt;
}

void SimLine::dropStaleFrame(TimePoint pauseEnd)
{
    if (m_unit.PartialFrameBytes() == 0 || pauseEnd - m_lastSeen < kIdleReset)
        return;
    if (m_settings.log)
        m_settings.log->Note("dropped " + std::to_string(m_unit.PartialFrameBytes()) +
                             " bytes of an unfinished frame");
    m_unit.DropPartialFrame();
}

void SimLine::reply(const SimExchange& exchange, TimePoint seen)
{
    std::vector<uint8_t> frame = exchange.reply;
    const ReplyFate fate = m_faults.Apply(frame);
    if (m_settings.log)
        m_settings.log->Replied(frame, fate);
    if (fate == ReplyFate::Dropped || fate == ReplyFate::Silenced)
        return;
    // The answer is timed from the moment the request's last byte was seen, not from when
    // the server woke, so late wake-ups do not stretch a long exchange.
    const TimePoint earliest = seen + (m_settings.paced ? kAnswerDelay : decltype(kAnswerDelay)(0));
    if (!m_output.Push(frame, earliest) && m_settings.log)
        m_settings.log->Note("transmit buffer full: reply not sent");
}
