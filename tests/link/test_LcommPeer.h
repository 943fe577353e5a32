#pragma once

#include "link/LinkOwner.h"
#include "support/WaitUntil.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSocketNotifier;

using Bytes = std::vector<uint8_t>;

/// The link tests need an event loop for the owner's calls; this makes the one
/// application object of the test program on first use.
void EnsureApplication();

/// Runs every event already queued, such as calls a finished reader thread left behind.
void DrainEvents();

/// Open file descriptors of this process.
int OpenFdCount();

/// The frame the editor sends to address with code and payload.
Bytes FrameTo(uint8_t address, uint8_t code, const Bytes& payload = {});

/// The far end of a pseudo-terminal: the link opens the slave by path, the test plays the
/// unit on the master. It reads the master from the event loop and can answer each frame.
class PtyPeer
{
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    /// Path of the slave, which the link opens.
    const std::string& path() const { return m_path; }
    /// The test's own descriptor of the slave, for looking at its line settings.
    int slaveFd() const { return m_slave; }
    /// Writes bytes towards the link.
    void write(const Bytes& bytes);
    /// Reads whatever the link has written so far.
    void drain();
    /// Hangs up, as an unplugged adapter would.
    void closeMaster();
    /// Answers every frame the link writes with what replier returns (nothing if empty).
    void setReplier(std::function<Bytes(const Bytes&)> replier) { m_replier = std::move(replier); }

    const Bytes& received() const { return m_received; }
    /// The frames the link wrote, in order.
    const std::vector<Bytes>& frames() const { return m_frames; }
    /// How many times frame was written.
    int countOf(const Bytes& frame) const;

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Bytes m_received;
    Bytes m_partial;
    std::vector<Bytes> m_frames;
    std::function<Bytes(const Bytes&)> m_replier;
};

/// Records what a link tells its owner.
class RecordingOwner : public LLinkOwner
{
public:
    void OnLinkFrame(const Bytes& frame) override;
    void OnLinkError(LinkError code, uint8_t detail) override;
    void OnLinkByte(uint8_t byte) override { bytes.push_back(byte); }
    void OnLinkFrameDropped(const Bytes& frame, FrameFault why) override
    {
        dropped.emplace_back(frame, why);
    }
    void OnLinkChecksumsIgnored() override { ++checksumsIgnored; }

    std::vector<Bytes> frames;
    std::vector<std::pair<LinkError, uint8_t>> errors;
    Bytes bytes;
    std::vector<std::pair<Bytes, FrameFault>> dropped;
    int checksumsIgnored = 0;
    bool offMainThread = false;
    /// Runs inside OnLinkFrame after the frame was recorded.
    std::function<void(const Bytes&)> onFrame;
};
