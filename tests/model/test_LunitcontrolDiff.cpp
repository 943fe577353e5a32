// Sending only what differs: each changed parameter costs the one command an edit of it
// sends, and nothing else goes out.
#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "support/DistinctImage.h"
#include "test_LunitcontrolOwner.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

PresetRecord distinctRecord()
{
    PresetImage image{};
    std::copy(DistinctPreset::kImage.begin(), DistinctPreset::kImage.end(), image.begin());
    PresetRecord r = NormalRecord();
    UnpackPresetImage(image, r);
    return r;
}

} // namespace

// The gathered commands are the whole preset as opening a preset file sends it, then the
// live settings; gathering sends nothing.
TEST(ParameterCommands, AreTheWholePresetThenTheLiveSettings)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    const std::vector<LCmd> gathered = model.ParameterCommands();
    EXPECT_TRUE(owner.sent.empty());
    model.ApplyPresetFileImage(model.PackPresetFileImage());
    ASSERT_EQ(gathered.size(), owner.sent.size() + 3);
    for (std::size_t i = 0; i < owner.sent.size(); ++i)
        EXPECT_EQ(gathered[i].Encode(), owner.sent[i].cmd.Encode()) << i;
    EXPECT_EQ(gathered[gathered.size() - 3].code, CM_MCS_IN_SEL::kCode);
    EXPECT_EQ(gathered[gathered.size() - 2].code, CM_MCS_SHIFT::kCode);
    EXPECT_EQ(gathered.back().code, CM_MCS_MUTE::kCode);
}

// One parameter changed: exactly the command its setter sends goes out.
TEST(ApplyDifferences, OneChangedParameterCostsTheCommandItsEditSends)
{
    using Edit = std::function<void(LUnitControl&)>;
    const std::pair<const char*, Edit> edits[] = {
        {"MIC gain", [](LUnitControl& m) { m.SetGain(0, 0, 31); }},
        {"MUSIC limit", [](LUnitControl& m) { m.SetLimit(0, 1, 40); }},
        {"Main PEQ 3",
         [](LUnitControl& m) {
             m.SetPeqBand(1, 0, 2, PeqBand{30, 120, 17, 2}, false);
         }},
        {"Centre delay", [](LUnitControl& m) { m.SetDelay(1, 2, 480); }},
        {"reverb time", [](LUnitControl& m) { m.SetReverbTime(9); }},
        {"FBT level", [](LUnitControl& m) { m.SetFbtLevel(3); }},
        {"key shift", [](LUnitControl& m) { m.SetKeyShift(8); }},
        {"mute", [](LUnitControl& m) { m.SetMute(1); }},
        {"input select", [](LUnitControl& m) { m.SetInputSelect(2); }},
    };
    for (const auto& [what, edit] : edits) {
        RecordingOwner editOwner;
        LUnitControl edited(editOwner);
        edit(edited);
        ASSERT_EQ(editOwner.sent.size(), 1u) << what;

        RecordingOwner owner;
        LUnitControl model(owner);
        EXPECT_EQ(model.ApplyDifferences(edited.record()), 1) << what;
        ASSERT_EQ(owner.sent.size(), 1u) << what;
        EXPECT_EQ(owner.sent[0].cmd.Encode(), editOwner.sent[0].cmd.Encode()) << what;
        EXPECT_TRUE(owner.sent[0].append) << what;
        EXPECT_EQ(model.record(), edited.record()) << what;

        owner.sent.clear();
        EXPECT_EQ(model.ApplyDifferences(edited.record()), 0) << what << ": nothing left to send";
    }
}

// A new name goes out as the name command; a whole other preset arrives field by field and
// leaves the record equal to it.
TEST(ApplyDifferences, ANameAndAWholeOtherPreset)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    PresetRecord renamed = model.record();
    renamed.name = {'O', 'T', 'H', 'E', 'R', ' ', ' '};
    EXPECT_EQ(model.ApplyDifferences(renamed), 1);
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_EQ(owner.sent[0].cmd.code, CM_MCS_PRESETNAME::kCode);

    owner.sent.clear();
    const PresetRecord distinct = distinctRecord();
    const int sent = model.ApplyDifferences(distinct);
    EXPECT_EQ(model.record(), distinct);
    EXPECT_EQ(std::size_t(sent), owner.sent.size());
    // It differs from NORMAL in every parameter, so every command goes out once.
    EXPECT_EQ(std::size_t(sent), model.ParameterCommands().size());
}
