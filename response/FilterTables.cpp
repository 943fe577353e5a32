/*
 * Maps a filter type code to its row of prototype coefficients, for the Butterworth and Bessel
 * families separately. Each lookup subtracts its family's first code from the code. Any code
 * outside the family gets a shared all-zero row, which reads as a filter with no sections.
 */
#include "response/FilterTables.h"

namespace FilterTables {

namespace {
// Damping of the second-order sections, from the pole angles of each order.
const ButterworthRow kButterworth[] = {
    {0.0f, 1.4142f, 0.0f, 0.0f, 0.0f},          {1.0f, 1.0000f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.7654f, 1.8478f, 0.0f, 0.0f},       {1.0f, 0.6180f, 1.6180f, 0.0f, 0.0f},
    {0.0f, 0.5176f, 1.4142f, 1.9319f, 0.0f},    {1.0f, 0.4450f, 1.2470f, 1.8019f, 0.0f},
    {0.0f, 0.3902f, 1.1111f, 1.6629f, 1.9616f},
};

// Normalised so that each whole filter is 3 dB down at its corner.
const BesselRow kBessel[] = {
    {{1.0000f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.0f, 0.0f}, {1.3617f, 0.6180f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.7560f, 0.0f}, {0.9996f, 0.4772f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.0f, 0.0f}, {1.3397f, 0.4889f}, {0.7743f, 0.3890f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.6656f, 0.0f}, {1.1402f, 0.4128f}, {0.6216f, 0.3245f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.0f, 0.0f}, {1.2217f, 0.3887f}, {0.9686f, 0.3505f}, {0.5131f, 0.2756f}, {0.0f, 0.0f}},
    {{0.5937f, 0.0f}, {1.0944f, 0.3395f}, {0.8304f, 0.3011f}, {0.4332f, 0.2381f}, {0.0f, 0.0f}},
    {{0.0f, 0.0f}, {1.1112f, 0.3126f}, {0.9754f, 0.2979f}, {0.7202f, 0.2621f}, {0.3728f, 0.2087f}},
};
} // namespace

const ButterworthRow& Butterworth(int code)
{
    // A function-local static, so the returned reference stays valid after the call; its zeros
    // mean no first-order section and no damping in any column.
    static const ButterworthRow none = {};
    if (code < kButterworthFirst || code > kButterworthLast)
        return none;
    // Code 5 reads kButterworth[3], which holds a first-order section and two second-order ones.
    return kButterworth[code - kButterworthFirst];
}

const BesselRow& Bessel(int code)
{
    static const BesselRow none = {};
    if (code < kBesselFirst || code > kBesselLast)
        return none;
    return kBessel[code - kBesselFirst];
}

} // namespace FilterTables
