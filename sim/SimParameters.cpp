#include "sim/SimParameters.h"

#include "link/Commands.h"
#include "sim/UnitLayout.h"

#include <cstddef>

namespace {

using Payload = std::vector<uint8_t>;
using UnitLayout::ChannelBlocks;
using UnitLayout::kNone;

/// A PEQ gain of 0 dB: what the editor sends in place of a bypassed band's own gain.
constexpr uint8_t kStandInGain = 24;

uint16_t payloadWord(const Payload& p, std::size_t i)
{
    return static_cast<uint16_t>(p[i] | (p[i + 1] << 8));
}

// The commands that carry one byte for one place in the image; kNone for other codes.
int singleByteOffset(uint8_t code)
{
    switch (code) {
    case CM_MCS_IN_SEL::kCode:
        return UnitLayout::kInputSelect;
    case CM_MCS_MUTE::kCode:
        return UnitLayout::kMute;
    case CM_MCS_RVB::kCode:
        return UnitLayout::kReverbLevel;
    case CM_MCS_AGC::kCode:
        return UnitLayout::kAgc;
    case CM_MCS_SHIFT::kCode:
        return UnitLayout::kKeyShift;
    case CM_MCS_RVB_PREDLY::kCode:
        return UnitLayout::kReverbPreDelay;
    case CM_MCS_RVB_TIME::kCode:
        return UnitLayout::kReverbTime;
    case CM_MCS_EFFECT::kCode:
        return UnitLayout::kEffectLevel;
    case CM_MCS_FBT::kCode:
        return UnitLayout::kFbtLevel;
    case CM_MCS_MIC_EFFECT::kCode:
        return UnitLayout::kMicEffect;
    case CM_MCS_RVB_STEREO::kCode:
        return UnitLayout::kReverbStereo;
    case CM_MCS_RVB_EXCITER::kCode:
        return UnitLayout::kReverbExciter;
    case CM_MCS_SYNC::kCode:
        return UnitLayout::kSync;
    default:
        return kNone;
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

// Payload: group, channel, then the value. Commands with a block offset of kNone name a
// field the channel lacks.
bool setByte(UnitImage& image, int offset, const Payload& p)
{
    if (offset == kNone)
        return false;
    image[std::size_t(offset)] = p[2];
    return true;
}

// Payload: group, channel, frequency index (low, high), type.
bool setFilter(UnitImage& image, int offset, const Payload& p)
{
    if (offset == kNone)
        return false;
    image[std::size_t(offset)] = p[4];
    PutWord(image, std::size_t(offset) + 1, payloadWord(p, 2));
    return true;
}

// Payload: group, channel, A, B (low, high), threshold.
bool setGate(UnitImage& image, const ChannelBlocks& c, const Payload& p)
{
    if (c.gate == kNone)
        return false;
    const std::size_t at = std::size_t(c.gate);
    image[at] = p[2];
    PutWord(image, at + 1, payloadWord(p, 3));
    image[at + 3] = p[5];
    return true;
}

// Payload: group, channel, band, gain, frequency index (low, high), Q, type, bypass.
bool setBand(UnitImage& image, const ChannelBlocks& c, const Payload& p)
{
    const int band = p[2];
    if (band >= c.bands)
        return false;
    const std::size_t at = std::size_t(c.peq) + std::size_t(band) * UnitLayout::kBandSize;
    const bool bypass = p[8] != 0;
    // A band bypassed from the editor's controls arrives with a stand-in 0 dB gain; keeping
    // the band's own gain lets the editor get it back when it reads the preset and later
    // clears the bypass. Any other gain is the band's own, as opening a preset file sends.
    if (!bypass || p[3] != kStandInGain)
        image[at] = p[3];
    PutWord(image, at + 1, payloadWord(p, 4));
    image[at + 3] = p[6];
    image[at + 4] = p[7];
    uint8_t& mask = image[std::size_t(c.bypassMask)];
    const uint8_t bit = static_cast<uint8_t>(1u << band);
    mask = static_cast<uint8_t>(bypass ? (mask | bit) : (mask & ~bit));
    return true;
}

// Payload: group, channel, delay (low, high). The MIC's delay is the echo delay.
bool setDelay(UnitImage& image, const ChannelBlocks& c, const Payload& p)
{
    if (c.delay == kNone)
        return false;
    PutWord(image, std::size_t(c.delay), payloadWord(p, 2));
    return true;
}

// Payload: echo delay (low, high), repeat, level, double.
void setEcho(UnitImage& image, const Payload& p)
{
    PutWord(image, UnitLayout::kEchoDelay, payloadWord(p, 0));
    image[UnitLayout::kEchoRepeat] = p[2];
    image[UnitLayout::kEchoLevel] = p[3];
    image[UnitLayout::kEchoDouble] = p[4];
}

// Payload: the 7 name characters, FBT level, three spare bytes, the MIC high-pass type,
// two spare bytes.
void setPresetName(UnitImage& image, const Payload& p)
{
    for (std::size_t i = 0; i < UnitStore::kNameLength; ++i)
        image[UnitLayout::kName + i] = p[i] == 0 ? ' ' : p[i];
    image[UnitLayout::kFbtLevel] = p[7];
    image[std::size_t(UnitLayout::ChannelAt(0, 0)->highPass)] = p[11];
}

// The commands that name a channel by their first two payload bytes.
bool applyToChannel(UnitImage& image, uint8_t code, const Payload& p)
{
    const ChannelBlocks* c = UnitLayout::ChannelAt(p[0], p[1]);
    if (!c)
        return false;
    switch (code) {
    case CM_MCS_GATE::kCode:
        return setGate(image, *c, p);
    case CM_MCS_LOW_PASS::kCode:
        return setFilter(image, c->lowPass, p);
    case CM_MCS_HIGH_PASS::kCode:
        return setFilter(image, c->highPass, p);
    case CM_MCS_PEQ::kCode:
        return setBand(image, *c, p);
    case CM_MCS_GAIN::kCode:
        return setByte(image, c->gain, p);
    case CM_MCS_LIMIT::kCode:
        return setByte(image, c->limit, p);
    case CM_MCS_BAL::kCode:
        return setByte(image, c->balance, p);
    case CM_MCS_DELAY::kCode:
        return setDelay(image, *c, p);
    default:
        return false;
    }
}

bool applyMulti(UnitImage& image, uint8_t code, const Payload& p)
{
    switch (code) {
    case CM_MCS_LONAG_ALLPASS::kCode:
    case CM_MCS_DSP_THOUSAND::kCode:
        return true; // service coefficients: no part of a preset
    case CM_MCS_PRESETNAME::kCode:
        setPresetName(image, p);
        return true;
    case CM_MCS_ECHO::kCode:
        setEcho(image, p);
        return true;
    default:
        return applyToChannel(image, code, p);
    }
}

} // namespace

ParameterResult ApplyParameterCommand(UnitImage& image, uint8_t code, const Payload& payload)
{
    if (const int offset = singleByteOffset(code); offset != kNone) {
        if (payload.empty())
            return ParameterResult::Rejected;
        image[std::size_t(offset)] = payload[0];
        return ParameterResult::Applied;
    }
    const std::size_t needed = neededBytes(code);
    if (needed == 0)
        return ParameterResult::NotParameter;
    if (payload.size() < needed)
        return ParameterResult::Rejected;
    // Each command checks its channel, band and field before it writes anything.
    return applyMulti(image, code, payload) ? ParameterResult::Applied : ParameterResult::Rejected;
}
