#include "sim/FaultInjector.h"

FaultInjector::FaultInjector(const FaultSettings& settings)
    : m_settings(settings), m_rng(settings.seed)
{}

bool FaultInjector::chance(double probability)
{
    if (probability <= 0.0)
        return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < probability;
}

ReplyFate FaultInjector::Apply(std::vector<uint8_t>& frame)
{
    if (m_settings.silentAfter >= 0 && m_replies >= m_settings.silentAfter)
        return ReplyFate::Silenced;
    ++m_replies;
    if (chance(m_settings.dropProbability))
        return ReplyFate::Dropped;
    if (frame.empty() || !chance(m_settings.corruptProbability))
        return ReplyFate::Sent;
    // Any byte may be hit, the length byte included, as on a real line. The place is drawn
    // even when the length byte is the target, so that one seed hits the same replies
    // either way.
    std::size_t at = std::uniform_int_distribution<std::size_t>(0, frame.size() - 1)(m_rng);
    if (m_settings.damageLength && frame.size() > kLengthOffset)
        at = kLengthOffset;
    frame[at] ^= static_cast<uint8_t>(1u << (m_rng() % 8));
    return ReplyFate::Corrupted;
}
