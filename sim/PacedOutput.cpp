#include "sim/PacedOutput.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

PacedOutput::PacedOutput(std::chrono::nanoseconds byteTime, std::size_t capacity)
    : m_byteTime(byteTime), m_capacity(capacity)
{}

bool PacedOutput::Push(const std::vector<uint8_t>& frame, TimePoint earliest)
{
    if (m_queue.size() + frame.size() > m_capacity)
        return false;
    // Due times come from the start of the frame, not from the previous byte, so rounding
    // and late wake-ups never add up over a long stream.
    const TimePoint start = std::max(earliest, m_lineFree);
    for (std::size_t i = 0; i < frame.size(); ++i)
        m_queue.push_back({frame[i], start + m_byteTime * static_cast<long long>(i)});
    m_lineFree = start + m_byteTime * static_cast<long long>(frame.size());
    return true;
}

PacedOutput::WriteResult PacedOutput::WriteDue(int fd, TimePoint now)
{
    std::vector<uint8_t> due;
    for (const Byte& b : m_queue) {
        if (b.due > now)
            break;
        due.push_back(b.value);
    }
    if (due.empty())
        return WriteResult::Done;
    const ssize_t n = write(fd, due.data(), due.size());
    if (n < 0)
        return errno == EAGAIN || errno == EINTR ? WriteResult::Blocked : WriteResult::Failed;
    m_queue.erase(m_queue.begin(), m_queue.begin() + n);
    return std::size_t(n) == due.size() ? WriteResult::Done : WriteResult::Blocked;
}
