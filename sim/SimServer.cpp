#include "sim/SimServer.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

using Clock = PacedOutput::Clock;
using TimePoint = PacedOutput::TimePoint;

timespec untilFromNow(TimePoint wake)
{
    const auto left = std::max(Clock::duration::zero(), wake - Clock::now());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

} // namespace

SimServer::SimServer(int portFd, UnitSimulator& unit, const ServeSettings& settings)
    : m_fd(portFd), m_unit(unit), m_settings(settings), m_faults(settings.faults),
      m_output(settings.paced ? PacedOutput::kByteTime9600 : std::chrono::nanoseconds(0))
{}

bool SimServer::Run(int stopFd)
{
    bool blocked = false;
    for (;;) {
        const TimePoint now = Clock::now();
        const bool partial = m_unit.PartialFrameBytes() > 0;
        if (partial && now - m_lastInput >= kIdleReset) {
            if (m_settings.log)
                m_settings.log->Note("dropped " + std::to_string(m_unit.PartialFrameBytes()) +
                                     " bytes of an unfinished frame");
            m_unit.DropPartialFrame();
        }
        if (!blocked && !m_output.Empty()) {
            const PacedOutput::WriteResult r = m_output.WriteDue(m_fd, now);
            if (r == PacedOutput::WriteResult::Failed)
                return false;
            blocked = r == PacedOutput::WriteResult::Blocked;
        }

        std::optional<TimePoint> wake;
        if (!blocked && !m_output.Empty())
            wake = m_output.NextDue();
        if (m_unit.PartialFrameBytes() > 0)
            wake = std::min(wake.value_or(TimePoint::max()), m_lastInput + kIdleReset);
        timespec timeout{};
        if (wake)
            timeout = untilFromNow(*wake);

        pollfd fds[2] = {{m_fd, short(POLLIN | (blocked ? POLLOUT : 0)), 0}, {stopFd, POLLIN, 0}};
        // ppoll rather than poll: a byte time is about a millisecond, finer than poll's
        // timeout can express.
        if (ppoll(fds, 2, wake ? &timeout : nullptr, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (fds[1].revents != 0)
            return true;
        if (fds[0].revents & POLLOUT)
            blocked = false;
        if (fds[0].revents & POLLIN) {
            if (!readPort(Clock::now()))
                return false;
        } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            return false;
        }
    }
}

bool SimServer::readPort(TimePoint now)
{
    uint8_t buffer[512];
    const ssize_t n = read(m_fd, buffer, sizeof buffer);
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    if (n == 0)
        return false;
    m_lastInput = now;
    for (const SimExchange& ex : m_unit.Feed(buffer, std::size_t(n))) {
        if (m_settings.log)
            m_settings.log->Received(ex.request);
        if (!ex.reply.empty())
            reply(ex, now);
    }
    return true;
}

void SimServer::reply(const SimExchange& exchange, TimePoint now)
{
    std::vector<uint8_t> frame = exchange.reply;
    const ReplyFate fate = m_faults.Apply(frame);
    if (m_settings.log)
        m_settings.log->Replied(frame, fate);
    if (fate == ReplyFate::Dropped || fate == ReplyFate::Silenced)
        return;
    const TimePoint earliest = now + (m_settings.paced ? kAnswerDelay : decltype(kAnswerDelay)(0));
    if (!m_output.Push(frame, earliest) && m_settings.log)
        m_settings.log->Note("transmit buffer full: reply not sent");
}
