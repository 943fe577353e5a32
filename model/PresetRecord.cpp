/*
 * Gives the preset types their equality, builds the built-in NORMAL record, and maps a channel
 * index to pointers at that channel's fields in a record. Record equality compares every field,
 * input select, key shift and mute included, through tuples of references. NormalRecord builds its
 * record on the first call and returns the same reference after that. The mutable and const
 * FieldsOf share one template, so both give the same mapping.
 */
#include "model/PresetRecord.h"

#include <tuple>

bool operator==(const PeqBand& a, const PeqBand& b)
{
    return std::tie(a.gain, a.freq, a.q, a.type) == std::tie(b.gain, b.freq, b.q, b.type);
}

bool operator==(const FilterSetting& a, const FilterSetting& b)
{
    return a.type == b.type && a.freq == b.freq;
}

bool operator==(const GateSetting& a, const GateSetting& b)
{
    return std::tie(a.gateA, a.gateB, a.threshold) == std::tie(b.gateA, b.gateB, b.threshold);
}

namespace {

auto tied(const PresetRecord& r)
{
    // Every record field must appear here, or two records that differ only in a missing field
    // compare equal.
    return std::tie(
        r.name, r.fbtLevel, r.inAHighPass, r.inAGate, r.inAGain, r.inAPeq, r.out4Peq, r.inALimit,
        r.echoDelay, r.echoRepeat, r.echoLevel, r.echoDouble, r.reverbPreDelay, r.reverbTime,
        r.reverbLevel, r.reverbStereo, r.reverbExciter, r.out4LowPass, r.effectLevel, r.inBHighPass,
        r.inBGate, r.inBGain, r.inBPeq, r.inBLimit, r.out1Balance, r.out1Peq, r.out1Gain,
        r.out1Delay, r.out2Balance, r.micEffect, r.out2Peq, r.out2Gain, r.out2Delay, r.out3Peq,
        r.out3HighPass, r.out3LowPass, r.agc, r.out3Gain, r.out3Balance, r.sync, r.out3Delay,
        r.out4Balance, r.out4Gain, r.out4Delay, r.peqBypass, r.inputSelect, r.keyShift, r.mute);
}

// Copies the template band b into all N bands, then sets each band's frequency, so b's own freq is
// discarded. Example: bands<3>({24, 0, 40, 0}, {49, 148, 248}) gives three bands of gain 24, Q 40
// and type 0 at 49, 148 and 248.
template <std::size_t N> std::array<PeqBand, N> bands(PeqBand b, std::array<uint16_t, N> freqs)
{
    std::array<PeqBand, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = b;
        out[i].freq = freqs[i];
    }
    return out;
}

PresetRecord makeNormal()
{
    // Fields not set below keep their zero defaults: every output delay, out3Balance, agc, sync,
    // the bypass masks, input select, key shift and mute.
    PresetRecord r;
    r.name = {'N', 'O', 'R', 'M', 'A', 'L', ' '};
    r.fbtLevel = 1;
    r.inAHighPass = {18, 48};
    r.inAGate = {29, 99, 0};
    r.inAGain = 90;
    r.inAPeq = bands<7>({24, 0, 24, 0}, {46, 83, 131, 170, 210, 250, 270});
    // By the codes on PeqBand, the lowest band becomes a low shelf and the highest a high shelf.
    r.inAPeq[0].type = 1;
    r.inAPeq[6].type = 2;
    r.out4Peq = {PeqBand{0, 22, 7, 1}, PeqBand{29, 80, 7, 0}, PeqBand{24, 278, 7, 0}};
    r.inALimit = 114;
    r.echoDelay = 180;
    r.echoRepeat = 55;
    r.echoLevel = 50;
    r.echoDouble = 20;
    r.reverbPreDelay = 185;
    r.reverbTime = 30;
    r.reverbLevel = 25;
    r.reverbStereo = 70;
    r.reverbExciter = 16;
    r.out4LowPass = {2, 243};
    r.effectLevel = 50;
    r.inBHighPass = {18, 0};
    r.inBGate = {29, 99, 60};
    r.inBGain = 90;
    r.inBPeq = bands<5>({24, 0, 22, 0}, {61, 122, 170, 213, 278});
    r.inBLimit = 114;
    r.out1Balance = 100;
    r.out1Peq = bands<3>({24, 0, 40, 0}, {49, 148, 248});
    r.out1Gain = 90;
    r.out2Balance = 100;
    r.micEffect = 1;
    r.out2Peq = r.out1Peq;
    r.out2Gain = 90;
    r.out3Peq = bands<3>({24, 0, 40, 0}, {19, 41, 61});
    r.out3HighPass = {18, 1};
    r.out3LowPass = {18, 71};
    r.out3Gain = 90;
    r.out4Balance = 100;
    return r;
}

// Position of each channel's mask among the six bypass masks.
constexpr int kBypassSlot[6] = {0, 1, 2, 3, 5, 4};

template <class Fields, class Record> Fields fieldsOf(Record& r, int channel)
{
    Fields f;
    // An index outside 0..5 returns the default-built Fields, with every pointer null and peqCount
    // 0.
    if (channel < 0 || channel > 5)
        return f;
    // kBypassSlot swaps the last two channels: Out3 (4) uses peqBypass[5] and Out4 (5) uses
    // peqBypass[4].
    f.bypassMask = &r.peqBypass[kBypassSlot[channel]];
    switch (channel) {
    // Each case rebuilds f in member order, from gain to micEffect, and passes the mask set above
    // back in; InA's delay pointer is the echo delay.
    case InA:
        f = {&r.inAGain,     &r.inALimit, &r.inAGate, r.inAPeq.data(), 7,      f.bypassMask,
             &r.inAHighPass, nullptr,     nullptr,    &r.echoDelay,    nullptr};
        break;
    case InB:
        f = {&r.inBGain,     &r.inBLimit, &r.inBGate, r.inBPeq.data(), 5,      f.bypassMask,
             &r.inBHighPass, nullptr,     nullptr,    nullptr,         nullptr};
        break;
    case Out1:
        f = {&r.out1Gain, nullptr, nullptr,        r.out1Peq.data(), 3,      f.bypassMask,
             nullptr,     nullptr, &r.out1Balance, &r.out1Delay,     nullptr};
        break;
    case Out2:
        f = {&r.out2Gain, nullptr, nullptr,        r.out2Peq.data(), 3,           f.bypassMask,
             nullptr,     nullptr, &r.out2Balance, &r.out2Delay,     &r.micEffect};
        break;
    case Out3:
        f = {&r.out3Gain,  nullptr,         nullptr,        r.out3Peq.data(), 3,
             f.bypassMask, &r.out3HighPass, &r.out3LowPass, &r.out3Balance,   &r.out3Delay,
             nullptr};
        break;
    case Out4:
        f = {&r.out4Gain, nullptr,        nullptr,        r.out4Peq.data(), 3,      f.bypassMask,
             nullptr,     &r.out4LowPass, &r.out4Balance, &r.out4Delay,     nullptr};
        break;
    }
    return f;
}

} // namespace

bool operator==(const PresetRecord& a, const PresetRecord& b)
{
    return tied(a) == tied(b);
}

const PresetRecord& NormalRecord()
{
    // Built once on the first call; C++ runs this initialization once even with concurrent
    // callers, and the reference stays valid for the rest of the program.
    static const PresetRecord normal = makeNormal();
    return normal;
}

ChannelFields FieldsOf(PresetRecord& r, int channel)
{
    return fieldsOf<ChannelFields>(r, channel);
}

ConstChannelFields FieldsOf(const PresetRecord& r, int channel)
{
    return fieldsOf<ConstChannelFields>(r, channel);
}
