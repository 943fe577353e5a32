#include "SimTestSupport.h"

#include "sim/FactoryPresets.h"

#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

// Every reply the unit makes, whatever it was fed, is a whole, valid frame from it.
void expectWellFormed(const std::vector<SimExchange>& exchanges)
{
    for (const SimExchange& ex : exchanges) {
        if (ex.reply.empty())
            continue;
        std::optional<SimReply> r = ParseReply(ex.reply);
        ASSERT_TRUE(r) << "malformed reply";
        EXPECT_EQ(r->source, 1);
    }
}

// A frame for this unit with any code, any payload length and any length byte: the unit
// reads no byte beyond the frame (the sanitizer build checks) and answers with a valid
// frame or not at all.
TEST(UnitSimulatorRobustness, AnyCodeWithAnyPayloadLength)
{
    UnitSimulator unit;
    std::mt19937 rng(7);
    for (int code = 0; code < 256; ++code) {
        for (std::size_t len = 0; len <= 45; ++len) {
            LCmd cmd(1, static_cast<uint8_t>(code));
            for (std::size_t i = 0; i < len; ++i)
                cmd.data.push_back(static_cast<uint8_t>(rng()));
            expectWellFormed(unit.Feed(cmd.Encode()));
        }
    }
    // The unit still answers afterwards.
    EXPECT_EQ(ReplyCode(unit, CM_MCS_CMD(1, ID_TYPE)), REPLY_ID_TYPE);
}

TEST(UnitSimulatorRobustness, RandomByteStreamsNeverBreakTheUnit)
{
    std::mt19937 rng(11);
    for (int run = 0; run < 50; ++run) {
        UnitSimulator unit;
        Bytes noise(4000);
        for (uint8_t& b : noise) {
            // Plenty of frame starts, so that many false frames get assembled.
            const unsigned r = rng() % 8;
            b = r == 0 ? 0x10 : r == 1 ? 0x02 : r == 2 ? 1 : static_cast<uint8_t>(rng());
        }
        std::size_t i = 0;
        while (i < noise.size()) {
            const std::size_t n = std::min<std::size_t>(1 + rng() % 64, noise.size() - i);
            expectWellFormed(unit.Feed(noise.data() + i, n));
            i += n;
        }
        // After a pause on the line a partial false frame is forgotten and the next
        // request is answered.
        unit.DropPartialFrame();
        EXPECT_EQ(ReplyCode(unit, CM_MCS_CMD(1, VERSION)), REPLY_VERSION);
    }
}

TEST(UnitSimulatorRobustness, GarbageAndTruncatedFramesBetweenRequests)
{
    UnitSimulator unit;
    Bytes stream = {0x00, 0xFF, 0x03, 0x10, 0x05}; // noise, then a 0x10 without its 0x02
    const Bytes id = CM_MCS_CMD(1, ID_TYPE).Encode();
    stream.insert(stream.end(), id.begin(), id.end());
    Bytes truncated = CM_MCS_GAIN(1, 0, 0, 10).Encode();
    truncated[4] = 2; // claims one payload byte instead of three
    stream.insert(stream.end(), truncated.begin(), truncated.end());
    const Bytes version = CM_MCS_CMD(1, VERSION).Encode();
    stream.insert(stream.end(), version.begin(), version.end());

    std::vector<uint8_t> codes;
    for (const SimExchange& ex : unit.Feed(stream))
        if (!ex.reply.empty())
            codes.push_back(ParseReply(ex.reply).value().code);
    // The ID TYPE is found behind the noise; the mis-sized gain frame is refused and does
    // not change the preset; the unit then finds its way back to the VERSION request
    // once a pause drops what is left.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], REPLY_ID_TYPE);
    EXPECT_EQ(codes[1], NAK);
    EXPECT_TRUE(unit.activePreset() == PowerOnPreset());
    unit.DropPartialFrame();
    EXPECT_EQ(ReplyCode(unit, CM_MCS_CMD(1, VERSION)), REPLY_VERSION);
}

} // namespace
