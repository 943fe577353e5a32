#pragma once

#include "exchange/UnitBand.h"
#include "response/Biquad.h"

#include <vector>

/// Curves of source filters and unit bands on the response grid, and how far apart they are
/// over the audible range, the measure every conversion here is judged by.
namespace BandCurves {

constexpr double kLowHz = 20.0;     //!< lower end of the compared range
constexpr double kHighHz = 20000.0; //!< upper end of the compared range

/// dB on every response grid index.
std::vector<double> Curve(const BiquadCoefficients& c);

/// The unit's own section for a band, as the response computation designs it.
BiquadCoefficients UnitSection(const UnitBand& band);

/// Power ratio |H|^2 at every fourth grid index from 20 Hz to 20 kHz: enough to rank
/// candidate bands at a fraction of the work of a whole curve in dB.
std::vector<double> CoarsePower(const BiquadCoefficients& c);

/// Largest dB gap between two coarse power curves, with one logarithm for the lot.
double MaxCoarseGap(const std::vector<double>& a, const std::vector<double>& b);

/// Largest |a - b| over the grid indices from 20 Hz to 20 kHz; with aboveOnly, the largest
/// a - b instead, and 0 when a never rises above b.
double MaxDeviation(const std::vector<double>& a, const std::vector<double>& b,
                    bool aboveOnly = false);

} // namespace BandCurves
