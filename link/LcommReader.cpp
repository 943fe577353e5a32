#include "link/Lcomm.h"

#include "link/FrameTrace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace {

// More than a block can ever need; output beyond it means the port stopped draining,
// and further rewrites would only pile up.
constexpr std::size_t kMaxPendingOutput = 4 * LComm::kWriteBufferSize;

bool PortGone(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

void DrainEvent(int eventFd)
{
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = ::read(eventFd, &count, sizeof count);
}

} // namespace

using Clock = std::chrono::steady_clock;

struct LComm::ReaderState
{
    SilenceCounts silence;
    std::vector<uint8_t> output; // bytes handed to the port but not yet accepted by it
    std::size_t written = 0;
    Clock::time_point periodEnd;  // the current reply wait runs out here
    Clock::time_point partialEnd; // a partly gathered frame is given up here
};

void LComm::restartPeriod(ReaderState& state)
{
    state.periodEnd = Clock::now() + std::chrono::milliseconds(m_replyWait.load());
}

int LComm::nextWaitMs(const ReaderState& state) const
{
    Clock::time_point end = state.periodEnd;
    if (HasPartialInput())
        end = std::min(end, state.partialEnd);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    return int(std::max<long long>(0, left.count()));
}

// A wait ran out: a frame left half-gathered is dropped, and a whole reply wait without an
// answer counts as one silent period.
void LComm::onQuiet(ReaderState& state)
{
    const Clock::time_point now = Clock::now();
    if (HasPartialInput() && now >= state.partialEnd)
        DropPartialInput();
    if (now < state.periodEnd)
        return;
    onSilence(state);
    restartPeriod(state);
}

void LComm::readerLoop()
{
    ReaderState state;
    restartPeriod(state);
    for (;;) {
        const bool outputPending = state.written < state.output.size();
        pollfd fds[3] = {{m_fd, short(POLLIN | (outputPending ? POLLOUT : 0)), 0},
                         {m_writeEvent, POLLIN, 0},
                         {m_stopEvent, POLLIN, 0}};
        const int ready = ::poll(fds, 3, nextWaitMs(state));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            OnError(LinkError::LINK_WAIT_ERROR, heldDestination());
            return;
        }
        if (ready == 0) {
            onQuiet(state);
            continue;
        }
        const short port = fds[0].revents;
        if (port & POLLOUT)
            flushOutput(state);
        // Port activity goes first, except that it cannot hold off a stop: the bytes would
        // reach nobody, and a peer that never pauses must not keep the link from closing.
        if ((port & POLLIN) && !stopRequested()) {
            if (!readAvailable())
                return;
            state.partialEnd = Clock::now() + std::chrono::milliseconds(kPartialFrameMs);
            if (m_answered.exchange(false))
                restartPeriod(state);
            continue;
        }
        if (port & (POLLHUP | POLLERR | POLLNVAL)) {
            OnError(LinkError::LINK_WAIT_FAILED, 0);
            return;
        }
        if (fds[1].revents & POLLIN) {
            DrainEvent(m_writeEvent);
            state.silence.rewrites = 0;
            restartPeriod(state);
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            // A Send between the drain and this lock has already been taken with the
            // block before it; its wake-up must not write the same block twice.
            if (m_writePending) {
                m_writePending = false;
                startWrite(state);
            }
            continue;
        }
        if (fds[2].revents & POLLIN)
            return;
        if ((fds[1].revents | fds[2].revents) & (POLLERR | POLLNVAL)) {
            OnError(LinkError::LINK_WAIT_ERROR, heldDestination());
            return;
        }
    }
}

// Returns false when the port has gone away; that is reported once and ends the thread.
bool LComm::readAvailable()
{
    uint8_t chunk[256];
    for (;;) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n > 0) {
            for (ssize_t i = 0; i < n && !stopRequested(); ++i)
                OnByte(chunk[i]);
            if (stopRequested())
                return true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // With VMIN 1 a read of nothing after readiness is a hang-up.
        if (n == 0 || PortGone(errno)) {
            OnError(LinkError::LINK_WAIT_FAILED, 0);
            return false;
        }
        OnError(LinkError::LINK_READ_FAILED, 0);
        return true;
    }
}

void LComm::startWrite(ReaderState& state)
{
    std::vector<uint8_t> block;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (state.written == state.output.size()) {
            state.output.clear();
            state.written = 0;
        }
        if (state.output.size() + m_writeLength > kMaxPendingOutput)
            return;
        block.assign(m_writeBuffer.begin(), m_writeBuffer.begin() + m_writeLength);
        state.output.insert(state.output.end(), block.begin(), block.end());
    }
    flushOutput(state);
    if (m_trace)
        m_trace->recordSent(block);
}

void LComm::flushOutput(ReaderState& state)
{
    while (state.written < state.output.size()) {
        const ssize_t n =
            ::write(m_fd, state.output.data() + state.written, state.output.size() - state.written);
        if (n > 0) {
            state.written += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the next wait includes POLLOUT
        // The port refused the bytes; a vanished port shows up in the next wait.
        state.output.clear();
        state.written = 0;
        return;
    }
}

void LComm::onSilence(ReaderState& state)
{
    uint8_t destination = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        // A block handed over while the wait timed out is written next; counting this
        // period against it would give it up, or rewrite it, before it was ever written.
        if (m_writePending)
            return;
        switch (SilenceStep(state.silence, m_retryLimit.load())) {
        case SilenceAction::Rewrite:
            if (m_writeBuffer[0] != 0)
                startWrite(state);
            return;
        case SilenceAction::Wait:
            return;
        case SilenceAction::GiveUp:
            m_writeBuffer[0] = 0;
            destination = m_writeBuffer[3];
            break;
        }
    }
    OnError(LinkError::LINK_NO_REPLY, destination);
}
