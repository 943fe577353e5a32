#include "app/PendingOps.h"

#include <utility>

void PendingOps::attach(int operation, FollowUp followUp)
{
    m_followUps[operation] = std::move(followUp);
}

int PendingOps::acknowledge()
{
    const int completed = m_current;
    m_current = PENDING_NONE;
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
