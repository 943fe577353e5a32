#include "link/Lcmd.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using Bytes = std::vector<uint8_t>;

namespace {

struct EncodeCase
{
    const char* name;
    uint8_t address;
    uint8_t code;
    Bytes payload;
    Bytes frame;
};

// Frames written out by hand; the checksums were worked out on paper as the XOR of every
// byte up to the 0x03.
const EncodeCase kEncodeCases[] = {
    {"poll", 0x01, 0x12, {}, {0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13}},
    {"id type", 0x01, 0x10, {}, {0x10, 0x02, 0x00, 0x01, 0x01, 0x10, 0x10, 0x03, 0x11}},
    {"release to all", 0xFF, 0x11, {}, {0x10, 0x02, 0x00, 0xFF, 0x01, 0x11, 0x10, 0x03, 0xEE}},
    {"store preset 5",
     0x01,
     0x21,
     {0x05},
     {0x10, 0x02, 0x00, 0x01, 0x02, 0x21, 0x05, 0x10, 0x03, 0x26}},
    {"payload 0x10 unescaped",
     0x01,
     0x30,
     {0x10},
     {0x10, 0x02, 0x00, 0x01, 0x02, 0x30, 0x10, 0x10, 0x03, 0x22}},
};

TEST(LcmdEncode, WorkedFrames)
{
    for (const auto& c : kEncodeCases) {
        LCmd cmd(c.address, c.code);
        cmd.data = c.payload;
        EXPECT_EQ(cmd.Encode(), c.frame) << c.name;
    }
}

TEST(LcmdEncode, LongestPayloadFillsLengthByteAndLongerIsCut)
{
    LCmd cmd(1, 0x25);
    cmd.data.assign(254, 0xA5);
    Bytes frame = cmd.Encode();
    ASSERT_EQ(frame.size(), 263u);
    EXPECT_EQ(frame[4], 0xFF);
    EXPECT_EQ(frame[261], 0x03);

    cmd.data.push_back(0x5A); // 255 bytes: the length byte cannot count them
    frame = cmd.Encode();
    ASSERT_EQ(frame.size(), 263u);
    EXPECT_EQ(frame[4], 0xFF);
    EXPECT_EQ(frame[259], 0xA5);
    EXPECT_EQ(frame[260], 0x10);
    EXPECT_EQ(frame[261], 0x03);
}

TEST(LcmdDecode, ReadsSourceAddressCodeAndPayload)
{
    // A PRESET NUMBER reply from unit 1 (bytes 2 and 3 swapped relative to a command).
    const Bytes frame = {0x10, 0x02, 0x01, 0x00, 0x02, 0x14, 0x07, 0x10, 0x03, 0x00};
    const auto cmd = LCmd::Decode(frame);
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(cmd->address, 0x01);
    EXPECT_EQ(cmd->code, 0x14);
    EXPECT_EQ(cmd->data, Bytes{0x07});
}

TEST(LcmdDecode, RoundTripsEncodedFrames)
{
    for (const auto& c : kEncodeCases) {
        const auto cmd = LCmd::Decode(c.frame);
        ASSERT_TRUE(cmd.has_value()) << c.name;
        EXPECT_EQ(cmd->code, c.code) << c.name;
        EXPECT_EQ(cmd->address, 0x00) << c.name; // the editor's own source address
        EXPECT_EQ(cmd->data, c.payload) << c.name;
    }
    LCmd full(1, 0x40);
    full.data.assign(254, 0x10);
    const auto back = LCmd::Decode(full.Encode());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->data, full.data);
}

TEST(LcmdDecode, MalformedFramesDecodeToNothing)
{
    // Each frame is copied into a vector of exactly its size, so a read past the end shows
    // under the sanitizers.
    const struct
    {
        const char* name;
        Bytes frame;
    } cases[] = {
        {"empty", {}},
        {"seven bytes", {0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10}},
        {"length says more", {0x10, 0x02, 0x01, 0x00, 0x05, 0x01, 0xAA, 0x10, 0x03, 0x00}},
        {"length 255, 9 bytes", {0x10, 0x02, 0x01, 0x00, 0xFF, 0x01, 0x10, 0x03, 0x00}},
        {"length zero", {0x10, 0x02, 0x01, 0x00, 0x00, 0x10, 0x03, 0x00}},
        {"bad first byte", {0x11, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10, 0x03, 0x00}},
        {"bad second byte", {0x10, 0x03, 0x01, 0x00, 0x01, 0x01, 0x10, 0x03, 0x00}},
        {"bad end 0x10", {0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x11, 0x03, 0x00}},
        {"bad end 0x03", {0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10, 0x02, 0x00}},
        {"end marker early", {0x10, 0x02, 0x01, 0x00, 0x03, 0x01, 0x10, 0x03, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(LCmd::Decode(c.frame).has_value()) << c.name;
}

TEST(LcmdDecode, IgnoresChecksum)
{
    Bytes frame = {0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10, 0x03, 0x5C};
    EXPECT_TRUE(LCmd::Decode(frame).has_value());
}

/// Feeds bytes to an assembler and collects every frame it completes.
std::vector<Bytes> feedAll(FrameAssembler& assembler, const Bytes& bytes)
{
    std::vector<Bytes> frames;
    Bytes frame;
    for (uint8_t b : bytes) {
        if (assembler.Feed(b))
            while (assembler.Take(frame))
                frames.push_back(frame);
    }
    return frames;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Bytes kAck = {0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10, 0x03, 0x00};
// The payload holds what looks like an end marker and a new start: only the length byte
// may decide where the frame ends.
const Bytes kTricky = {0x10, 0x02, 0x01, 0x00, 0x05, 0x24, 0x10,
                       0x03, 0x10, 0x02, 0x10, 0x03, 0x10};

TEST(FrameAssembler, StartRules)
{
    const struct
    {
        const char* name;
        Bytes prefix;
    } cases[] = {
        {"noise before the first 0x10", {0x00, 0x05, 0x02, 0x03}},
        {"10 05 10 02 keeps the first 0x10", {0x10, 0x05}},
        {"10 10 02 gathers as 10 02", {0x10}},
    };
    for (const auto& c : cases) {
        FrameAssembler assembler;
        const auto frames = feedAll(assembler, concat({c.prefix, kAck}));
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0], kAck) << c.name;
        EXPECT_EQ(assembler.Pending(), 0u) << c.name;
    }
}

TEST(FrameAssembler, FramesEndByLengthNotByMarkers)
{
    FrameAssembler assembler;
    const auto frames = feedAll(assembler, concat({kTricky, kAck}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], kTricky);
    EXPECT_EQ(frames[1], kAck);
    const auto cmd = LCmd::Decode(frames[0]);
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(cmd->data, (Bytes{0x10, 0x03, 0x10, 0x02}));
}

TEST(FrameAssembler, SplitFrameCompletesOnceOnItsLastByte)
{
    FrameAssembler assembler;
    for (std::size_t i = 0; i + 1 < kTricky.size(); ++i)
        ASSERT_FALSE(assembler.Feed(kTricky[i])) << "byte " << i;
    ASSERT_TRUE(assembler.Feed(kTricky.back()));
    Bytes frame;
    ASSERT_TRUE(assembler.Take(frame));
    EXPECT_EQ(frame, kTricky);
    EXPECT_FALSE(assembler.Take(frame));
}

TEST(FrameAssembler, MisframedStretchCostsOnlyTheFrameItHit)
{
    // A false start claims 12 payload bytes: it swallows the next frame and a few more bytes.
    // Its end marker is not where its length says, so gathering starts again inside it and
    // the frame it swallowed still arrives, as does the one after.
    const Bytes falseStart = {0x10, 0x02, 0x01, 0x00, 0x0C};
    const Bytes filler = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    FrameAssembler assembler;
    EXPECT_EQ(feedAll(assembler, concat({falseStart, kAck, filler, kAck})),
              (std::vector<Bytes>{kAck, kAck}));
    EXPECT_EQ(assembler.Resyncs(), 1u);

    // A real frame whose length byte was raised by one bit: only that frame is lost, even
    // when the frames behind it come in the same burst and one is left half-gathered.
    Bytes raised = kTricky;
    raised[4] |= 0x20;
    const Bytes half(kAck.begin(), kAck.begin() + 4);
    FrameAssembler again;
    EXPECT_EQ(feedAll(again, concat({raised, kAck, kTricky, kAck, kAck, half})),
              (std::vector<Bytes>{kAck, kTricky, kAck, kAck}));
    EXPECT_EQ(again.Pending(), half.size());
    EXPECT_EQ(feedAll(again, Bytes(kAck.begin() + 4, kAck.end())), std::vector<Bytes>{kAck});
}

TEST(FrameAssembler, LongestFrameAndResetDropsPartial)
{
    Bytes longest = {0x10, 0x02, 0x01, 0x00, 0xFF, 0x40};
    longest.resize(260, 0x10);
    longest.push_back(0x10);
    longest.push_back(0x03);
    longest.push_back(0x00);
    ASSERT_EQ(longest.size(), FrameAssembler::kMaxFrame);

    FrameAssembler assembler;
    feedAll(assembler, Bytes(longest.begin(), longest.begin() + 100));
    EXPECT_EQ(assembler.Pending(), 100u);
    assembler.Reset();
    EXPECT_EQ(assembler.Pending(), 0u);

    const auto frames = feedAll(assembler, longest);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], longest);
}

TEST(FrameAssembler, RandomStreamNeverHoldsMoreThanOneFrame)
{
    // Random bytes with frequent 0x10 0x02 pairs and whole frames among them: whatever
    // arrives, the assembler holds at most the longest frame, every delivery is one frame
    // by its own length byte with its end marker in place, and a frame that follows a
    // quiet moment (the reset a silent line causes) always arrives.
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    FrameAssembler assembler;
    std::size_t delivered = 0;
    std::size_t afterQuiet = 0;
    auto take = [&] {
        Bytes f;
        while (assembler.Take(f)) {
            ASSERT_EQ(f.size(), std::size_t(f[4]) + 8);
            ASSERT_EQ(f[0], 0x10);
            ASSERT_EQ(f[1], 0x02);
            ASSERT_EQ(f[f[4] + 5u], 0x10);
            ASSERT_EQ(f[f[4] + 6u], 0x03);
            LCmd::Decode(f); // must not read outside the frame
            ++delivered;
        }
    };
    for (int i = 0; i < 200000; ++i) {
        int b = byte(rng);
        if (b == 255 && byte(rng) < 64) {
            assembler.Reset();
            const std::size_t before = delivered;
            for (uint8_t k : kTricky)
                assembler.Feed(k);
            take();
            afterQuiet += delivered > before ? 1 : 0;
            ASSERT_GT(delivered, before);
            continue;
        }
        if (b < 40)
            b = 0x10;
        else if (b < 60)
            b = 0x02;
        assembler.Feed(static_cast<uint8_t>(b));
        take();
        ASSERT_LE(assembler.Pending(), FrameAssembler::kMaxFrame);
    }
    EXPECT_GT(afterQuiet, 0u);
}

} // namespace
