#include "sim/FactoryPresets.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

void setName(PresetRecord& r, const char* name)
{
    r.name.fill(' ');
    std::memcpy(r.name.data(), name, std::min(std::strlen(name), r.name.size()));
}

// A light setting for casual singers: less echo and reverb, a touch of presence on the
// microphone and a gentler subwoofer.
PresetRecord makeEasy()
{
    PresetRecord r = NormalRecord();
    setName(r, "EASY");
    r.fbtLevel = 2;
    r.inAHighPass.freq = 60;
    r.inAPeq[4].gain = 28; // +2 dB presence
    r.echoRepeat = 40;
    r.echoLevel = 35;
    r.reverbLevel = 15;
    r.effectLevel = 40;
    r.out3Gain = 84;
    return r;
}

// For confident singers: longer, denser echo, more reverb, a scooped low-mid on the
// microphone and a firmer limiter.
PresetRecord makeExpert()
{
    PresetRecord r = NormalRecord();
    setName(r, "EXPERT");
    r.fbtLevel = 3;
    r.inAPeq[1].gain = 20; // -2 dB low-mid
    r.inAPeq[5].gain = 30; // +3 dB air
    r.inALimit = 108;
    r.echoDelay = 220;
    r.echoRepeat = 65;
    r.echoLevel = 60;
    r.echoDouble = 30;
    r.reverbPreDelay = 120;
    r.reverbTime = 45;
    r.reverbLevel = 35;
    r.effectLevel = 60;
    r.inBPeq[0].gain = 30; // +3 dB bass on the music
    return r;
}

// A large room: long, wide reverb, delayed main and centre outputs and a subwoofer with
// AGC and a lower cut-off.
PresetRecord makeTheater()
{
    PresetRecord r = NormalRecord();
    setName(r, "THEATER");
    r.echoLevel = 25;
    r.reverbTime = 70;
    r.reverbLevel = 45;
    r.reverbStereo = 90;
    r.effectLevel = 55;
    r.out1Delay = 96; // 2 ms at 48 kHz
    r.out2Delay = 48;
    r.out3LowPass.freq = 61;
    r.out3Gain = 96;
    r.agc = 20;
    r.sync = 1;
    return r;
}

} // namespace

const PresetRecord& FactoryPreset(int number)
{
    static const std::array<PresetRecord, 4> presets = {NormalRecord(), makeEasy(), makeExpert(),
                                                        makeTheater()};
    if (number < 0 || number >= int(presets.size()))
        return presets[0];
    return presets[static_cast<std::size_t>(number)];
}

PresetRecord EmptyUserPreset()
{
    PresetRecord r = NormalRecord();
    setName(r, "Default");
    return r;
}

PresetRecord PowerOnPreset()
{
    PresetRecord r = NormalRecord();
    r.inputSelect = 0;
    r.keyShift = 5;
    r.mute = 0;
    return r;
}
