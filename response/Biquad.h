#pragma once

/// Coefficients of H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
struct BiquadCoefficients
{
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
};

/// Section kinds: PEQ bands are kinds 1..3, filter sections 11..16, 10 is flat.
namespace SectionKind {
constexpr int kPeak = 1;
constexpr int kLowShelf = 2;
constexpr int kHighShelf = 3;
constexpr int kFlat = 10;
constexpr int kLowPass1 = 11;   //!< 1 / (1 + a s)
constexpr int kLowPass2 = 12;   //!< 1 / (1 + a s + s^2)
constexpr int kLowPass2b = 13;  //!< 1 / (1 + a s + b s^2)
constexpr int kHighPass1 = 14;  //!< 1 / (1 + a/s)
constexpr int kHighPass2 = 15;  //!< 1 / (1 + a/s + 1/s^2)
constexpr int kHighPass2b = 16; //!< 1 / (1 + a/s + b/s^2)
} // namespace SectionKind

/// Designs one section by the bilinear transform prewarped at frequencyHz (48 kHz rate).
/// Kinds outside the table, and parameters that leave no finite filter (Q of 0, a
/// coefficient of 0 where it divides), give the flat section: a curve must never carry NaN.
BiquadCoefficients DesignSection(int kind, double gainDb, double q, double frequencyHz, float coefA,
                                 float coefB);

/// dB magnitude 20 log10 |H| of the section at every grid index, written to response
/// (ResponseGrid::kSize values). A point where |H| is 0 or unbounded gets -kResponseLimitDb
/// or +kResponseLimitDb instead of an infinity, so that sums of sections stay finite.
/// Returns true when the section is flat and every value written is 0.
bool EvaluateSection(const BiquadCoefficients& c, double* response);

/// Stand-in for an infinite dB value, far outside anything a graph shows.
constexpr double kResponseLimitDb = 400.0;
