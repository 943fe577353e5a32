#pragma once

#include "exchange/SourceFilter.h"
#include "exchange/UnitBand.h"
#include "model/Scales.h"
#include "response/Fprocess.h"
#include "response/ResponseGrid.h"

#include <algorithm>
#include <cmath>
#include <complex>

/// dB of a cookbook filter at f Hz from its analog prototype, warped by hand as the bilinear
/// transform at 48 kHz does; written from the prototypes, not from any coefficients, so it
/// checks the importer's own source curves and conversions independently.
inline double CookbookDb(const SourceFilter& src, double f)
{
    using C = std::complex<long double>;
    const long double pi = std::acos(-1.0L);
    const C s(0.0L, std::tan(pi * f / 48000) / std::tan(pi * src.frequencyHz / 48000));
    const long double a = std::pow(10.0L, src.gainDb / 40);
    const long double q = src.q;
    const long double ra = std::sqrt(a);
    C h;
    switch (src.shape) {
    case SourceShape::Peak:
        h = (s * s + (a / q) * s + 1.0L) / (s * s + s / (a * q) + 1.0L);
        break;
    case SourceShape::LowShelf:
        h = a * (s * s + (ra / q) * s + a) / (a * s * s + (ra / q) * s + 1.0L);
        break;
    case SourceShape::HighShelf:
        h = a * (a * s * s + (ra / q) * s + 1.0L) / (s * s + (ra / q) * s + a);
        break;
    }
    return static_cast<double>(20 * std::log10(std::abs(h)));
}

/// Largest gap from 20 Hz to 20 kHz between the cookbook filter and the band as the
/// editor's own response computation draws it.
inline double GapToUnit(const SourceFilter& src, const UnitBand& band)
{
    Plot plot;
    plot.SetSection(0, Scales::DbOfPeqGainCode(band.gainCode),
                    Scales::FrequencyOfIndex(band.freqIndex), Scales::QOfCode(band.qCode),
                    band.type + 1);
    double worst = 0;
    for (int i = 0; i < ResponseGrid::kSize; ++i) {
        const double f = ResponseGrid::FrequencyOfIndex(i);
        if (f < 20.0 || f > 20000.0)
            continue;
        worst = std::max(worst, std::fabs(CookbookDb(src, f) - plot.section(0).response[i]));
    }
    return worst;
}

/// A source filter for tables of cases.
inline SourceFilter Source(SourceShape shape, double hz, double db, double q)
{
    SourceFilter f;
    f.shape = shape;
    f.frequencyHz = hz;
    f.gainDb = db;
    f.q = q;
    return f;
}
