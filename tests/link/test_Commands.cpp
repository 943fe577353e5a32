/*
 * Checks the command classes: each constructor must set LCmd's address, code and payload bytes
 * exactly, Encode must frame them, and LogWordOf must name reply codes. The static_asserts require
 * every class to be exactly the size of LCmd. A table of constructor calls pins each payload's
 * byte order, with 16-bit values sent low byte first. Further tests cover download chunks, the
 * fourteen-byte preset record, how far password strings are read, and the numeric values of the
 * generic code constants.
 */
#include "link/Commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The command classes are plain LCmd values: copying one into an LCmd loses nothing.
static_assert(sizeof(CM_MCS_CMD) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_LONAG_ALLPASS) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_DSP_THOUSAND) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_DOWNLOAD) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_PRESETNAME) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_IN_SEL) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_PASS_SUBMIT) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_SET_LOCK) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_GATE) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_LOW_PASS) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_HIGH_PASS) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_PEQ) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_GAIN) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_MUTE) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_LIMIT) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_DELAY) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_ECHO) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_RVB) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_AGC) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_SHIFT) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_BAL) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_RVB_PREDLY) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_RVB_TIME) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_EFFECT) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_FBT) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_MIC_EFFECT) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_RVB_STEREO) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_RVB_EXCITER) == sizeof(LCmd));
static_assert(sizeof(CM_MCS_SYNC) == sizeof(LCmd));

namespace {

struct PayloadCase
{
    // Label streamed with each failure so the failing row can be found.
    const char* name;
    LCmd cmd;
    // These are the expected address, command code and payload bytes. The framing Encode adds is
    // checked in later tests.
    uint8_t address;
    uint8_t code;
    Bytes payload;
};

// Argument values differ from one another so that a swapped argument or byte order shows.
const PayloadCase kPayloadCases[] = {
    {"CMD no payload", CM_MCS_CMD(1, POLL), 1, 0x12, {}},
    {"CMD release", CM_MCS_CMD(255, RELEASE), 255, 0x11, {}},
    {"CMD one byte", CM_MCS_CMD(2, PRESET_NAME, 15), 2, 0x29, {0x0F}},
    {"LONAG_ALLPASS",
     CM_MCS_LONAG_ALLPASS(1, 0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B),
     1,
     0x16,
     {0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 0x08, 0x07, 0x0A, 0x09, 0x0B}},
    {"DSP_THOUSAND", CM_MCS_DSP_THOUSAND(1, 0x1234, 0xABCD), 1, 0x17, {0x34, 0x12, 0xCD, 0xAB}},
    {"IN_SEL", CM_MCS_IN_SEL(1, 2), 1, 0x2B, {0x02}},
    {"PASS_SUBMIT", CM_MCS_PASS_SUBMIT(1, "1234"), 1, 0x2D, {0x00, 0x31, 0x32, 0x33, 0x34}},
    {"PASS_SUBMIT long", CM_MCS_PASS_SUBMIT(1, "98765"), 1, 0x2D, {0x00, 0x39, 0x38, 0x37, 0x36}},
    {"PASS_SUBMIT short", CM_MCS_PASS_SUBMIT(1, "ab"), 1, 0x2D, {0x00, 0x61, 0x62, 0x00, 0x00}},
    {"PASS_SUBMIT null", CM_MCS_PASS_SUBMIT(1, nullptr), 1, 0x2D, {0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SET_LOCK", CM_MCS_SET_LOCK(1, "Zq9!"), 1, 0x2F, {0x5A, 0x71, 0x39, 0x21}},
    {"SET_LOCK empty", CM_MCS_SET_LOCK(1, ""), 1, 0x2F, {0x00, 0x00, 0x00, 0x00}},
    {"GATE",
     CM_MCS_GATE(1, 1, 2, 0x11, 0x0203, 0x33),
     1,
     0x30,
     {0x01, 0x02, 0x11, 0x03, 0x02, 0x33}},
    {"LOW_PASS", CM_MCS_LOW_PASS(1, 1, 3, 0x0125, 7), 1, 0x31, {0x01, 0x03, 0x25, 0x01, 0x07}},
    {"HIGH_PASS 0x0130",
     CM_MCS_HIGH_PASS(1, 0, 1, 0x0130, 4),
     1,
     0x32,
     {0x00, 0x01, 0x30, 0x01, 0x04}},
    {"PEQ active",
     CM_MCS_PEQ(1, 0, 0, 2, 30, 170, 50, 1, false),
     1,
     0x33,
     {0x00, 0x00, 0x02, 0x1E, 0xAA, 0x00, 0x32, 0x01, 0x00}},
    {"PEQ bypassed sends 0 dB",
     CM_MCS_PEQ(1, 0, 0, 2, 30, 170, 50, 1, true),
     1,
     0x33,
     {0x00, 0x00, 0x02, 0x18, 0xAA, 0x00, 0x32, 0x01, 0x01}},
    {"PEQ output band",
     CM_MCS_PEQ(3, 1, 2, 1, 40, 0x0123, 99, 3, false),
     3,
     0x33,
     {0x01, 0x02, 0x01, 0x28, 0x23, 0x01, 0x63, 0x03, 0x00}},
    {"GAIN", CM_MCS_GAIN(1, 1, 2, 0x5A), 1, 0x34, {0x01, 0x02, 0x5A}},
    {"MUTE", CM_MCS_MUTE(1, 1), 1, 0x35, {0x01}},
    {"LIMIT", CM_MCS_LIMIT(1, 1, 0, 0x50), 1, 0x37, {0x01, 0x00, 0x50}},
    {"DELAY", CM_MCS_DELAY(1, 1, 3, 0x0960), 1, 0x38, {0x01, 0x03, 0x60, 0x09}},
    {"ECHO", CM_MCS_ECHO(1, 0x0345, 6, 7, 1), 1, 0x3B, {0x45, 0x03, 0x06, 0x07, 0x01}},
    {"RVB", CM_MCS_RVB(1, 0x21), 1, 0x3C, {0x21}},
    {"AGC", CM_MCS_AGC(1, 0x22), 1, 0x3D, {0x22}},
    {"SHIFT negative keeps low byte", CM_MCS_SHIFT(1, -2), 1, 0x3E, {0xFE}},
    {"BAL", CM_MCS_BAL(1, 1, 0, 0x14), 1, 0x3F, {0x01, 0x00, 0x14}},
    {"RVB_PREDLY", CM_MCS_RVB_PREDLY(1, 0x23), 1, 0x60, {0x23}},
    {"RVB_TIME", CM_MCS_RVB_TIME(1, 0x24), 1, 0x61, {0x24}},
    {"EFFECT", CM_MCS_EFFECT(1, 0x25), 1, 0x62, {0x25}},
    {"FBT", CM_MCS_FBT(1, 0x26), 1, 0x63, {0x26}},
    {"MIC_EFFECT", CM_MCS_MIC_EFFECT(1, 1), 1, 0x64, {0x01}},
    {"RVB_STEREO", CM_MCS_RVB_STEREO(1, 0x27), 1, 0x65, {0x27}},
    {"RVB_EXCITER", CM_MCS_RVB_EXCITER(1, 0x28), 1, 0x66, {0x28}},
    {"SYNC", CM_MCS_SYNC(1, 0x129), 1, 0x67, {0x29}},
};

TEST(Commands, PayloadsOfEveryClass)
{
    // The rows show these rules. 0x1234 is sent as 34 12. PASS_SUBMIT sends a zero and then four
    // password bytes, dropping a fifth and zero-padding short or null input. A bypassed PEQ sends
    // gain code 0x18 instead of 30. SHIFT −2 sends 0xFE, and SYNC 0x129 keeps only 0x29.
    for (const auto& c : kPayloadCases) {
        EXPECT_EQ(c.cmd.address, c.address) << c.name;
        EXPECT_EQ(c.cmd.code, c.code) << c.name;
        EXPECT_EQ(c.cmd.data, c.payload) << c.name;
    }
}

TEST(Commands, GenericCodesOnTheWire)
{
    const struct
    {
        uint8_t constant;
        int wire;
    } cases[] = {
        {ID_TYPE, 16},         {RELEASE, 17},       {POLL, 18},         {VERSION, 19},
        {PRESET_NUMBER, 20},   {RECALL_PRESET, 32}, {STORE_PRESET, 33}, {SAVE_FLAG, 34},
        {FACTORY_DEFAULT, 35}, {READ_PRESET, 36},   {PRESET_DATA, 39},  {ROM_DATA, 40},
        {PRESET_NAME, 41},     {LOCK_PARAM, 44},    {LEVEL_SHOW, 64},
    };
    // Pins each generic constant to its decimal code on the wire.
    for (const auto& c : cases)
        EXPECT_EQ(c.constant, c.wire);
}

TEST(Commands, StoreFrameIsTheWorkedExample)
{
    const Bytes frame = {0x10, 0x02, 0x00, 0x01, 0x02, 0x21, 0x05, 0x10, 0x03, 0x26};
    // STORE_PRESET to unit 1 with argument 5 must encode to exactly this frame.
    EXPECT_EQ(CM_MCS_CMD(1, STORE_PRESET, 5).Encode(), frame);
}

TEST(Commands, DownloadCarriesChunkThenPresetThenBytes)
{
    Bytes image(300);
    std::iota(image.begin(), image.end(), uint8_t{0x40});

    // The third argument is written to payload byte 0 and the second to byte 1. Then come count
    // image bytes: 35 bytes from 0x40, the last being 0x40 + 34.
    const CM_MCS_DOWNLOAD last(1, 3, 4, 35, image.data());
    ASSERT_EQ(last.data.size(), 37u);
    EXPECT_EQ(last.data[0], 0x04);
    EXPECT_EQ(last.data[1], 0x03);
    EXPECT_EQ(last.data[2], 0x40);
    EXPECT_EQ(last.data[36], 0x40 + 34);
    // Byte 4 of the frame is the payload length plus one: 37 payload bytes give 38.
    EXPECT_EQ(last.Encode()[4], 38);

    const CM_MCS_DOWNLOAD first(1, 15, 0, 40, image.data());
    EXPECT_EQ(first.data.size(), 42u);
    EXPECT_EQ(first.data[0], 0x00);
    EXPECT_EQ(first.data[1], 0x0F);
    EXPECT_EQ(first.Encode()[4], 43);

    // More bytes than a frame can describe are cut, never sent with a wrong length byte.
    const CM_MCS_DOWNLOAD tooMany(1, 0, 0, image.size(), image.data());
    // Of 300 image bytes only 252 are kept. With the two header bytes that makes 254, so the
    // length byte is 255 (0xFF).
    EXPECT_EQ(tooMany.data.size(), 254u);
    EXPECT_EQ(tooMany.data.back(), uint8_t(0x40 + 251));
    EXPECT_EQ(tooMany.Encode()[4], 0xFF);

    // A null image sends only the two header bytes, whatever count is asked for.
    EXPECT_EQ(CM_MCS_DOWNLOAD(1, 2, 1, 40, nullptr).data, (Bytes{0x01, 0x02}));
}

TEST(Commands, PresetNameCopiesExactlyFourteenBytes)
{
    // Name padded with spaces, FBT level, three zeros, MIC high-pass type, two zeros, and
    // then bytes of the record that must not be sent.
    const Bytes record = {'S',  'O',  'N',  'G',  ' ',  ' ',  ' ',  0x05,
                          0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xEE, 0xEE};
    // The constructor copies the first 14 bytes of the record. The trailing 0xEE bytes must not
    // appear in the payload.
    const CM_MCS_PRESETNAME cmd(1, record.data());
    // This code, 0x26, is not the generic PRESET_NAME code 41 (0x29).
    EXPECT_EQ(cmd.code, 0x26);
    EXPECT_EQ(cmd.data, Bytes(record.begin(), record.begin() + 14));
    EXPECT_EQ(cmd.Encode()[4], 15);
    // A null record sends fourteen zero bytes.
    EXPECT_EQ(CM_MCS_PRESETNAME(1, nullptr).data, Bytes(14, 0x00));
}

TEST(Commands, PasswordIsNeverReadPastItsEnd)
{
    // The string sits in a heap block of exactly its size, so a read beyond its terminator
    // shows under the sanitizers.
    const auto oneChar = std::make_unique<char[]>(2);
    oneChar[0] = '7';
    // SET_LOCK pads to four bytes. PASS_SUBMIT keeps its leading zero and pads to five.
    EXPECT_EQ(CM_MCS_SET_LOCK(1, oneChar.get()).data, (Bytes{0x37, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CM_MCS_PASS_SUBMIT(1, oneChar.get()).data, (Bytes{0x00, 0x37, 0x00, 0x00, 0x00}));
}

TEST(Commands, LogWordsOfReplies)
{
    const struct
    {
        uint8_t code;
        std::string word;
    } cases[] = {
        {1, "ACK"},
        {2, "NAK"},
        {16, "ID TYPE"},
        {19, "VERSION"},
        {20, "PRESET NUMBER"},
        {34, "SAVE FLAG"},
        {36, "PRESET DATA"},
        {37, "DOWNLOAD PRESET"},
        {40, "ROM DATA"},
        {41, "PRESET NAME"},
        {44, "LOCK PARAM"},
        {45, "PASSWORD"},
        {64, "LEVEL SHOW"},
        {0, "RECEIVE"},
        {18, "RECEIVE"},
        {39, "RECEIVE"},
        {51, "RECEIVE"},
        {255, "RECEIVE"},
    };
    // Codes with no name of their own log as RECEIVE, including 18 (POLL) and 39 (PRESET_DATA),
    // which only have names as commands sent.
    for (const auto& c : cases)
        EXPECT_EQ(LogWordOf(c.code), c.word) << int(c.code);
}

} // namespace
