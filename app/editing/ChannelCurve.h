#pragma once

#include "app/editing/EditingBindings.h"
#include "model/PresetRecord.h"
#include "response/Fprocess.h"

#include <vector>

/// How a channel's settings become its response curve: the one composition the graphs use
/// for the window's controls and the one the comparisons use for a stored record.
namespace ChannelCurve {

/// A PEQ band in the units the band editor holds it in.
struct EditorBand
{
    double gain = 0.0; //!< dB, on the editor's half-dB grid within +-12 dB
    double hz = 0.0;   //!< the editor's frequency step
    double q = 0.0;    //!< the Q step table entry
    int type = 0;      //!< 0 Peak, 1 Low Shelf, 2 High Shelf
};

/// The band as the band editor holds it once the window was set from these device codes.
EditorBand editorBand(const PeqBand& band);

/// Puts one band into its slot of plot: its section (flat when bypassed) and its marker,
/// which keeps showing the band's gain.
void putBand(Plot& plot, int band, const EditorBand& values, bool bypass);

/// Puts a high-pass or low-pass at a frequency index into plot, handle marker included. A
/// high-pass index of 0 means off, its handle staying at the lowest corner.
void putFilter(Plot& plot, CurvePart part, int index);

/// The total response of channel 0..5 on the response grid as its graph shows it for the
/// settings in record: PEQ bands with their bypass bits, and the high-pass and low-pass
/// filters where the channel has them. Empty for any other channel.
std::vector<double> totalOfRecord(const PresetRecord& record, int channel);

} // namespace ChannelCurve
