#include "app/session/PendingOps.h"

#include <utility>

void PendingOps::attach(PendingOperation operation, FollowUp followUp)
{
    m_followUps[operation] = std::move(followUp);
}

PendingOperation PendingOps::acknowledge()
{
    const PendingOperation completed = m_current;
    m_current = PendingOperation::None;
    const auto it = m_followUps.find(completed);
    if (it != m_followUps.end() && it->second) {
        // A copy, so a follow-up that re-attaches its own operation cannot pull the running
        // function out from under itself.
        const FollowUp followUp = it->second;
        followUp();
    }
    if (m_observer)
        m_observer(completed);
    return completed;
}
