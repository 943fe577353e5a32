#pragma once

#include <array>

/// The fixed logarithmic frequency grid every response is evaluated on: index i stands for
/// f(i) = 24000^(i / 4096) Hz, and the index is also the graph's x coordinate.
namespace ResponseGrid {

constexpr int kSize = 4096;             //!< grid points
constexpr double kHalfRate = 24000.0;   //!< half the 48 kHz sample rate, the grid's top
constexpr double kSampleRate = 48000.0; //!< rate the sections are designed for

/// Hz of grid index i, computed as 10^(log10(24000) * i / 4096).
double FrequencyOfIndex(int index);

/// Normalised angular frequency of grid index i, pi * f(i) / 24000 radians per sample.
double AngleOfIndex(int index);

/// Grid position (a real x coordinate) of a frequency: 4096 * log10(f) / log10(24000).
double PositionOfFrequency(double hz);

/// The unit-circle points e^(-jw) and e^(-j2w) of every grid index, computed once with the
/// same calls a direct evaluation would make, so cached and direct results agree bit for bit.
struct Trig
{
    std::array<double, kSize> cos1; //!< cos(-w)
    std::array<double, kSize> sin1; //!< sin(-w)
    std::array<double, kSize> cos2; //!< cos(-2w)
    std::array<double, kSize> sin2; //!< sin(-2w)
};

/// The shared table, built on first use (thread-safe initialisation).
const Trig& TrigTable();

} // namespace ResponseGrid
