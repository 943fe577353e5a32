/*
 * Drives UnitSimulator directly, without a line or a thread. Each test builds a unit, feeds it
 * encoded requests through Ask or Feed, and checks the parsed replies. The cases cover the answer
 * to each request code on a fresh unit and the refusal of unknown or out-of-range requests. They
 * also cover address filtering, damaged frames, the preset data image, and frames split or merged
 * across feeds.
 */
#include "SimTestSupport.h"

#include "sim/FactoryPresets.h"

#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

struct RequestCase
{
    // The label printed with any failing expectation of its row.
    const char* what;
    LCmd request;
    uint8_t replyCode;
    // Checked only when replyCode is neither ACK nor NAK.
    Bytes payload;
};

// Every request of a fresh, unlocked unit at address 1 and the reply it gets.
TEST(UnitSimulatorRequests, FreshUnitAnswersEachRequest)
{
    const RequestCase cases[] = {
        {"id type", CM_MCS_CMD(1, ID_TYPE), REPLY_ID_TYPE, {}},
        {"version", CM_MCS_CMD(1, VERSION), REPLY_VERSION, text("4RE VARIZIRO K470")},
        {"lock param", CM_MCS_CMD(1, LOCK_PARAM), REPLY_LOCK_PARAM, Bytes(6, 0)},
        {"save flag", CM_MCS_CMD(1, SAVE_FLAG), REPLY_SAVE_FLAG, Bytes(16, 0)},
        {"preset number", CM_MCS_CMD(1, PRESET_NUMBER), REPLY_PRESET_NUMBER, {0}},
        {"name of U01",
         CM_MCS_CMD(1, PRESET_NAME, 0),
         REPLY_PRESET_NAME,
         {0, 'D', 'e', 'f', 'a', 'u', 'l', 't'}},
        {"name of U16",
         CM_MCS_CMD(1, PRESET_NAME, 15),
         REPLY_PRESET_NAME,
         {15, 'D', 'e', 'f', 'a', 'u', 'l', 't'}},
        {"poll", CM_MCS_CMD(1, POLL), ACK, {}},
        {"recall", CM_MCS_CMD(1, RECALL_PRESET, 2), ACK, {}},
        {"read preset", CM_MCS_CMD(1, READ_PRESET, 4), ACK, {}},
        {"phaser", CM_MCS_LONAG_ALLPASS(1, 1, 2, 3, 4, 5, 6), ACK, {}},
        {"reverb coefficients", CM_MCS_DSP_THOUSAND(1, 1000, 2000), ACK, {}},
        {"unknown code", CM_MCS_CMD(1, 0x55), NAK, {}},
        {"a reply code sent as a request", CM_MCS_CMD(1, ACK), NAK, {}},
        {"name index out of range", CM_MCS_CMD(1, PRESET_NAME, 16), NAK, {}},
        {"name without index", CM_MCS_CMD(1, PRESET_NAME), NAK, {}},
        {"chunk out of range", CM_MCS_CMD(1, PRESET_DATA, 5), NAK, {}},
        {"chunk without index", CM_MCS_CMD(1, PRESET_DATA), NAK, {}},
        {"recall out of range", CM_MCS_CMD(1, RECALL_PRESET, 20), NAK, {}},
        {"store over a factory preset", CM_MCS_CMD(1, STORE_PRESET, 3), NAK, {}},
        {"rom data before read preset", CM_MCS_CMD(1, ROM_DATA, 0), NAK, {}},
    };
    for (const RequestCase& c : cases) {
        // A new unit for each row, so that a recall or read preset in one row cannot change what
        // the next row sees.
        UnitSimulator unit;
        std::optional<SimReply> r = Ask(unit, c.request);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->source, 1) << c.what;
        EXPECT_EQ(r->code, c.replyCode) << c.what;
        if (c.replyCode != ACK && c.replyCode != NAK) {
            EXPECT_EQ(r->data, c.payload) << c.what;
        }
    }
}

TEST(UnitSimulatorRequests, ReleaseGetsNoReply)
{
    UnitSimulator unit;
    // Neither the broadcast RELEASE nor the one addressed to this unit gets a reply.
    EXPECT_FALSE(Ask(unit, CM_MCS_CMD(ALL_UNITS, RELEASE)));
    EXPECT_FALSE(Ask(unit, CM_MCS_CMD(1, RELEASE)));
}

TEST(UnitSimulatorRequests, VersionAndAddressFollowTheSettings)
{
    UnitSettings s;
    s.address = 7;
    s.version = "4RE VARIZIRO K471";
    UnitSimulator unit(s);
    std::optional<SimReply> id = Ask(unit, CM_MCS_CMD(7, ID_TYPE));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->source, 7);
    std::optional<SimReply> v = Ask(unit, CM_MCS_CMD(7, VERSION));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->data, text("4RE VARIZIRO K471"));
}

TEST(UnitSimulatorRequests, AnswersOnlyItsOwnAddressAndTheBroadcast)
{
    UnitSimulator unit;
    EXPECT_FALSE(Ask(unit, CM_MCS_CMD(2, ID_TYPE)));
    // Address 0 is not treated as a broadcast; only ALL_UNITS is, and the reply still names the
    // unit's own address 1 as its source.
    EXPECT_FALSE(Ask(unit, CM_MCS_CMD(0, ID_TYPE)));
    std::optional<SimReply> r = Ask(unit, CM_MCS_CMD(ALL_UNITS, ID_TYPE));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, REPLY_ID_TYPE);
    EXPECT_EQ(r->source, 1);
}

TEST(UnitSimulatorRequests, DamagedFramesGetNakOnlyWhenMeantForThisUnit)
{
    UnitSimulator unit;
    Bytes badSum = CM_MCS_GAIN(1, 0, 0, 70).Encode();
    // Flipping one bit of the checksum, the last byte, leaves a frame that fails only its
    // checksum.
    badSum.back() ^= 0x40;
    Bytes badTrailer = CM_MCS_CMD(1, ID_TYPE).Encode();
    badTrailer[6] = 0x11; // the 0x10 of the end marker
    // The checksum is the XOR of every byte before it, as in 10 02 00 01 01 13 10 03 giving 12.
    // XORing in the same change keeps the checksum right, so only the bad end marker remains.
    badTrailer.back() ^= 0x10 ^ 0x11;
    Bytes otherUnit = CM_MCS_CMD(2, ID_TYPE).Encode();
    otherUnit.back() ^= 1;

    for (const Bytes& frame : {badSum, badTrailer}) {
        const std::vector<SimExchange> ex = unit.Feed(frame);
        ASSERT_EQ(ex.size(), 1u);
        std::optional<SimReply> r = ParseReply(ex[0].reply);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->code, NAK);
    }
    // The same kind of damage on a frame for unit 2 must draw no NAK. Feed still reports one
    // exchange for it, with an empty reply.
    const std::vector<SimExchange> ex = unit.Feed(otherUnit);
    ASSERT_EQ(ex.size(), 1u);
    EXPECT_TRUE(ex[0].reply.empty());
    // The bad-checksum frame was a gain command, so an unchanged active preset shows that it was
    // not applied.
    EXPECT_EQ(unit.activePreset(), PowerOnPreset()) << "a damaged gain command was applied";
}

TEST(UnitSimulatorRequests, PresetDataCarriesTheActivePresetInFortyByteChunks)
{
    UnitSimulator unit;
    const Bytes image = ActiveImage(unit);
    const UnitImage expected = PowerOnPreset();
    EXPECT_EQ(image, Bytes(expected.begin(), expected.end()));
    // Independent of the packing: the name leads the image and the key shift sits at 193.
    EXPECT_EQ(Bytes(image.begin() + 1, image.begin() + 8), text("NORMAL "));
    EXPECT_EQ(image[193], 5);
}

TEST(UnitSimulatorRequests, FramesSplitAndMergedAreAnsweredInOrder)
{
    UnitSimulator unit;
    Bytes stream = CM_MCS_CMD(1, ID_TYPE).Encode();
    const Bytes version = CM_MCS_CMD(1, VERSION).Encode();
    const Bytes poll = CM_MCS_CMD(1, POLL).Encode();
    stream.insert(stream.end(), version.begin(), version.end());
    stream.insert(stream.end(), poll.begin(), poll.end());

    std::vector<uint8_t> codes;
    // Frames such as ID TYPE and VERSION are 9 bytes, so 4-byte feeds end inside frames. A reply
    // can only follow the feed that completes its frame.
    for (std::size_t i = 0; i < stream.size(); i += 4) {
        const std::size_t n = std::min<std::size_t>(4, stream.size() - i);
        // Every exchange here is expected to carry a reply; .value() fails the test on one that
        // does not parse.
        for (const SimExchange& ex : unit.Feed(stream.data() + i, n))
            codes.push_back(ParseReply(ex.reply).value().code);
    }
    EXPECT_EQ(codes, (std::vector<uint8_t>{REPLY_ID_TYPE, REPLY_VERSION, ACK}));
}

} // namespace
