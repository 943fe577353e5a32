#include "link/Lcomm.h"

#include "link/FrameTrace.h"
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
    m_checksums = ChecksumPolicy();
    m_ignoreChecksums.store(false);
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_busy = false;
        m_final = false;
        m_rule = m_previousRule = ReplyRule{};
        m_requestCode = 0;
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

void LCommProc::writeBlock(const std::vector<uint8_t>& frame)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_previousRule = m_rule;
    m_rule = ReplyRuleFor(frame);
    m_requestCode = frame.size() > 5 ? frame[5] : 0;
    m_askedAgain = 0;
    LComm::Send(frame);
}

void LCommProc::Enqueue(const std::vector<uint8_t>& frame, bool append)
{
    // A frame the write buffer cannot hold would leave the link busy with nothing written.
    if (!IsOpen() || frame.empty() || frame.size() > kWriteBufferSize)
        return;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_final)
        return;
    if (!m_busy) {
        m_busy = true;
        writeBlock(frame);
    } else if (append) {
        m_queue.push_back(frame);
    } else if (m_replaceable) {
        *m_replaceable = frame;
    } else {
        m_queue.push_back(frame);
        m_replaceable = &m_queue.back();
    }
}

void LCommProc::SendFinal(const std::vector<uint8_t>& frame)
{
    if (!IsOpen() || frame.empty() || frame.size() > kWriteBufferSize)
        return;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_queue.clear();
    m_replaceable = nullptr;
    m_busy = true;
    m_final = true;
    writeBlock(frame);
}

void LCommProc::SendNext()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_final)
        return;
    if (m_queue.empty()) {
        m_busy = false;
        return;
    }
    const std::vector<uint8_t> next = std::move(m_queue.front());
    if (m_replaceable == &m_queue.front())
        m_replaceable = nullptr;
    m_queue.pop_front();
    writeBlock(next);
}

void LCommProc::OnByte(uint8_t byte)
{
    if (!m_receive.Feed(byte))
        return;
    std::vector<uint8_t> frame;
    while (m_receive.Take(frame))
        deliver(frame);
}

void LCommProc::DropPartialInput()
{
    // The line went quiet inside a frame: if an answer was awaited, it was damaged.
    askAgain();
    std::vector<uint8_t> frame;
    if (m_receive.Expire())
        while (m_receive.Take(frame))
            deliver(frame);
}

void LCommProc::deliver(const std::vector<uint8_t>& frame)
{
    if (FrameTrace* trace = Trace())
        trace->recordReceived(frame);
    const std::optional<LCmd> reply = LCmd::Decode(frame);
    if (!reply) {
        dropFrame(frame, FrameFault::Misfit); // a length of 0 leaves no room for a code
        askAgain();
        return;
    }
    if (!checksumAccepted(frame)) {
        dropFrame(frame, FrameFault::Checksum);
        askAgain();
        return;
    }
    if (const std::optional<FrameFault> fault = judge(*reply)) {
        dropFrame(frame, *fault);
        if (*fault == FrameFault::Misfit)
            askAgain();
        return;
    }
    // A frame that arrives while nothing is awaited answers nothing: a command its handler
    // wrote at once must stay in flight, so only an awaited reply moves the queue on.
    const bool awaited = IsBusy();
    if (awaited)
        NoteAnswered();
    // The lock stays free while the owner handles the frame: its handler enqueues.
    if (Mailbox().handOver(frame) && awaited)
        SendNext();
}

bool LCommProc::checksumAccepted(const std::vector<uint8_t>& frame)
{
    const bool accepted = m_checksums.accept(frame);
    if (m_checksums.justStoppedChecking()) {
        m_ignoreChecksums.store(true);
        Mailbox().postChecksumsIgnored();
    }
    return accepted;
}

// Nothing when reply answers the request in flight (or nothing is awaited); else why not.
std::optional<FrameFault> LCommProc::judge(const LCmd& reply)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_busy)
        return std::nullopt;
    const ReplyFit fit = FitOfReply(m_rule, reply);
    if (fit == ReplyFit::Answer)
        return std::nullopt;
    // The answer to a rewritten request may come twice; the second is no damage.
    if (m_previousRule.certain() && FitOfReply(m_previousRule, reply) == ReplyFit::Answer)
        return FrameFault::Late;
    return fit == ReplyFit::Misfit ? FrameFault::Misfit : FrameFault::Unexpected;
}

void LCommProc::dropFrame(const std::vector<uint8_t>& frame, FrameFault why)
{
    Mailbox().postDropped(frame, why);
}

// A damaged answer is asked for again at once, even where the silence rule would not
// rewrite (the scan), so one bad byte neither loses the unit nor costs a whole reply wait.
// A few times per request: a unit that only ever answers garbage must still end in the
// silence rule's report. While the unit's checksums are still being learnt, every damaged
// answer is asked for again.
void LCommProc::askAgain()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        const bool learning = m_checksums.learning();
        if (!m_busy || m_final || (m_askedAgain >= kAskAgainLimit && !learning))
            return;
        ++m_askedAgain;
    }
    RewriteHeld();
}

void LCommProc::PollTick()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_busy || !m_queue.empty() || m_pollSuspended.load() || m_final)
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

uint8_t LCommProc::RequestInFlight()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_busy ? m_requestCode : 0;
}
