#include "SimTestSupport.h"

#include "model/PresetImage.h"
#include "sim/FactoryPresets.h"

#include <functional>
#include <string>

namespace {

using Edit = std::function<void(PresetRecord&)>;

struct ParameterCase
{
    const char* what;
    LCmd command;
    Edit expected; // what the command does to the power-on preset
};

std::vector<ParameterCase> parameterCases()
{
    const uint8_t name[14] = {'V', 'O', 'C', 0, ' ', ' ', ' ', 4, 0, 0, 0, 0, 0, 0};
    return {
        {"MIC gain", CM_MCS_GAIN(1, 0, 0, 70), [](PresetRecord& r) { r.inAGain = 70; }},
        {"subwoofer gain", CM_MCS_GAIN(1, 1, 2, 60), [](PresetRecord& r) { r.out3Gain = 60; }},
        {"MUSIC limit", CM_MCS_LIMIT(1, 0, 1, 100), [](PresetRecord& r) { r.inBLimit = 100; }},
        {"MUSIC gate", CM_MCS_GATE(1, 0, 1, 3, 0x1234, 150),
         [](PresetRecord& r) {
             r.inBGate = {3, 0x1234, 150};
         }},
        {"MIC PEQ band 2", CM_MCS_PEQ(1, 0, 0, 2, 30, 170, 50, 1, false),
         [](PresetRecord& r) {
             r.inAPeq[2] = {30, 170, 50, 1};
         }},
        {"bypassed Center band keeps its gain", CM_MCS_PEQ(1, 1, 1, 1, 40, 0x0105, 9, 2, true),
         [](PresetRecord& r) {
             r.out2Peq[1] = {r.out2Peq[1].gain, 0x0105, 9, 2};
             r.peqBypass[3] = 0x02;
         }},
        {"Aux PEQ band uses the fifth mask", CM_MCS_PEQ(1, 1, 3, 0, 24, 22, 7, 1, true),
         [](PresetRecord& r) { r.peqBypass[4] = 0x01; }},
        {"subwoofer PEQ band uses the sixth mask", CM_MCS_PEQ(1, 1, 2, 2, 24, 61, 40, 0, true),
         [](PresetRecord& r) { r.peqBypass[5] = 0x04; }},
        {"MIC high-pass", CM_MCS_HIGH_PASS(1, 0, 0, 0x0130, 0),
         [](PresetRecord& r) {
             r.inAHighPass = {0, 0x0130};
         }},
        {"subwoofer low-pass", CM_MCS_LOW_PASS(1, 1, 2, 90, 18),
         [](PresetRecord& r) {
             r.out3LowPass = {18, 90};
         }},
        {"reverb high cut", CM_MCS_LOW_PASS(1, 1, 3, 260, 2),
         [](PresetRecord& r) {
             r.out4LowPass = {2, 260};
         }},
        {"Main balance", CM_MCS_BAL(1, 1, 0, 150), [](PresetRecord& r) { r.out1Balance = 150; }},
        {"Main delay", CM_MCS_DELAY(1, 1, 0, 4800), [](PresetRecord& r) { r.out1Delay = 4800; }},
        {"echo delay through the delay command", CM_MCS_DELAY(1, 0, 0, 300),
         [](PresetRecord& r) { r.echoDelay = 300; }},
        {"echo", CM_MCS_ECHO(1, 400, 90, 80, 70),
         [](PresetRecord& r) {
             r.echoDelay = 400;
             r.echoRepeat = 90;
             r.echoLevel = 80;
             r.echoDouble = 70;
         }},
        {"input select", CM_MCS_IN_SEL(1, 2), [](PresetRecord& r) { r.inputSelect = 2; }},
        {"mute", CM_MCS_MUTE(1, 1), [](PresetRecord& r) { r.mute = 1; }},
        {"reverb level", CM_MCS_RVB(1, 77), [](PresetRecord& r) { r.reverbLevel = 77; }},
        {"AGC", CM_MCS_AGC(1, 33), [](PresetRecord& r) { r.agc = 33; }},
        {"key shift", CM_MCS_SHIFT(1, 9), [](PresetRecord& r) { r.keyShift = 9; }},
        {"reverb pre-delay", CM_MCS_RVB_PREDLY(1, 250),
         [](PresetRecord& r) { r.reverbPreDelay = 250; }},
        {"reverb time", CM_MCS_RVB_TIME(1, 99), [](PresetRecord& r) { r.reverbTime = 99; }},
        {"effect level", CM_MCS_EFFECT(1, 12), [](PresetRecord& r) { r.effectLevel = 12; }},
        {"FBT", CM_MCS_FBT(1, 6), [](PresetRecord& r) { r.fbtLevel = 6; }},
        {"mic effect", CM_MCS_MIC_EFFECT(1, 0), [](PresetRecord& r) { r.micEffect = 0; }},
        {"reverb stereo", CM_MCS_RVB_STEREO(1, 3), [](PresetRecord& r) { r.reverbStereo = 3; }},
        {"reverb exciter", CM_MCS_RVB_EXCITER(1, 50),
         [](PresetRecord& r) { r.reverbExciter = 50; }},
        {"sync", CM_MCS_SYNC(1, 1), [](PresetRecord& r) { r.sync = 1; }},
        {"preset name, zero bytes read as spaces", CM_MCS_PRESETNAME(1, name),
         [](PresetRecord& r) {
             r.name = {'V', 'O', 'C', ' ', ' ', ' ', ' '};
             r.fbtLevel = 4;
             r.inAHighPass.type = 0;
         }},
        {"phaser coefficients change no preset", CM_MCS_LONAG_ALLPASS(1, 1, 2, 3, 4, 5, 6),
         [](PresetRecord&) {}},
    };
}

// Each parameter command is acknowledged and changes exactly its own field, and the next
// PRESET DATA carries the change.
TEST(UnitSimulatorParameters, EachCommandEditsTheActivePreset)
{
    for (const ParameterCase& c : parameterCases()) {
        UnitSimulator unit;
        PresetRecord expected = PowerOnPreset();
        c.expected(expected);
        EXPECT_EQ(ReplyCode(unit, c.command), ACK) << c.what;
        EXPECT_TRUE(unit.activePreset() == expected) << c.what;
        const PresetImage image = PackPresetImage(expected);
        EXPECT_EQ(ActiveImage(unit), std::vector<uint8_t>(image.begin(), image.end())) << c.what;
    }
}

TEST(UnitSimulatorParameters, BypassClearedLaterRestoresTheSentGain)
{
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PEQ(1, 0, 0, 3, 36, 170, 24, 0, false)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PEQ(1, 0, 0, 3, 36, 170, 24, 0, true)), ACK);
    EXPECT_EQ(unit.activePreset().inAPeq[3].gain, 36);
    EXPECT_EQ(unit.activePreset().peqBypass[0], 0x08);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PEQ(1, 0, 0, 3, 36, 170, 24, 0, false)), ACK);
    EXPECT_EQ(unit.activePreset().peqBypass[0], 0);
}

// A payload one byte short of what its command needs is refused and changes nothing.
TEST(UnitSimulatorParameters, ShortPayloadsAreRefused)
{
    for (const ParameterCase& c : parameterCases()) {
        LCmd shortened = c.command;
        shortened.data.pop_back();
        UnitSimulator unit;
        EXPECT_EQ(ReplyCode(unit, shortened), NAK) << c.what;
        EXPECT_TRUE(unit.activePreset() == PowerOnPreset()) << c.what;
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
        EXPECT_TRUE(unit.activePreset() == PowerOnPreset()) << what;
    }
}

} // namespace
