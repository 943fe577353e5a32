#include "SimTestSupport.h"

#include "sim/FactoryPresets.h"

#include <string>

namespace {

/// Bytes written into the image from offset on.
struct Write
{
    std::size_t offset;
    std::vector<uint8_t> bytes;
};

struct ParameterCase
{
    const char* what;
    LCmd command;
    std::vector<Write> writes; // what the command does to the power-on image
};

LCmd raw(uint8_t code, std::vector<uint8_t> payload)
{
    LCmd cmd(1, code);
    cmd.data = std::move(payload);
    return cmd;
}

// Offsets and byte orders are written out here, not taken from the unit's layout table, so
// that a misplaced field in the table fails.
std::vector<ParameterCase> parameterCases()
{
    const uint8_t name[14] = {'V', 'O', 'C', 0, ' ', ' ', ' ', 4, 0, 0, 0, 0, 0, 0};
    return {
        {"MIC gain", CM_MCS_GAIN(1, 0, 0, 70), {{16, {70}}}},
        {"subwoofer gain", CM_MCS_GAIN(1, 1, 2, 60), {{177, {60}}}},
        {"MUSIC limit", CM_MCS_LIMIT(1, 0, 1, 100), {{115, {100}}}},
        {"MUSIC gate", CM_MCS_GATE(1, 0, 1, 3, 0x1234, 150), {{85, {3, 0x12, 0x34, 150}}}},
        {"MIC PEQ band 2",
         CM_MCS_PEQ(1, 0, 0, 2, 30, 170, 50, 1, false),
         {{27, {30, 0, 170, 50, 1}}}},
        {"Center band bypassed",
         CM_MCS_PEQ(1, 1, 1, 1, 24, 0x0105, 9, 2, true),
         {{143, {1, 5, 9, 2}}, {189, {0x02}}}},
        // As applying a preset file sends it, which CM_MCS_PEQ cannot build.
        {"Center band bypassed with a gain of its own takes it",
         raw(CM_MCS_PEQ::kCode, {1, 1, 1, 40, 0x05, 0x01, 9, 2, 1}),
         {{142, {40, 1, 5, 9, 2}}, {189, {0x02}}}},
        {"Aux PEQ band uses the fifth mask",
         CM_MCS_PEQ(1, 1, 3, 0, 24, 22, 7, 1, true),
         {{190, {0x01}}}},
        {"subwoofer PEQ band uses the sixth mask",
         CM_MCS_PEQ(1, 1, 2, 2, 24, 61, 40, 0, true),
         {{191, {0x04}}}},
        {"MIC high-pass", CM_MCS_HIGH_PASS(1, 0, 0, 0x0130, 0), {{9, {0, 0x01, 0x30}}}},
        {"subwoofer low-pass", CM_MCS_LOW_PASS(1, 1, 2, 90, 18), {{173, {18, 0, 90}}}},
        {"reverb high cut", CM_MCS_LOW_PASS(1, 1, 3, 260, 2), {{78, {2, 1, 4}}}},
        {"Main balance", CM_MCS_BAL(1, 1, 0, 150), {{116, {150}}}},
        {"Main delay", CM_MCS_DELAY(1, 1, 0, 4800), {{133, {0x12, 0xC0}}}},
        {"echo delay through the delay command", CM_MCS_DELAY(1, 0, 0, 300), {{68, {1, 0x2C}}}},
        {"echo", CM_MCS_ECHO(1, 400, 90, 80, 70), {{68, {1, 0x90, 90, 80, 70}}}},
        {"input select", CM_MCS_IN_SEL(1, 2), {{192, {2}}}},
        {"mute", CM_MCS_MUTE(1, 1), {{194, {1}}}},
        {"reverb level", CM_MCS_RVB(1, 77), {{75, {77}}}},
        {"AGC", CM_MCS_AGC(1, 33), {{176, {33}}}},
        {"key shift", CM_MCS_SHIFT(1, 9), {{193, {9}}}},
        {"reverb pre-delay", CM_MCS_RVB_PREDLY(1, 250), {{73, {250}}}},
        {"reverb time", CM_MCS_RVB_TIME(1, 99), {{74, {99}}}},
        {"effect level", CM_MCS_EFFECT(1, 12), {{81, {12}}}},
        {"FBT", CM_MCS_FBT(1, 6), {{8, {6}}}},
        {"mic effect", CM_MCS_MIC_EFFECT(1, 0), {{136, {0}}}},
        {"reverb stereo", CM_MCS_RVB_STEREO(1, 3), {{76, {3}}}},
        {"reverb exciter", CM_MCS_RVB_EXCITER(1, 50), {{77, {50}}}},
        {"sync", CM_MCS_SYNC(1, 1), {{179, {1}}}},
        {"preset name, zero bytes read as spaces",
         CM_MCS_PRESETNAME(1, name),
         {{1, {'V', 'O', 'C', ' ', ' ', ' ', ' ', 4, 0}}}},
        {"phaser coefficients change no preset", CM_MCS_LONAG_ALLPASS(1, 1, 2, 3, 4, 5, 6), {}},
    };
}

// Each parameter command is acknowledged and changes exactly its own field, and the next
// PRESET DATA carries the change.
TEST(UnitSimulatorParameters, EachCommandEditsTheActivePreset)
{
    for (const ParameterCase& c : parameterCases()) {
        UnitSimulator unit;
        UnitImage expected = PowerOnPreset();
        for (const Write& w : c.writes)
            std::copy(w.bytes.begin(), w.bytes.end(), expected.begin() + std::ptrdiff_t(w.offset));
        EXPECT_EQ(ReplyCode(unit, c.command), ACK) << c.what;
        EXPECT_EQ(ActiveImage(unit), std::vector<uint8_t>(expected.begin(), expected.end()))
            << c.what;
    }
}

// The editor bypasses a band by sending the stand-in 0 dB gain; the unit keeps the gain
// sent before, so that the editor reads it back with the preset.
TEST(UnitSimulatorParameters, BypassWithTheStandInGainKeepsTheGainSentBefore)
{
    constexpr std::size_t kMicBand3Gain = 32;
    constexpr std::size_t kMicMask = 186;
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PEQ(1, 0, 0, 3, 36, 170, 24, 0, false)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PEQ(1, 0, 0, 3, 24, 170, 24, 0, true)), ACK);
    EXPECT_EQ(unit.activePreset()[kMicBand3Gain], 36);
    EXPECT_EQ(unit.activePreset()[kMicMask], 0x08);
    EXPECT_EQ(ActiveImage(unit)[kMicBand3Gain], 36);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PEQ(1, 0, 0, 3, 36, 170, 24, 0, false)), ACK);
    EXPECT_EQ(unit.activePreset()[kMicMask], 0);
}

// A payload one byte short of what its command needs is refused and changes nothing.
TEST(UnitSimulatorParameters, ShortPayloadsAreRefused)
{
    for (const ParameterCase& c : parameterCases()) {
        LCmd shortened = c.command;
        shortened.data.pop_back();
        UnitSimulator unit;
        EXPECT_EQ(ReplyCode(unit, shortened), NAK) << c.what;
        EXPECT_EQ(unit.activePreset(), PowerOnPreset()) << c.what;
    }
}

TEST(UnitSimulatorParameters, FieldsAChannelLacksAreRefused)
{
    const std::pair<const char*, LCmd> cases[] = {
        {"limit on Main", CM_MCS_LIMIT(1, 1, 0, 100)},
        {"gate on Center", CM_MCS_GATE(1, 1, 1, 1, 2, 3)},
        {"high-pass on Main", CM_MCS_HIGH_PASS(1, 1, 0, 10, 18)},
        {"low-pass on MIC", CM_MCS_LOW_PASS(1, 0, 0, 10, 18)},
        {"balance on MUSIC", CM_MCS_BAL(1, 0, 1, 10)},
        {"delay on MUSIC", CM_MCS_DELAY(1, 0, 1, 10)},
        {"band 5 of MUSIC", CM_MCS_PEQ(1, 0, 1, 5, 24, 10, 10, 0, false)},
        {"band 7 of MIC", CM_MCS_PEQ(1, 0, 0, 7, 24, 10, 10, 0, false)},
        {"channel 2 of the inputs", CM_MCS_GAIN(1, 0, 2, 10)},
        {"group 2", CM_MCS_GAIN(1, 2, 0, 10)},
    };
    for (const auto& [what, cmd] : cases) {
        UnitSimulator unit;
        EXPECT_EQ(ReplyCode(unit, cmd), NAK) << what;
        EXPECT_EQ(unit.activePreset(), PowerOnPreset()) << what;
    }
}

} // namespace
