// The protocol link on a line that damages and loses bytes: only a sound answer moves a
// request on; damaged answers are dropped and asked for again; a half frame does not
// swallow the next; the release always leaves last. Times keep the program's proportions
// (the poll interval equals the reply wait), only shorter.
#include "test_LcommPeer.h"

#include "link/Commands.h"
#include "link/Lcomm.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int kWait = 120; // reply wait and poll interval, in the program's 1:1 proportion

Bytes Reply(uint8_t code, const Bytes& payload = {})
{
    Bytes frame = FrameTo(1, code, payload);
    frame[2] = 1; // from the unit; swapping source and destination keeps the checksum
    frame[3] = 0;
    return frame;
}

Bytes Damaged(Bytes frame, std::size_t at, uint8_t flip = 0x04)
{
    frame[at] ^= flip;
    return frame;
}

Bytes ChunkReply(uint8_t code, uint8_t chunk)
{
    Bytes payload(41, 0x55);
    payload[0] = chunk;
    return Reply(code, payload);
}

class LcommDamage : public ::testing::Test
{
protected:
    void open(int retryLimit = 2)
    {
        link->SetPollInterval(kWait);
        link->SetTimeout(kWait);
        link->SetRetryLimit(retryLimit);
        ASSERT_TRUE(link->Open(peer.path()));
    }

    int polls() const { return peer.countOf(FrameTo(1, POLL)); }

    PtyPeer peer;
    RecordingOwner owner;
    std::unique_ptr<LCommProc> link = std::make_unique<LCommProc>(&owner);
};

struct DamageCase
{
    const char* name;
    Bytes request;
    Bytes firstReply; // what the line delivers the first time
    FrameFault fault; // how the link must judge it
    int retryLimit;
};

// Each damaged first answer is dropped, reported, and the request written again at once
// (also with a retry limit of 0, as during the scan); the sound second answer is handed
// over and ends the wait.
TEST_F(LcommDamage, ADamagedAnswerIsDroppedAndAskedForAgainAtOnce)
{
    const Bytes data2 = ChunkReply(REPLY_PRESET_DATA, 2);
    const DamageCase cases[] = {
        {"damaged payload byte", FrameTo(1, PRESET_DATA, {2}), Damaged(data2, 20),
         FrameFault::Checksum, 2},
        {"damaged code byte", FrameTo(1, PRESET_DATA, {2}), Damaged(data2, 5), FrameFault::Checksum,
         2},
        {"two flips the checksum misses: wrong chunk echoed", FrameTo(1, PRESET_DATA, {2}),
         Damaged(Damaged(data2, 6, 0x04), 20, 0x04), FrameFault::Misfit, 2},
        {"a reply too short for its request", FrameTo(1, SAVE_FLAG),
         Reply(REPLY_SAVE_FLAG, Bytes(15, 0xFF)), FrameFault::Misfit, 2},
        {"the scan's answer damaged", FrameTo(1, ID_TYPE), Damaged(Reply(REPLY_ID_TYPE), 2),
         FrameFault::Checksum, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        link = std::make_unique<LCommProc>(&owner);
        owner.frames.clear();
        owner.dropped.clear();
        open(c.retryLimit);
        const Bytes sound = c.request[5] == ID_TYPE     ? Reply(REPLY_ID_TYPE)
                            : c.request[5] == SAVE_FLAG ? Reply(REPLY_SAVE_FLAG, Bytes(16, 0xFF))
                                                        : data2;
        int asked = 0;
        peer.setReplier([&](const Bytes& frame) {
            return frame == c.request ? (++asked == 1 ? c.firstReply : sound) : Reply(ACK);
        });
        const std::size_t before = peer.frames().size();
        link->Enqueue(c.request, true);
        ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 1; }));
        EXPECT_EQ(owner.frames[0], sound);
        ASSERT_EQ(owner.dropped.size(), 1u);
        EXPECT_EQ(owner.dropped[0].second, c.fault);
        EXPECT_EQ(asked, 2) << "asked again once";
        EXPECT_EQ(peer.frames()[before + 1], c.request) << "the second write is the request";
        link->Close();
    }
}

// The hang: a damaged answer to a download step was taken as the answer, the link went
// idle, and the next poll took the place of the held download frame, so it was never
// written again. Now the download frame stays in flight and is rewritten until answered,
// and no poll goes out in between.
TEST_F(LcommDamage, NoPollTakesThePlaceOfAnUnansweredStep)
{
    open();
    const Bytes download = CM_MCS_DOWNLOAD(1, 3, 1, 40, Bytes(40, 7).data()).Encode();
    int asked = 0;
    peer.setReplier([&](const Bytes& frame) -> Bytes {
        if (frame != download)
            return Reply(ACK);
        ++asked;
        if (asked == 1)
            return Damaged(Reply(REPLY_DOWNLOAD_PRESET, {1}), 5); // damaged code byte
        if (asked == 2)
            return Reply(REPLY_DOWNLOAD_PRESET, {0}); // sound, but another chunk's
        return asked == 3 ? Bytes{} : Reply(REPLY_DOWNLOAD_PRESET, {1});
    });
    const int pollsBefore = polls();
    link->Enqueue(download, true);
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 1; }));
    EXPECT_EQ(owner.frames[0], Reply(REPLY_DOWNLOAD_PRESET, {1}));
    EXPECT_EQ(asked, 4) << "asked again, the late chunk ignored, then rewritten on silence";
    EXPECT_EQ(polls(), pollsBefore) << "no poll while the step waited";
    // Once answered, the idle line is polled again.
    ASSERT_TRUE(WaitUntil([&] { return polls() > pollsBefore; }));
}

// A step whose answer never comes right ends: the link reports the silence as it does for
// a unit that stopped answering, however many unusable frames arrive meanwhile.
TEST_F(LcommDamage, AStepAnsweredOnlyByTheWrongReplyIsReportedUnanswered)
{
    open();
    peer.setReplier([](const Bytes& frame) {
        return frame[5] == PRESET_NAME ? Reply(REPLY_LEVEL_SHOW, Bytes(36, 0)) : Reply(ACK);
    });
    link->Enqueue(FrameTo(1, PRESET_NAME, {4}), true);
    ASSERT_TRUE(WaitUntil([&] { return !owner.errors.empty(); }, 10000));
    EXPECT_EQ(owner.errors[0], (std::pair<LinkError, uint8_t>{LinkError::LINK_NO_REPLY, 1}));
    EXPECT_TRUE(owner.frames.empty());
    EXPECT_GE(owner.dropped.size(), 3u);
    EXPECT_EQ(owner.dropped[0].second, FrameFault::Unexpected);
}

// A length byte raised by a flipped bit used to gather the following replies into one
// false frame; now only the damaged frame is lost and the rest arrive.
TEST_F(LcommDamage, ARaisedLengthByteCostsOnlyItsOwnFrame)
{
    open();
    link->SetPollSuspended(true);
    const Bytes name = Reply(REPLY_PRESET_NAME, {3, 'A', 'B', 'C', 'D', 'E', 'F', 'G'});
    const Bytes level = Reply(REPLY_LEVEL_SHOW, Bytes(36, 0x10));
    peer.write(Damaged(Reply(ACK), 4, 0x40));
    peer.write(name);
    peer.write(level);
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 2; }));
    EXPECT_EQ(owner.frames, (std::vector<Bytes>{name, level}));
}

// A frame the line cut short is dropped once the line has been quiet for a while, so the
// next frame is not read as its tail.
TEST_F(LcommDamage, AHalfFrameIsDroppedWhenTheLineGoesQuiet)
{
    open();
    link->SetPollSuspended(true);
    const Bytes name = Reply(REPLY_PRESET_NAME, {3, 'A', 'B', 'C', 'D', 'E', 'F', 'G'});
    peer.write(Bytes(name.begin(), name.begin() + 9));
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * LComm::kPartialFrameMs));
    peer.write(name);
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 1; }));
    EXPECT_EQ(owner.frames[0], name);
}

// A unit that never matches our checksum is taken to sum differently after three frames
// in a row, and the session goes on; one sound frame first rules that out.
TEST_F(LcommDamage, AUnitWithAnotherChecksumIsAcceptedAfterThreeFrames)
{
    open(0);
    peer.setReplier([](const Bytes&) { return Damaged(Reply(REPLY_ID_TYPE), 8, 0xFF); });
    link->Enqueue(FrameTo(1, ID_TYPE), true);
    ASSERT_TRUE(WaitUntil([&] { return owner.frames.size() == 1; }));
    EXPECT_EQ(owner.checksumsIgnored, 1);
    EXPECT_EQ(owner.dropped.size(), 2u);
    EXPECT_FALSE(link->ChecksChecksums());
}

// Going off-line right after a reply whose handler queued a follow-up: the reader thread
// moving on to the follow-up must never take the release's place. Every other round sends
// the release while the reader thread still waits on the handler, which holds that narrow
// gap open; the others meet it by chance, hundreds of times.
TEST(LcommRelease, TheReleaseIsTheLastFrameWrittenEvenAfterAReplyQueuedAFollowUp)
{
    PtyPeer peer;
    RecordingOwner owner;
    const Bytes release = CM_MCS_CMD(ALL_UNITS, RELEASE).Encode();
    const Bytes store = FrameTo(1, STORE_PRESET, {5});
    peer.setReplier([](const Bytes& frame) { return frame[5] == RELEASE ? Bytes{} : Reply(ACK); });
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        LCommProc link(&owner);
        link.SetPollSuspended(true);
        ASSERT_TRUE(link.Open(peer.path()));
        const bool inHandler = round % 2 == 0;
        owner.onFrame = [&](const Bytes&) {
            link.Enqueue(store, true);
            if (inHandler)
                link.SendFinal(release);
        };
        link.Enqueue(FrameTo(1, 'p'), true);
        ASSERT_TRUE(WaitUntil([&] { return !owner.frames.empty(); }));
        if (!inHandler)
            link.SendFinal(release);
        link.Close();
        owner.frames.clear();
        owner.onFrame = nullptr;
        const bool releasedLast = WaitUntil(
            [&] { return !peer.frames().empty() && peer.frames().back() == release; }, 2000);
        ASSERT_TRUE(releasedLast) << "last frame written has code "
                                  << (peer.frames().empty() ? -1 : int(peer.frames().back()[5]));
    }
}

} // namespace
