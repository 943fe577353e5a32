/*
 * Records where each input and output channel's blocks begin in the preset image, and turns that
 * table into a lookup and a field list. ChannelAt finds one channel's row by group and number.
 * Fields starts from the single settings, expands each channel's row into gain, limit, gate, PEQ
 * band, filter, mask, balance and delay fields, then sorts everything by offset.
 */
#include "sim/UnitLayout.h"

#include <algorithm>

namespace UnitLayout {
namespace {

// The MIC path carries the effect output's PEQ right after its own bands, and the effect
// output's mask comes before the subwoofer's: the unit's own order, not the channels'.
constexpr ChannelBlocks kInputs[] = {
    // name    gain limit gate peq bands mask  HP     LP     balance delay
    {"MIC", 16, 67, 12, 17, 7, 186, 9, kNone, kNone, kEchoDelay},
    {"MUSIC", 89, 115, 85, 90, 5, 187, 82, kNone, kNone, kNone},
};
// Outputs have no limit or gate. Only the subwoofer has both filters; the effect output has a
// low-pass alone. Its three bands at 52 follow the MIC's seven bands at 17, which take 17..51 at
// five bytes each.
constexpr ChannelBlocks kOutputs[] = {
    {"Main", 132, kNone, kNone, 117, 3, 188, kNone, kNone, 116, 133},
    {"Center", 152, kNone, kNone, 137, 3, 189, kNone, kNone, 135, 153},
    {"Subwoofer", 177, kNone, kNone, 155, 3, 191, 170, 173, 178, 180},
    {"Effect", 183, kNone, kNone, 52, 3, 190, kNone, 78, 182, 184},
};

// A block marked kNone adds no field, so a channel without that block has no such names.
void add(std::vector<Field>& fields, const std::string& name, int offset, std::size_t size)
{
    if (offset != kNone)
        fields.push_back({name, std::size_t(offset), size});
}

void addFilter(std::vector<Field>& fields, const std::string& name, int offset)
{
    if (offset == kNone)
        return;
    add(fields, name + " type", offset, 1);
    // The frequency index is the 2-byte value right after the type byte.
    add(fields, name + " frequency", offset + 1, 2);
}

void addChannel(std::vector<Field>& fields, const ChannelBlocks& c)
{
    const std::string ch = c.name;
    add(fields, ch + " gain", c.gain, 1);
    add(fields, ch + " limit", c.limit, 1);
    // A gate has A at its start, a 2-byte B after it and the threshold at +3, four bytes in all.
    if (c.gate != kNone) {
        add(fields, ch + " gate A", c.gate, 1);
        add(fields, ch + " gate B", c.gate + 1, 2);
        add(fields, ch + " gate threshold", c.gate + 3, 1);
    }
    for (int b = 0; b < c.bands; ++b) {
        const std::string band = ch + " PEQ band " + std::to_string(b);
        // Each band starts five bytes after the one before it: the MIC's band 6 is at 17 + 30 = 47
        // and ends at 51.
        const int at = c.peq + b * int(kBandSize);
        add(fields, band + " gain", at, 1);
        add(fields, band + " frequency", at + 1, 2);
        add(fields, band + " Q", at + 3, 1);
        add(fields, band + " type", at + 4, 1);
    }
    add(fields, ch + " bypass mask", c.bypassMask, 1);
    addFilter(fields, ch + " high-pass", c.highPass);
    addFilter(fields, ch + " low-pass", c.lowPass);
    add(fields, ch + " balance", c.balance, 1);
    // Only the MIC's delay sits at kEchoDelay, so it is named "echo delay" rather than "MIC
    // delay".
    add(fields, c.delay == int(kEchoDelay) ? std::string("echo delay") : ch + " delay", c.delay, 2);
}

} // namespace

const ChannelBlocks* ChannelAt(int group, int number)
{
    // Group 0 is the inputs (MIC 0, MUSIC 1) and group 1 the outputs (Main 0 .. Effect 3). Any
    // other group or number, negative ones included, gives null.
    if (group == 0 && number >= 0 && number < int(std::size(kInputs)))
        return &kInputs[number];
    if (group == 1 && number >= 0 && number < int(std::size(kOutputs)))
        return &kOutputs[number];
    return nullptr;
}

std::vector<Field> Fields()
{
    std::vector<Field> fields = {
        {"status", kStatus, 1},
        {"name", kName, UnitStore::kNameLength},
        {"FBT level", kFbtLevel, 1},
        {"echo repeat", kEchoRepeat, 1},
        {"echo level", kEchoLevel, 1},
        {"echo double", kEchoDouble, 1},
        {"reverb pre-delay", kReverbPreDelay, 1},
        {"reverb time", kReverbTime, 1},
        {"reverb level", kReverbLevel, 1},
        {"reverb stereo", kReverbStereo, 1},
        {"reverb exciter", kReverbExciter, 1},
        {"effect level", kEffectLevel, 1},
        {"mic effect", kMicEffect, 1},
        {"AGC", kAgc, 1},
        {"sync", kSync, 1},
        {"input select", kInputSelect, 1},
        {"key shift", kKeyShift, 1},
        {"mute", kMute, 1},
    };
    for (const ChannelBlocks& c : kInputs)
        addChannel(fields, c);
    for (const ChannelBlocks& c : kOutputs)
        addChannel(fields, c);
    // Channels are added row by row, so their blocks arrive out of image order and sorting
    // interleaves them. No two fields share an offset, so the unstable sort still gives one order.
    std::sort(fields.begin(), fields.end(),
              [](const Field& a, const Field& b) { return a.offset < b.offset; });
    return fields;
}

} // namespace UnitLayout
