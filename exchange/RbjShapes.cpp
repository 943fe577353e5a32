/*
 * Builds the cookbook biquad of a source filter at ResponseGrid's sample rate so its curve can be
 * set against the unit's sections. Design first works out the terms all three shapes share
 * (angular frequency, amplitude A = 10^(gain/40), its cosine, and alpha from Q), then picks the
 * shape's six coefficients and divides them by a0 through Normalised.
 */
#include "exchange/RbjShapes.h"

#include "response/ResponseGrid.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

BiquadCoefficients Normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    // a0 is not kept in the result because after the division it is exactly 1.
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}
} // namespace

namespace RbjShapes {

BiquadCoefficients Design(const SourceFilter& f)
{
    const double w0 = 2 * kPi * f.frequencyHz / ResponseGrid::kSampleRate;
    const double a = std::pow(10.0, f.gainDb / 40.0);
    const double cw = std::cos(w0);
    // A Q of 0 makes alpha infinite, so the coefficients turn non-finite and the check at the end
    // replaces them.
    const double alpha = std::sin(w0) / (2 * f.q);
    BiquadCoefficients c;
    switch (f.shape) {
    case SourceShape::Peak:
        c = Normalised(1 + alpha * a, -2 * cw, 1 - alpha * a, 1 + alpha / a, -2 * cw,
                       1 - alpha / a);
        break;
    case SourceShape::LowShelf: {
        // Both shelves use this shared term; at 0 dB A is 1, and the shelf comes out flat.
        const double s = 2 * std::sqrt(a) * alpha;
        c = Normalised(a * ((a + 1) - (a - 1) * cw + s), 2 * a * ((a - 1) - (a + 1) * cw),
                       a * ((a + 1) - (a - 1) * cw - s), (a + 1) + (a - 1) * cw + s,
                       -2 * ((a - 1) + (a + 1) * cw), (a + 1) + (a - 1) * cw - s);
        break;
    }
    case SourceShape::HighShelf: {
        const double s = 2 * std::sqrt(a) * alpha;
        c = Normalised(a * ((a + 1) + (a - 1) * cw + s), -2 * a * ((a - 1) + (a + 1) * cw),
                       a * ((a + 1) + (a - 1) * cw - s), (a + 1) - (a - 1) * cw + s,
                       2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - s);
        break;
    }
    }
    // A non-finite coefficient gives default-constructed BiquadCoefficients in place of the set
    // that was computed.
    const bool finite = std::isfinite(c.b0) && std::isfinite(c.b1) && std::isfinite(c.b2) &&
                        std::isfinite(c.a1) && std::isfinite(c.a2);
    return finite ? c : BiquadCoefficients{};
}

} // namespace RbjShapes
