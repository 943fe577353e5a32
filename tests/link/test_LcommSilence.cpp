// What the reader thread does when the line stays silent: rewrites, grace periods and
// giving up, first as the rule alone, then end to end over a pseudo-terminal.
#include "test_LcommPeer.h"

#include "link/Lcomm.h"
#include "link/LinkSilence.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// R rewrite, . wait, X give up: one letter per silent period after a write.
std::string Periods(int retryLimit, int count)
{
    SilenceCounts counts;
    std::string out;
    for (int i = 0; i < count; ++i) {
        switch (SilenceStep(counts, retryLimit)) {
        case SilenceAction::Rewrite:
            out += 'R';
            break;
        case SilenceAction::Wait:
            out += '.';
            break;
        case SilenceAction::GiveUp:
            out += 'X';
            break;
        }
    }
    return out;
}

TEST(SilenceRule, RewritesThenGraceThenGivesUp)
{
    struct Case
    {
        int retryLimit;
        const char* periods;
    };
    const Case cases[] = {
        // After giving up, the rewrite count starts again but the block is gone.
        {2, "RR....XRR....X"},
        // Without rewrites the grace count never resets, so every later period gives up.
        {0, "....XXXX"},
        {1, "R....XR....X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Periods(c.retryLimit, int(std::string(c.periods).size())), c.periods)
            << "retry limit " << c.retryLimit;
}

TEST(SilenceRule, AWriteRequestRestartsTheRewrites)
{
    SilenceCounts counts;
    for (int i = 0; i < 5; ++i)
        SilenceStep(counts, 0);
    counts.rewrites = 0; // what the reader thread does on every write request
    EXPECT_EQ(SilenceStep(counts, 0), SilenceAction::GiveUp)
        << "with retry limit 0 a second unanswered block is reported after one period";
}

class LcommSilence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(link.Open(peer.path()));
        link.SetTimeout(20);
    }

    int noReplies(uint8_t detail) const
    {
        int n = 0;
        for (const auto& e : owner.errors)
            n += e == std::make_pair(LinkError::LINK_NO_REPLY, detail) ? 1 : 0;
        return n;
    }

    PtyPeer peer;
    RecordingOwner owner;
    LComm link{&owner};
};

TEST_F(LcommSilence, RetryLimitTwoWritesThreeTimesAndNeverAfterGivingUp)
{
    link.SetRetryLimit(2);
    const Bytes block = FrameTo(7, 16);
    link.Send(block);
    // The second report comes seven periods after the first; a rewrite in between would
    // have reached the peer before it.
    ASSERT_TRUE(WaitUntil([&] { return owner.errors.size() >= 2; }));
    peer.drain();
    EXPECT_EQ(peer.countOf(block), 3);
    EXPECT_EQ(peer.received().size(), 3 * block.size()) << "nothing else, not even a husk";
    EXPECT_EQ(noReplies(7), int(owner.errors.size()));
}

TEST_F(LcommSilence, RetryLimitZeroReportsWithoutRewritingAndANewBlockAfterOnePeriod)
{
    link.SetRetryLimit(0);
    const Bytes first = FrameTo(3, 16);
    link.Send(first);
    ASSERT_TRUE(WaitUntil([&] { return noReplies(3) >= 2; }));

    const Bytes second = FrameTo(4, 16);
    link.Send(second);
    ASSERT_TRUE(WaitUntil([&] { return noReplies(4) >= 2; }));
    peer.drain();
    EXPECT_EQ(peer.countOf(first), 1);
    EXPECT_EQ(peer.countOf(second), 1);
    EXPECT_EQ(noReplies(3) + noReplies(4), int(owner.errors.size()));
}

} // namespace
