#include "sim/PacedInput.h"

#include <algorithm>

PacedInput::PacedInput(std::chrono::nanoseconds byteTime, std::size_t capacity)
    : m_byteTime(byteTime), m_capacity(capacity)
{}

bool PacedInput::Push(const uint8_t* bytes, std::size_t count, TimePoint arrival)
{
    if (!bytes || m_queue.size() + count > m_capacity)
        return false;
    // Each burst is timed from its start, and a burst that finds the line busy starts when
    // the line is free: the times never depend on when the server woke up, so a long
    // stream keeps the line's rate exactly.
    const TimePoint start = std::max(arrival, m_lineFree);
    for (std::size_t i = 0; i < count; ++i)
        m_queue.push_back({bytes[i], start + m_byteTime * static_cast<long long>(i + 1)});
    m_lineFree = start + m_byteTime * static_cast<long long>(count);
    return true;
}

std::optional<PacedInput::Byte> PacedInput::TakeSeen(TimePoint now)
{
    if (m_queue.empty() || m_queue.front().seen > now)
        return std::nullopt;
    const Byte b = m_queue.front();
    m_queue.pop_front();
    return b;
}
