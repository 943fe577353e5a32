/*
 * Checks LUnitControl, which keeps a preset record, against a RecordingOwner that captures every
 * command it is asked to send. The setter tests are table-driven: each SetterCase pairs one setter
 * call with the code and payload it must send to address 7 and a getter check that the value was
 * stored. The same table runs a second time with the owner updating, when setters must store but
 * send nothing. Further tests cover PEQ bypass, which sends a substitute gain byte while keeping
 * the stored one, the per-channel bypass masks, calls on channels or bands that lack a field, and
 * the echo command assembled from stored values.
 */
#include "model/Lunitcontrol.h"
#include "test_LunitcontrolOwner.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

// A new model is NormalRecord with only keyShift changed, from 0 to 5. Nothing is sent on
// construction, and ResetToDefault brings back exactly that record after edits.
TEST(LUnitControlTest, NewModelIsNormalWithKeyShiftFive)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    EXPECT_EQ(model.keyShift(), 5);
    EXPECT_EQ(model.name(), "NORMAL ");
    EXPECT_EQ(NormalRecord().keyShift, 0);
    PresetRecord expected = NormalRecord();
    expected.keyShift = 5;
    EXPECT_TRUE(model.record() == expected);
    EXPECT_TRUE(owner.sent.empty());

    model.SetGain(0, 0, 3);
    model.SetKeyShift(1);
    model.ResetToDefault();
    EXPECT_TRUE(model.record() == expected);
}

/// One setter call, the command it must send and how the stored value reads back.
struct SetterCase
{
    const char* what;
    // Applied to a fresh model in each test, so every case starts from the NORMAL record.
    std::function<void(LUnitControl&)> set;
    uint8_t code;
    // The exact command data; 16-bit values go low byte first, so 0x1234 appears as 0x34, 0x12.
    Bytes payload;
    // Reads back through the model's getters, not the raw record.
    std::function<bool(const LUnitControl&)> stored;
};

// Built anew on each call, so both setter tests walk an identical table; std::function lets each
// case call a setter with its own signature.
std::vector<SetterCase> setterCases()
{
    using M = LUnitControl;
    return {
        {"gain MIC",
         [](M& m) { m.SetGain(0, 0, 100); },
         52,
         {0, 0, 100},
         [](const M& m) { return m.gain(0, 0) == 100; }},
        {"gain Effect",
         [](M& m) { m.SetGain(1, 3, 12); },
         52,
         {1, 3, 12},
         [](const M& m) { return m.gain(1, 3) == 12; }},
        {"limit MUSIC",
         [](M& m) { m.SetLimit(0, 1, 101); },
         55,
         {0, 1, 101},
         [](const M& m) { return m.limit(0, 1) == 101; }},
        {"gate MIC",
         [](M& m) {
             // Payload: group, channel, the first byte, the 16-bit field low byte first (0x1234
             // becomes 0x34, 0x12), then the last byte.
             m.SetGate(0, 0, {29, 0x1234, 77});
         },
         48,
         {0, 0, 29, 0x34, 0x12, 77},
         [](const M& m) {
             return m.gate(0, 0) == GateSetting{29, 0x1234, 77};
         }},
        {"peq active",
         [](M& m) {
             // Payload: group, channel, band, gain, the 16-bit field low byte first (0x0105
             // becomes 0x05, 0x01), two more bytes, then the bypass flag as 0 or 1.
             m.SetPeqBand(1, 2, 1, {30, 0x0105, 50, 2}, false);
         },
         51,
         {1, 2, 1, 30, 0x05, 0x01, 50, 2, 0},
         [](const M& m) {
             return m.peqBand(1, 2, 1) == PeqBand{30, 0x0105, 50, 2} && !m.peqBypass(1, 2, 1);
         }},
        {"peq bypassed sends 0 dB, keeps its gain",
         [](M& m) {
             // When bypassed, the gain byte goes out as 24 instead of 30 and the flag as 1, yet
             // peqBand still returns the stored 30.
             m.SetPeqBand(0, 0, 2, {30, 170, 50, 1}, true);
         },
         51,
         {0, 0, 2, 24, 170, 0, 50, 1, 1},
         [](const M& m) {
             return m.peqBand(0, 0, 2) == PeqBand{30, 170, 50, 1} && m.peqBypass(0, 0, 2);
         }},
        {"high-pass MIC",
         [](M& m) { m.SetHighPass(0, 0, 18, 0x0130); },
         50,
         {0, 0, 0x30, 0x01, 18},
         [](const M& m) {
             // SetHighPass takes the trailing byte before the 16-bit value, but the payload puts
             // the value first, low byte first (0x0130 becomes 0x30, 0x01), with 18 last.
             return m.highPass(0, 0) == FilterSetting{18, 0x130};
         }},
        {"high-pass Sub",
         [](M& m) { m.SetHighPass(1, 2, 18, 61); },
         50,
         {1, 2, 61, 0, 18},
         [](const M& m) {
             return m.highPass(1, 2) == FilterSetting{18, 61};
         }},
        {"low-pass Sub",
         [](M& m) { m.SetLowPass(1, 2, 18, 101); },
         49,
         {1, 2, 101, 0, 18},
         [](const M& m) {
             return m.lowPass(1, 2) == FilterSetting{18, 101};
         }},
        {"high cut",
         [](M& m) { m.SetLowPass(1, 3, 2, 300); },
         49,
         {1, 3, 0x2C, 0x01, 2},
         [](const M& m) {
             // On group 1 channel 3 the low-pass acts as the high cut; 300 is 0x012C and goes out
             // as 0x2C, 0x01.
             return m.lowPass(1, 3) == FilterSetting{2, 300};
         }},
        {"balance Center",
         [](M& m) { m.SetBalance(1, 1, 150); },
         63,
         {1, 1, 150},
         [](const M& m) { return m.balance(1, 1) == 150; }},
        {"delay Main",
         [](M& m) { m.SetDelay(1, 0, 4800); },
         56,
         {1, 0, 0xC0, 0x12},
         [](const M& m) { return m.delay(1, 0) == 4800; }},
        {"echo delay",
         [](M& m) { m.SetDelay(0, 0, 400); },
         56,
         {0, 0, 0x90, 0x01},
         [](const M& m) { return m.echoDelay() == 400 && m.delay(0, 0) == 400; }},
        {"mic effect",
         [](M& m) { m.SetMicEffect(0); },
         100,
         {0},
         [](const M& m) { return m.micEffect(1, 1) == 0; }},
        {"reverb level",
         [](M& m) { m.SetReverbLevel(77); },
         60,
         {77},
         [](const M& m) { return m.reverbLevel() == 77; }},
        {"reverb pre-delay",
         [](M& m) { m.SetReverbPreDelay(250); },
         96,
         {250},
         [](const M& m) { return m.reverbPreDelay() == 250; }},
        {"reverb time",
         [](M& m) { m.SetReverbTime(41); },
         97,
         {41},
         [](const M& m) { return m.reverbTime() == 41; }},
        {"reverb stereo",
         [](M& m) { m.SetReverbStereo(33); },
         101,
         {33},
         [](const M& m) { return m.reverbStereo() == 33; }},
        {"reverb exciter",
         [](M& m) { m.SetReverbExciter(49); },
         102,
         {49},
         [](const M& m) { return m.reverbExciter() == 49; }},
        {"effect level",
         [](M& m) { m.SetEffectLevel(99); },
         98,
         {99},
         [](const M& m) { return m.effectLevel() == 99; }},
        {"agc", [](M& m) { m.SetAgc(60); }, 61, {60}, [](const M& m) { return m.agc() == 60; }},
        {"sync", [](M& m) { m.SetSync(1); }, 103, {1}, [](const M& m) { return m.sync() == 1; }},
        {"key shift",
         [](M& m) { m.SetKeyShift(10); },
         62,
         {10},
         [](const M& m) { return m.keyShift() == 10; }},
        {"input select",
         [](M& m) { m.SetInputSelect(2); },
         43,
         {2},
         [](const M& m) { return m.inputSelect() == 2; }},
        {"fbt",
         [](M& m) { m.SetFbtLevel(6); },
         99,
         {6},
         [](const M& m) { return m.fbtLevel() == 6; }},
        {"mute", [](M& m) { m.SetMute(1); }, 53, {1}, [](const M& m) { return m.mute() == 1; }},
    };
}

// Each setter sends exactly one command with append false, the replacing kind, addressed to 7 and
// carrying the case's code and payload.
TEST(LUnitControlTest, EachSetterStoresAndSendsItsCommandReplaceable)
{
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.what);
        RecordingOwner owner;
        LUnitControl model(owner);
        c.set(model);
        EXPECT_TRUE(c.stored(model));
        ASSERT_EQ(owner.sent.size(), 1u);
        EXPECT_FALSE(owner.sent[0].append);
        EXPECT_EQ(owner.sent[0].cmd.address, 7);
        EXPECT_EQ(owner.sent[0].cmd.code, c.code);
        EXPECT_EQ(owner.sent[0].cmd.data, c.payload);
    }
}

// While the owner reports updating, every setter still stores its value but sends nothing.
TEST(LUnitControlTest, SettersStoreButStaySilentWhileUpdating)
{
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.what);
        RecordingOwner owner;
        owner.updating = true;
        LUnitControl model(owner);
        c.set(model);
        EXPECT_TRUE(c.stored(model));
        EXPECT_TRUE(owner.sent.empty());
    }
}

// Clearing bypass resends the band with its kept gain 30 and flag 0, after the first command had
// carried 24 in byte 3.
TEST(LUnitControlTest, ClearingBypassSendsTheKeptGain)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    const PeqBand band{30, 170, 50, 1};
    model.SetPeqBand(0, 0, 2, band, true);
    model.SetPeqBand(0, 0, 2, model.peqBand(0, 0, 2), false);
    ASSERT_EQ(owner.sent.size(), 2u);
    EXPECT_EQ(owner.sent[0].cmd.data[3], 24);
    EXPECT_EQ(owner.sent[1].cmd.data, (Bytes{0, 0, 2, 30, 170, 0, 50, 1, 0}));
    EXPECT_FALSE(model.peqBypass(0, 0, 2));
}

// A corrected band goes out appended, so that the next one cannot replace it in the queue,
// also while the window is still being set from the model.
TEST(LUnitControlTest, SendPeqBandResendsTheStoredBandAppended)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    owner.updating = true;
    // Updating is on, so this SetPeqBand only stores. SendPeqBand on the sub's band 3 or on group
    // 2 sends nothing, which leaves a single appended command holding the stored band with bypass
    // applied (gain byte 24, flag 1).
    model.SetPeqBand(1, 2, 1, {30, 118, 50, 2}, true);
    model.SendPeqBand(1, 2, 1);
    model.SendPeqBand(1, 2, 3); // the subwoofer has three bands
    model.SendPeqBand(2, 0, 0); // no such channel
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_TRUE(owner.sent[0].append);
    EXPECT_EQ(owner.sent[0].cmd.address, 7);
    EXPECT_EQ(owner.sent[0].cmd.data, (Bytes{1, 2, 1, 24, 118, 0, 50, 2, 1}));
}

TEST(LUnitControlTest, BypassBitNOfEachChannelsOwnMask)
{
    // {group, number, band, mask}: the effect output's mask comes before the subwoofer's.
    const int cases[][4] = {{0, 0, 6, 0}, {0, 1, 4, 1}, {1, 0, 2, 2},
                            {1, 1, 0, 3}, {1, 2, 1, 5}, {1, 3, 2, 4}};
    // Each case bypasses one band and expects only one mask byte, set to 1 << band. For example,
    // {1, 2, 1, 5} sets peqBypass[5] to 0x02; the mask indexes run MIC, MUSIC, Main, Center,
    // effect, Sub.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c[0] << " number " << c[1]);
        RecordingOwner owner;
        LUnitControl model(owner);
        model.SetPeqBand(c[0], c[1], c[2], NormalRecord().inAPeq[0], true);
        std::array<uint8_t, 6> expected{};
        expected[c[3]] = static_cast<uint8_t>(1 << c[2]);
        EXPECT_EQ(model.record().peqBypass, expected);
        EXPECT_TRUE(model.peqBypass(c[0], c[1], c[2]));
    }
}

TEST(LUnitControlTest, ChannelWithoutTheFieldIsLeftAloneAndReadsZero)
{
    const std::pair<const char*, std::function<void(LUnitControl&)>> calls[] = {
        {"limit Main", [](LUnitControl& m) { m.SetLimit(1, 0, 5); }},
        {"gate Sub",
         [](LUnitControl& m) {
             m.SetGate(1, 2, {1, 2, 3});
         }},
        {"high-pass Main", [](LUnitControl& m) { m.SetHighPass(1, 0, 18, 5); }},
        {"low-pass MIC", [](LUnitControl& m) { m.SetLowPass(0, 0, 18, 5); }},
        {"balance MUSIC", [](LUnitControl& m) { m.SetBalance(0, 1, 5); }},
        {"delay MUSIC", [](LUnitControl& m) { m.SetDelay(0, 1, 5); }},
        {"band 3 of Main", [](LUnitControl& m) { m.SetPeqBand(1, 0, 3, {}, true); }},
        {"band 7 of MIC", [](LUnitControl& m) { m.SetPeqBand(0, 0, 7, {}, true); }},
        {"band -1", [](LUnitControl& m) { m.SetPeqBand(0, 0, -1, {}, true); }},
        {"group 2", [](LUnitControl& m) { m.SetGain(2, 0, 5); }},
        {"input 2", [](LUnitControl& m) { m.SetGain(0, 2, 5); }},
        {"output 4", [](LUnitControl& m) { m.SetGain(1, 4, 5); }},
        {"group -1", [](LUnitControl& m) { m.SetGain(-1, 0, 5); }},
    };
    // Each call names a field the channel lacks or an index out of range (bands past the channel's
    // count, negative group or band); the record must stay equal and nothing may be sent.
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        RecordingOwner owner;
        LUnitControl model(owner);
        const PresetRecord before = model.record();
        call(model);
        EXPECT_TRUE(model.record() == before);
        EXPECT_TRUE(owner.sent.empty());
    }

    RecordingOwner owner;
    // Getters for absent fields or out-of-range indexes return 0 or a default-built value.
    const LUnitControl model(owner);
    EXPECT_EQ(model.limit(1, 0), 0);
    EXPECT_TRUE(model.gate(1, 0) == GateSetting{});
    EXPECT_TRUE(model.highPass(1, 1) == FilterSetting{});
    EXPECT_TRUE(model.lowPass(0, 0) == FilterSetting{});
    EXPECT_EQ(model.balance(0, 0), 0);
    EXPECT_EQ(model.delay(0, 1), 0);
    EXPECT_EQ(model.micEffect(1, 0), 0);
    EXPECT_TRUE(model.peqBand(1, 1, 3) == PeqBand{});
    EXPECT_FALSE(model.peqBypass(0, 0, -1));
    EXPECT_EQ(model.gain(5, 5), 0);
    // and the fields that exist read their NORMAL values
    EXPECT_EQ(model.micEffect(1, 1), 1);
    // 180 is the NORMAL delay of group 0 channel 0, the echo delay that opens the echo command
    // below.
    EXPECT_EQ(model.delay(0, 0), 180);
    EXPECT_TRUE(model.lowPass(1, 3) == (FilterSetting{2, 243}));
}

TEST(LUnitControlTest, EchoSettersOnlyStoreAndTheEchoCommandCarriesAllFour)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    model.SetEchoRepeat(11);
    model.SetEchoLevel(22);
    model.SetEchoDouble(33);
    EXPECT_TRUE(owner.sent.empty());
    // EchoCommand builds one command for address 7 from stored values: the echo delay low byte
    // first (180 becomes 180, 0), then repeat, level and double.
    const LCmd echo = model.EchoCommand();
    EXPECT_EQ(echo.code, 59);
    EXPECT_EQ(echo.address, 7);
    EXPECT_EQ(echo.data, (Bytes{180, 0, 11, 22, 33}));
}

} // namespace
