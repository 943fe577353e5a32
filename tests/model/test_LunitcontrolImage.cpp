#include "model/Lunitcontrol.h"
#include "test_LunitcontrolOwner.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = std::vector<uint8_t>;

/// The NORMAL preset's file image, written out field by field from the record's table
/// (values as listed there, 16-bit values high byte first). The comment gives the offset
/// in the whole image; the file image starts one byte later.
const Bytes kNormalFileImage = {
    'N', 'O', 'R', 'M', 'A', 'L', ' ', //   1 name
    1,                                 //   8 fbt level
    18,  0,   48,                      //   9 MIC high-pass
    29,  0,   99,  0,                  //  12 MIC gate
    90,                                //  16 MIC gain
    24,  0,   46,  24,  1,             //  17 MIC PEQ
    24,  0,   83,  24,  0,             //
    24,  0,   131, 24,  0,             //
    24,  0,   170, 24,  0,             //
    24,  0,   210, 24,  0,             //
    24,  0,   250, 24,  0,             //
    24,  1,   14,  24,  2,             //     270
    0,   0,   22,  7,   1,             //  52 effect PEQ
    29,  0,   80,  7,   0,             //
    24,  1,   22,  7,   0,             //     278
    114,                               //  67 MIC limit
    0,   180,                          //  68 echo delay
    55,  50,  20,                      //  70 echo repeat, level, double
    185, 30,  25,  70,  16,            //  73 reverb pre-delay, time, level, stereo, exciter
    2,   0,   243,                     //  78 reverb high cut
    50,                                //  81 effect level
    18,  0,   0,                       //  82 MUSIC high-pass
    29,  0,   99,  60,                 //  85 MUSIC gate
    90,                                //  89 MUSIC gain
    24,  0,   61,  22,  0,             //  90 MUSIC PEQ
    24,  0,   122, 22,  0,             //
    24,  0,   170, 22,  0,             //
    24,  0,   213, 22,  0,             //
    24,  1,   22,  22,  0,             //
    114,                               // 115 MUSIC limit
    100,                               // 116 Main balance
    24,  0,   49,  40,  0,             // 117 Main PEQ
    24,  0,   148, 40,  0,             //
    24,  0,   248, 40,  0,             //
    90,                                // 132 Main gain
    0,   0,                            // 133 Main delay
    100,                               // 135 Center balance
    1,                                 // 136 mic effect
    24,  0,   49,  40,  0,             // 137 Center PEQ
    24,  0,   148, 40,  0,             //
    24,  0,   248, 40,  0,             //
    90,                                // 152 Center gain
    0,   0,                            // 153 Center delay
    24,  0,   19,  40,  0,             // 155 Sub PEQ
    24,  0,   41,  40,  0,             //
    24,  0,   61,  40,  0,             //
    18,  0,   1,                       // 170 Sub high-pass
    18,  0,   71,                      // 173 Sub low-pass
    0,                                 // 176 agc
    90,                                // 177 Sub gain
    0,                                 // 178 Sub balance
    0,                                 // 179 sync
    0,   0,                            // 180 Sub delay
    100,                               // 182 effect balance
    0,                                 // 183 effect gain
    0,   0,                            // 184 effect delay
    0,   0,   0,   0,   0,   0,        // 186 bypass masks
};

Bytes toBytes(const PresetFileImage& image)
{
    return Bytes(image.begin(), image.end());
}

/// A file image in which neighbouring fields hold different values.
Bytes patternImage()
{
    Bytes image(Preset::kFileImageSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 37 + 11);
    return image;
}

TEST(PresetImageTest, NormalRecordPacksToItsFieldTable)
{
    ASSERT_EQ(kNormalFileImage.size(), Preset::kFileImageSize);
    // anchors of the image table, so a slip in the vector above cannot hide
    EXPECT_EQ(kNormalFileImage[67 - 1], 114);
    EXPECT_EQ(kNormalFileImage[116 - 1], 100);
    EXPECT_EQ(kNormalFileImage[177 - 1], 90);
    EXPECT_EQ(kNormalFileImage[182 - 1], 100);

    RecordingOwner owner;
    LUnitControl model(owner);
    EXPECT_EQ(toBytes(model.PackPresetFileImage()), kNormalFileImage);

    const PresetImage whole = PackPresetImage(model.record(), 255);
    EXPECT_EQ(whole[0], 255);
    EXPECT_TRUE(std::equal(kNormalFileImage.begin(), kNormalFileImage.end(), whole.begin() + 1));
    EXPECT_EQ(whole[192], 0); // input select
    EXPECT_EQ(whole[193], 5); // key shift
    EXPECT_EQ(whole[194], 0); // mute
}

/// What one applied command must address: code, then group, number and band where the
/// command has them (-1 where not).
struct Expected
{
    uint8_t code;
    int group = -1;
    int number = -1;
    int band = -1;
};

std::vector<Expected> appliedOrder()
{
    std::vector<Expected> e;
    auto peqs = [&e](int g, int n, int count) {
        for (int b = 0; b < count; ++b)
            e.push_back({51, g, n, b});
    };
    e.push_back({38});
    e.push_back({99});
    e.push_back({50, 0, 0});
    e.push_back({48, 0, 0});
    e.push_back({52, 0, 0});
    peqs(0, 0, 7);
    peqs(1, 3, 3);
    e.push_back({55, 0, 0});
    for (uint8_t code : {59, 96, 97, 60, 101, 102})
        e.push_back({code});
    e.push_back({49, 1, 3});
    e.push_back({98});
    e.push_back({50, 0, 1});
    e.push_back({48, 0, 1});
    e.push_back({52, 0, 1});
    peqs(0, 1, 5);
    e.push_back({55, 0, 1});
    e.push_back({63, 1, 0});
    peqs(1, 0, 3);
    e.push_back({52, 1, 0});
    e.push_back({56, 1, 0});
    e.push_back({63, 1, 1});
    e.push_back({100});
    peqs(1, 1, 3);
    e.push_back({52, 1, 1});
    e.push_back({56, 1, 1});
    peqs(1, 2, 3);
    e.push_back({50, 1, 2});
    e.push_back({49, 1, 2});
    e.push_back({61});
    e.push_back({52, 1, 2});
    e.push_back({63, 1, 2});
    e.push_back({103});
    e.push_back({56, 1, 2});
    e.push_back({63, 1, 3});
    e.push_back({52, 1, 3});
    e.push_back({56, 1, 3});
    return e;
}

TEST(ApplyPresetFileImageTest, SendsEveryParameterAppendedInOrderEvenWhileUpdating)
{
    RecordingOwner owner;
    owner.updating = true;
    LUnitControl model(owner);
    ASSERT_TRUE(model.ApplyPresetFileImage(patternImage()));

    const std::vector<Expected> expected = appliedOrder();
    ASSERT_EQ(owner.sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "command " << i);
        const LCmd& cmd = owner.sent[i].cmd;
        EXPECT_TRUE(owner.sent[i].append);
        EXPECT_EQ(cmd.address, 7);
        EXPECT_EQ(cmd.code, expected[i].code);
        if (expected[i].group >= 0) {
            ASSERT_GE(cmd.data.size(), 2u);
            EXPECT_EQ(cmd.data[0], expected[i].group);
            EXPECT_EQ(cmd.data[1], expected[i].number);
        }
        if (expected[i].band >= 0) {
            ASSERT_EQ(cmd.data.size(), 9u);
            EXPECT_EQ(cmd.data[2], expected[i].band);
        }
    }
}

const LCmd* findSent(const RecordingOwner& owner, uint8_t code, Bytes prefix = {})
{
    for (const auto& s : owner.sent)
        if (s.cmd.code == code &&
            std::equal(prefix.begin(), prefix.end(), s.cmd.data.begin(),
                       s.cmd.data.begin() + std::min(prefix.size(), s.cmd.data.size())))
            return &s.cmd;
    return nullptr;
}

TEST(ApplyPresetFileImageTest, PayloadsComeFromTheImageAndBypassedBandsKeepTheirGain)
{
    Bytes image = kNormalFileImage;
    image[27 - 1] = 30;       // MIC band 2 gain
    image[186 - 1] = 1u << 2; // MIC mask: band 2 bypassed
    image[190 - 1] = 1u << 0; // fifth mask, the effect output's: band 0
    image[191 - 1] = 1u << 1; // sixth mask, the subwoofer's: band 1
    image[136 - 1] = 7;       // mic effect goes out as a flag
    image[9 - 1] = 0;         // MIC high-pass type, also in the name command
    image[8 - 1] = 4;         // fbt level

    RecordingOwner owner;
    LUnitControl model(owner);
    ASSERT_TRUE(model.ApplyPresetFileImage(image));

    const LCmd* name = findSent(owner, 38);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->data, (Bytes{'N', 'O', 'R', 'M', 'A', 'L', ' ', 4, 0, 0, 0, 0, 0, 0}));
    const LCmd* micBand2 = findSent(owner, 51, {0, 0, 2});
    ASSERT_TRUE(micBand2);
    EXPECT_EQ(micBand2->data, (Bytes{0, 0, 2, 30, 131, 0, 24, 0, 1}));
    const LCmd* effectBand0 = findSent(owner, 51, {1, 3, 0});
    ASSERT_TRUE(effectBand0);
    EXPECT_EQ(effectBand0->data, (Bytes{1, 3, 0, 0, 22, 0, 7, 1, 1}));
    const LCmd* subBand1 = findSent(owner, 51, {1, 2, 1});
    ASSERT_TRUE(subBand1);
    EXPECT_EQ(subBand1->data, (Bytes{1, 2, 1, 24, 41, 0, 40, 0, 1}));
    const LCmd* micBand1 = findSent(owner, 51, {0, 0, 1});
    ASSERT_TRUE(micBand1);
    EXPECT_EQ(micBand1->data.back(), 0);
    const LCmd* micEffect = findSent(owner, 100);
    ASSERT_TRUE(micEffect);
    EXPECT_EQ(micEffect->data, Bytes{1});
    const LCmd* echo = findSent(owner, 59);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->data, (Bytes{180, 0, 55, 50, 20}));
    const LCmd* highCut = findSent(owner, 49, {1, 3});
    ASSERT_TRUE(highCut);
    EXPECT_EQ(highCut->data, (Bytes{1, 3, 243, 0, 2}));
    const LCmd* gateB = findSent(owner, 48, {0, 1});
    ASSERT_TRUE(gateB);
    EXPECT_EQ(gateB->data, (Bytes{0, 1, 29, 99, 0, 60}));

    EXPECT_TRUE(model.peqBypass(0, 0, 2));
    EXPECT_EQ(model.peqBand(0, 0, 2).gain, 30);
    EXPECT_TRUE(model.peqBypass(1, 3, 0));
    EXPECT_TRUE(model.peqBypass(1, 2, 1));
    EXPECT_EQ(model.micEffect(1, 1), 7);
}

TEST(ApplyPresetFileImageTest, PackThenApplyReproducesAllButTheLiveOnlyFields)
{
    RecordingOwner owner;
    LUnitControl source(owner);
    source.SetInputSelect(1);
    source.SetMute(1);
    ASSERT_TRUE(source.ApplyPresetFileImage(patternImage()));
    EXPECT_EQ(toBytes(source.PackPresetFileImage()), patternImage());

    LUnitControl target(owner);
    target.SetInputSelect(2);
    target.SetKeyShift(9);
    target.SetMute(0);
    owner.sent.clear();
    target.ApplyPresetFileImage(source.PackPresetFileImage());

    PresetRecord expected = source.record();
    expected.inputSelect = 2;
    expected.keyShift = 9;
    expected.mute = 0;
    EXPECT_TRUE(target.record() == expected);
    for (const auto& s : owner.sent) {
        EXPECT_NE(s.cmd.code, 43); // input select
        EXPECT_NE(s.cmd.code, 62); // key shift
        EXPECT_NE(s.cmd.code, 53); // mute
    }
}

TEST(ApplyPresetFileImageTest, ShortImageIsRefusedLongerIsCutAt191)
{
    for (std::size_t size : {0, 1, 190}) {
        SCOPED_TRACE(size);
        RecordingOwner owner;
        LUnitControl model(owner);
        const PresetRecord before = model.record();
        EXPECT_FALSE(model.ApplyPresetFileImage(Bytes(size, 0x41)));
        EXPECT_TRUE(model.record() == before);
        EXPECT_TRUE(owner.sent.empty());
    }
    RecordingOwner owner;
    LUnitControl model(owner);
    Bytes longer = patternImage();
    longer.resize(400, 0xEE);
    EXPECT_TRUE(model.ApplyPresetFileImage(longer));
    EXPECT_EQ(toBytes(model.PackPresetFileImage()), patternImage());
    EXPECT_EQ(model.keyShift(), 5);
}

/// A whole image: the pattern, status 255, then input select 2, key shift 9, mute 1.
Bytes wholeImage()
{
    Bytes image{255};
    const Bytes file = patternImage();
    image.insert(image.end(), file.begin(), file.end());
    image.insert(image.end(), {2, 9, 1});
    return image;
}

Bytes chunk(const Bytes& image, uint8_t k, std::size_t extra = 0)
{
    Bytes payload{k};
    const std::size_t start = k * 40u;
    const std::size_t end = std::min(image.size(), start + 40);
    payload.insert(payload.end(), image.begin() + start, image.begin() + end);
    payload.insert(payload.end(), extra, 0xA5);
    return payload;
}

TEST(PresetChunkTest, FiveChunksReplaceTheWholeRecordAndSendNothing)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    const PresetRecord before = model.record();
    const Bytes image = wholeImage();
    for (uint8_t k = 0; k < 4; ++k) {
        EXPECT_FALSE(model.ReceivePresetChunk(chunk(image, k)));
        EXPECT_TRUE(model.record() == before);
    }
    EXPECT_TRUE(model.ReceivePresetChunk(chunk(image, 4, 5)));
    EXPECT_EQ(toBytes(model.PackPresetFileImage()), patternImage());
    EXPECT_EQ(model.inputSelect(), 2);
    EXPECT_EQ(model.keyShift(), 9);
    EXPECT_EQ(model.mute(), 1);
    EXPECT_TRUE(owner.sent.empty());
}

/// Fills the chunk buffer with a known image, lets payload in, and shows the buffer
/// through the bank slot of preset 4.
BankSlot bufferAfter(const Bytes& payload, bool* completed = nullptr)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    const Bytes image = wholeImage();
    for (uint8_t k = 0; k < 5; ++k)
        model.ReceiveStoredChunk(4, chunk(image, k, k == 4 ? 5 : 0));
    const bool done = model.ReceiveStoredChunk(4, payload);
    if (completed)
        *completed = done;
    if (!done)
        model.ReceiveStoredChunk(4, {4});
    return model.bank()[0];
}

TEST(PresetChunkTest, PayloadsOfAnyLengthAndIndexStayInsideTheBuffer)
{
    BankSlot base = bufferAfter({4});
    const Bytes image = wholeImage();
    ASSERT_TRUE(std::equal(image.begin(), image.end(), base.begin() + 1));
    ASSERT_EQ(base[196], 0xA5); // chunk buffer byte 195, from chunk 4's further bytes

    struct Case
    {
        const char* what;
        Bytes payload;
        bool completes;
        std::size_t from, to; // buffer bytes [from, to) that now hold 0x11
    };
    auto withData = [](uint8_t k, std::size_t count) {
        Bytes p(count + 1, 0x11);
        p[0] = k;
        return p;
    };
    const Case cases[] = {
        {"empty payload", {}, false, 0, 0},
        {"index only", {2}, false, 0, 0},
        {"short chunk 1", withData(1, 2), false, 40, 42},
        {"chunk 0 of 60 bytes copies 40", withData(0, 60), false, 0, 40},
        {"chunk 4 of 60 bytes fills to the end", withData(4, 60), true, 160, 196},
        {"index 5 completes, its data dropped", withData(5, 40), true, 0, 0},
        {"index 255 completes, its data dropped", withData(255, 255), true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool completed = false;
        const BankSlot after = bufferAfter(c.payload, &completed);
        EXPECT_EQ(completed, c.completes);
        BankSlot expected = base;
        std::fill(expected.begin() + 1 + c.from, expected.begin() + 1 + c.to, 0x11);
        EXPECT_EQ(after, expected);
    }
}

TEST(PresetChunkTest, StoredChunksFillTheSlotOfTheirPresetNumber)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    const Bytes image = wholeImage();
    for (uint8_t k = 0; k < 4; ++k)
        EXPECT_FALSE(model.ReceiveStoredChunk(19, chunk(image, k)));
    EXPECT_EQ(model.bank()[15], BankSlot{});
    EXPECT_TRUE(model.ReceiveStoredChunk(19, chunk(image, 4, 5)));

    const BankSlot& last = model.bank()[15];
    EXPECT_EQ(last[0], 19);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), last.begin() + 1));
    // the slot of preset 19 ends at the bank's last byte, the further buffer byte
    EXPECT_EQ(&last.back(), &model.bank().back().back());
    EXPECT_EQ(last.back(), 0xA5);
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(model.bank()[slot], BankSlot{});
    EXPECT_TRUE(model.record() == LUnitControl(owner).record()); // the record is not touched
    EXPECT_TRUE(owner.sent.empty());

    const PresetBank before = model.bank();
    for (int number : {-1, 0, 3, 20, 255}) {
        EXPECT_TRUE(model.ReceiveStoredChunk(number, {4}));
        EXPECT_EQ(model.bank(), before);
    }
}

TEST(SavedFlagsTest, OnlyByte255MarksAPresetSaved)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    Bytes payload(16, 0);
    payload[0] = 255;
    payload[1] = 1;
    payload[9] = 255;
    payload[15] = 255;
    model.SetSavedFlags(payload);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(model.IsSaved(i), i == 0 || i == 9 || i == 15) << i;
    EXPECT_FALSE(model.IsSaved(-1));
    EXPECT_FALSE(model.IsSaved(16));

    model.SetSavedFlags({255, 255}); // a short payload clears the rest
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(model.IsSaved(i), i < 2) << i;
    model.SetSaved(5, true);
    model.SetSaved(16, true);
    EXPECT_TRUE(model.IsSaved(5));
    model.SetSavedFlags({});
    EXPECT_FALSE(model.IsSaved(0));
}

TEST(PresetNameTest, NameIsCutOrPaddedToSevenAndGoesIntoTheNameCommand)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    EXPECT_EQ(model.PresetNamePayload(),
              (std::array<uint8_t, 14>{'N', 'O', 'R', 'M', 'A', 'L', ' ', 1, 0, 0, 0, 18, 0, 0}));
    model.SetPresetName("AB");
    EXPECT_EQ(model.name(), "AB     ");
    model.SetPresetName("LONGER NAME");
    EXPECT_EQ(model.name(), "LONGER ");
    model.SetPresetName(std::string("\x01\xff\x00z", 4));
    EXPECT_EQ(model.name(), std::string("\x01\xff\x00z   ", 7));
    EXPECT_EQ(model.PackPresetFileImage()[1], 0xFF);
    EXPECT_TRUE(owner.sent.empty());
}

} // namespace
