/*
 * Designs one filter section by the bilinear transform and evaluates its dB magnitude on the
 * response grid. Each design works from k = tan(pi f / rate) and divides every coefficient by the
 * raw a0, so the leading denominator term is 1. DesignSection picks the design by kind and
 * replaces any non-finite result with the default flat section. EvaluateSection then writes zeros
 * for a flat section, or computes |N|^2 / |A|^2 from ResponseGrid's cached cosines and sines and
 * converts those ratios to limited dB in place.
 */
#include "response/Biquad.h"

#include "response/Decibels.h"
#include "response/ResponseGrid.h"
#include "response/WideVectors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

BiquadCoefficients Normalised(double b0, double b1, double b2, double a1, double a2, double d)
{
    // Divides by d, the raw a0 of each design, so a0 becomes exactly 1 as BiquadCoefficients
    // assumes.
    return {b0 / d, b1 / d, b2 / d, a1 / d, a2 / d};
}

BiquadCoefficients Peak(double g, double q, double k)
{
    // v is the linear amplitude of |g|, e.g. 6 dB gives 10^0.3, about 1.995. A boost puts v in the
    // numerator and a cut puts it in the denominator, so equal boost and cut are inverses. At 0
    // dB, v is 1 and numerator and denominator match term for term, which IsFlat detects exactly.
    const double v = std::pow(10.0, 0.05 * std::fabs(g));
    const double kk = k * k;
    if (g >= 0) {
        const double d = 1 + k / q + kk;
        return Normalised(1 + v * k / q + kk, 2 * (kk - 1), 1 - v * k / q + kk, 2 * (kk - 1),
                          1 - k / q + kk, d);
    }
    const double d = 1 + v * k / q + kk;
    return Normalised(1 + k / q + kk, 2 * (kk - 1), 1 - k / q + kk, 2 * (kk - 1),
                      1 - v * k / q + kk, d);
}

BiquadCoefficients LowShelf(double g, double k)
{
    // The fixed sqrt(2) terms give the shelf a Butterworth slope with no Q input. s = sqrt(2v)
    // scales the boosted side.
    const double r2 = std::sqrt(2.0);
    const double v = std::pow(10.0, 0.05 * std::fabs(g));
    const double s = std::sqrt(2 * v);
    const double kk = k * k;
    if (g >= 0) {
        const double d = 1 + r2 * k + kk;
        return Normalised(1 + s * k + v * kk, 2 * (v * kk - 1), 1 - s * k + v * kk, 2 * (kk - 1),
                          1 - r2 * k + kk, d);
    }
    const double d = 1 + s * k + v * kk;
    return Normalised(1 + r2 * k + kk, 2 * (kk - 1), 1 - r2 * k + kk, 2 * (v * kk - 1),
                      1 - s * k + v * kk, d);
}

BiquadCoefficients HighShelf(double g, double k)
{
    const double r2 = std::sqrt(2.0);
    const double v = std::pow(10.0, 0.05 * std::fabs(g));
    const double kk = k * k;
    if (g >= 0) {
        const double s = std::sqrt(2 * v);
        const double d = 1 + r2 * k + kk;
        return Normalised(v + s * k + kk, 2 * (kk - v), v - s * k + kk, 2 * (kk - 1),
                          1 - r2 * k + kk, d);
    }
    // The cut shelf normalises numerator and denominator separately; D2 = D1 / V.
    const double s = std::sqrt(2 * v);
    const double si = std::sqrt(2 / v);
    const double d1 = v + s * k + kk;
    const double d2 = 1 + si * k + kk / v;
    return {(1 + r2 * k + kk) / d1, 2 * (kk - 1) / d1, (1 - r2 * k + kk) / d1,
            2 * (kk / v - 1) / d2, (1 - si * k + kk / v) / d2};
}

BiquadCoefficients FilterSection(int kind, double k, double a, double b)
{
    const double kk = k * k;
    switch (kind) {
    case SectionKind::kLowPass1: {
        // With r = k / a, a coefficient a of 0 makes r infinite; DesignSection's finiteness check
        // then returns the flat section.
        const double r = k / a;
        const double d = 1 + r;
        return {r / d, r / d, 0.0, (r - 1) / d, 0.0};
    }
    case SectionKind::kLowPass2: {
        const double d = 1 + a * k + kk;
        return {kk / d, 2 * kk / d, kk / d, 2 * (kk - 1) / d, (1 - a * k + kk) / d};
    }
    case SectionKind::kLowPass2b: {
        // Every term is divided by b, so a b of 0 leaves no finite section and the result is flat.
        const double d = 1 + (a / b) * k + kk / b;
        return {(kk / b) / d, (2 * kk / b) / d, (kk / b) / d, 2 * (kk / b - 1) / d,
                (1 - (a / b) * k + kk / b) / d};
    }
    case SectionKind::kHighPass1: {
        const double d = 1 + a * k;
        return {1 / d, -1 / d, 0.0, (a * k - 1) / d, 0.0};
    }
    case SectionKind::kHighPass2: {
        const double d = 1 + a * k + kk;
        return {1 / d, -2 / d, 1 / d, 2 * (kk - 1) / d, (1 - a * k + kk) / d};
    }
    case SectionKind::kHighPass2b: {
        const double d = 1 + a * k + b * kk;
        return {1 / d, -2 / d, 1 / d, 2 * (b * kk - 1) / d, (1 - a * k + b * kk) / d};
    }
    default:
        // The default members are b0 = 1 and all others 0, which is the flat section.
        return {};
    }
}

bool IsFinite(const BiquadCoefficients& c)
{
    return std::isfinite(c.b0) && std::isfinite(c.b1) && std::isfinite(c.b2) &&
           std::isfinite(c.a1) && std::isfinite(c.a2);
}

/// |N|^2 / |A|^2 at every grid point, from the cached unit-circle points.
KDE_WIDE_VECTORS
void PowerRatios(const BiquadCoefficients c, const ResponseGrid::Trig& t, double* __restrict ratio)
{
    for (int i = 0; i < ResponseGrid::kSize; ++i) {
        const double nr = c.b0 + c.b1 * t.cos1[i] + c.b2 * t.cos2[i];
        const double ni = c.b1 * t.sin1[i] + c.b2 * t.sin2[i];
        const double ar = 1.0 + c.a1 * t.cos1[i] + c.a2 * t.cos2[i];
        const double ai = c.a1 * t.sin1[i] + c.a2 * t.sin2[i];
        // The sign of the sine terms does not matter because only squared magnitudes are used.
        // cos1/sin1 and cos2/sin2 hold the first and second delays at each grid point.
        ratio[i] = (nr * nr + ni * ni) / (ar * ar + ai * ai);
    }
}

bool IsFlat(const BiquadCoefficients& c)
{
    // Exact equality holds for the default section and, as traced above, for all three PEQ kinds
    // at 0 dB, because their matching terms are computed by identical expressions.
    return c.b0 == 1.0 && c.b1 == c.a1 && c.b2 == c.a2;
}

} // namespace

BiquadCoefficients DesignSection(int kind, double gainDb, double q, double frequencyHz, float coefA,
                                 float coefB)
{
    // Prewarping maps frequencyHz onto itself, e.g. 12 kHz at the 48 kHz rate gives k = tan(pi /
    // 4) = 1.
    const double k = std::tan(kPi * frequencyHz / ResponseGrid::kSampleRate);
    BiquadCoefficients c;
    switch (kind) {
    case SectionKind::kPeak:
        c = Peak(gainDb, q, k);
        break;
    case SectionKind::kLowShelf:
        c = LowShelf(gainDb, k);
        break;
    case SectionKind::kHighShelf:
        c = HighShelf(gainDb, k);
        break;
    default:
        // The float coefficients widen to double before the filter formulas use them.
        c = FilterSection(kind, k, coefA, coefB);
        break;
    }
    // Any NaN or infinity, from a Q of 0 or a dividing coefficient of 0, falls back to the flat
    // section.
    return IsFinite(c) ? c : BiquadCoefficients{};
}

bool EvaluateSection(const BiquadCoefficients& c, double* response)
{
    using ResponseGrid::kSize;
    if (IsFlat(c)) {
        // Numerator and denominator are the same sum, so |H| is exactly 1 everywhere.
        std::fill(response, response + kSize, 0.0);
        return true;
    }
    PowerRatios(c, ResponseGrid::TrigTable(), response);
    // A power ratio in 10 log10 equals 20 log10 |H|. The conversion overwrites response in place,
    // limited to kResponseLimitDb.
    PowerRatiosToDb(response, kSize, kResponseLimitDb);
    return false;
}
