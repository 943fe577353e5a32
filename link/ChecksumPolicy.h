#pragma once

#include "link/Lcmd.h"

#include <cstdint>
#include <vector>

/// Whether to trust a received frame's checksum, per session. A frame whose checksum does
/// not match is damaged, unless the unit has never once matched ours: then, after a run of
/// such frames with sound markers, it is taken to sum differently and frames are judged by
/// their markers alone for the rest of the session. Damage that hits several frames in a
/// row, and every one of them, is far less likely than a unit that sums another way.
class ChecksumPolicy
{
public:
    /// Frames in a row with a foreign checksum, none ever matching, that decide it.
    static constexpr int kForeignRun = 3;

    /// Whether frame (sound markers) is taken; the call that decides to stop checking
    /// returns true and makes justStoppedChecking() true once.
    bool accept(const std::vector<uint8_t>& frame)
    {
        if (m_ignoring)
            return true;
        if (LCmd::ChecksumOk(frame)) {
            m_seenMatch = true;
            m_foreignRun = 0;
            return true;
        }
        if (m_seenMatch || ++m_foreignRun < kForeignRun)
            return false;
        m_ignoring = true;
        m_justStopped = true;
        return true;
    }
    /// True once, right after the policy stopped checking.
    bool justStoppedChecking()
    {
        const bool stopped = m_justStopped;
        m_justStopped = false;
        return stopped;
    }
    /// Whether checksums are no longer checked.
    bool ignoring() const { return m_ignoring; }
    /// Whether the unit's checksums are still being learnt (none matched, still checking);
    /// damaged answers are then always worth asking for again.
    bool learning() const { return !m_seenMatch && !m_ignoring; }

private:
    bool m_seenMatch = false;
    bool m_ignoring = false;
    bool m_justStopped = false;
    int m_foreignRun = 0;
};
