#pragma once

#include <cmath>
#include <complex>

/// dB of a section's analog prototype at f Hz, with the bilinear transform's frequency
/// warping applied by hand: the digital section at f equals the prototype at
/// s = j tan(pi f / 48000) / tan(pi f0 / 48000). Long double throughout, and written from
/// the prototypes, not from the digital coefficients, so it checks the design independently.
inline long double AnalogPrototypeDb(int kind, double gainDb, double q, float a, float b, double f0,
                                     long double f)
{
    using C = std::complex<long double>;
    const long double pi = std::acos(-1.0L);
    const C s(0.0L, std::tan(pi * f / 48000) / std::tan(pi * f0 / 48000));
    const C one(1.0L, 0.0L);
    const long double v = std::pow(10.0L, std::fabs(gainDb) / 20);
    const long double r2 = std::sqrt(2.0L);
    const long double la = a;
    const long double lb = b;
    C h;
    switch (kind) {
    case 1:
        h = (s * s + (v / q) * s + one) / (s * s + s / (long double)q + one);
        break;
    case 2:
        h = (s * s + std::sqrt(2 * v) * s + v) / (s * s + r2 * s + one);
        break;
    case 3:
        h = (v * s * s + std::sqrt(2 * v) * s + one) / (s * s + r2 * s + one);
        break;
    case 11:
        return -20 * std::log10(std::abs(one + la * s));
    case 12:
        return -20 * std::log10(std::abs(one + la * s + s * s));
    case 13:
        return -20 * std::log10(std::abs(one + la * s + lb * s * s));
    case 14:
        return -20 * std::log10(std::abs(one + la / s));
    case 15:
        return -20 * std::log10(std::abs(one + la / s + one / (s * s)));
    case 16:
        return -20 * std::log10(std::abs(one + la / s + lb / (s * s)));
    default:
        return 0;
    }
    // A cut is the boost turned upside down.
    const long double db = 20 * std::log10(std::abs(h));
    return gainDb >= 0 ? db : -db;
}

/// Grid frequency of index i in long double, from the grid's definition.
inline long double GridHz(int i)
{
    return std::pow(10.0L, std::log10(24000.0L) * i / 4096);
}
