/*
 * Tests PacedOutput, which queues reply bytes and writes each one to a file descriptor only once
 * its byte time has come. Also tests FaultInjector, which decides for each reply whether it is
 * sent, dropped, corrupted or silenced. Writes go to a nonblocking pipe and are read straight back
 * with drain. The tests pass the time in themselves, so schedules are checked to the nanosecond,
 * and fixed seeds make the random faults repeat.
 */
#include "sim/FaultInjector.h"
#include "sim/PacedOutput.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

class PipeFixture : public ::testing::Test
{
protected:
    // O_NONBLOCK lets drain return at once on an empty pipe and makes a full pipe refuse writes
    // instead of hanging the test.
    void SetUp() override { ASSERT_EQ(pipe2(m_fds, O_NONBLOCK), 0); }
    void TearDown() override
    {
        close(m_fds[0]);
        close(m_fds[1]);
    }
    // Reads at most 4096 bytes in one call. On an empty nonblocking pipe read returns -1, which
    // becomes an empty vector, so callers loop when more may be waiting.
    Bytes drain()
    {
        Bytes out(4096);
        const ssize_t n = read(m_fds[0], out.data(), out.size());
        out.resize(n > 0 ? std::size_t(n) : 0);
        return out;
    }
    int m_fds[2] = {-1, -1};
};

using PacedOutputTest = PipeFixture;

// Time is handed in, so the schedule is checked exactly: one byte per byte time from the
// frame's start, and a frame queued behind another waits for the line.
TEST_F(PacedOutputTest, BytesLeaveOnePerByteTime)
{
    const PacedOutput::TimePoint t0{};
    const auto bt = PacedOutput::kByteTime9600;
    PacedOutput out(bt);
    ASSERT_TRUE(out.Push({1, 2, 3}, t0 + 5ms));
    // Although it is pushed with an earlier start, it leaves after byte 3, as the checks below
    // show.
    ASSERT_TRUE(out.Push({4, 5}, t0)); // may not overtake the line

    // At 4 ms nothing is due yet, because the first frame starts at 5 ms.
    EXPECT_EQ(out.WriteDue(m_fds[1], t0 + 4ms), PacedOutput::WriteResult::Done);
    EXPECT_TRUE(drain().empty());
    // Byte 1 is due at 5 ms and byte 2 one byte time later, so both leave and NextDue moves to
    // byte 3.
    EXPECT_EQ(out.WriteDue(m_fds[1], t0 + 5ms + bt), PacedOutput::WriteResult::Done);
    EXPECT_EQ(drain(), (Bytes{1, 2}));
    EXPECT_EQ(out.NextDue(), t0 + 5ms + 2 * bt);
    // Byte 3 (due at +2 bt) and byte 4 (due at +3 bt) both leave, so the second frame follows the
    // first without a gap.
    EXPECT_EQ(out.WriteDue(m_fds[1], t0 + 5ms + 3 * bt), PacedOutput::WriteResult::Done);
    EXPECT_EQ(drain(), (Bytes{3, 4}));
    EXPECT_EQ(out.NextDue(), t0 + 5ms + 4 * bt);
    EXPECT_EQ(out.WriteDue(m_fds[1], t0 + 1s), PacedOutput::WriteResult::Done);
    EXPECT_EQ(drain(), (Bytes{5}));
    EXPECT_TRUE(out.Empty());

    // After an idle line the next frame starts when it is allowed to, not back to back.
    ASSERT_TRUE(out.Push({6}, t0 + 2s));
    // The line has been idle since byte 5, so the new frame starts at its own push time.
    EXPECT_EQ(out.NextDue(), t0 + 2s);
}

TEST_F(PacedOutputTest, ZeroByteTimeSendsAtOnceAndAFullBufferRefuses)
{
    const PacedOutput::TimePoint t0{};
    // A capacity of 4 holds the 3-byte frame but not 2 more bytes, so the second push is refused.
    // A zero byte time makes every queued byte due at once.
    PacedOutput out(0ns, 4);
    ASSERT_TRUE(out.Push({1, 2, 3}, t0));
    EXPECT_FALSE(out.Push({4, 5}, t0));
    EXPECT_EQ(out.WriteDue(m_fds[1], t0), PacedOutput::WriteResult::Done);
    EXPECT_EQ(drain(), (Bytes{1, 2, 3}));
}

TEST_F(PacedOutputTest, AFullPortBlocksAndLosesNothing)
{
    const int size = fcntl(m_fds[1], F_GETPIPE_SZ);
    ASSERT_GT(size, 0);
    // The queue holds twice the pipe's capacity, so a frame 100 bytes longer than the pipe fits in
    // the queue but not in the pipe.
    PacedOutput out(0ns, std::size_t(size) * 2);
    Bytes big(std::size_t(size) + 100);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i);
    ASSERT_TRUE(out.Push(big, {}));
    // The first write fills the pipe and reports Blocked, with the rest still queued.
    EXPECT_EQ(out.WriteDue(m_fds[1], {}), PacedOutput::WriteResult::Blocked);
    Bytes got = drain();
    // Alternating writes and drains until the queue is empty, then draining what is left, must
    // yield every byte once and in order.
    while (!out.Empty()) {
        out.WriteDue(m_fds[1], {});
        const Bytes more = drain();
        got.insert(got.end(), more.begin(), more.end());
    }
    for (Bytes more = drain(); !more.empty(); more = drain())
        got.insert(got.end(), more.begin(), more.end());
    EXPECT_EQ(got, big);
}

TEST(FaultInjector, ProbabilitiesOfZeroAndOneAndTheSilentCount)
{
    FaultSettings none;
    FaultInjector clean(none);
    Bytes frame = {0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10, 0x03, 0x02};
    const Bytes original = frame;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(clean.Apply(frame), ReplyFate::Sent);
    EXPECT_EQ(frame, original);

    FaultSettings all;
    all.dropProbability = 1.0;
    FaultInjector dropper(all);
    EXPECT_EQ(dropper.Apply(frame), ReplyFate::Dropped);

    // With silentAfter set to 2, the first two replies go through and every later one is silenced.
    FaultSettings silent;
    silent.silentAfter = 2;
    FaultInjector quiet(silent);
    EXPECT_EQ(quiet.Apply(frame), ReplyFate::Sent);
    EXPECT_EQ(quiet.Apply(frame), ReplyFate::Sent);
    EXPECT_EQ(quiet.Apply(frame), ReplyFate::Silenced);
    EXPECT_EQ(quiet.Apply(frame), ReplyFate::Silenced);
}

TEST(FaultInjector, TheSameSeedRepeatsTheSameFaults)
{
    FaultSettings s;
    s.dropProbability = 0.3;
    s.corruptProbability = 0.3;
    s.seed = 42;
    FaultInjector a(s);
    FaultInjector b(s);
    int dropped = 0;
    int corrupted = 0;
    // Both injectors share a seed, so each of the 1000 replies must meet the same fate and the
    // same damage.
    for (int i = 0; i < 1000; ++i) {
        Bytes fa(20, 0x55);
        Bytes fb(20, 0x55);
        const ReplyFate fate = a.Apply(fa);
        ASSERT_EQ(fate, b.Apply(fb));
        ASSERT_EQ(fa, fb);
        dropped += fate == ReplyFate::Dropped;
        corrupted += fate == ReplyFate::Corrupted;
    }
    // Loose bounds: a drop chance of 0.3, then 0.3 of the rest corrupted.
    EXPECT_GT(dropped, 200);
    EXPECT_LT(dropped, 400);
    // The expected count is about 0.7 × 0.3 × 1000 = 210.
    EXPECT_GT(corrupted, 130);
    EXPECT_LT(corrupted, 290);
}

// Aimed at the length byte, the same seed damages the same replies with the same bit,
// now always in byte 4.
TEST(FaultInjector, DamageLengthFlipsABitOfTheLengthByteOfTheSameReplies)
{
    FaultSettings anywhere;
    anywhere.corruptProbability = 0.5;
    anywhere.seed = 5;
    FaultSettings aimed = anywhere;
    aimed.damageLength = true;
    FaultInjector a(anywhere);
    FaultInjector b(aimed);
    const Bytes reply = {0x10, 0x02, 0x01, 0x00, 0x03, 0x24, 0x00, 0x4E, 0x10, 0x03, 0x7B};
    int corrupted = 0;
    for (int i = 0; i < 200; ++i) {
        Bytes fa = reply;
        Bytes fb = reply;
        const ReplyFate fate = a.Apply(fa);
        ASSERT_EQ(b.Apply(fb), fate) << i;
        if (fate != ReplyFate::Corrupted) {
            ASSERT_EQ(fb, reply) << i;
            continue;
        }
        ++corrupted;
        // ORing the XOR of each byte collects the bits the unaimed injector flipped. The aimed
        // copy must show exactly that pattern at kLengthOffset and no change anywhere else.
        uint8_t flippedA = 0;
        for (std::size_t k = 0; k < reply.size(); ++k)
            flippedA |= static_cast<uint8_t>(fa[k] ^ reply[k]);
        Bytes expected = reply;
        expected[FaultInjector::kLengthOffset] ^= flippedA;
        ASSERT_EQ(fb, expected) << i;
    }
    // About 100 of the 200 replies are expected to be corrupted at 0.5; more than 50 shows the
    // aimed path was really exercised.
    EXPECT_GT(corrupted, 50);
}

} // namespace
