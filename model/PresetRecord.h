#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/// Sizes of the preset image and of the buffers that carry it.
namespace Preset {
constexpr std::size_t kNameLength = 7;         //!< names are exactly 7 characters
constexpr std::size_t kImageSize = 195;        //!< status byte, record, input select..mute
constexpr std::size_t kFileImageSize = 191;    //!< image bytes 1..191: name..bypass masks
constexpr std::size_t kChunkSize = 40;         //!< image bytes per chunk frame
constexpr std::size_t kLastChunk = 4;          //!< chunks 0..4 make an image
constexpr std::size_t kChunkBufferSize = 200;  //!< five chunks of 40
constexpr std::size_t kSlotSize = 197;         //!< preset number + chunk buffer bytes 0..195
constexpr int kUserPresets = 16;               //!< user presets U01..U16
constexpr int kFirstUserPreset = 4;            //!< preset number of U01
constexpr uint8_t kSavedStatus = 255;          //!< status byte of a saved user preset
constexpr std::size_t kPresetNamePayload = 14; //!< bytes of the preset name command
} // namespace Preset

/// Channel index of the six channels: group x 2 + channel number.
enum Channel : int
{
    InA = 0,
    InB = 1,
    Out1 = 2,
    Out2 = 3,
    Out3 = 4,
    Out4 = 5
};

/// Channel index of a group and channel number, or -1 when no such channel exists.
inline int ChannelIndex(int group, int number)
{
    if (group == 0 && number >= 0 && number <= 1)
        return number;
    if (group == 1 && number >= 0 && number <= 3)
        return 2 + number;
    return -1;
}

/// Group of a channel index: 0 for the inputs, 1 for the outputs.
constexpr int ChannelGroup(int channel)
{
    return channel < 2 ? 0 : 1;
}

/// Channel number of a channel index within its group.
constexpr int ChannelNumber(int channel)
{
    return channel < 2 ? channel : channel - 2;
}

/// One PEQ band in device codes.
struct PeqBand
{
    uint8_t gain = 0;  //!< PEQ gain code, 24 = 0 dB, half-dB steps
    uint16_t freq = 0; //!< frequency index 0..300
    uint8_t q = 0;     //!< Q code 0..100
    uint8_t type = 0;  //!< 0 Peak, 1 Low Shelf, 2 High Shelf
};

/// A high-pass or low-pass filter in device codes.
struct FilterSetting
{
    int type = 0; //!< filter type code 0..20; the image keeps its low byte
    int freq = 0; //!< frequency index 0..300; the image keeps its low 16 bits
};

/// A gate. gateA and gateB are never edited: they go back to the unit as last received.
struct GateSetting
{
    uint8_t gateA = 0;
    uint16_t gateB = 0;
    uint8_t threshold = 0; //!< threshold code 0..180
};

/// Every parameter of one preset, in the order of its image.
struct PresetRecord
{
    std::array<char, Preset::kNameLength> name{};
    uint8_t fbtLevel = 0;
    FilterSetting inAHighPass;
    GateSetting inAGate;
    uint8_t inAGain = 0;
    std::array<PeqBand, 7> inAPeq{};
    std::array<PeqBand, 3> out4Peq{};
    uint8_t inALimit = 0;
    uint16_t echoDelay = 0;
    uint8_t echoRepeat = 0;
    uint8_t echoLevel = 0;
    uint8_t echoDouble = 0;
    uint8_t reverbPreDelay = 0;
    uint8_t reverbTime = 0;
    uint8_t reverbLevel = 0;
    uint8_t reverbStereo = 0;
    uint8_t reverbExciter = 0;
    FilterSetting out4LowPass; //!< the reverb high cut
    uint8_t effectLevel = 0;
    FilterSetting inBHighPass;
    GateSetting inBGate;
    uint8_t inBGain = 0;
    std::array<PeqBand, 5> inBPeq{};
    uint8_t inBLimit = 0;
    uint8_t out1Balance = 0;
    std::array<PeqBand, 3> out1Peq{};
    uint8_t out1Gain = 0;
    uint16_t out1Delay = 0;
    uint8_t out2Balance = 0;
    uint8_t micEffect = 0;
    std::array<PeqBand, 3> out2Peq{};
    uint8_t out2Gain = 0;
    uint16_t out2Delay = 0;
    std::array<PeqBand, 3> out3Peq{};
    FilterSetting out3HighPass;
    FilterSetting out3LowPass;
    uint8_t agc = 0;
    uint8_t out3Gain = 0;
    uint8_t out3Balance = 0;
    uint8_t sync = 0;
    uint16_t out3Delay = 0;
    uint8_t out4Balance = 0;
    uint8_t out4Gain = 0;
    uint16_t out4Delay = 0;
    /// Bit n set = band n bypassed. Order InA, InB, Out1, Out2, Out4, Out3: the unit keeps
    /// the effect output's mask before the subwoofer's.
    std::array<uint8_t, 6> peqBypass{};
    uint8_t inputSelect = 0; //!< 0 AUTO, 1 DVD, 2 BGM
    uint8_t keyShift = 0;    //!< 0..10, 5 = no shift
    uint8_t mute = 0;        //!< 1 = MIC and MUSIC muted
};

bool operator==(const PeqBand& a, const PeqBand& b);
bool operator==(const FilterSetting& a, const FilterSetting& b);
bool operator==(const GateSetting& a, const GateSetting& b);
bool operator==(const PresetRecord& a, const PresetRecord& b);
inline bool operator!=(const PeqBand& a, const PeqBand& b)
{
    return !(a == b);
}
inline bool operator!=(const FilterSetting& a, const FilterSetting& b)
{
    return !(a == b);
}
inline bool operator!=(const GateSetting& a, const GateSetting& b)
{
    return !(a == b);
}
inline bool operator!=(const PresetRecord& a, const PresetRecord& b)
{
    return !(a == b);
}

/// The built-in NORMAL preset. Its key shift is 0; a reset model shows 5 instead.
const PresetRecord& NormalRecord();

/// Where one channel's fields sit in a record; null where the channel has no such field.
template <class Record> struct ChannelFieldsOf
{
    template <class T> using Ptr = std::conditional_t<std::is_const_v<Record>, const T*, T*>;
    Ptr<uint8_t> gain = nullptr;
    Ptr<uint8_t> limit = nullptr;
    Ptr<GateSetting> gate = nullptr;
    Ptr<PeqBand> peq = nullptr;
    int peqCount = 0;
    Ptr<uint8_t> bypassMask = nullptr;
    Ptr<FilterSetting> highPass = nullptr;
    Ptr<FilterSetting> lowPass = nullptr;
    Ptr<uint8_t> balance = nullptr;
    Ptr<uint16_t> delay = nullptr; //!< the echo delay for InA
    Ptr<uint8_t> micEffect = nullptr;
};

using ChannelFields = ChannelFieldsOf<PresetRecord>;
using ConstChannelFields = ChannelFieldsOf<const PresetRecord>;

/// The fields of channel index 0..5 in r; all null for any other index.
ChannelFields FieldsOf(PresetRecord& r, int channel);
/// The fields of channel index 0..5 in r; all null for any other index.
ConstChannelFields FieldsOf(const PresetRecord& r, int channel);
