#include "sim/FactoryPresets.h"

#include "sim/UnitLayout.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using UnitLayout::ChannelAt;
using UnitLayout::kBandSize;

std::size_t at(int offset)
{
    return std::size_t(offset);
}

void setName(UnitImage& image, const char* name)
{
    std::fill_n(image.begin() + UnitLayout::kName, UnitStore::kNameLength, uint8_t(' '));
    std::memcpy(image.data() + UnitLayout::kName, name,
                std::min(std::strlen(name), UnitStore::kNameLength));
}

void setFilter(UnitImage& image, int offset, uint8_t type, uint16_t index)
{
    image[at(offset)] = type;
    PutWord(image, at(offset) + 1, index);
}

/// A PEQ band: gain code, frequency index, Q code, type.
struct Band
{
    uint8_t gain;
    uint16_t freq;
    uint8_t q;
    uint8_t type;
};

template <std::size_t N>
void setBands(UnitImage& image, int group, int number, const std::array<Band, N>& bands)
{
    std::size_t offset = at(ChannelAt(group, number)->peq);
    for (const Band& b : bands) {
        image[offset] = b.gain;
        PutWord(image, offset + 1, b.freq);
        image[offset + 3] = b.q;
        image[offset + 4] = b.type;
        offset += kBandSize;
    }
}

void setGate(UnitImage& image, int number, uint8_t a, uint16_t b, uint8_t threshold)
{
    const std::size_t offset = at(ChannelAt(0, number)->gate);
    image[offset] = a;
    PutWord(image, offset + 1, b);
    image[offset + 3] = threshold;
}

// The settings the unit ships with and falls back to. Fields not set here are 0: the
// bypass masks, the subwoofer's AGC, balance, sync and delay, the Main, Center and effect
// delays, and the effect output's gain.
UnitImage makeNormal()
{
    using namespace UnitLayout;
    UnitImage im{};
    setName(im, "NORMAL");
    im[kFbtLevel] = 1;

    const ChannelBlocks& mic = *ChannelAt(0, 0);
    setFilter(im, mic.highPass, 18, 48);
    setGate(im, 0, 29, 99, 0);
    im[at(mic.gain)] = 90;
    setBands<7>(im, 0, 0,
                {{{24, 46, 24, 1},
                  {24, 83, 24, 0},
                  {24, 131, 24, 0},
                  {24, 170, 24, 0},
                  {24, 210, 24, 0},
                  {24, 250, 24, 0},
                  {24, 270, 24, 2}}});
    im[at(mic.limit)] = 114;
    PutWord(im, kEchoDelay, 180);
    im[kEchoRepeat] = 55;
    im[kEchoLevel] = 50;
    im[kEchoDouble] = 20;
    im[kReverbPreDelay] = 185;
    im[kReverbTime] = 30;
    im[kReverbLevel] = 25;
    im[kReverbStereo] = 70;
    im[kReverbExciter] = 16;
    im[kEffectLevel] = 50;

    const ChannelBlocks& music = *ChannelAt(0, 1);
    setFilter(im, music.highPass, 18, 0);
    setGate(im, 1, 29, 99, 60);
    im[at(music.gain)] = 90;
    setBands<5>(im, 0, 1,
                {{{24, 61, 22, 0},
                  {24, 122, 22, 0},
                  {24, 170, 22, 0},
                  {24, 213, 22, 0},
                  {24, 278, 22, 0}}});
    im[at(music.limit)] = 114;

    const std::array<Band, 3> mainBands = {{{24, 49, 40, 0}, {24, 148, 40, 0}, {24, 248, 40, 0}}};
    for (int out : {0, 1}) { // Main and Center
        const ChannelBlocks& c = *ChannelAt(1, out);
        im[at(c.balance)] = 100;
        setBands<3>(im, 1, out, mainBands);
        im[at(c.gain)] = 90;
    }
    im[kMicEffect] = 1;

    const ChannelBlocks& sub = *ChannelAt(1, 2);
    setBands<3>(im, 1, 2, {{{24, 19, 40, 0}, {24, 41, 40, 0}, {24, 61, 40, 0}}});
    setFilter(im, sub.highPass, 18, 1);
    setFilter(im, sub.lowPass, 18, 71);
    im[at(sub.gain)] = 90;

    const ChannelBlocks& effect = *ChannelAt(1, 3);
    setBands<3>(im, 1, 3, {{{0, 22, 7, 1}, {29, 80, 7, 0}, {24, 278, 7, 0}}});
    setFilter(im, effect.lowPass, 2, 243);
    im[at(effect.balance)] = 100;
    return im;
}

// A light setting for casual singers: less echo and reverb, a touch of presence on the
// microphone and a gentler subwoofer.
UnitImage makeEasy()
{
    using namespace UnitLayout;
    UnitImage im = makeNormal();
    const ChannelBlocks& mic = *ChannelAt(0, 0);
    setName(im, "EASY");
    im[kFbtLevel] = 2;
    PutWord(im, at(mic.highPass) + 1, 60);
    im[at(mic.peq) + 4 * kBandSize] = 28; // +2 dB presence
    im[kEchoRepeat] = 40;
    im[kEchoLevel] = 35;
    im[kReverbLevel] = 15;
    im[kEffectLevel] = 40;
    im[at(ChannelAt(1, 2)->gain)] = 84;
    return im;
}

// For confident singers: longer, denser echo, more reverb, a scooped low-mid on the
// microphone and a firmer limiter.
UnitImage makeExpert()
{
    using namespace UnitLayout;
    UnitImage im = makeNormal();
    const ChannelBlocks& mic = *ChannelAt(0, 0);
    setName(im, "EXPERT");
    im[kFbtLevel] = 3;
    im[at(mic.peq) + 1 * kBandSize] = 20; // -2 dB low-mid
    im[at(mic.peq) + 5 * kBandSize] = 30; // +3 dB air
    im[at(mic.limit)] = 108;
    PutWord(im, kEchoDelay, 220);
    im[kEchoRepeat] = 65;
    im[kEchoLevel] = 60;
    im[kEchoDouble] = 30;
    im[kReverbPreDelay] = 120;
    im[kReverbTime] = 45;
    im[kReverbLevel] = 35;
    im[kEffectLevel] = 60;
    im[at(ChannelAt(0, 1)->peq)] = 30; // +3 dB bass on the music
    return im;
}

// A large room: long, wide reverb, delayed main and centre outputs and a subwoofer with
// AGC and a lower cut-off.
UnitImage makeTheater()
{
    using namespace UnitLayout;
    UnitImage im = makeNormal();
    const ChannelBlocks& sub = *ChannelAt(1, 2);
    setName(im, "THEATER");
    im[kEchoLevel] = 25;
    im[kReverbTime] = 70;
    im[kReverbLevel] = 45;
    im[kReverbStereo] = 90;
    im[kEffectLevel] = 55;
    PutWord(im, at(ChannelAt(1, 0)->delay), 96); // 2 ms at 48 kHz
    PutWord(im, at(ChannelAt(1, 1)->delay), 48);
    PutWord(im, at(sub.lowPass) + 1, 61);
    im[at(sub.gain)] = 96;
    im[kAgc] = 20;
    im[kSync] = 1;
    return im;
}

} // namespace

const UnitImage& FactoryPreset(int number)
{
    static const std::array<UnitImage, UnitStore::kFactoryPresets> presets = {
        makeNormal(), makeEasy(), makeExpert(), makeTheater()};
    if (number < 0 || number >= int(presets.size()))
        return presets[0];
    return presets[static_cast<std::size_t>(number)];
}

UnitImage EmptyUserPreset()
{
    UnitImage im = FactoryPreset(0);
    setName(im, "Default");
    return im;
}

UnitImage PowerOnPreset()
{
    UnitImage im = FactoryPreset(0);
    im[UnitLayout::kInputSelect] = 0;
    im[UnitLayout::kKeyShift] = 5;
    im[UnitLayout::kMute] = 0;
    return im;
}
