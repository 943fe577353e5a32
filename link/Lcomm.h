#pragma once

#include "link/ChecksumPolicy.h"
#include "link/Lcmd.h"
#include "link/LinkOwner.h"
#include "link/LinkSilence.h"
#include "link/ReplyRules.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class FrameTrace;
class LinkMailbox;
class QTimer;

/// One serial port with a reader thread that does all of its input and output.
///
/// The main thread only fills the write buffer and wakes the reader thread; the reader
/// thread writes, rewrites the last block while the line stays silent, reads every byte
/// and reports bytes and errors to the owner on the main thread. It knows nothing of
/// frames: LCommProc adds them.
class LComm
{
public:
    static constexpr std::size_t kWriteBufferSize = 1024;
    static constexpr int kDefaultReplyWait = 800;
    static constexpr int kDefaultRetryLimit = 2;
    static constexpr int kCloseWaitMs = 5000;

    /// The owner receives the link's bytes and errors; it must outlive the link.
    explicit LComm(LLinkOwner* owner);
    /// Closes the port if it is open.
    virtual ~LComm();
    LComm(const LComm&) = delete;
    LComm& operator=(const LComm&) = delete;

    /// Opens the device at path (exclusively, raw, no flow control) and starts the reader
    /// thread. Returns false, holding nothing, if the link is already open, the settings
    /// are not supported or the device cannot be opened and configured.
    virtual bool Open(const std::string& path, int baudRate = 9600, int byteSize = 8,
                      int parity = 0, int stopBits = 0);
    /// Stops the reader thread and closes the port. Safe on a link that never opened or
    /// whose reader thread has already ended, and from inside the owner's frame handler.
    virtual void Close();
    /// Holds a block for the reader thread to write and rewrite. Never blocks on the port;
    /// does nothing when the port is not open or the block exceeds the write buffer.
    virtual void Send(const uint8_t* bytes, std::size_t length);
    /// The same for a byte vector.
    virtual void Send(const std::vector<uint8_t>& bytes);
    /// Called on the reader thread for every received byte, in order.
    virtual void OnByte(uint8_t byte);
    /// Reports an error to the owner; queued, so it arrives after the caller has moved on.
    virtual void OnError(LinkError code, uint8_t detail);
    /// How long the reader thread waits for port activity before it counts a silent period.
    virtual void SetTimeout(int milliseconds);
    /// How many times the last block is written again when the line stays silent.
    void SetRetryLimit(int count);
    /// Where every block written and every frame received is recorded; set before Open.
    void SetTrace(std::shared_ptr<FrameTrace> trace) { m_trace = std::move(trace); }

    /// True from a successful Open until Close or until the reader thread ends by itself.
    bool IsOpen() const { return m_open.load(); }
    /// Why the last Open failed (errno ENOENT, EACCES, EWOULDBLOCK when another program
    /// holds the port...); nothing failed after a successful Open.
    PortOpenError LastOpenError() const { return m_lastOpenError; }
    /// The current reply wait time in milliseconds.
    int ReplyWaitTime() const { return m_replyWait.load(); }
    /// The current retry limit.
    int RetryLimit() const { return m_retryLimit.load(); }

    /// How long the line may stay quiet in the middle of a frame before the partial frame
    /// is dropped: about 48 byte times at 9600 baud, far more than a unit pauses inside one.
    static constexpr int kPartialFrameMs = 50;

protected:
    /// The way to the owner on the main thread.
    LinkMailbox& Mailbox() { return *m_mailbox; }
    /// Reader thread: whether a frame is partly gathered.
    virtual bool HasPartialInput() const { return false; }
    /// Reader thread: the line went quiet in the middle of a frame.
    virtual void DropPartialInput() {}
    /// The held block got its answer: the count of silent periods starts again. Bytes that
    /// answer nothing (damaged or stray frames) must not keep a silent unit from being noticed.
    void NoteAnswered() { m_answered.store(true); }
    /// Writes the held block again at once, unless it was given up.
    void RewriteHeld();
    /// The trace of this link, or null; fixed while the reader thread runs.
    FrameTrace* Trace() const { return m_trace.get(); }

    std::recursive_mutex m_lock; //!< Protects the port handle, the write buffer and length.

private:
    struct ReaderState;

    void readerLoop();
    bool readAvailable();
    void startWrite(ReaderState& state);
    void flushOutput(ReaderState& state);
    void onSilence(ReaderState& state);
    void onQuiet(ReaderState& state);
    void restartPeriod(ReaderState& state);
    int nextWaitMs(const ReaderState& state) const;
    bool stopRequested() const { return m_stopRequested.load(); }
    uint8_t heldDestination();
    void cleanUp();

    std::shared_ptr<LinkMailbox> m_mailbox;
    std::shared_ptr<FrameTrace> m_trace;
    int m_fd = -1; //!< Protected by m_lock; fixed while the reader thread runs.
    std::thread m_reader;
    std::future<void> m_readerEnded;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_answered{false};
    int m_stopEvent = -1;
    int m_writeEvent = -1;
    std::array<uint8_t, kWriteBufferSize> m_writeBuffer{}; //!< Protected by m_lock.
    uint32_t m_writeLength = 0;                            //!< Protected by m_lock.
    bool m_writePending = false; //!< Protected by m_lock; set by Send until the write starts.
    PortOpenError m_lastOpenError;
    std::atomic<int> m_replyWait{kDefaultReplyWait};
    std::atomic<int> m_retryLimit{kDefaultRetryLimit};
};

/// The protocol link: one frame in flight, later frames queued until its answer arrives,
/// received bytes gathered into frames and handed to the owner one at a time, and a
/// keep-alive poll while the line is idle.
///
/// A line damages and loses bytes, so a frame only answers the request in flight when its
/// checksum holds and it is the reply the request asks for (where the command catalogue
/// makes that certain). Anything else is dropped and reported to the owner; a damaged
/// answer is asked for again at once, and a missing one is left to the silence rule, so
/// every request ends either answered or reported as unanswered.
class LCommProc : public LComm
{
public:
    static constexpr int kPollInterval = 2000;
    static constexpr int kPollReplyWait = 2000;
    static constexpr uint8_t kPollCode = 18;
    /// Damaged answers to one request that are asked for again at once.
    static constexpr int kAskAgainLimit = 3;

    /// The owner receives frames and errors; it must outlive the link.
    explicit LCommProc(LLinkOwner* owner);
    /// Closes the link; frames and errors still queued for the owner are dropped.
    ~LCommProc() override;

    /// Starts the poll timer, then opens the port. The timer runs even if the port fails to
    /// open; it then sends nothing.
    bool Open(const std::string& path, int baudRate = 9600, int byteSize = 8, int parity = 0,
              int stopBits = 0) override;
    /// Stops polling, forgets queued frames and closes the port.
    void Close() override;
    /// Sends a replacing frame, as parameter changes do.
    void Send(const uint8_t* bytes, std::size_t length) override;
    /// Sends a replacing frame, as parameter changes do.
    void Send(const std::vector<uint8_t>& bytes) override;
    /// Gathers frames and hands each complete one to the owner (reader thread).
    void OnByte(uint8_t byte) override;

    /// The one send path: writes at once on an idle link; otherwise queues the frame, or,
    /// unless append, overwrites the queued replaceable frame in place. Dropped when closed.
    void Enqueue(const std::vector<uint8_t>& frame, bool append);
    /// The last frame of the link (the release): forgets every queued frame and writes
    /// this one in place of whatever was held, so nothing the reader thread moves on to
    /// can take its place before Close. Nothing is sent after it.
    void SendFinal(const std::vector<uint8_t>& frame);
    /// Writes the next queued frame, or marks the link idle when none is queued.
    void SendNext();
    /// The unit address that keep-alive polls go to.
    void SetPollAddress(uint8_t address) { m_pollAddress.store(address); }
    /// Holds keep-alive polls back while set.
    void SetPollSuspended(bool suspended) { m_pollSuspended.store(suspended); }
    /// The poll timer's period; it takes effect at the next Open.
    void SetPollInterval(int milliseconds) { m_pollInterval = milliseconds; }
    /// One tick of the poll timer: polls the unit if the line is idle and polls are allowed.
    void PollTick();

    /// True while a written frame awaits its reply.
    bool IsBusy();
    /// Frames waiting in the send queue.
    std::size_t QueuedFrames();
    /// The code of the request in flight (0 when none): during a frame handler, the
    /// request that the frame answers.
    uint8_t RequestInFlight();
    /// Whether checksums are still checked (they stop being after a run of foreign ones).
    bool ChecksChecksums() const { return !m_ignoreChecksums.load(); }

protected:
    bool HasPartialInput() const override { return m_receive.Pending() > 0; }
    void DropPartialInput() override;

private:
    void writeBlock(const std::vector<uint8_t>& frame);
    void deliver(const std::vector<uint8_t>& frame);
    bool checksumAccepted(const std::vector<uint8_t>& frame);
    std::optional<FrameFault> judge(const LCmd& reply);
    void dropFrame(const std::vector<uint8_t>& frame, FrameFault why);
    void askAgain();

    std::atomic<bool> m_pollSuspended{false};
    bool m_busy = false;                           //!< Protected by m_lock.
    bool m_final = false;                          //!< Protected by m_lock; release handed over.
    FrameAssembler m_receive;                      //!< Reader thread only, reset by Open.
    std::deque<std::vector<uint8_t>> m_queue;      //!< Protected by m_lock.
    std::vector<uint8_t>* m_replaceable = nullptr; //!< Protected by m_lock; into m_queue.
    ReplyRule m_rule;                              //!< Protected by m_lock; the block in flight.
    ReplyRule m_previousRule;                      //!< Protected by m_lock; the block before.
    uint8_t m_requestCode = 0;                     //!< Protected by m_lock.
    int m_askedAgain = 0;                          //!< Protected by m_lock; per block.
    ChecksumPolicy m_checksums;                    //!< Reader thread only, reset by Open.
    std::atomic<bool> m_ignoreChecksums{false};
    std::unique_ptr<QTimer> m_pollTimer;
    int m_pollInterval = kPollInterval;
    std::atomic<uint8_t> m_pollAddress{1};
};
