// The protocol link over a pseudo-terminal: frames handed to the owner, one frame in
// flight with the send queue, keep-alive polls, and closing while a frame is handled.
#include "test_LcommPeer.h"

#include "link/Lcomm.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/ioctl.h>

namespace {

Bytes Reply(uint8_t code, const Bytes& payload = {})
{
    Bytes frame = FrameTo(1, code, payload);
    frame[2] = 1; // from the unit
    frame[3] = 0;
    return frame;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class LcommProc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        link->SetPollSuspended(true);
        ASSERT_TRUE(link->Open(peer.path()));
    }

    PtyPeer peer;
    RecordingOwner owner;
    std::unique_ptr<LCommProc> link = std::make_unique<LCommProc>(&owner);
};

TEST_F(LcommProc, FramesAreGatheredAcrossReadsAndHandedOverInOrderOnTheMainThread)
{
    const Bytes withMarkers = Reply(40, {0x10, 0x03, 0x10, 0x02, 0x10}); // no stuffing
    const Bytes ack = Reply(1);
    const Bytes name = Reply(41, {3, 'U', 'S', 'E', 'R', ' ', ' ', ' '});
    const Bytes level = Reply(64, Bytes(36, 0x10));

    // Noise before the first start, 10 05 10 02 and 10 10 02 all settle on the real start.
    peer.write(Concat({{0x55, 0x03, 0x10, 0x05}, withMarkers, {0x10}, ack, name}));
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 3; }));
    // One frame in three pieces, each written after the link has taken the last one.
    const std::size_t cuts[] = {0, 3, 20, level.size()};
    for (int i = 0; i < 3; ++i) {
        peer.write(Bytes(level.begin() + cuts[i], level.begin() + cuts[i + 1]));
        int queued = 0;
        WaitUntil([&] { return ioctl(peer.slaveFd(), TIOCINQ, &queued) == 0 && queued == 0; });
        if (i < 2) {
            EXPECT_EQ(owner.frames.size(), 3u) << "nothing handed over after piece " << i;
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 4; }));
    EXPECT_EQ(owner.frames, (std::vector<Bytes>{withMarkers, ack, name, level}));
    EXPECT_FALSE(owner.offMainThread);
}

struct QueueCase
{
    const char* name;
    std::vector<std::pair<char, bool>> enqueued; // code letter, append flag
    const char* written;                         // codes written after the first frame
};

TEST_F(LcommProc, OneFrameInFlightWithAppendedAndReplacingFramesQueued)
{
    const QueueCase cases[] = {
        {"appended frames keep their order", {{'a', true}, {'b', true}, {'c', true}}, "abc"},
        {"the latest replacing frame wins", {{'r', false}, {'s', false}}, "s"},
        {"a replacement keeps the first one's place",
         {{'r', false}, {'a', true}, {'s', false}},
         "sa"},
        {"an appended frame is never overwritten", {{'a', true}, {'r', false}}, "ar"},
        {"every replacement lands in the same place",
         {{'r', false}, {'a', true}, {'s', false}, {'b', true}, {'t', false}},
         "tab"},
    };
    peer.setReplier([](const Bytes&) { return Reply(1); });
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = peer.frames().size();
        // The peer answers only from the event loop, so all of these meet a busy link.
        link->Enqueue(FrameTo(1, 'F'), true);
        EXPECT_TRUE(link->IsBusy());
        for (const auto& [code, append] : c.enqueued)
            link->Enqueue(FrameTo(1, uint8_t(code)), append);
        const std::string expected = std::string("F") + c.written;
        ASSERT_TRUE(WaitUntil(
            [&] { return peer.frames().size() == before + expected.size() && !link->IsBusy(); }));
        std::string written;
        for (std::size_t i = before; i < peer.frames().size(); ++i)
            written += char(peer.frames()[i][5]);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(link->QueuedFrames(), 0u);
    }
}

TEST_F(LcommProc, AnIdleLinkWritesAtOnceAndAClosedOneDropsFrames)
{
    peer.setReplier([](const Bytes&) { return Reply(1); });
    link->Enqueue(FrameTo(1, 'x'), false);
    ASSERT_TRUE(WaitUntil([&] { return !link->IsBusy() && peer.frames().size() == 1; }));
    link->Send(FrameTo(1, 'y')); // the plain send path is a replacing enqueue
    EXPECT_TRUE(link->IsBusy());
    ASSERT_TRUE(WaitUntil([&] { return !link->IsBusy() && peer.frames().size() == 2; }));

    link->Close();
    link->Enqueue(FrameTo(1, 'z'), true);
    EXPECT_FALSE(link->IsBusy());
    EXPECT_EQ(link->QueuedFrames(), 0u);
}

TEST_F(LcommProc, AnUnsolicitedFrameLeavesACommandItsHandlerWroteInFlight)
{
    owner.onFrame = [&](const Bytes& frame) {
        if (frame == Reply(41, {0, 'A', 'B', 'C', ' ', ' ', ' ', ' '}))
            link->Enqueue(FrameTo(1, 'n'), true);
    };
    peer.write(Reply(41, {0, 'A', 'B', 'C', ' ', ' ', ' ', ' '}));
    ASSERT_TRUE(WaitUntil([&] { return peer.frames().size() == 1; }));
    DrainEvents();
    EXPECT_TRUE(link->IsBusy()) << "the written command still awaits its reply";
    link->Enqueue(FrameTo(1, 'm'), true);
    EXPECT_EQ(link->QueuedFrames(), 1u) << "one frame in flight";

    peer.write(Reply(1));
    ASSERT_TRUE(WaitUntil([&] { return peer.frames().size() == 2; }));
    peer.write(Reply(1));
    ASSERT_TRUE(WaitUntil([&] { return !link->IsBusy(); }));
}

TEST_F(LcommProc, PollsOnlyAnIdleLinkAndNotWhileSuspended)
{
    link->SetPollAddress(9);
    link->SetTimeout(50);
    link->PollTick();
    EXPECT_FALSE(link->IsBusy()) << "suspended";

    link->SetPollSuspended(false);
    link->PollTick();
    EXPECT_TRUE(link->IsBusy()) << "idle";
    EXPECT_EQ(link->ReplyWaitTime(), LCommProc::kPollReplyWait);
    const Bytes poll{0x10, 0x02, 0x00, 0x09, 0x01, 0x12, 0x10, 0x03, 0x1B};
    ASSERT_TRUE(WaitUntil([&] { return peer.countOf(poll) == 1; }));

    link->PollTick();
    EXPECT_EQ(link->QueuedFrames(), 0u) << "busy";
    link->Enqueue(FrameTo(9, 'a'), true);
    link->PollTick();
    EXPECT_EQ(link->QueuedFrames(), 1u) << "a frame is queued";

    peer.write(Reply(1));
    peer.write(Reply(1));
    ASSERT_TRUE(WaitUntil([&] { return !link->IsBusy(); }));
    EXPECT_EQ(peer.countOf(poll), 1);
}

TEST_F(LcommProc, PollTimerPollsTheUnitWhileTheLineIsIdle)
{
    link->Close();
    link = std::make_unique<LCommProc>(&owner);
    link->SetPollInterval(5);
    link->SetPollAddress(3);
    peer.setReplier([](const Bytes&) { return Reply(1); });
    ASSERT_TRUE(link->Open(peer.path()));
    const Bytes poll = FrameTo(3, LCommProc::kPollCode);
    ASSERT_TRUE(WaitUntil([&] { return peer.countOf(poll) >= 3; }));
    EXPECT_EQ(peer.countOf(poll), int(peer.frames().size()));
}

TEST_F(LcommProc, CloseFromInsideTheFrameHandlerReturns)
{
    owner.onFrame = [&](const Bytes&) { link->Close(); };
    peer.write(Reply(1));
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 1 && !link->IsOpen(); }));
    peer.write(Reply(2));
    DrainEvents();
    EXPECT_EQ(owner.frames.size(), 1u);
    EXPECT_TRUE(owner.errors.empty()) << "no close timeout";
}

TEST_F(LcommProc, LinkDestroyedByATimerWhileItsFrameIsHandled)
{
    // A handler that runs a nested event loop (a modal box) lets a timer destroy the link
    // under it; the reader thread must let go and the hand-over must not touch the link.
    bool destroyed = false;
    owner.onFrame = [&](const Bytes&) {
        QEventLoop nested;
        QTimer::singleShot(0, [&] {
            link.reset();
            destroyed = true;
            nested.quit();
        });
        nested.exec();
    };
    peer.write(Concat({Reply(1), Reply(2)}));
    ASSERT_TRUE(WaitUntil([&] { return destroyed; }));
    DrainEvents();
    EXPECT_EQ(owner.frames.size(), 1u);
    EXPECT_TRUE(owner.errors.empty());
}

// Tells the test when the reader thread has taken the last byte of a frame, which it is
// then about to hand over.
class WatchedLink : public LCommProc
{
public:
    WatchedLink(LLinkOwner* owner, int frameLength) : LCommProc(owner), m_frameLength(frameLength)
    {}
    void OnByte(uint8_t byte) override
    {
        if (++m_count == m_frameLength) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_frameComplete = true;
            m_completed.notify_all();
        }
        LCommProc::OnByte(byte);
    }
    bool waitForFrame()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_completed.wait_for(lock, std::chrono::seconds(5), [&] { return m_frameComplete; });
    }

private:
    std::atomic<int> m_count{0};
    const int m_frameLength;
    std::mutex m_mutex;
    std::condition_variable m_completed;
    bool m_frameComplete = false;
};

TEST(LcommProcLate, AHandOverThatArrivesAfterCloseReachesNobody)
{
    PtyPeer peer;
    RecordingOwner owner;
    for (int i = 0; i < 10; ++i) {
        const Bytes reply = Reply(1);
        auto link = std::make_unique<WatchedLink>(&owner, int(reply.size()));
        ASSERT_TRUE(link->Open(peer.path()));
        // The main thread keeps out of the event loop until the link is gone, so the
        // hand-over, if the reader thread got to queue it, runs after Close.
        peer.write(reply);
        ASSERT_TRUE(link->waitForFrame());
        // Closed but still there, or destroyed outright.
        if (i % 2 == 0)
            link->Close();
        else
            link.reset();
        DrainEvents();
    }
    EXPECT_TRUE(owner.frames.empty());
    EXPECT_TRUE(owner.errors.empty());
}

} // namespace
