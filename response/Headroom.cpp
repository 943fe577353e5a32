/*
 * Finds the highest point of a total response curve within 20 Hz to 20 kHz, and turns a peak above
 * the note threshold into a note text whose decimal point does not depend on the locale.
 */
#include "response/Headroom.h"

#include <cmath>
#include <limits>

namespace Headroom {

namespace {

constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 20000.0;

} // namespace

double PeakDb(const std::array<double, ResponseGrid::kSize>& total)
{
    double peak = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < ResponseGrid::kSize; ++i) {
        const double hz = ResponseGrid::FrequencyOfIndex(i);
        if (hz < kLowestHz || hz > kHighestHz)
            continue;
        const double value = total[std::size_t(i)];
        if (!std::isnan(value) && value > peak)
            peak = value;
    }
    return peak;
}

std::string NoteText(double peakDb)
{
    if (!(peakDb > kNoteThresholdDb))
        return {};
    // Tenths as an integer, so that no locale's decimal comma reaches the text.
    const long tenths = std::isfinite(peakDb) ? std::lround(peakDb * 10.0) : 9999;
    // Example: a peak of 1.24 dB gives lround(12.4) = 12 tenths, so the text is "+1.2 dB above 0
    // dB"; an infinite peak takes 9999 tenths and reads "+999.9".
    return "+" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " dB above 0 dB";
}

} // namespace Headroom
