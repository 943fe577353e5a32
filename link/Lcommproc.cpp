#include "link/Lcomm.h"

#include "link/LinkMailbox.h"

#include <QTimer>

LCommProc::LCommProc(LLinkOwner* owner) : LComm(owner)
{}

LCommProc::~LCommProc()
{
    Close();
}

bool LCommProc::Open(const std::string& path, int baudRate, int byteSize, int parity, int stopBits)
{
    // Refused by the base without touching the port, which also records why.
    if (IsOpen())
        return LComm::Open(path, baudRate, byteSize, parity, stopBits);
    m_pollTimer = std::make_unique<QTimer>();
    m_pollTimer->setInterval(m_pollInterval);
    QObject::connect(m_pollTimer.get(), &QTimer::timeout, [this] { PollTick(); });
    m_pollTimer->start();
    m_receive.Reset();
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_busy = false;
    }
    return LComm::Open(path, baudRate, byteSize, parity, stopBits);
}

void LCommProc::Close()
{
    if (m_pollTimer)
        m_pollTimer->stop();
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_queue.clear();
        m_replaceable = nullptr;
    }
    LComm::Close();
    m_pollTimer.reset();
}

void LCommProc::Send(const uint8_t* bytes, std::size_t length)
{
    if (bytes || length == 0)
        Enqueue(std::vector<uint8_t>(bytes, bytes + length), false);
}

void LCommProc::Send(const std::vector<uint8_t>& bytes)
{
    Enqueue(bytes, false);
}

void LCommProc::Enqueue(const std::vector<uint8_t>& frame, bool append)
{
    // A frame the write buffer cannot hold would leave the link busy with nothing written.
    if (!IsOpen() || frame.empty() || frame.size() > kWriteBufferSize)
        return;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_busy) {
        m_busy = true;
        LComm::Send(frame);
    } else if (append) {
        m_queue.push_back(frame);
    } else if (m_replaceable) {
        *m_replaceable = frame;
    } else {
        m_queue.push_back(frame);
        m_replaceable = &m_queue.back();
    }
}

void LCommProc::SendNext()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_queue.empty()) {
        m_busy = false;
        return;
    }
    LComm::Send(m_queue.front());
    if (m_replaceable == &m_queue.front())
        m_replaceable = nullptr;
    m_queue.pop_front();
}

void LCommProc::OnByte(uint8_t byte)
{
    if (!m_receive.Feed(byte))
        return;
    // A frame that arrives while nothing is awaited answers nothing: a command its handler
    // wrote at once must stay in flight, so only an awaited reply moves the queue on.
    const bool awaited = IsBusy();
    // The lock stays free while the owner handles the frame: its handler enqueues.
    if (Mailbox().handOver(m_receive.Frame()) && awaited)
        SendNext();
}

void LCommProc::PollTick()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_busy || !m_queue.empty() || m_pollSuspended.load())
            return;
    }
    SetTimeout(kPollReplyWait);
    Enqueue(LCmd(m_pollAddress.load(), kPollCode).Encode(), false);
}

bool LCommProc::IsBusy()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_busy;
}

std::size_t LCommProc::QueuedFrames()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_queue.size();
}
