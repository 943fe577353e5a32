/*
 * Tests how UnitSimulator keeps its presets: the factory images a fresh unit reads back, and
 * recall into the active preset with the live settings kept. It also covers storing under a name,
 * a factory reset, upload through READ_PRESET and ROM_DATA, download in five chunks, and a failing
 * stored byte. Images are compared as whole byte vectors whose byte 0 is a status byte set by
 * imageBytes, so any stray change shows. The helpers build what the editor sends: storeNamed names
 * and stores the active preset, and downloadFrames cuts an image into DOWNLOAD frames. In these
 * tests preset numbers 4 to 19 are the user presets, while isSaved, PRESET_NAME and DOWNLOAD take
 * the user index, which is the number minus 4.
 */
#include "SimTestSupport.h"

#include "sim/FactoryPresets.h"
#include "support/NormalImage.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr std::size_t kName = 1;
constexpr std::size_t kFbtLevel = 8;
constexpr std::size_t kMicHighPassType = 9;
constexpr std::size_t kReverbLevel = 75;

// The image is taken by value and byte 0 is overwritten with the status: 0 for the active image
// and 255 for a saved preset in these tests.
Bytes imageBytes(UnitImage image, uint8_t status = 0)
{
    image[0] = status;
    return Bytes(image.begin(), image.end());
}

std::string nameOf(const UnitImage& image)
{
    // The name is the seven bytes after the status byte.
    return std::string(image.begin() + kName, image.begin() + kName + 7);
}

// What the editor does to store the active preset under a name as user preset n.
void storeNamed(UnitSimulator& unit, const char* name, int presetNumber)
{
    // The name is padded with spaces and cut at seven characters. Payload bytes 7 and 11 echo the
    // active FBT level and MIC high-pass type, and the rest of the 14 bytes stay zero.
    uint8_t payload[14] = {};
    for (int i = 0; i < 7; ++i)
        payload[i] = ' ';
    for (int i = 0; name[i] && i < 7; ++i)
        payload[i] = static_cast<uint8_t>(name[i]);
    payload[7] = unit.activePreset()[kFbtLevel];
    payload[11] = unit.activePreset()[kMicHighPassType];
    ASSERT_EQ(ReplyCode(unit, CM_MCS_PRESETNAME(1, payload)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, STORE_PRESET, presetNumber)), ACK);
}

// The DOWNLOAD frames of one preset image into user preset index user.
std::vector<LCmd> downloadFrames(const Bytes& image, int user)
{
    std::vector<LCmd> frames;
    // Chunks 0 to 3 carry 40 bytes each and chunk 4 carries 35, so the five frames cover image
    // bytes 0 to 194, status byte included.
    for (int k = 0; k <= 4; ++k) {
        const std::size_t count = k < 4 ? 40 : 35;
        frames.push_back(CM_MCS_DOWNLOAD(1, user, k, count, image.data() + 40 * k));
    }
    return frames;
}

/// NORMAL as written out field by field, with a status byte and the live settings 0.
Bytes normalImage()
{
    Bytes image(UnitStore::kImageSize, 0);
    // The file image goes in from byte 1 on, leaving byte 0 and any trailing bytes zero.
    std::copy(kNormalFileImage.begin(), kNormalFileImage.end(), image.begin() + 1);
    return image;
}

// Each preset of a fresh unit reads back with exactly the bytes it has always had: NORMAL
// as written out field by field, the others as their changes from it.
TEST(UnitSimulatorPresets, EveryPresetOfAFreshUnitKeepsItsBytes)
{
    struct Case
    {
        int number;
        const char* name;
        std::vector<std::pair<std::size_t, uint8_t>> changes; // offset, value
    };
    const Case cases[] = {
        {0, "NORMAL ", {}},
        {1,
         "EASY   ",
         {{8, 2}, {11, 60}, {37, 28}, {70, 40}, {71, 35}, {75, 15}, {81, 40}, {177, 84}}},
        {2,
         "EXPERT ",
         {{8, 3},
          {22, 20},
          {42, 30},
          {67, 108},
          {69, 220},
          {70, 65},
          {71, 60},
          {72, 30},
          {73, 120},
          {74, 45},
          {75, 35},
          {81, 60},
          {90, 30}}},
        {3,
         "THEATER",
         {{71, 25},
          {74, 70},
          {75, 45},
          {76, 90},
          {81, 55},
          {134, 96},
          {154, 48},
          {175, 61},
          {176, 20},
          {177, 96},
          {179, 1}}},
        {4, "Default", {}},
        {19, "Default", {}},
    };
    // One unit serves every case, and the active preset stays at its power-on image, as the last
    // check confirms.
    UnitSimulator unit;
    for (const Case& c : cases) {
        Bytes expected = normalImage();
        // Every case writes its seven-character name over NORMAL's, so the changes list only the
        // other bytes.
        std::copy_n(c.name, 7, expected.begin() + kName);
        for (const auto& [offset, value] : c.changes)
            expected[offset] = value;
        ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, c.number)), ACK);
        EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), expected) << c.name;
    }
    Bytes powerOn = normalImage();
    powerOn[193] = 5; // key shift in the middle: no shift
    EXPECT_EQ(ActiveImage(unit), powerOn);
}

TEST(UnitSimulatorPresets, RecallMakesTheActivePresetACopyButKeepsLiveSettings)
{
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_SHIFT(1, 8)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 3)), ACK);

    UnitImage expected = FactoryPreset(3);
    // Recall copies preset 3, except that bytes 192 to 194 keep their live values: the key shift
    // of 8 set earlier, and input select and mute at zero.
    expected[192] = 0; // input select
    expected[193] = 8; // key shift
    expected[194] = 0; // mute
    EXPECT_EQ(ActiveImage(unit), imageBytes(expected));
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NUMBER))->data, Bytes{3});
}

TEST(UnitSimulatorPresets, NameThenStoreSavesTheActivePresetAsAUserPreset)
{
    UnitSimulator unit;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_RVB(1, 88)), ACK);
    storeNamed(unit, "VOC", 6);

    // Preset number 6 is user index 2, so the saved flag, the 0xFF byte of SAVE_FLAG and the name
    // reply all sit at index 2.
    EXPECT_TRUE(unit.isSaved(2));
    Bytes flags(16, 0);
    flags[2] = 0xFF;
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, SAVE_FLAG))->data, flags);
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NUMBER))->data, Bytes{6});
    // The reply starts with the index, then gives the name with its padding spaces read back as
    // zeros.
    EXPECT_EQ(Ask(unit, CM_MCS_CMD(1, PRESET_NAME, 2))->data,
              (Bytes{2, 'V', 'O', 'C', 0, 0, 0, 0}));

    // Edits after the store leave the stored preset alone; a recall brings it back.
    ASSERT_EQ(ReplyCode(unit, CM_MCS_RVB(1, 5)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 6)), ACK);
    // The stored reverb level of 88 replaces the later edit to 5.
    EXPECT_EQ(unit.activePreset()[kReverbLevel], 88);
    EXPECT_EQ(nameOf(unit.activePreset()), "VOC    ");
}

TEST(UnitSimulatorPresets, FactoryDefaultForgetsUserPresetsAndActivatesNormal)
{
    UnitSimulator unit;
    storeNamed(unit, "MINE", 19);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_MUTE(1, 1)), ACK);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, FACTORY_DEFAULT)), ACK);

    // After FACTORY_DEFAULT all 16 save flags are clear and the preset number is 0. The last user
    // index is named Default again, and the active image equals power-on, so mute is off again.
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
    // The active preset right after the store is what user preset 9 must now hold.
    const UnitImage stored = unit.activePreset();
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 0)), ACK);

    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 9)), ACK);
    // A saved preset uploads with status byte 255.
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), imageBytes(stored, 255));
    // An unsaved user preset reads back with a zero status byte.
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 10)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA)[0], 0);
}

TEST(UnitSimulatorPresets, DownloadStoresThePresetWhenItsFifthChunkArrives)
{
    UnitSimulator unit;
    UnitImage sent = FactoryPreset(2);
    std::copy_n("SENT   ", 7, sent.begin() + kName);
    const Bytes image = imageBytes(sent, 255);
    const std::vector<LCmd> frames = downloadFrames(image, 3);
    // Each chunk is answered with its own index, and the preset counts as saved only after the
    // fifth chunk.
    for (int k = 0; k <= 4; ++k) {
        EXPECT_FALSE(unit.isSaved(3)) << "saved before chunk " << k;
        std::optional<SimReply> r = Ask(unit, frames[std::size_t(k)]);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->code, REPLY_DOWNLOAD_PRESET);
        EXPECT_EQ(r->data, Bytes{uint8_t(k)});
    }
    EXPECT_TRUE(unit.isSaved(3));
    // Downloaded to user index 3, the preset is read and recalled as number 7.
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 7)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), image);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, RECALL_PRESET, 7)), ACK);
    EXPECT_EQ(nameOf(unit.activePreset()), "SENT   ");
}

TEST(UnitSimulatorPresets, IncompleteOrMixedDownloadsStoreNothing)
{
    const Bytes image = imageBytes(FactoryPreset(1), 255);
    const std::vector<LCmd> forUser0 = downloadFrames(image, 0);
    const std::vector<LCmd> forUser1 = downloadFrames(image, 1);

    UnitSimulator skipped; // chunk 2 never arrives
    // With chunk 2 missing, the earlier chunks are accepted but the final one is refused, and
    // nothing is saved.
    for (int k : {0, 1, 3})
        ASSERT_EQ(ReplyCode(skipped, forUser0[std::size_t(k)]), REPLY_DOWNLOAD_PRESET);
    EXPECT_EQ(ReplyCode(skipped, forUser0[4]), NAK);
    EXPECT_FALSE(skipped.isSaved(0));

    UnitSimulator mixed; // chunks of another preset cut in
    ASSERT_EQ(ReplyCode(mixed, forUser0[0]), REPLY_DOWNLOAD_PRESET);
    // A chunk for another user index arriving in the middle of a download is refused.
    EXPECT_EQ(ReplyCode(mixed, forUser1[1]), NAK);

    UnitSimulator shortChunk; // 39 of 40 bytes
    LCmd cut = forUser0[0];
    cut.data.pop_back();
    EXPECT_EQ(ReplyCode(shortChunk, cut), NAK);
    // User index 16 would be preset number 20, past the last user preset, so even a full chunk for
    // it is refused.
    EXPECT_EQ(ReplyCode(shortChunk, CM_MCS_DOWNLOAD(1, 16, 0, 40, image.data())), NAK);
}

// A failing memory cell flips one stored byte of one preset, whichever way it is stored;
// every other preset keeps what it was given.
TEST(UnitSimulatorPresets, AFailingCellChangesOneStoredByteOfOnePreset)
{
    UnitSettings settings;
    // The fault sits in preset number 7 at byte 12. The downloads to indexes 3 and 4 land in
    // numbers 7 and 8, so only the first reads back damaged.
    settings.storedFaultPreset = 7;
    settings.storedFaultByte = 12;
    UnitSimulator unit(settings);
    const Bytes image = imageBytes(FactoryPreset(2), 255);
    for (int user : {3, 4})
        for (const LCmd& frame : downloadFrames(image, user))
            ASSERT_EQ(ReplyCode(unit, frame), REPLY_DOWNLOAD_PRESET);
    Bytes damaged = image;
    // In this test the failing cell flips the lowest bit of the byte.
    damaged[12] ^= 0x01;
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 7)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), damaged);
    ASSERT_EQ(ReplyCode(unit, CM_MCS_CMD(1, READ_PRESET, 8)), ACK);
    EXPECT_EQ(ReadImage(unit, ROM_DATA, REPLY_ROM_DATA), image);

    // Storing the active preset as number 7 passes through the same cell, so stored byte 12
    // differs from the active one.
    storeNamed(unit, "STORED", 7);
    EXPECT_NE(unit.preset(7)[12], unit.activePreset()[12]);
}

} // namespace
