#include "SimTestSupport.h"

#include "model/PresetImage.h"
#include "sim/FactoryPresets.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes imageBytes(const PresetRecord& r, uint8_t status = 0)
{
    const PresetImage image = PackPresetImage(r, status);
    return Bytes(image.begin(), image.end());
}

// What the editor does to store the active preset under a name as user preset n.
void storeNamed(UnitSimulator& unit, const char* name, int presetNumber)
{
    uint8_t payload[14] = {};
    for (int i = 0; i < 7; ++i)
        payload[i] = ' ';
    for (int i = 0; name[i] && i < 7; ++i)
        payload[i] = static_cast<uint8_t>(name[i]);
    payload[7] = static_cast<uint8_t>(unit.activePreset().fbtLevel);
    payload[11] = static_cast<uint8_t>(unit.activePreset().inAHighPass.type);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PRESETNAME(1, payload)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, STORE_PRESET, presetNumber)), ACK);
}

// The DOWNLOAD frames of one preset image into user preset index user.
std::vector<LCmd> downloadFrames(const Bytes& image, int user)
{
    std::vector<LCmd> frames;
    for (int k = 0; k <= 4; ++k) {
        const std::size_t count = k < 4 ? 40 : 35;
        frames.push_back(CM_MCS_DOWNLOAD(1, user, k, count, image.data() + 40 * k));
    }
    return frames;
}

TEST(UnitSimulatorPresets, FactoryPresetsAreDistinctAndNormalIsTheBuiltInRecord)
{
    EXPECT_TRUE(FactoryPreset(0) == NormalRecord());
    const char* names[] = {"NORMAL ", "EASY   ", "EXPERT ", "THEATER"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(std::string(FactoryPreset(n).name.data(), 7), names[n]);
        for (int m = 0; m < n; ++m)
            EXPECT_NE(PackFileImage(FactoryPreset(n)), PackFileImage(FactoryPreset(m)))
                << names[n] << " has the settings of " << names[m];
    }
}

TEST(UnitSimulatorPresets, RecallMakesTheActivePresetACopyButKeepsLiveSettings)
{
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_SHIFT(1, 8)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 3)), ACK);

    PresetRecord expected = FactoryPreset(3);
    expected.inputSelect = 0;
    expected.keyShift = 8;
    expected.mute = 0;
    EXPECT_EQ(ActiveImage(unit), imageBytes(expected));
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NUMBER))->data, Bytes{3});
}

TEST(UnitSimulatorPresets, NameThenStoreSavesTheActivePresetAsAUserPreset)
{
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_RVB(1, 88)), ACK);
    storeNamed(unit, "VOC", 6);

    EXPECT_TRUE(unit.isSaved(2));
    Bytes flags(16, 0);
    flags[2] = 0xFF;
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, SAVE_FLAG))->data, flags);
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NUMBER))->data, Bytes{6});
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NAME, 2))->data,
              (Bytes{2, 'V', 'O', 'C', 0, 0, 0, 0}));

    // Edits after the store leave the stored preset alone; a recall brings it back.
    ASSERT_EQ(ReplyCode(unit, CM_MCS_RVB(1, 5)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 6)), ACK);
    EXPECT_EQ(unit.activePreset().reverbLevel, 88);
    EXPECT_EQ(std::string(unit.activePreset().name.data(), 7), "VOC    ");
}

TEST(UnitSimulatorPresets, FactoryDefaultForgetsUserPresetsAndActivatesNormal)
{
    UnitSimulator unit;
    storeNamed(unit, "MINE", 19);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_MUTE(1, 1)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, FACTORY_DEFAULT)), ACK);

    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, SAVE_FLAG))->data, Bytes(16, 0));
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NUMBER))->data, Bytes{0});
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NAME, 15))->data,
              (Bytes{15, 'D', 'e', 'f', 'a', 'u', 'l', 't'}));
    EXPECT_EQ(ActiveImage(unit), imageBytes(PowerOnPreset()));
}

TEST(UnitSimulatorPresets, ReadPresetThenRomDataUploadsAStoredPreset)
{
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_GAIN(1, 1, 0, 55)), ACK);
    storeNamed(unit, "UP", 9);
    const PresetRecord stored = unit.activePreset();
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 0)), ACK);

    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 9)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), imageBytes(stored, 255));
    // An unsaved user preset reads back with a zero status byte.
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 10)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA)[0], 0);
}

TEST(UnitSimulatorPresets, DownloadStoresThePresetWhenItsFifthChunkArrives)
{
    UnitSimulator unit;
    PresetRecord sent = FactoryPreset(2);
    sent.name = {'S', 'E', 'N', 'T', ' ', ' ', ' '};
    const Bytes image = imageBytes(sent, 255);
    const std::vector<LCmd> frames = downloadFrames(image, 3);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FALSE(unit.isSaved(3)) << "saved before chunk " << k;
        std::optional<SimReply> r = Ask(unit, frames[std::size_t(k)]);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->code, REPLY_DOWNLOAD_PRESET);
        EXPECT_EQ(r->data, Bytes{uint8_t(k)});
    }
    EXPECT_TRUE(unit.isSaved(3));
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 7)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), image);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 7)), ACK);
    EXPECT_EQ(std::string(unit.activePreset().name.data(), 7), "SENT   ");
}

TEST(UnitSimulatorPresets, IncompleteOrMixedDownloadsStoreNothing)
{
    const Bytes image = imageBytes(FactoryPreset(1), 255);
    const std::vector<LCmd> forUser0 = downloadFrames(image, 0);
    const std::vector<LCmd> forUser1 = downloadFrames(image, 1);

    UnitSimulator skipped; // chunk 2 never arrives
    for (int k : {0, 1, 3})
        ASSERT_EQ(ReplyCode(skipped, forUser0[std::size_t(k)]), REPLY_DOWNLOAD_PRESET);
    EXPECT_EQ(ReplyCode(skipped, forUser0[4]), NAK);
    EXPECT_FALSE(skipped.isSaved(0));

    UnitSimulator mixed; // chunks of another preset cut in
    ASSERT_EQ(ReplyCode(mixed, forUser0[0]), REPLY_DOWNLOAD_PRESET);
    EXPECT_EQ(ReplyCode(mixed, forUser1[1]), NAK);

    UnitSimulator shortChunk; // 39 of 40 bytes
    LCmd cut = forUser0[0];
    cut.data.pop_back();
    EXPECT_EQ(ReplyCode(shortChunk, cut), NAK);
    EXPECT_EQ(ReplyCode(shortChunk, CM_MCS_DOWNLOAD(1, 16, 0, 40, image.data())), NAK);
}

} // namespace
