/*
 * Converts between grid indices, frequencies and angles, and builds the shared trig table once,
 * through a function-local static, on first use.
 */
#include "response/ResponseGrid.h"

#include <cmath>

namespace ResponseGrid {

namespace {
constexpr double kPi = 3.14159265358979323846;

Trig BuildTrig()
{
    Trig t;
    for (int i = 0; i < kSize; ++i) {
        const double w = AngleOfIndex(i);
        t.cos1[i] = std::cos(-w);
        t.sin1[i] = std::sin(-w);
        t.cos2[i] = std::cos(-2 * w);
        t.sin2[i] = std::sin(-2 * w);
    }
    return t;
}
} // namespace

double FrequencyOfIndex(int index)
{
    // Index 0 gives 1 Hz, index 4096 gives 24000 Hz, and index 2048 gives the square root of
    // 24000, about 154.9 Hz.
    return std::pow(10.0, std::log10(kHalfRate) * index / kSize);
}

double AngleOfIndex(int index)
{
    return kPi * FrequencyOfIndex(index) / kHalfRate;
}

double PositionOfFrequency(double hz)
{
    // This inverts FrequencyOfIndex: 154.9 Hz gives about 2048.
    return kSize * std::log10(hz) / std::log10(kHalfRate);
}

const Trig& TrigTable()
{
    static const Trig table = BuildTrig();
    return table;
}

} // namespace ResponseGrid
