/*
 * Serves one line over a non-blocking descriptor in a single loop. Each round advances the SimLine
 * to the current time and writes any paced output that is due, unless the port last reported it
 * would block. It then sleeps in ppoll until the next wake time, new input, a writable port or a
 * stop request. Input is read in pieces of up to 512 bytes and handed to the SimLine with its
 * arrival time.
 */
#include "sim/SimServer.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = PacedOutput::Clock;
using TimePoint = PacedOutput::TimePoint;

// Returns the time left until wake, never negative, split for ppoll: 1.5 ms ahead gives {0,
// 1500000}.
timespec untilFromNow(TimePoint wake)
{
    const auto left = std::max(Clock::duration::zero(), wake - Clock::now());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

} // namespace

SimServer::SimServer(int portFd, UnitSimulator& unit, const ServeSettings& settings)
    : m_fd(portFd), m_line(unit, settings)
{}

bool SimServer::Run(int stopFd)
{
    PacedOutput& output = m_line.output();
    // Set when a write would block. Until POLLOUT arrives, no write is tried and output due times
    // stay out of the wake time.
    bool blocked = false;
    for (;;) {
        const TimePoint now = Clock::now();
        m_line.Advance(now);
        if (!blocked && !output.Empty()) {
            const PacedOutput::WriteResult r = output.WriteDue(m_fd, now);
            if (r == PacedOutput::WriteResult::Failed)
                return false;
            blocked = r == PacedOutput::WriteResult::Blocked;
        }

        std::optional<TimePoint> wake = m_line.NextWake();
        if (!blocked && !output.Empty())
            wake = std::min(wake.value_or(TimePoint::max()), output.NextDue());
        timespec timeout{};
        // With no wake time, ppoll waits with no timeout.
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
        // The stop descriptor is checked before the port, so a stop request wins over pending
        // input.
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
    // An empty non-blocking read or an interrupted one is not a failure.
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    // End of file means the other side has gone.
    if (n == 0)
        return false;
    m_line.Receive(buffer, std::size_t(n), now);
    return true;
}
