/*
 * Compares filter curves on the response grid. AudibleSpan finds, once, the first and last grid
 * index whose frequency lies between 20 Hz and 20 kHz, and both CoarsePower and MaxDeviation work
 * only inside that span. Curve hands the whole grid to EvaluateSection, while CoarsePower works
 * out |H|^2 itself from the shared trig table. BandsOfChannel returns fixed pairs by channel
 * index: channel 4 differs only in its second value (118), and unknown channels get 0 as their
 * first value.
 */
#include "exchange/BandCurves.h"

#include "model/Scales.h"
#include "response/ResponseGrid.h"

#include <algorithm>
#include <cmath>

namespace {

struct Span
{
    int first = 0;
    int last = 0;
};

Span AudibleSpan()
{
    static const Span span = [] {
        // Starting with first at kSize and last at -1 lets min and max narrow the span. If no
        // index falls in the range, last stays below first and the loops over the span run zero
        // times.
        Span s{ResponseGrid::kSize, -1};
        for (int i = 0; i < ResponseGrid::kSize; ++i) {
            const double f = ResponseGrid::FrequencyOfIndex(i);
            if (f >= BandCurves::kLowHz && f <= BandCurves::kHighHz) {
                s.first = std::min(s.first, i);
                s.last = std::max(s.last, i);
            }
        }
        return s;
    }();
    return span;
}

} // namespace

ChannelBands BandsOfChannel(int channelIndex)
{
    switch (channelIndex) {
    case 0:
        return {7, Scales::kFreqIndexMax};
    case 1:
        return {5, Scales::kFreqIndexMax};
    case 2:
    case 3:
    case 5:
        return {3, Scales::kFreqIndexMax};
    case 4:
        return {3, 118};
    default:
        return {0, Scales::kFreqIndexMax};
    }
}

namespace BandCurves {

std::vector<double> Curve(const BiquadCoefficients& c)
{
    std::vector<double> out(ResponseGrid::kSize);
    EvaluateSection(c, out.data());
    return out;
}

BiquadCoefficients UnitSection(const UnitBand& band)
{
    return DesignSection(band.type + 1, Scales::DbOfPeqGainCode(band.gainCode),
                         Scales::QOfCode(band.qCode), Scales::FrequencyOfIndex(band.freqIndex),
                         0.0f, 0.0f);
}

std::vector<double> CoarsePower(const BiquadCoefficients& c)
{
    constexpr int kStep = 4;
    const Span s = AudibleSpan();
    const ResponseGrid::Trig& t = ResponseGrid::TrigTable();
    std::vector<double> out;
    // Counts the indices first, first+4, … up to last: a span of 0..10 gives 3 points.
    out.reserve(std::size_t((s.last - s.first) / kStep + 1));
    for (int i = s.first; i <= s.last; i += kStep) {
        // Real and imaginary parts of the numerator and the denominator at this grid point. Only
        // their squares are used, so the sign of the sine terms makes no difference.
        const double nr = c.b0 + c.b1 * t.cos1[i] + c.b2 * t.cos2[i];
        const double ni = c.b1 * t.sin1[i] + c.b2 * t.sin2[i];
        const double ar = 1.0 + c.a1 * t.cos1[i] + c.a2 * t.cos2[i];
        const double ai = c.a1 * t.sin1[i] + c.a2 * t.sin2[i];
        const double den = ar * ar + ai * ai;
        const double num = nr * nr + ni * ni;
        out.push_back(num / den);
    }
    return out;
}

double MaxCoarseGap(const std::vector<double>& a, const std::vector<double>& b)
{
    // A zero or unbounded ratio counts as the stand-in limit the curves use in dB.
    constexpr double kLimit = 1e40;
    double high = 1.0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const double r = a[i] / b[i];
        // The ratio is folded to at least 1, so a gap in either direction counts: a = 2, b = 8
        // gives r = 0.25, folded to 4, which is about 6.02 dB.
        const double worse = r >= 1.0 ? r : 1.0 / r;
        // A ratio that is infinite or NaN (a zero in either curve) pins the result at the 1e40
        // limit, and later points cannot lower it.
        high = std::isfinite(worse) ? std::max(high, worse) : kLimit;
    }
    // Capped at 400 dB; curves with no points give 0 dB.
    return 10.0 * std::log10(std::min(high, kLimit));
}

double MaxDeviation(const std::vector<double>& a, const std::vector<double>& b, bool aboveOnly)
{
    const Span s = AudibleSpan();
    double worst = 0.0;
    // Also stops at the end of the shorter vector. worst starts at 0, so with aboveOnly the result
    // is never negative.
    for (int i = s.first; i <= s.last && i < static_cast<int>(std::min(a.size(), b.size())); ++i)
        worst = std::max(worst, aboveOnly ? a[i] - b[i] : std::fabs(a[i] - b[i]));
    return worst;
}

} // namespace BandCurves
