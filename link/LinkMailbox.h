#pragma once

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "link/LinkOwner.h"

/// Carries a link's calls from its reader thread to the owner on the main thread.
///
/// The reader thread puts each call in the mailbox's own queue, under its mutex, and
/// wakes the main thread with an argument-free queued call to a small helper object; the
/// helper, woken once per call, runs the oldest waiting one. Nothing the reader thread
/// builds crosses into the main thread except through that mutex, so the hand-over is
/// ordered for any checker of data races, and Qt's queue carries no data of ours. The
/// helper holds the mailbox weakly: a wake-up that comes after the link was destroyed
/// does nothing. A frame hand-over blocks the reader thread until the owner has handled
/// the frame or the link starts closing, whichever comes first, so Close can always reach
/// a reader thread that is waiting for the owner.
class LinkMailbox
{
public:
    /// The owner may be null: calls are then dropped. Made on the main thread.
    static std::shared_ptr<LinkMailbox> create(LLinkOwner* owner);
    ~LinkMailbox();
    LinkMailbox(const LinkMailbox&) = delete;
    LinkMailbox& operator=(const LinkMailbox&) = delete;

    /// Starts accepting frames for a newly opened port; hand-overs of earlier openings stay void.
    void open();
    /// Refuses frames from now on and wakes a reader thread waiting for the owner.
    void close();
    /// Forgets the owner: the link is being destroyed and queued calls must do nothing.
    void detach();

    /// Queues an error report to the owner. It runs as long as the link exists.
    void postError(LinkError code, uint8_t detail);
    /// Queues the report of a dropped frame to the owner.
    void postDropped(const std::vector<uint8_t>& frame, FrameFault why);
    /// Queues the news that checksums are no longer checked.
    void postChecksumsIgnored();
    /// Queues one raw byte to the owner.
    void postByte(uint8_t byte);
    /// Hands a frame to the owner on the main thread and waits. Returns true once the
    /// owner has handled it, false if the link closed first or nobody can receive it.
    bool handOver(const std::vector<uint8_t>& frame);

    /// Main thread: runs the oldest waiting call, if any.
    void deliverOne();

private:
    explicit LinkMailbox(LLinkOwner* owner) : m_owner(owner) {}
    void post(std::function<void(LLinkOwner&)> call);
    /// Queues a call and wakes the main thread for it; false when nobody can run it.
    bool enqueue(std::function<void()> call);
    void runHandOver(const std::vector<uint8_t>& frame, uint64_t ticket, uint64_t opening);
    LLinkOwner* currentOwner();

    QPointer<QObject> m_waker; //!< Lives on the main thread; set once, before any reader.
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls; //!< Protected by m_mutex; oldest first.
    std::condition_variable m_handled;
    LLinkOwner* m_owner;        //!< Protected by m_mutex; null once the link is destroyed.
    bool m_accepting = false;   //!< Protected by m_mutex; true while the port is open.
    uint64_t m_opening = 0;     //!< Protected by m_mutex; counts openings of the port.
    uint64_t m_lastPosted = 0;  //!< Protected by m_mutex.
    uint64_t m_lastHandled = 0; //!< Protected by m_mutex.
};
