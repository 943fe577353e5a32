#include "link/LinkMailbox.h"

#include "link/LinkOwner.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace {

/// Wakes the main thread for one waiting call of its mailbox.
class MailboxWaker : public QObject
{
    Q_OBJECT
public:
    MailboxWaker(std::weak_ptr<LinkMailbox> mailbox, QObject* parent)
        : QObject(parent), m_mailbox(std::move(mailbox))
    {}

public slots:
    void deliverOne()
    {
        if (const auto mailbox = m_mailbox.lock())
            mailbox->deliverOne();
    }

private:
    const std::weak_ptr<LinkMailbox> m_mailbox;
};

} // namespace

std::shared_ptr<LinkMailbox> LinkMailbox::create(LLinkOwner* owner)
{
    std::shared_ptr<LinkMailbox> mailbox(new LinkMailbox(owner));
    QCoreApplication* app = QCoreApplication::instance();
    // A child of the application, so one left when the application ends is freed with it.
    QObject* parent = app && app->thread() == QThread::currentThread() ? app : nullptr;
    if (parent)
        mailbox->m_waker = new MailboxWaker(mailbox, parent);
    return mailbox;
}

LinkMailbox::~LinkMailbox()
{
    // Later, by its own thread: the mailbox may go while the helper's wake-up runs.
    if (m_waker)
        m_waker->deleteLater();
}

bool LinkMailbox::enqueue(std::function<void()> call)
{
    if (!m_waker)
        return false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_calls.push_back(std::move(call));
    }
    // One wake-up per call keeps the order Qt's own queue would give, also when a call
    // runs a nested event loop.
    QMetaObject::invokeMethod(m_waker.data(), "deliverOne", Qt::QueuedConnection);
    return true;
}

void LinkMailbox::deliverOne()
{
    std::function<void()> call;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_calls.empty())
            return;
        call = std::move(m_calls.front());
        m_calls.pop_front();
    }
    call();
}

void LinkMailbox::open()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_accepting = true;
    ++m_opening;
}

void LinkMailbox::close()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_accepting = false;
    }
    m_handled.notify_all();
}

void LinkMailbox::detach()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_owner = nullptr;
        m_accepting = false;
    }
    m_handled.notify_all();
}

LLinkOwner* LinkMailbox::currentOwner()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_owner;
}

void LinkMailbox::post(std::function<void(LLinkOwner&)> call)
{
    enqueue([this, call = std::move(call)] {
        if (LLinkOwner* owner = currentOwner())
            call(*owner);
    });
}

void LinkMailbox::postError(LinkError code, uint8_t detail)
{
    post([code, detail](LLinkOwner& owner) { owner.OnLinkError(code, detail); });
}

void LinkMailbox::postDropped(const std::vector<uint8_t>& frame, FrameFault why)
{
    post([frame, why](LLinkOwner& owner) { owner.OnLinkFrameDropped(frame, why); });
}

void LinkMailbox::postChecksumsIgnored()
{
    post([](LLinkOwner& owner) { owner.OnLinkChecksumsIgnored(); });
}

void LinkMailbox::postByte(uint8_t byte)
{
    post([byte](LLinkOwner& owner) { owner.OnLinkByte(byte); });
}

bool LinkMailbox::handOver(const std::vector<uint8_t>& frame)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_accepting || !m_owner)
        return false;
    const uint64_t ticket = ++m_lastPosted;
    const uint64_t opening = m_opening;
    lock.unlock();
    if (!enqueue([this, frame, ticket, opening] { runHandOver(frame, ticket, opening); }))
        return false;
    lock.lock();
    m_handled.wait(lock,
                   [&] { return m_lastHandled >= ticket || !m_accepting || m_opening != opening; });
    // A link that closed while its owner handled the frame must not send anything more.
    return m_lastHandled >= ticket && m_accepting;
}

void LinkMailbox::runHandOver(const std::vector<uint8_t>& frame, uint64_t ticket, uint64_t opening)
{
    LLinkOwner* owner = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Close runs on this same thread, so a link found open here stays open until the
        // owner's handler itself closes it.
        if (m_accepting && m_opening == opening)
            owner = m_owner;
    }
    if (!owner)
        return; // the waiting reader thread was woken by close()
    owner->OnLinkFrame(frame);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_lastHandled < ticket)
            m_lastHandled = ticket;
    }
    m_handled.notify_all();
}

#include "LinkMailbox.moc"
