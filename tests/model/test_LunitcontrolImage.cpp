/*
 * Checks how a preset moves between LUnitControl's record, its byte images and the commands it
 * sends, with RecordingOwner capturing each command in place of a link. The NORMAL record and a
 * distinct image, in which every field holds its own value, pin the field layout by packing and
 * unpacking both ways. ApplyPresetFileImage is checked for what it sends, in what order, and which
 * image sizes it refuses. Chunked uploads are checked both into the live record and into the bank
 * slots of stored presets, followed by saved flags and name padding.
 */
#include "model/Lunitcontrol.h"
#include "support/DistinctImage.h"
#include "support/NormalImage.h"
#include "test_LunitcontrolOwner.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = std::vector<uint8_t>;

// Turns a fixed-size file image into a vector so it compares directly with the byte tables and
// patterns used here.
Bytes toBytes(const PresetFileImage& image)
{
    return Bytes(image.begin(), image.end());
}

/// A file image in which neighbouring fields hold different values.
Bytes patternImage()
{
    // Byte i is (i * 37 + 11) mod 256, so neighbours always differ: byte 0 is 11, byte 1 is 48,
    // byte 7 is 14. A field packed one byte off therefore shows up as a mismatch.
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

    // A whole image is one status byte, here 255, then the 191 bytes of the file image, then the
    // three live settings the file image leaves out, at 192, 193 and 194.
    const PresetImage whole = PackPresetImage(model.record(), 255);
    EXPECT_EQ(whole[0], 255);
    EXPECT_TRUE(std::equal(kNormalFileImage.begin(), kNormalFileImage.end(), whole.begin() + 1));
    EXPECT_EQ(whole[192], 0); // input select
    EXPECT_EQ(whole[193], 5); // key shift
    EXPECT_EQ(whole[194], 0); // mute
}

/// The record the distinct image holds, written out from its table of values rather than
/// read from the image.
PresetRecord distinctRecord()
{
    PresetRecord r;
    r.name = {'D', 'i', 's', 't', '-', '7', 'q'};
    r.fbtLevel = 4;
    r.inAHighPass = {18, 263};
    r.inAGate = {31, 801, 150};
    r.inAGain = 77;
    r.inAPeq = {PeqBand{30, 40, 11, 1}, PeqBand{12, 95, 13, 0},  PeqBand{33, 140, 17, 2},
                PeqBand{5, 187, 19, 0}, PeqBand{41, 229, 23, 1}, PeqBand{16, 257, 29, 2},
                PeqBand{45, 291, 31, 0}};
    r.out4Peq = {PeqBand{2, 27, 9, 1}, PeqBand{38, 88, 37, 0}, PeqBand{21, 284, 41, 2}};
    r.inALimit = 101;
    r.echoDelay = 345;
    r.echoRepeat = 63;
    r.echoLevel = 44;
    r.echoDouble = 27;
    r.reverbPreDelay = 211;
    r.reverbTime = 58;
    r.reverbLevel = 39;
    r.reverbStereo = 82;
    r.reverbExciter = 34;
    r.out4LowPass = {2, 273};
    r.effectLevel = 66;
    r.inBHighPass = {18, 149};
    r.inBGate = {47, 1110, 120};
    r.inBGain = 85;
    r.inBPeq = {PeqBand{26, 66, 43, 2}, PeqBand{8, 118, 47, 0}, PeqBand{35, 177, 53, 1},
                PeqBand{47, 238, 59, 0}, PeqBand{19, 275, 61, 2}};
    r.inBLimit = 109;
    r.out1Balance = 140;
    r.out1Peq = {PeqBand{28, 52, 67, 0}, PeqBand{14, 163, 71, 1}, PeqBand{37, 268, 73, 2}};
    r.out1Gain = 71;
    r.out1Delay = 2587;
    r.out2Balance = 160;
    r.micEffect = 0;
    r.out2Peq = {PeqBand{32, 58, 79, 1}, PeqBand{10, 201, 83, 0}, PeqBand{43, 279, 89, 2}};
    r.out2Gain = 64;
    r.out2Delay = 3117;
    r.out3Peq = {PeqBand{22, 7, 97, 0}, PeqBand{40, 49, 3, 1}, PeqBand{6, 112, 7, 2}};
    r.out3HighPass = {18, 37};
    r.out3LowPass = {18, 88};
    r.agc = 45;
    r.out3Gain = 93;
    r.out3Balance = 57;
    r.sync = 1;
    r.out3Delay = 3647;
    r.out4Balance = 175;
    r.out4Gain = 52;
    r.out4Delay = 4689;
    // Six bypass masks, one per channel with PEQ bands; a set bit marks that band bypassed.
    r.peqBypass = {0x45, 0x12, 0x01, 0x02, 0x04, 0x03};
    r.inputSelect = 2;
    r.keyShift = 7;
    r.mute = 1;
    return r;
}

// Compares band by band and member by member, so a failure names the band index and the member
// rather than printing two whole arrays.
template <std::size_t N>
void expectBands(const std::array<PeqBand, N>& got, const std::array<PeqBand, N>& want,
                 const char* what)
{
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(got[i].gain, want[i].gain) << what << " band " << i << " gain";
        EXPECT_EQ(got[i].freq, want[i].freq) << what << " band " << i << " frequency";
        EXPECT_EQ(got[i].q, want[i].q) << what << " band " << i << " Q";
        EXPECT_EQ(got[i].type, want[i].type) << what << " band " << i << " type";
    }
}

void expectFilter(const FilterSetting& got, const FilterSetting& want, const char* what)
{
    EXPECT_EQ(got.type, want.type) << what << " type";
    EXPECT_EQ(got.freq, want.freq) << what << " frequency";
}

void expectGate(const GateSetting& got, const GateSetting& want, const char* what)
{
    EXPECT_EQ(got.gateA, want.gateA) << what << " A";
    EXPECT_EQ(got.gateB, want.gateB) << what << " B";
    EXPECT_EQ(got.threshold, want.threshold) << what << " threshold";
}

/// Compares two records field by field, naming the field that differs.
void expectSameRecord(const PresetRecord& got, const PresetRecord& want)
{
// The int cast makes single-byte fields print as numbers instead of characters when they differ.
#define EXPECT_FIELD(f) EXPECT_EQ(int(got.f), int(want.f)) << #f
    EXPECT_EQ(got.name, want.name) << "name";
    EXPECT_FIELD(fbtLevel);
    expectFilter(got.inAHighPass, want.inAHighPass, "inAHighPass");
    expectGate(got.inAGate, want.inAGate, "inAGate");
    EXPECT_FIELD(inAGain);
    expectBands(got.inAPeq, want.inAPeq, "inAPeq");
    expectBands(got.out4Peq, want.out4Peq, "out4Peq");
    EXPECT_FIELD(inALimit);
    EXPECT_FIELD(echoDelay);
    EXPECT_FIELD(echoRepeat);
    EXPECT_FIELD(echoLevel);
    EXPECT_FIELD(echoDouble);
    EXPECT_FIELD(reverbPreDelay);
    EXPECT_FIELD(reverbTime);
    EXPECT_FIELD(reverbLevel);
    EXPECT_FIELD(reverbStereo);
    EXPECT_FIELD(reverbExciter);
    expectFilter(got.out4LowPass, want.out4LowPass, "out4LowPass");
    EXPECT_FIELD(effectLevel);
    expectFilter(got.inBHighPass, want.inBHighPass, "inBHighPass");
    expectGate(got.inBGate, want.inBGate, "inBGate");
    EXPECT_FIELD(inBGain);
    expectBands(got.inBPeq, want.inBPeq, "inBPeq");
    EXPECT_FIELD(inBLimit);
    EXPECT_FIELD(out1Balance);
    expectBands(got.out1Peq, want.out1Peq, "out1Peq");
    EXPECT_FIELD(out1Gain);
    EXPECT_FIELD(out1Delay);
    EXPECT_FIELD(out2Balance);
    EXPECT_FIELD(micEffect);
    expectBands(got.out2Peq, want.out2Peq, "out2Peq");
    EXPECT_FIELD(out2Gain);
    EXPECT_FIELD(out2Delay);
    expectBands(got.out3Peq, want.out3Peq, "out3Peq");
    expectFilter(got.out3HighPass, want.out3HighPass, "out3HighPass");
    expectFilter(got.out3LowPass, want.out3LowPass, "out3LowPass");
    EXPECT_FIELD(agc);
    EXPECT_FIELD(out3Gain);
    EXPECT_FIELD(out3Balance);
    EXPECT_FIELD(sync);
    EXPECT_FIELD(out3Delay);
    EXPECT_FIELD(out4Balance);
    EXPECT_FIELD(out4Gain);
    EXPECT_FIELD(out4Delay);
    for (std::size_t i = 0; i < got.peqBypass.size(); ++i)
        EXPECT_EQ(got.peqBypass[i], want.peqBypass[i]) << "bypass mask " << i;
    EXPECT_FIELD(inputSelect);
    EXPECT_FIELD(keyShift);
    EXPECT_FIELD(mute);
#undef EXPECT_FIELD
    // Catches a difference in any field the list above does not name.
    EXPECT_TRUE(got == want) << "a field the comparison above leaves out differs";
}

// An image in which every field has a value of its own unpacks to exactly its record and
// packs back to the same bytes, whole and as a preset file.
TEST(PresetImageTest, DistinctImageUnpacksFieldByFieldAndPacksBack)
{
    const PresetImage& image = DistinctPreset::kImage;
    // Byte 194, mute, is the last byte of the image and is 1 here. If the hand-written table held
    // fewer bytes, the array's remaining bytes would be zero and this check would stop the test
    // first.
    ASSERT_EQ(image[194], 1) << "the hand-written image is short";
    PresetRecord record;
    UnpackPresetImage(image, record);
    expectSameRecord(record, distinctRecord());
    EXPECT_EQ(PackPresetImage(record, image[0]), image);

    PresetFileImage file{};
    const Bytes fileBytes = DistinctPreset::FileImage();
    std::copy(fileBytes.begin(), fileBytes.end(), file.begin());
    // Starting from NORMAL matters: a file image carries no input select, key shift or mute, so
    // UnpackFileImage leaves those three as they were. The expected record therefore takes
    // NORMAL's values for them.
    PresetRecord fromFile = NormalRecord();
    UnpackFileImage(file, fromFile);
    PresetRecord expected = distinctRecord();
    expected.inputSelect = NormalRecord().inputSelect;
    expected.keyShift = NormalRecord().keyShift;
    expected.mute = NormalRecord().mute;
    expectSameRecord(fromFile, expected);
    EXPECT_EQ(toBytes(PackFileImage(fromFile)), fileBytes);
}

// Every command carries the values of the image being applied, in the order the channels
// are laid out, appended and regardless of the updating flag.
TEST(ApplyPresetFileImageTest, SendsEveryParameterAppendedInOrderEvenWhileUpdating)
{
    RecordingOwner owner;
    // With the owner reporting an update in progress, the model must still send every command of
    // the applied image.
    owner.updating = true;
    LUnitControl model(owner);
    ASSERT_TRUE(model.ApplyPresetFileImage(DistinctPreset::FileImage()));

    const std::vector<DistinctPreset::Command>& expected = DistinctPreset::FileCommands();
    ASSERT_EQ(owner.sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "command " << i);
        const LCmd& cmd = owner.sent[i].cmd;
        EXPECT_TRUE(owner.sent[i].append);
        // 7 is RecordingOwner's default address, so every command takes its address from
        // UnitAddress.
        EXPECT_EQ(cmd.address, 7);
        EXPECT_EQ(cmd.code, expected[i].code);
        EXPECT_EQ(cmd.data, expected[i].payload);
    }
}

// Returns the first sent command with this code whose payload begins with the prefix, or null. The
// four-iterator std::equal also compares lengths, so a payload shorter than the prefix never
// matches.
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
    // Each index is a 1-based field position minus one. Starting from the NORMAL table means only
    // these bytes differ.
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

    // Code 38 is the name command: the seven name characters, then the fbt level set to 4 above.
    // Position 11, which holds 18 in NORMAL's payload, turns 0 with the MIC high-pass type.
    const LCmd* name = findSent(owner, 38);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->data, (Bytes{'N', 'O', 'R', 'M', 'A', 'L', ' ', 4, 0, 0, 0, 0, 0, 0}));
    // The first three payload bytes pick the channel and band. MIC band 2 is bypassed, yet its
    // payload still carries the gain of 30 set above and ends in 1, where unbypassed band 1 ends
    // in 0.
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
    // The image holds 7 for the mic effect, but the command carries only 1; the model still keeps
    // 7, as checked at the end.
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

    // Applying also sets the model's own bypass state and values, not only the commands sent.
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
    // Input select and mute are set before the apply to show that applying a file image, which has
    // no room for them, leaves them alone.
    source.SetInputSelect(1);
    source.SetMute(1);
    ASSERT_TRUE(source.ApplyPresetFileImage(patternImage()));
    // Every byte of the pattern survives apply and pack, so later tests can use it as an image
    // that round trips.
    EXPECT_EQ(toBytes(source.PackPresetFileImage()), patternImage());

    LUnitControl target(owner);
    target.SetInputSelect(2);
    target.SetKeyShift(9);
    target.SetMute(0);
    owner.sent.clear();
    // Only the file image's fields travel. The target keeps input select 2, key shift 9 and mute
    // 0, and none of the three live commands goes out.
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
    // An image shorter than the 191-byte file image is refused before anything changes or is sent;
    // 190 is the largest such size.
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
    // Bytes past the first 191 are ignored: the pack gives back just the pattern, and key shift
    // stays at NORMAL's 5 although the extra bytes are 0xEE.
    longer.resize(400, 0xEE);
    EXPECT_TRUE(model.ApplyPresetFileImage(longer));
    EXPECT_EQ(toBytes(model.PackPresetFileImage()), patternImage());
    EXPECT_EQ(model.keyShift(), 5);
}

/// A whole image: the pattern, status 255, then input select 2, key shift 9, mute 1.
Bytes wholeImage()
{
    // 1 + 191 + 3 = 195 bytes, the layout PackPresetImage produces.
    Bytes image{255};
    const Bytes file = patternImage();
    image.insert(image.end(), file.begin(), file.end());
    image.insert(image.end(), {2, 9, 1});
    return image;
}

// Builds upload chunk k: the index byte, then image bytes from 40k up to 40k + 40 or the end, then
// `extra` bytes of 0xA5. For the 195-byte whole image, chunk 4 carries bytes 160 to 194, 35 of
// them.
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
    // Chunks 0 to 3 return false and leave the record as it was. Only chunk 4 completes the
    // upload; the whole image, live settings included, then replaces the record without any
    // command going out.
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
    // Preset 4 maps to bank slot 0. The first round fills the chunk buffer and completes into that
    // slot, and the buffer keeps its contents, so the payload under test lands on top of a known
    // image. If the payload does not complete, an index-4 chunk with no data completes it, copying
    // the buffer into the returned slot.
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
    // Slot byte 0 is the preset number, so buffer byte n shows at slot byte n + 1.
    BankSlot base = bufferAfter({4});
    const Bytes image = wholeImage();
    ASSERT_TRUE(std::equal(image.begin(), image.end(), base.begin() + 1));
    // Chunk 4 brought 35 image bytes and 5 of 0xA5, but the buffer has room for only one of those,
    // its last byte, 195.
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
    // An empty payload and an index alone change nothing. Data is copied up to 40 bytes or the end
    // of the buffer, whichever comes first, so chunk 4 stops at byte 196. An index above 4
    // completes the upload without copying anything.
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
        // Offsets shift by one because slot byte 0 holds the preset number.
        std::fill(expected.begin() + 1 + c.from, expected.begin() + 1 + c.to, 0x11);
        EXPECT_EQ(after, expected);
    }
}

TEST(PresetChunkTest, StoredChunksFillTheSlotOfTheirPresetNumber)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    const Bytes image = wholeImage();
    // Preset 19 is the highest accepted number and maps to slot 15, the last.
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
    // Numbers outside 4 to 19 still report completion but write no slot.
    for (int number : {-1, 0, 3, 20, 255}) {
        EXPECT_TRUE(model.ReceiveStoredChunk(number, {4}));
        EXPECT_EQ(model.bank(), before);
    }
}

TEST(SavedFlagsTest, OnlyByte255MarksAPresetSaved)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    // Only a byte of exactly 255 counts as saved; the 1 at position 1 and the zeros leave those
    // presets unsaved.
    Bytes payload(16, 0);
    payload[0] = 255;
    payload[1] = 1;
    payload[9] = 255;
    payload[15] = 255;
    model.SetSavedFlags(payload);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(model.IsSaved(i), i == 0 || i == 9 || i == 15) << i;
    // Indexes outside 0 to 15 read as not saved.
    EXPECT_FALSE(model.IsSaved(-1));
    EXPECT_FALSE(model.IsSaved(16));

    model.SetSavedFlags({255, 255}); // a short payload clears the rest
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(model.IsSaved(i), i < 2) << i;
    model.SetSaved(5, true);
    model.SetSaved(16, true);
    EXPECT_TRUE(model.IsSaved(5));
    // An empty payload clears the flags, including the one SetSaved set.
    model.SetSavedFlags({});
    EXPECT_FALSE(model.IsSaved(0));
}

TEST(PresetNameTest, NameIsCutOrPaddedToSevenAndGoesIntoTheNameCommand)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    EXPECT_EQ(model.PresetNamePayload(),
              (std::array<uint8_t, 14>{'N', 'O', 'R', 'M', 'A', 'L', ' ', 1, 0, 0, 0, 18, 0, 0}));
    // Shorter names are padded with spaces to seven and longer ones cut. Bytes are stored as
    // given, a zero and 0xFF included.
    model.SetPresetName("AB");
    EXPECT_EQ(model.name(), "AB     ");
    model.SetPresetName("LONGER NAME");
    EXPECT_EQ(model.name(), "LONGER ");
    model.SetPresetName(std::string("\x01\xff\x00z", 4));
    EXPECT_EQ(model.name(), std::string("\x01\xff\x00z   ", 7));
    // File image byte 1 is the name's second character, here 0xFF, so the name leads the file
    // image.
    EXPECT_EQ(model.PackPresetFileImage()[1], 0xFF);
    // Renaming changes only the model; nothing is sent.
    EXPECT_TRUE(owner.sent.empty());
}

} // namespace
