#pragma once

#include "model/PresetRecord.h"

#include <QString>

/// The pieces the main window's control names are made of. One handler serves every
/// control of a kind and finds the partner controls by composing their names from the
/// Tag (the channel index) of the control that raised the event.
namespace ChannelNames {

/// Number of channels: 0 MIC, 1 MUSIC, 2 Main, 3 Center, 4 Subwoofer, 5 Effect/Aux.
constexpr int kChannels = 6;

/// "InA", "InB" for channels 0 and 1, "Out1".."Out4" for 2..5; empty for any other value,
/// so that a control with a stray Tag finds no partner instead of the wrong one.
QString channelPart(int channel);

/// kind + channel part + parameter, as in ("ed", 0, "Gain") -> "edInAGain"; empty when
/// the channel has no part.
QString controlName(const char* kind, int channel, const char* parameter);

/// The channel's name for the user ("MIC", "MUSIC", "Main L/R", "Center", "Subwoofer",
/// "Effect/Aux"), as dialogs, exported files and reports name it; empty for any other value.
const char* displayName(int channel);

/// Group of a channel index: 0 for the inputs, 1 for the outputs.
inline int groupOf(int channel)
{
    return ChannelGroup(channel);
}

/// Channel number of a channel index within its group.
inline int numberOf(int channel)
{
    return ChannelNumber(channel);
}

/// Whether the channel's graph carries a high-pass handle (MIC, MUSIC, Subwoofer).
inline bool hasHighPass(int channel)
{
    return channel == 0 || channel == 1 || channel == 4;
}

/// Whether the channel's graph carries a low-pass handle (Subwoofer only; the effect
/// output's low-pass is the reverb high cut, which has no graph).
inline bool hasLowPass(int channel)
{
    return channel == 4;
}

} // namespace ChannelNames
