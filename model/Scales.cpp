// Numeric scales between the unit's integer codes and engineering values.

#include "model/Scales.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Far beyond any index or Q code a finite positive input can produce (about -4800..3700
// for single-precision frequencies); keeps results of zero, negative, infinite or NaN
// inputs well clear of integer overflow in the callers' arithmetic.
constexpr double kFarOutOfRange = 1000000.0;

/// Truncation toward zero, as the unit's own conversions do, without undefined
/// behaviour for values no int can hold.
int truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(
        std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Hand-picked Q values of codes 0..100, held as single-precision floats as the unit's
// editor always did; the float literals widen exactly.
const double kQSteps[Scales::kQCodeMax + 1] = {
    0.4f,   0.42f, 0.45f, 0.47f, 0.5f,  0.53f, 0.56f,  0.59f,  0.63f,  0.67f,  // 0-9
    0.71f,  0.75f, 0.79f, 0.84f, 0.89f, 0.94f, 1.0f,   1.06f,  1.12f,  1.19f,  // 10-19
    1.26f,  1.3f,  1.4f,  1.5f,  1.6f,  1.7f,  1.8f,   1.9f,   2.0f,   2.1f,   // 20-29
    2.2f,   2.4f,  2.5f,  2.7f,  2.8f,  3.0f,  3.2f,   3.4f,   3.6f,   3.8f,   // 30-39
    4.0f,   4.2f,  4.5f,  4.8f,  5.0f,  5.3f,  5.7f,   6.0f,   6.3f,   6.7f,   // 40-49
    7.1f,   7.6f,  8.0f,  8.5f,  9.0f,  9.5f,  10.1f,  10.7f,  11.3f,  12.0f,  // 50-59
    12.7f,  13.5f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f,  19.0f,  20.0f,  21.0f,  // 60-69
    23.0f,  24.0f, 25.0f, 27.0f, 29.0f, 30.0f, 32.0f,  34.0f,  36.0f,  38.0f,  // 70-79
    40.0f,  43.0f, 45.0f, 48.0f, 51.0f, 54.0f, 57.0f,  60.0f,  64.0f,  68.0f,  // 80-89
    72.0f,  76.0f, 81.0f, 85.0f, 91.0f, 96.0f, 102.0f, 108.0f, 114.0f, 121.0f, // 90-99
    128.0f,                                                                    // 100
};

/// First digit after the decimal point of b as written in shortest general form; an
/// exponent form only appears for |b| far below 0.1, whose first decimal is 0.
int firstDecimalDigit(double b)
{
    const std::string text = Scales::ShortestGeneral(b);
    const size_t point = text.find('.');
    if (text.find('e') != std::string::npos || point == std::string::npos ||
        point + 1 >= text.size())
        return 0;
    return text[point + 1] - '0';
}

} // namespace

namespace Scales {

float FrequencyOfIndex(int index)
{
    const long double hz = 1000.0L * std::pow(static_cast<long double>(kFreqStep),
                                              static_cast<long double>(index - kFreqIndexOf1kHz));
    return static_cast<float>(hz);
}

int IndexOfFrequency(double hz)
{
    // Single precision on purpose: the index is defined on float intermediates, and in
    // double the frequencies that sit on a half step would round the other way.
    static const float kLogStep = std::log(static_cast<float>(kFreqStep));
    const float x = static_cast<float>(hz) * 0.001f;
    const float a = std::log(x) / kLogStep + static_cast<float>(kFreqIndexOf1kHz);
    if (!(std::fabs(a) < kFarOutOfRange))
        return a > 0 ? static_cast<int>(kFarOutOfRange) : -static_cast<int>(kFarOutOfRange);
    int i = static_cast<int>(a);
    if (a - static_cast<float>(i) > 0.5f)
        ++i;
    return i;
}

int PeqGainCodeOfDb(double db)
{
    return truncToInt(db * 2.0 + kPeqGainZero);
}

double DbOfPeqGainCode(int code)
{
    return (code - kPeqGainZero) * 0.5;
}

int QCodeOfQ(double q)
{
    double b = std::log(128.0 / q) / std::log(1.0594);
    if (!(q > 0.0) || !(std::fabs(b) < kFarOutOfRange))
        b = (q > 0.0 && b < 0.0) ? -kFarOutOfRange : kFarOutOfRange;
    if (firstDecimalDigit(b) > 4)
        b += 1.0;
    return kQCodeMax - truncToInt(b);
}

double QOfCode(int code)
{
    return kQSteps[std::clamp(code, 0, kQCodeMax)];
}

const double* QStepTable()
{
    return kQSteps;
}

double DbOfGainCode(int code)
{
    // Half-dB steps reach down to -30 dB at code 30; below that the steps are whole dB.
    return code >= 30 ? (code - kGainZero) * 0.5 : code - 60.0;
}

int GainCodeOfPosition(int position)
{
    return kGainZero - position;
}

int GainPositionOfCode(int code)
{
    return kGainZero - code;
}

int LimitCodeOfPosition(int position)
{
    return position + kGainZero;
}

int LimitPositionOfCode(int code)
{
    return code - kGainZero;
}

int GatePositionOfCode(int code)
{
    return 180 - code;
}

int GateCodeOfPosition(int position)
{
    return 180 - position;
}

double MetresPerSample()
{
    static const double kMetresPerSample = 344.0 * kMsPerSample * 0.001;
    return kMetresPerSample;
}

} // namespace Scales
