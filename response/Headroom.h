#pragma once

#include "response/ResponseGrid.h"

#include <array>
#include <string>

/// How far a channel's total response rises above 0 dB, and the note its graph shows for it.
namespace Headroom {

/// A rise up to this many dB is not worth a note: the unit's steps and the curve's ripple
/// reach it without clipping being a concern.
constexpr double kNoteThresholdDb = 0.5;

/// The highest value of a total curve over the audible band, 20 Hz to 20 kHz; the grid points
/// outside that band are left out. NaN values are skipped; -infinity when none is left.
double PeakDb(const std::array<double, ResponseGrid::kSize>& total);

/// "+X.X dB above 0 dB" for a peak more than the threshold above 0 dB, with "." as decimal
/// point whatever the locale; empty otherwise (also for NaN).
std::string NoteText(double peakDb);

} // namespace Headroom
