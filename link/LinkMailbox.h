#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class LLinkOwner;

/// Carries a link's calls from its reader thread to the owner on the main thread.
///
/// Calls are queued to the application object rather than to the link, and each one holds
/// the mailbox by shared pointer: a call that runs after the link was closed or destroyed
/// finds that out here and never touches the link. A frame hand-over blocks the reader
/// thread until the owner has handled the frame or the link starts closing, whichever
/// comes first, so Close can always reach a reader thread that is waiting for the owner.
class LinkMailbox : public std::enable_shared_from_this<LinkMailbox>
{
public:
    /// The owner may be null: calls are then dropped.
    static std::shared_ptr<LinkMailbox> create(LLinkOwner* owner);

    /// Starts accepting frames for a newly opened port; hand-overs of earlier openings stay void.
    void open();
    /// Refuses frames from now on and wakes a reader thread waiting for the owner.
    void close();
    /// Forgets the owner: the link is being destroyed and queued calls must do nothing.
    void detach();

    /// Queues an error report to the owner. It runs as long as the link exists.
    void postError(int code, uint8_t detail);
    /// Queues one raw byte to the owner.
    void postByte(uint8_t byte);
    /// Hands a frame to the owner on the main thread and waits. Returns true once the
    /// owner has handled it, false if the link closed first or nobody can receive it.
    bool handOver(const std::vector<uint8_t>& frame);

private:
    explicit LinkMailbox(LLinkOwner* owner) : m_owner(owner) {}
    void post(std::function<void(LLinkOwner&)> call);
    void runHandOver(const std::vector<uint8_t>& frame, uint64_t ticket, uint64_t opening);
    LLinkOwner* currentOwner();

    std::mutex m_mutex;
    std::condition_variable m_handled;
    LLinkOwner* m_owner;        //!< Protected by m_mutex; null once the link is destroyed.
    bool m_accepting = false;   //!< Protected by m_mutex; true while the port is open.
    uint64_t m_opening = 0;     //!< Protected by m_mutex; counts openings of the port.
    uint64_t m_lastPosted = 0;  //!< Protected by m_mutex.
    uint64_t m_lastHandled = 0; //!< Protected by m_mutex.
};
