#include "response/Decibels.h"

#include "response/WideVectors.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kDbPerNeper = 4.3429448190325182765; //!< 10 / ln 10
constexpr double kLn2 = 0.69314718055994530942;

/// ln x for a positive normal double, written without branches or table look-ups so that a
/// loop of it vectorises (the library's logarithm is a call per point). x = 2^e m with m in
/// [sqrt(1/2), sqrt(2)); ln m = 2 atanh(t), t = (m - 1) / (m + 1), |t| <= 0.172, whose series
/// is cut where the next term falls below 1e-16.
inline double NaturalLog(double x)
{
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // Shifting the bits by 1.0 - sqrt(1/2) moves the exponent boundary to sqrt(1/2).
    const uint64_t biasedExponent = (bits + 0x00095F619980C433ULL) >> 52;
    const uint64_t mantissaBits = bits - (biasedExponent << 52) + 0x3FF0000000000000ULL;
    double m;
    std::memcpy(&m, &mantissaBits, sizeof m);
    // The exponent as a double without an integer conversion: 2^52 + e read back as a double.
    const uint64_t exponentBits = 0x4330000000000000ULL | biasedExponent;
    double e;
    std::memcpy(&e, &exponentBits, sizeof e);
    e -= 4503599627370496.0 + 1023.0;

    const double t = (m - 1.0) / (m + 1.0);
    const double t2 = t * t;
    double p = 1.0 / 17;
    p = p * t2 + 1.0 / 15;
    p = p * t2 + 1.0 / 13;
    p = p * t2 + 1.0 / 11;
    p = p * t2 + 1.0 / 9;
    p = p * t2 + 1.0 / 7;
    p = p * t2 + 1.0 / 5;
    p = p * t2 + 1.0 / 3;
    p = p * t2 + 1.0;
    return e * kLn2 + 2.0 * t * p;
}

constexpr int kBlock = 64; //!< a fixed trip count lets the compiler vectorise without a tail

KDE_WIDE_VECTORS
void NormalBlockToDb(double* __restrict values)
{
    for (int i = 0; i < kBlock; ++i)
        values[i] = kDbPerNeper * NaturalLog(values[i]);
}

void NormalRatiosToDb(double* values, int count)
{
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        NormalBlockToDb(values + i);
    for (; i < count; ++i)
        values[i] = kDbPerNeper * NaturalLog(values[i]);
}

bool AllNormal(const double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!(values[i] >= DBL_MIN && values[i] <= DBL_MAX))
            return false;
    }
    return true;
}

double RatioToDb(double ratio, double limitDb)
{
    if (ratio >= DBL_MIN && ratio <= DBL_MAX)
        return kDbPerNeper * NaturalLog(ratio);
    if (ratio > 0 && ratio < DBL_MIN) // subnormal: finite, but outside the bit trick's range
        return 10.0 * std::log10(ratio);
    if (ratio == 0)
        return -limitDb;
    return ratio > 0 ? limitDb : 0.0; // infinite, or NaN from 0/0
}

} // namespace

void PowerRatiosToDb(double* values, int count, double limitDb)
{
    if (AllNormal(values, count)) {
        NormalRatiosToDb(values, count);
        return;
    }
    for (int i = 0; i < count; ++i)
        values[i] = RatioToDb(values[i], limitDb);
}
