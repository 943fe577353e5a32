#include "link/LinkMailbox.h"

#include "link/LinkOwner.h"

#include <QCoreApplication>
#include <QMetaObject>

std::shared_ptr<LinkMailbox> LinkMailbox::create(LLinkOwner* owner)
{
    return std::shared_ptr<LinkMailbox>(new LinkMailbox(owner));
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
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [self = shared_from_this(), call = std::move(call)] {
            if (LLinkOwner* owner = self->currentOwner())
                call(*owner);
        },
        Qt::QueuedConnection);
}

void LinkMailbox::postError(int code, uint8_t detail)
{
    post([code, detail](LLinkOwner& owner) { owner.OnLinkError(code, detail); });
}

void LinkMailbox::postByte(uint8_t byte)
{
    post([byte](LLinkOwner& owner) { owner.OnLinkByte(byte); });
}

bool LinkMailbox::handOver(const std::vector<uint8_t>& frame)
{
    QCoreApplication* app = QCoreApplication::instance();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_accepting || !m_owner || !app)
        return false;
    const uint64_t ticket = ++m_lastPosted;
    const uint64_t opening = m_opening;
    lock.unlock();
    QMetaObject::invokeMethod(
        app,
        [self = shared_from_this(), frame, ticket, opening] {
            self->runHandOver(frame, ticket, opening);
        },
        Qt::QueuedConnection);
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
