#pragma once

#include <cstdint>
#include <functional>
#include <map>

/// What the unit's next acknowledgement completes. Windows and transfers set it; the
/// follow-up table is keyed by it.
enum class PendingOperation : uint8_t
{
    None,
    Recall,
    Store,
    FactoryDefault,
    UploadStep,
    DownloadStep,
    StoreWritten, //!< the unit was told to store; its ACK starts the read-back
    AwaitingUnlock,
};

/// The session's one pending operation and the follow-up each operation runs once the unit
/// acknowledges it. Operations that need a follow-up attach it here; an operation without
/// one is simply cleared by the acknowledgement.
class PendingOps
{
public:
    using FollowUp = std::function<void()>;
    using Observer = std::function<void(PendingOperation completed)>;

    /// Records what the next acknowledgement completes.
    void set(PendingOperation operation) { m_current = operation; }
    /// The operation waiting for an acknowledgement; None when nothing waits.
    PendingOperation current() const { return m_current; }
    /// Makes followUp the step that runs when operation is acknowledged, replacing any
    /// step attached before.
    void attach(PendingOperation operation, FollowUp followUp);
    /// The unit acknowledged: clears the pending operation, then runs its follow-up, which
    /// may set a new one. Returns the operation that was completed.
    PendingOperation acknowledge();
    /// observer learns of every operation completed, after its follow-up has run.
    void observe(Observer observer) { m_observer = std::move(observer); }

private:
    PendingOperation m_current = PendingOperation::None;
    std::map<PendingOperation, FollowUp> m_followUps;
    Observer m_observer;
};
