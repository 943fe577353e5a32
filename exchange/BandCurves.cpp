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

double MaxDeviation(const std::vector<double>& a, const std::vector<double>& b)
{
    const Span s = AudibleSpan();
    double worst = 0.0;
    for (int i = s.first; i <= s.last && i < static_cast<int>(std::min(a.size(), b.size())); ++i)
        worst = std::max(worst, std::fabs(a[i] - b[i]));
    return worst;
}

} // namespace BandCurves
