// Typed entries and owner-given frequencies of the PEQ editor, as plain functions: the
// rules that do not need a widget to show their faults.

#include "controls/PeqText.h"
#include "model/Scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace PeqText;

namespace {

TEST(PeqText, OwnerFrequencyOnTheGridGivesItsOwnStep)
{
    for (int index = 0; index <= Scales::kFreqIndexMax; ++index)
        EXPECT_EQ(frequencyPositionOfHz(Scales::FrequencyOfIndex(index)), index - 170) << index;
}

TEST(PeqText, OwnerFrequencyRoundingRule)
{
    auto hzOfStep = [](double m) { return 1000.0 * std::pow(Scales::kFreqStep, m); };
    struct Case
    {
        double hz;
        int position;
    } cases[] = {
        {hzOfStep(12.7), 13}, // first decimal 6 or more moves one step away from zero
        {hzOfStep(12.6), 13},
        {hzOfStep(12.5), 12}, // below 6 the decimals are dropped
        {hzOfStep(-12.7), -13},
        {hzOfStep(-12.5), -12},
        {hzOfStep(-0.3), 0},
        {300.8, -52},   // the subwoofer's clamp frequency, index 118
        {1000.0001, 0}, // a step of about 4e-6 prints with an exponent
        {0.0, -170},
        {-5.0, -170},
        {1e-30, -170},
        {1e30, 130},
        {std::numeric_limits<double>::infinity(), 130},
        {std::numeric_limits<double>::quiet_NaN(), -170},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frequencyPositionOfHz(c.hz), c.position) << c.hz;
}

TEST(PeqText, ClampTruncateIsSafeForAnyDouble)
{
    EXPECT_EQ(clampTruncate(3.9, 0, 100), 3);
    EXPECT_EQ(clampTruncate(-3.9, -24, 24), -3);
    EXPECT_EQ(clampTruncate(1e300, 0, 100), 100);
    EXPECT_EQ(clampTruncate(-1e300, 0, 100), 0);
    EXPECT_EQ(clampTruncate(std::numeric_limits<double>::quiet_NaN(), -24, 24), -24);
}

TEST(PeqText, ExtremeEntriesSaturateInsteadOfFailing)
{
    const QString manyNines(400, QLatin1Char('9'));
    const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1";
    EXPECT_EQ(parseFrequencyEntry(manyNines.left(7)), kFreqMax);
    EXPECT_EQ(parseQEntry(manyNines), kQMax);
    EXPECT_EQ(parseQEntry(tiny), kQMin);
    EXPECT_EQ(parseGainEntry(manyNines), kGainMax);
    EXPECT_EQ(parseGainEntry(QStringLiteral("-") + manyNines), kGainMin);
    EXPECT_EQ(parseGainEntry(tiny), 0);
}

// Any text, however odd, is either refused or lands on the grid.
TEST(PeqText, RandomTextsAreRefusedOrLandOnTheGrid)
{
    const QString alphabet = QStringLiteral("0123456789..--kKhHzZdDbB e+\xe4");
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(static_cast<int>(random() % alphabet.size()));
        if (const auto p = parseFrequencyEntry(text)) {
            EXPECT_GE(*p, kFreqMin) << text.toStdString();
            EXPECT_LE(*p, kFreqMax) << text.toStdString();
        }
        if (const auto p = parseQEntry(text)) {
            EXPECT_GE(*p, kQMin) << text.toStdString();
            EXPECT_LE(*p, kQMax) << text.toStdString();
        }
        if (const auto p = parseGainEntry(text)) {
            EXPECT_GE(*p, kGainMin) << text.toStdString();
            EXPECT_LE(*p, kGainMax) << text.toStdString();
        }
    }
}

} // namespace
