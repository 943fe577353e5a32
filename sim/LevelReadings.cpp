/*
 * Computes meter readings from the time alone, so the same instant always gives the same nine
 * readings.
 */
#include "sim/LevelReadings.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLowDb = -30.0; // below the lowest step (-15 dB)
constexpr double kHighDb = 24.0; // above the clip step (+18 dB)
constexpr double kFlutterDb = 3.0;

double sweep(double seconds, double period, double phase)
{
    return 0.5 + 0.5 * std::sin(2.0 * kPi * seconds / period + phase);
}

} // namespace

std::array<uint32_t, kLevelPoints> LevelReadingsAt(std::chrono::milliseconds t)
{
    const double s = static_cast<double>(t.count()) / 1000.0;
    std::array<uint32_t, kLevelPoints> readings{};
    for (std::size_t i = 0; i < kLevelPoints; ++i) {
        const double k = static_cast<double>(i);
        // Each point has its own period and phase so that the meters move apart: point 0 cycles
        // every 5 s, point 8 every 9.24 s.
        const double slow = sweep(s, 5.0 + 0.53 * k, 0.7 * k);
        const double flutter = sweep(s, 0.23 + 0.03 * k, 1.3 * k) - 0.5;
        // The slow swing spans 51 dB and the flutter adds up to 1.5 dB either way: slow 1 with
        // flutter +0.5 gives -30 + 51 + 1.5 = 22.5 dB.
        double db = kLowDb + (kHighDb - kLowDb - kFlutterDb) * slow + kFlutterDb * flutter;
        db = std::fmin(std::fmax(db, kLowDb), kHighDb);
        // Converts dB to the amplitude scale, where 0 dB gives 1873526 and +20 dB gives ten times
        // that.
        readings[i] = static_cast<uint32_t>(std::lround(kLevelZeroDb * std::pow(10.0, db / 20.0)));
    }
    return readings;
}
