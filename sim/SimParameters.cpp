#include "sim/SimParameters.h"

#include "link/Commands.h"

#include <cstddef>

namespace {

using Payload = std::vector<uint8_t>;

uint16_t wordAt(const Payload& p, std::size_t i)
{
    return static_cast<uint16_t>(p[i] | (p[i + 1] << 8));
}

ChannelFields channelOf(PresetRecord& r, const Payload& p)
{
    return FieldsOf(r, ChannelIndex(p[0], p[1]));
}

// The commands that carry one byte for one field of the record.
uint8_t PresetRecord::*singleField(uint8_t code)
{
    switch (code) {
    case CM_MCS_IN_SEL::kCode:
        return &PresetRecord::inputSelect;
    case CM_MCS_MUTE::kCode:
        return &PresetRecord::mute;
    case CM_MCS_RVB::kCode:
        return &PresetRecord::reverbLevel;
    case CM_MCS_AGC::kCode:
        return &PresetRecord::agc;
    case CM_MCS_SHIFT::kCode:
        return &PresetRecord::keyShift;
    case CM_MCS_RVB_PREDLY::kCode:
        return &PresetRecord::reverbPreDelay;
    case CM_MCS_RVB_TIME::kCode:
        return &PresetRecord::reverbTime;
    case CM_MCS_EFFECT::kCode:
        return &PresetRecord::effectLevel;
    case CM_MCS_FBT::kCode:
        return &PresetRecord::fbtLevel;
    case CM_MCS_MIC_EFFECT::kCode:
        return &PresetRecord::micEffect;
    case CM_MCS_RVB_STEREO::kCode:
        return &PresetRecord::reverbStereo;
    case CM_MCS_RVB_EXCITER::kCode:
        return &PresetRecord::reverbExciter;
    case CM_MCS_SYNC::kCode:
        return &PresetRecord::sync;
    default:
        return nullptr;
    }
}

// Payload bytes each multi-byte command needs; 0 for codes that are not such commands.
std::size_t neededBytes(uint8_t code)
{
    switch (code) {
    case CM_MCS_LONAG_ALLPASS::kCode:
        return 11;
    case CM_MCS_DSP_THOUSAND::kCode:
        return 4;
    case CM_MCS_PRESETNAME::kCode:
        return CM_MCS_PRESETNAME::kSize;
    case CM_MCS_GATE::kCode:
        return 6;
    case CM_MCS_LOW_PASS::kCode:
    case CM_MCS_HIGH_PASS::kCode:
        return 5;
    case CM_MCS_PEQ::kCode:
        return 9;
    case CM_MCS_GAIN::kCode:
    case CM_MCS_LIMIT::kCode:
    case CM_MCS_BAL::kCode:
        return 3;
    case CM_MCS_DELAY::kCode:
        return 4;
    case CM_MCS_ECHO::kCode:
        return 5;
    default:
        return 0;
    }
}

bool setByte(uint8_t* field, uint8_t value)
{
    if (!field)
        return false;
    *field = value;
    return true;
}

bool applyFilter(FilterSetting* filter, const Payload& p)
{
    if (!filter)
        return false;
    filter->freq = wordAt(p, 2);
    filter->type = p[4];
    return true;
}

bool applyGate(PresetRecord& r, const Payload& p)
{
    GateSetting* gate = channelOf(r, p).gate;
    if (!gate)
        return false;
    *gate = GateSetting{p[2], wordAt(p, 3), p[5]};
    return true;
}

bool applyPeq(PresetRecord& r, const Payload& p)
{
    const ChannelFields f = channelOf(r, p);
    const int band = p[2];
    if (!f.peq || band >= f.peqCount)
        return false;
    PeqBand& b = f.peq[band];
    const bool bypass = p[8] != 0;
    // A bypassed band arrives with a stand-in 0 dB gain; keeping the band's own gain lets
    // the editor get it back when it reads the preset and later clears the bypass.
    if (!bypass)
        b.gain = p[3];
    b.freq = wordAt(p, 4);
    b.q = p[6];
    b.type = p[7];
    const uint8_t bit = static_cast<uint8_t>(1u << band);
    *f.bypassMask = static_cast<uint8_t>(bypass ? (*f.bypassMask | bit) : (*f.bypassMask & ~bit));
    return true;
}

bool applyDelay(PresetRecord& r, const Payload& p)
{
    uint16_t* delay = channelOf(r, p).delay;
    if (!delay)
        return false;
    *delay = wordAt(p, 2);
    return true;
}

void applyEcho(PresetRecord& r, const Payload& p)
{
    r.echoDelay = wordAt(p, 0);
    r.echoRepeat = p[2];
    r.echoLevel = p[3];
    r.echoDouble = p[4];
}

void applyPresetName(PresetRecord& r, const Payload& p)
{
    // The payload mirrors the editor's record from its name on: name, FBT level, three
    // spare bytes, the MIC high-pass type.
    for (std::size_t i = 0; i < r.name.size(); ++i)
        r.name[i] = p[i] == 0 ? ' ' : static_cast<char>(p[i]);
    r.fbtLevel = p[7];
    r.inAHighPass.type = p[11];
}

bool applyMulti(PresetRecord& r, uint8_t code, const Payload& p)
{
    switch (code) {
    case CM_MCS_LONAG_ALLPASS::kCode:
    case CM_MCS_DSP_THOUSAND::kCode:
        return true; // service coefficients: no part of a preset
    case CM_MCS_PRESETNAME::kCode:
        applyPresetName(r, p);
        return true;
    case CM_MCS_GATE::kCode:
        return applyGate(r, p);
    case CM_MCS_LOW_PASS::kCode:
        return applyFilter(channelOf(r, p).lowPass, p);
    case CM_MCS_HIGH_PASS::kCode:
        return applyFilter(channelOf(r, p).highPass, p);
    case CM_MCS_PEQ::kCode:
        return applyPeq(r, p);
    case CM_MCS_GAIN::kCode:
        return setByte(channelOf(r, p).gain, p[2]);
    case CM_MCS_LIMIT::kCode:
        return setByte(channelOf(r, p).limit, p[2]);
    case CM_MCS_BAL::kCode:
        return setByte(channelOf(r, p).balance, p[2]);
    case CM_MCS_DELAY::kCode:
        return applyDelay(r, p);
    case CM_MCS_ECHO::kCode:
        applyEcho(r, p);
        return true;
    default:
        return false;
    }
}

} // namespace

ParameterResult ApplyParameterCommand(PresetRecord& record, uint8_t code, const Payload& payload)
{
    if (uint8_t PresetRecord::*field = singleField(code)) {
        if (payload.empty())
            return ParameterResult::Rejected;
        record.*field = payload[0];
        return ParameterResult::Applied;
    }
    const std::size_t needed = neededBytes(code);
    if (needed == 0)
        return ParameterResult::NotParameter;
    if (payload.size() < needed)
        return ParameterResult::Rejected;
    // Each command checks its channel, band and field before it writes anything.
    return applyMulti(record, code, payload) ? ParameterResult::Applied : ParameterResult::Rejected;
}
