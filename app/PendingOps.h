#pragma once

#include <functional>
#include <map>

/// What the unit's next acknowledgement completes. The numbers are fixed: windows and
/// transfers set them and the follow-up table is keyed by them.
enum PendingOperation : int
{
    PENDING_NONE = 0,
    PENDING_RECALL = 1,
    PENDING_STORE = 2,
    PENDING_FACTORY_DEFAULT = 3,
    PENDING_UPLOAD_STEP = 4,
    PENDING_DOWNLOAD_STEP = 5,
    PENDING_STORE_WRITTEN = 6, //!< the unit was told to store; its ACK starts the read-back
    PENDING_AWAITING_UNLOCK = 8,
};

/// The session's one pending operation and the follow-up each operation runs once the unit
/// acknowledges it. Operations that need a follow-up attach it here; an operation without
/// one is simply cleared by the acknowledgement.
class PendingOps
{
public:
    using FollowUp = std::function<void()>;
    using Observer = std::function<void(int completed)>;

    /// Records what the next acknowledgement completes.
    void set(int operation) { m_current = operation; }
    /// The operation waiting for an acknowledgement; PENDING_NONE when nothing waits.
    int current() const { return m_current; }
    /// Makes followUp the step that runs when operation is acknowledged, replacing any
    /// step attached before.
    void attach(int operation, FollowUp followUp);
    /// The unit acknowledged: clears the pending operation, then runs its follow-up, which
    /// may set a new one. Returns the operation that was completed.
    int acknowledge();
    /// observer learns of every operation completed, after its follow-up has run.
    void observe(Observer observer) { m_observer = std::move(observer); }

private:
    int m_current = PENDING_NONE;
    std::map<int, FollowUp> m_followUps;
    Observer m_observer;
};
