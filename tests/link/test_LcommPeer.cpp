/*
 * Helpers that let the link tests run against a pseudo-terminal: one application object so the
 * link can deliver its owner's calls through the event loop, a count of open descriptors, and a
 * frame builder that goes through LCmd. PtyPeer owns both ends of a pty. The link opens the slave
 * by path, while a socket notifier on the non-blocking master calls drain. Drain splits what
 * arrives into frames by their length byte and writes the replier's answer back at once. Drain
 * runs only when the event loop handles the notifier or when a test calls it directly.
 * RecordingOwner stores every call the link makes and notes whether any call arrived off the
 * application's thread.
 */
#include "test_LcommPeer.h"

#include "link/Lcmd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <dirent.h>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps references to argc and argv, so they are static and stay valid for as
    // long as the application object lives.
    static int argc = 1;
    static char name[] = "test_link";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv); // lives for the whole test program
}

void DrainEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int OpenFdCount()
{
    int count = 0;
    // The count includes the "." and ".." entries and the descriptor opendir itself holds, so the
    // number is only meaningful when compared with another call.
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++count;
        closedir(d);
    }
    return count;
}

Bytes FrameTo(uint8_t address, uint8_t code, const Bytes& payload)
{
    LCmd cmd(address, code);
    cmd.data = payload;
    return cmd.Encode();
}

PtyPeer::PtyPeer()
{
    EnsureApplication();
    // A failed openpty throws, so a test never runs with unset descriptors.
    if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // Non-blocking, so drain's read loop ends on an empty master instead of stalling the event
    // loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Close-on-exec keeps both pty descriptors out of any child process.
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_path = ttyname(m_slave);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
}

PtyPeer::~PtyPeer()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyPeer::write(const Bytes& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Partial writes are continued from where they stopped. On the non-blocking master a full
        // buffer also returns a non-positive count here and throws.
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            throw std::runtime_error("pty write failed");
        done += std::size_t(n);
    }
}

void PtyPeer::drain()
{
    if (m_master < 0)
        return;
    uint8_t chunk[512];
    ssize_t n = 0;
    while ((n = ::read(m_master, chunk, sizeof chunk)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            m_received.push_back(chunk[i]);
            m_partial.push_back(chunk[i]);
            // The editor's frames are short; read them by their length byte.
            if (m_partial.size() >= 5 && m_partial.size() == std::size_t(m_partial[4]) + 8) {
                m_frames.push_back(m_partial);
                m_partial.clear();
                if (m_replier) {
                    // The answer is written inside drain, before any later bytes are read, so
                    // every request gets its reply in order.
                    const Bytes reply = m_replier(m_frames.back());
                    if (!reply.empty())
                        write(reply);
                }
            }
        }
    }
}

void PtyPeer::closeMaster()
{
    // The notifier goes before the descriptor is closed, and the -1 turns later drain and
    // closeMaster calls, and the destructor, into no-ops.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

int PtyPeer::countOf(const Bytes& frame) const
{
    int count = 0;
    for (const Bytes& f : m_frames)
        count += f == frame ? 1 : 0;
    return count;
}

void RecordingOwner::OnLinkFrame(const Bytes& frame)
{
    // The flag only ever turns on: a single call from another thread keeps it true.
    offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    frames.push_back(frame);
    // The hook runs after the frame is recorded, so it already sees the frame in frames.
    if (onFrame)
        onFrame(frame);
}

void RecordingOwner::OnLinkError(LinkError code, uint8_t detail)
{
    offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    errors.emplace_back(code, detail);
}
