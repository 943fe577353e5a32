/*
 * Drives one serial port in lock step with a unit. Request encodes a command and writes it through
 * writeFrame, which shows it to the trace first, then loops on await. await polls for input and
 * feeds the bytes to the frame assembler; after each read, judgeReady checks every whole frame
 * against the checksum policy and the reply rule for the request. Request turns each outcome into
 * a return, a rewrite of the same frame, or another silent wait. Open resets the assembler and the
 * checksum policy, so their state lasts only for one opening of the port.
 */
#include "cli/UnitLink.h"

#include "link/PortIo.h"
#include "link/ReplyRules.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until when, clamped at 0 so that a passed deadline gives poll a zero timeout
// instead of a negative one, which poll would treat as waiting forever.
int MsUntil(Clock::time_point when)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
    return int(std::max<long long>(0, left.count()));
}

} // namespace

UnitLink::UnitLink(const LinkTimings& timings) : m_timings(timings)
{}

UnitLink::~UnitLink()
{
    Close();
}

bool UnitLink::Open(const std::string& path, std::string& error)
{
    // Closing first lets Open be called on a link that is already open without leaking the old
    // descriptor.
    Close();
    m_fd = PortIo::OpenPort(path, LineSettings());
    if (m_fd < 0) {
        // An EWOULDBLOCK left in errno is reported as another holder of the port; any other errno
        // is passed on as its system text.
        error = errno == EWOULDBLOCK ? "the port is in use" : std::strerror(errno);
        return false;
    }
    // No partial frame or checksum learning from an earlier opening carries over.
    m_assembler.Reset();
    m_checksums = ChecksumPolicy();
    return true;
}

void UnitLink::Close()
{
    if (m_fd >= 0)
        PortIo::ClosePort(m_fd);
    // Resetting to -1 makes a second Close, such as the one in the destructor, a no-op.
    m_fd = -1;
}

bool UnitLink::writeAll(const std::vector<uint8_t>& bytes, std::string& error)
{
    std::size_t done = 0;
    // write may take only part of the buffer; a zero result, EAGAIN or EINTR waits up to
    // replyWaitMs for the port to accept more, and a poll that times out or fails gives up.
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            error = std::string("cannot write to the port: ") + std::strerror(errno);
            return false;
        }
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, m_timings.replyWaitMs) <= 0) {
            error = "the port takes no output";
            return false;
        }
    }
    return true;
}

bool UnitLink::writeFrame(const std::vector<uint8_t>& frame, std::string& error)
{
    if (m_trace)
        m_trace(true, frame);
    return writeAll(frame, error);
}

bool UnitLink::Send(const LCmd& command, std::string& error)
{
    if (m_fd < 0) {
        error = "the port is not open";
        return false;
    }
    return writeFrame(command.Encode(), error);
}

UnitLink::Got UnitLink::judgeReady(const std::vector<uint8_t>& request, LCmd& reply)
{
    const ReplyRule rule = ReplyRuleFor(request);
    Got got = Got::Nothing;
    std::vector<uint8_t> frame;
    // Every whole frame the assembler holds is judged in one pass. A Misfit counts as Damaged only
    // while nothing else has been seen, and other fits leave got unchanged.
    while (m_assembler.Take(frame)) {
        if (m_trace)
            m_trace(false, frame);
        // The editor's rule: a checksum unlike ours is damage, unless the unit never once
        // matched it.
        const std::optional<LCmd> decoded =
            m_checksums.accept(frame) ? LCmd::Decode(frame) : std::nullopt;
        if (!decoded) {
            got = Got::Damaged;
            continue;
        }
        const ReplyFit fit = FitOfReply(rule, *decoded);
        // The first fitting answer of the batch is kept in reply; a later one does not replace it
        // while got is still Answer.
        if (fit == ReplyFit::Answer && got != Got::Answer) {
            reply = *decoded;
            got = Got::Answer;
        } else if (fit == ReplyFit::Misfit && got == Got::Nothing) {
            got = Got::Damaged;
        }
    }
    return got;
}

UnitLink::Got UnitLink::await(const std::vector<uint8_t>& request, int waitMs, LCmd& reply,
                              std::string& error)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    Clock::time_point lastByte = Clock::now();
    for (;;) {
        int timeout = MsUntil(deadline);
        // With a partial frame pending, poll is cut short to wake when quietMs of silence have
        // passed. For example, with the deadline 2000 ms away, the last byte 10 ms ago and quietMs
        // 50, poll waits at most 40 ms.
        const bool halfFrame = m_assembler.Pending() > 0;
        if (halfFrame)
            timeout =
                std::min(timeout, MsUntil(lastByte + std::chrono::milliseconds(m_timings.quietMs)));
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeout);
        if (ready < 0 && errno != EINTR) {
            error = std::string("waiting on the port failed: ") + std::strerror(errno);
            return Got::Failed;
        }
        if (ready > 0 && (p.revents & POLLIN)) {
            uint8_t chunk[256];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n > 0) {
                lastByte = Clock::now();
                for (ssize_t i = 0; i < n; ++i)
                    m_assembler.Feed(chunk[i]);
                // Judging after every read returns as soon as a batch decides the wait. Frames for
                // other requests leave it at Nothing and the same deadline keeps running.
                const Got got = judgeReady(request, reply);
                if (got != Got::Nothing)
                    return got;
                continue;
            }
            // A readable descriptor that reads 0 bytes is treated as a closed port; EAGAIN and
            // EINTR fall through to the hangup and timeout checks.
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                error = n == 0 ? std::string("the port was closed")
                               : std::string("cannot read from the port: ") + std::strerror(errno);
                return Got::Failed;
            }
        }
        if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            error = "the port was closed";
            return Got::Failed;
        }
        // A frame that stopped half-way was damaged on the line; what it swallowed may
        // still hold the answer.
        if (halfFrame && MsUntil(lastByte + std::chrono::milliseconds(m_timings.quietMs)) == 0) {
            // If the expired bytes yield nothing, the wait still counts as Damaged, so Request
            // asks again instead of waiting in silence.
            m_assembler.Expire();
            const Got got = judgeReady(request, reply);
            return got == Got::Nothing ? Got::Damaged : got;
        }
        if (MsUntil(deadline) == 0)
            return Got::Nothing;
    }
}

std::optional<LCmd> UnitLink::Request(const LCmd& request, int waitMs, int retries, int graceWaits,
                                      std::string& error)
{
    if (m_fd < 0) {
        error = "the port is not open";
        return std::nullopt;
    }
    const std::vector<uint8_t> frame = request.Encode();
    if (!writeFrame(frame, error))
        return std::nullopt;
    // Damaged waits count only toward reasks; rewrites and graces count only silent waits.
    int rewrites = 0;
    int reasks = 0;
    int graces = 0;
    LCmd reply(0, 0);
    for (;;) {
        switch (await(frame, waitMs, reply, error)) {
        case Got::Answer:
            return reply;
        case Got::Failed:
            return std::nullopt;
        case Got::Damaged:
            // With damagedRetries 3, reasks 0 to 2 pass and the fourth damaged wait fails. While
            // the checksum policy is still learning, damaged answers are asked for again without
            // limit.
            if (reasks++ >= m_timings.damagedRetries && !m_checksums.learning()) {
                error = "the unit's answers keep arriving damaged";
                return std::nullopt;
            }
            if (!writeFrame(frame, error))
                return std::nullopt;
            continue;
        case Got::Nothing:
            break;
        }
        // With retries 2 and graceWaits 4, silence brings two rewrites, then four waits that write
        // nothing, then failure on the seventh silent wait. That is three writes and about 14 s at
        // replyWaitMs 2000.
        if (rewrites < retries) {
            ++rewrites;
            if (!writeFrame(frame, error))
                return std::nullopt;
        } else if (graces++ >= graceWaits) {
            error = "no reply from the unit";
            return std::nullopt;
        }
    }
}

std::optional<LCmd> UnitLink::Request(const LCmd& request, std::string& error)
{
    return Request(request, m_timings.replyWaitMs, m_timings.retryLimit, m_timings.graceWaits,
                   error);
}
