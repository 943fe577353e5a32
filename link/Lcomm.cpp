#include "link/Lcomm.h"

#include "link/LinkMailbox.h"
#include "link/PortIo.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void Signal(int eventFd)
{
    const uint64_t one = 1;
    // A full counter already wakes the reader thread, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(eventFd, &one, sizeof one);
}

} // namespace

LComm::LComm(LLinkOwner* owner) : m_mailbox(LinkMailbox::create(owner))
{}

LComm::~LComm()
{
    Close();
    m_mailbox->detach();
}

bool LComm::Open(const std::string& path, int baudRate, int byteSize, int parity, int stopBits)
{
    // A reader thread that ended by itself still holds the port until Close.
    if (m_open.load() || m_reader.joinable()) {
        m_lastOpenError = {PortOpenError::Step::AlreadyOpen, EBUSY};
        return false;
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_fd = PortIo::OpenPort(path, LineSettings{baudRate, byteSize, parity, stopBits});
        if (m_fd < 0) {
            m_lastOpenError = {PortOpenError::Step::Device, errno != 0 ? errno : EIO};
            return false;
        }
        m_writePending = false;
    }
    m_stopEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_writeEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopEvent < 0 || m_writeEvent < 0) {
        m_lastOpenError = {PortOpenError::Step::Events, errno};
        cleanUp();
        return false;
    }
    m_stopRequested.store(false);
    m_mailbox->open();
    // Raised before the thread starts, so a thread that ends at once cannot be overtaken.
    m_open.store(true);
    m_lastOpenError = {};
    try {
        std::promise<void> ended;
        m_readerEnded = ended.get_future();
        m_reader = std::thread([this, ended = std::move(ended)]() mutable {
            readerLoop();
            m_open.store(false);
            ended.set_value();
        });
    } catch (const std::system_error& e) {
        m_lastOpenError = {PortOpenError::Step::ReaderThread, e.code().value()};
        m_open.store(false);
        m_mailbox->close();
        cleanUp();
        return false;
    }
    return true;
}

void LComm::Close()
{
    m_mailbox->close();
    if (m_reader.joinable()) {
        m_stopRequested.store(true);
        Signal(m_stopEvent);
        if (m_readerEnded.wait_for(std::chrono::milliseconds(kCloseWaitMs)) !=
            std::future_status::ready)
            OnError(LinkError::LINK_CLOSE_TIMEOUT, 0);
        // The reader thread never blocks on the main thread once the mailbox is closed, so
        // this returns; closing the port under a running thread would be worse.
        m_reader.join();
    }
    m_open.store(false);
    cleanUp();
}

void LComm::cleanUp()
{
    CloseFd(m_writeEvent);
    CloseFd(m_stopEvent);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    PortIo::ClosePort(m_fd);
    m_fd = -1;
}

void LComm::Send(const uint8_t* bytes, std::size_t length)
{
    if (!m_open.load() || length > kWriteBufferSize || (length > 0 && !bytes))
        return;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (length > 0)
            std::memcpy(m_writeBuffer.data(), bytes, length);
        m_writeLength = static_cast<uint32_t>(length);
        m_writePending = true;
    }
    Signal(m_writeEvent);
}

void LComm::Send(const std::vector<uint8_t>& bytes)
{
    LComm::Send(bytes.data(), bytes.size());
}

void LComm::OnByte(uint8_t byte)
{
    // A plain link knows no frames: any byte from the unit is an answer.
    NoteAnswered();
    m_mailbox->postByte(byte);
}

void LComm::RewriteHeld()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (!m_open.load() || m_writeBuffer[0] == 0)
            return;
        m_writePending = true;
    }
    Signal(m_writeEvent);
}

void LComm::OnError(LinkError code, uint8_t detail)
{
    m_mailbox->postError(code, detail);
}

void LComm::SetTimeout(int milliseconds)
{
    // poll() takes a negative wait as forever and zero as a busy loop.
    m_replyWait.store(milliseconds < 1 ? 1 : milliseconds);
}

void LComm::SetRetryLimit(int count)
{
    m_retryLimit.store(count);
}

uint8_t LComm::heldDestination()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_writeBuffer[3];
}
