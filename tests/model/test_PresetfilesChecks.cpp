/*
 * Tests the range checks on preset records. Each record is packed both as a preset image and as a
 * file image and handed to FirstBadField, and any finding is turned into the user's message by
 * Describe. The helpers verdict and fileVerdict reduce that pair of calls to one string that is
 * empty when nothing is out of range, so each case compares a single string. Records built at the
 * extremes of every range show that the edges pass, and single edits one step past an edge show
 * which field and value get named. Whole bank slots show which slots are checked at all.
 */
#include "model/PresetChecks.h"

#include <gtest/gtest.h>

#include <functional>

using PresetChecks::Describe;
using PresetChecks::FirstBadField;

namespace {

/// What FirstBadField says of a record, as the user reads it; "" when it passes.
std::string verdict(const PresetRecord& r)
{
    // PackPresetImage is called here with the record alone; slotOf in the last test also passes a
    // status byte.
    const auto bad = FirstBadField(PackPresetImage(r));
    return bad ? Describe(*bad) : std::string();
}

// Same as verdict but through the file image. The live-field test expects this image to ignore
// inputSelect, keyShift and mute.
std::string fileVerdict(const PresetRecord& r)
{
    const auto bad = FirstBadField(PackFileImage(r));
    return bad ? Describe(*bad) : std::string();
}

// The size is a template parameter because the channels' band arrays need not match in length. The
// MIC bypass allows 0..127 while the Effect bypass allows only 0..7.
template <std::size_t N> void setBands(std::array<PeqBand, N>& bands, PeqBand value)
{
    bands.fill(value);
}

/// Every field at the lowest (or highest) value the unit takes, written out field by field
/// from the ranges of the parameters rather than taken from the code under test.
PresetRecord extremeRecord(bool highest)
{
    PresetRecord r;
    const auto pick = [highest](int lo, int hi) { return highest ? hi : lo; };
    // '~' and ' ' are the highest and lowest printable ASCII characters, the bounds the name
    // check's message calls allowed printable characters.
    r.name.fill(highest ? '~' : ' ');
    r.fbtLevel = uint8_t(pick(0, 6));
    // Filter type 0..20 and frequency 0..300 apply alike to every high-pass and low-pass field
    // filled below.
    const FilterSetting filter{pick(0, 20), pick(0, 300)};
    r.inAHighPass = r.inBHighPass = r.out4LowPass = r.out3HighPass = r.out3LowPass = filter;
    // The gate's first two values are the unit's own and may be anything.
    r.inAGate = r.inBGate =
        GateSetting{uint8_t(pick(0, 255)), uint16_t(pick(0, 65535)), uint8_t(pick(0, 180))};
    // Gain and limit share the code range 0..114.
    r.inAGain = r.inBGain = r.inALimit = r.inBLimit = uint8_t(pick(0, 114));
    // The ranges are, in member order, gain 0..48, frequency 0..300, Q 0..100 and type 0..2,
    // matching the PEQ messages in the next test.
    const PeqBand band{uint8_t(pick(0, 48)), uint16_t(pick(0, 300)), uint8_t(pick(0, 100)),
                       uint8_t(pick(0, 2))};
    setBands(r.inAPeq, band);
    setBands(r.inBPeq, band);
    setBands(r.out1Peq, band);
    setBands(r.out2Peq, band);
    setBands(r.out3Peq, band);
    setBands(r.out4Peq, band);
    r.echoDelay = uint16_t(pick(0, 400));
    r.echoRepeat = r.echoLevel = r.echoDouble = uint8_t(pick(0, 100));
    r.reverbPreDelay = uint8_t(pick(0, 250));
    r.reverbTime = r.reverbLevel = r.reverbStereo = r.effectLevel = uint8_t(pick(0, 100));
    r.reverbExciter = uint8_t(pick(0, 50));
    r.out1Balance = r.out2Balance = r.out3Balance = r.out4Balance = uint8_t(pick(0, 200));
    r.out1Gain = r.out2Gain = r.out3Gain = r.out4Gain = uint8_t(pick(0, 102));
    // 4800 is the upper bound the delay messages name for every output.
    r.out1Delay = r.out2Delay = r.out3Delay = r.out4Delay = uint16_t(pick(0, 4800));
    r.micEffect = r.sync = r.mute = uint8_t(pick(0, 1));
    r.agc = uint8_t(pick(0, 60));
    // The highest masks set every bypass bit a channel accepts. A bit past them, such as 0x80 on
    // MIC or 8 on Effect, is rejected in the next test.
    r.peqBypass =
        highest ? std::array<uint8_t, 6>{0x7F, 0x1F, 7, 7, 7, 7} : std::array<uint8_t, 6>{};
    // inputSelect, keyShift and mute are checked only in the preset image, as
    // TheLiveFieldsCountOnlyWhereTheImageHoldsThem shows.
    r.inputSelect = uint8_t(pick(0, 2));
    r.keyShift = uint8_t(pick(0, 10));
    return r;
}

} // namespace

// Both images of each record must pass. The padded name shows that a zero byte is accepted in a
// name even though it is not printable.
TEST(PresetChecks, EveryValueTheUnitTakesPasses)
{
    PresetRecord zeroPadded = NormalRecord();
    zeroPadded.name = {'V', 'O', 'C', 0, 0, 0, 0}; // as a name reply may pad it
    const std::pair<const char*, PresetRecord> cases[] = {
        {"NORMAL", NormalRecord()},
        {"lowest", extremeRecord(false)},
        {"highest", extremeRecord(true)},
        {"name padded with zero bytes", zeroPadded},
    };
    for (const auto& [what, record] : cases) {
        EXPECT_EQ(verdict(record), "") << what;
        EXPECT_EQ(fileVerdict(record), "") << what;
    }
}

// Each case moves one field of a normal record just past its range. The message gives a 1-based
// position (name[2] is character 3), the value read as unsigned (char 0xE9 prints as 233) and the
// allowed range.
TEST(PresetChecks, TheFirstFieldOutOfRangeIsNamedWithItsValue)
{
    using Change = std::function<void(PresetRecord&)>;
    const std::pair<Change, std::string> cases[] = {
        {[](PresetRecord& r) { r.name[2] = '\x07'; },
         "name character 3: 7 (allowed printable characters)"},
        {[](PresetRecord& r) { r.name[6] = char(0xE9); },
         "name character 7: 233 (allowed printable characters)"},
        {[](PresetRecord& r) { r.fbtLevel = 7; }, "FBT: 7 (allowed 0..6)"},
        {[](PresetRecord& r) { r.inAHighPass.type = 0xBB; },
         "MIC Low Cut type: 187 (allowed 0..20)"},
        {[](PresetRecord& r) { r.inBHighPass.freq = 301; },
         "Music Low Cut frequency: 301 (allowed 0..300)"},
        {[](PresetRecord& r) { r.inAGate.threshold = 181; }, "MIC Gate: 181 (allowed 0..180)"},
        {[](PresetRecord& r) { r.inBGain = 115; }, "Music Level: 115 (allowed 0..114)"},
        {[](PresetRecord& r) { r.inAPeq[0].freq = 0xF696; },
         "MIC PEQ 1 frequency: 63126 (allowed 0..300)"},
        {[](PresetRecord& r) { r.out4Peq[2].gain = 49; }, "Effect PEQ 3 gain: 49 (allowed 0..48)"},
        {[](PresetRecord& r) { r.inBPeq[4].q = 0x81; }, "Music PEQ 5 Q: 129 (allowed 0..100)"},
        {[](PresetRecord& r) { r.out3Peq[1].type = 3; }, "Subwoofer PEQ 2 type: 3 (allowed 0..2)"},
        {[](PresetRecord& r) { r.inALimit = 200; }, "MIC Limit: 200 (allowed 0..114)"},
        {[](PresetRecord& r) { r.echoDelay = 401; }, "Echo Delay: 401 (allowed 0..400)"},
        {[](PresetRecord& r) { r.reverbPreDelay = 251; }, "Reverb PreDly: 251 (allowed 0..250)"},
        {[](PresetRecord& r) { r.reverbExciter = 51; }, "Reverb Exciter: 51 (allowed 0..50)"},
        {[](PresetRecord& r) { r.out4LowPass.freq = 1000; },
         "Reverb HiCut frequency: 1000 (allowed 0..300)"},
        {[](PresetRecord& r) { r.effectLevel = 101; }, "Effect Level: 101 (allowed 0..100)"},
        {[](PresetRecord& r) { r.out1Balance = 201; }, "L/R Balance: 201 (allowed 0..200)"},
        {[](PresetRecord& r) { r.out2Gain = 103; }, "Center Level: 103 (allowed 0..102)"},
        {[](PresetRecord& r) { r.micEffect = 2; }, "Center Mic: 2 (allowed 0 or 1)"},
        {[](PresetRecord& r) { r.out3Delay = 21708; }, "Subwoofer Delay: 21708 (allowed 0..4800)"},
        {[](PresetRecord& r) { r.out3LowPass.type = 21; },
         "Subwoofer HighCut type: 21 (allowed 0..20)"},
        {[](PresetRecord& r) { r.agc = 61; }, "Subwoofer AGC: 61 (allowed 0..60)"},
        {[](PresetRecord& r) { r.sync = 255; }, "Subwoofer Sync: 255 (allowed 0 or 1)"},
        {[](PresetRecord& r) { r.out4Delay = 4801; }, "Aux Delay: 4801 (allowed 0..4800)"},
        // A bypass bit for a band the channel does not have.
        {[](PresetRecord& r) { r.peqBypass[0] = 0x80; }, "MIC PEQ bypass: 128 (allowed 0..127)"},
        {[](PresetRecord& r) { r.peqBypass[4] = 8; }, "Effect PEQ bypass: 8 (allowed 0..7)"},
        // Two fields out of range: the one earlier in the image is named.
        {[](PresetRecord& r) {
             // The larger fault in out1Delay lies later in the image than inBPeq, so it is not the
             // one reported.
             r.out1Delay = 9999;
             r.inBPeq[0].freq = 500;
         },
         "Music PEQ 1 frequency: 500 (allowed 0..300)"},
    };
    for (const auto& [change, expected] : cases) {
        PresetRecord r = NormalRecord();
        change(r);
        EXPECT_EQ(verdict(r), expected);
        EXPECT_EQ(fileVerdict(r), expected);
    }
}

// Out-of-range live fields are reported by the preset image but pass in the file image.
TEST(PresetChecks, TheLiveFieldsCountOnlyWhereTheImageHoldsThem)
{
    using Change = std::function<void(PresetRecord&)>;
    const std::pair<Change, std::string> cases[] = {
        {[](PresetRecord& r) { r.inputSelect = 3; }, "Music Select: 3 (allowed 0..2)"},
        {[](PresetRecord& r) { r.keyShift = 11; }, "Music Key: 11 (allowed 0..10)"},
        {[](PresetRecord& r) { r.mute = 2; }, "Mute: 2 (allowed 0 or 1)"},
    };
    for (const auto& [change, expected] : cases) {
        PresetRecord r = NormalRecord();
        change(r);
        EXPECT_EQ(verdict(r), expected);
        EXPECT_EQ(fileVerdict(r), ""); // a preset file does not hold them
    }
}

TEST(PresetChecks, OnlyTheRecordsADownloadSendsAreChecked)
{
    const auto slotOf = [](const PresetRecord& r, uint8_t number, uint8_t status) {
        const PresetImage image = PackPresetImage(r, status);
        BankSlot slot{};
        slot[0] = number;
        // The image begins at byte 1, right after the number byte.
        std::copy(image.begin(), image.end(), slot.begin() + 1);
        slot[196] = 0xEE; // the byte no reader uses
        return slot;
    };
    PresetRecord wild = NormalRecord();
    wild.out2Delay = 60000;
    BankSlot letters;
    letters.fill('d');
    const auto describe = [](const BankSlot& slot) {
        const auto bad = FirstBadField(slot);
        return bad ? Describe(*bad) : std::string();
    };
    EXPECT_EQ(describe(slotOf(NormalRecord(), 4, 255)), "");
    EXPECT_EQ(describe(slotOf(NormalRecord(), 19, 255)), "");
    EXPECT_EQ(describe(letters), "");
    EXPECT_EQ(describe(slotOf(wild, 7, 0)), ""); // not saved: never sent
    EXPECT_EQ(describe(slotOf(wild, 7, 255)), "Center Delay: 60000 (allowed 0..4800)");
    // Numbers 0..3 name the F presets in PresetNumberText and are refused in a checked slot, as is
    // anything past 19.
    EXPECT_EQ(describe(slotOf(NormalRecord(), 3, 255)), "preset number: 3 (allowed 4..19)");
    EXPECT_EQ(describe(slotOf(NormalRecord(), 20, 255)), "preset number: 20 (allowed 4..19)");
}
