#pragma once

#include "response/Biquad.h"
#include "response/ResponseGrid.h"

#include <cmath>
#include <complex>
#include <vector>

/// The response of a section evaluated the plain way: every grid point's frequency, both
/// unit-circle points and the logarithm recomputed per call, with complex arithmetic. The
/// reference the cached evaluation is checked and timed against.
inline void EvaluateSectionDirectly(const BiquadCoefficients& c, double* response)
{
    const int n = ResponseGrid::kSize;
    const double pi = 3.14159265358979323846;
    std::vector<double> frequency(n);
    for (int i = 0; i < n; ++i)
        frequency[i] = std::pow(10.0, std::log10(24000.0) * i / n);
    for (int i = 0; i < n; ++i) {
        const double w = pi * frequency[i] / 24000.0;
        const std::complex<double> e1(std::cos(-w), std::sin(-w));
        const std::complex<double> e2(std::cos(-2 * w), std::sin(-2 * w));
        const std::complex<double> num = c.b0 + c.b1 * e1 + c.b2 * e2;
        const std::complex<double> den = 1.0 + c.a1 * e1 + c.a2 * e2;
        response[i] = -20.0 * std::log10(std::abs(den) / std::abs(num));
    }
}
