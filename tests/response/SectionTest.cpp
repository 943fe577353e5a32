/*
 * Checks response evaluation on the fixed logarithmic frequency grid. It covers ResponseGrid's
 * index and frequency mapping, and each filter kind from DesignSection through EvaluateSection.
 * The curves are tested for exact flatness, finite output on degenerate input, agreement with an
 * analog prototype and with direct evaluation, and chosen single-point values. PowerRatiosToDb is
 * tested for accuracy and for its clamp. Evaluate is the shared step: it designs one biquad from a
 * SectionCase and writes its dB curve into a fresh vector the size of the grid.
 */
#include "AnalogPrototype.h"
#include "DirectEvaluation.h"
#include "response/Biquad.h"
#include "response/Decibels.h"
#include "response/Fprocess.h"
#include "response/ResponseGrid.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <random>
#include <vector>

namespace {

// Parameters for one section. In the cases below, kinds 1 to 3 are given a gain and q, and kinds
// 11 to 16 are given a and b values.
struct SectionCase
{
    int kind;
    double gain;
    double q;
    float a;
    float b;
    double frequency;
};

std::vector<double> Evaluate(const SectionCase& c)
{
    // The vector is sized to the grid, one dB value per grid point.
    std::vector<double> r(ResponseGrid::kSize);
    EvaluateSection(DesignSection(c.kind, c.gain, c.q, c.frequency, c.a, c.b), r.data());
    return r;
}

TEST(ResponseGrid, FrequenciesAndPositions)
{
    // Index 0 is exactly 1 Hz and index 4095 about 23941 Hz. Positions are fractional indices, so
    // 24000 Hz maps to 4096, one past the last index.
    EXPECT_DOUBLE_EQ(ResponseGrid::FrequencyOfIndex(0), 1.0);
    EXPECT_NEAR(ResponseGrid::FrequencyOfIndex(4095), 23941.0, 0.5);
    const struct
    {
        double hz;
        double position;
    } cases[] = {{1000, 2805.34}, {20, 1216.61}, {20000, 4021.96}, {24000, 4096}, {1, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(ResponseGrid::PositionOfFrequency(c.hz), c.position, 0.005) << c.hz;
}

// Sections that must come out exactly flat, not merely close to it.
TEST(Section, FlatSectionsAreExactlyZeroEverywhere)
{
    // Zero gain for kinds 1 to 3, kind 10, kinds 0 and 99, and kind 14 with a equal to 0 must each
    // give exactly 0.0 at every point.
    const SectionCase cases[] = {
        {1, 0.0, 1.0, 0, 0, 1000},   {1, 0.0, 12.0, 0, 0, 25},  {2, 0.0, 1.0, 0, 0, 100},
        {3, 0.0, 0.7, 0, 0, 5000},   {10, 6.0, 1.0, 2, 3, 300}, {0, 12.0, 1.0, 1, 1, 1000},
        {99, 12.0, 1.0, 1, 1, 1000}, {14, 0.0, 0.0, 0, 0, 500},
    };
    for (const SectionCase& c : cases) {
        const std::vector<double> r = Evaluate(c);
        for (int i = 0; i < ResponseGrid::kSize; ++i)
            ASSERT_EQ(r[i], 0.0) << "kind " << c.kind << " index " << i;
    }
}

// Parameters that leave no filter (a division by zero) give a flat section, never NaN.
TEST(Section, DegenerateParametersGiveFiniteCurves)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case has a zero q or a, a NaN frequency or gain, a zero or negative frequency, or a
    // gain of 1e308; all must still give finite values.
    const SectionCase cases[] = {
        {1, 6.0, 0.0, 0, 0, 1000}, {11, 0.0, 0.0, 0, 0, 1000}, {13, 0.0, 0.0, 1, 0, 1000},
        {1, 6.0, 1.0, 0, 0, nan},  {1, nan, 1.0, 0, 0, 1000},  {11, 0.0, 0.0, 1, 0, 0.0},
        {12, 0.0, 0.0, 1, 0, -50}, {2, 1e308, 1.0, 0, 0, 100},
    };
    for (const SectionCase& c : cases) {
        const std::vector<double> r = Evaluate(c);
        for (int i = 0; i < ResponseGrid::kSize; ++i)
            ASSERT_TRUE(std::isfinite(r[i])) << "kind " << c.kind << " index " << i;
    }
}

// Every kind, boost and cut, against the analog prototype through the bilinear warping.
TEST(Section, MatchesAnalogPrototype)
{
    const SectionCase cases[] = {
        {1, 12.0, 1.0, 0, 0, 1000},   {1, -12.0, 1.0, 0, 0, 1000},
        {1, 6.5, 0.4, 0, 0, 40},      {1, -18.0, 14.0, 0, 0, 15000},
        {2, 6.0, 1.0, 0, 0, 100},     {2, -9.5, 1.0, 0, 0, 2500},
        {3, -6.0, 1.0, 0, 0, 5000},   {3, 12.0, 1.0, 0, 0, 300},
        {11, 0, 0, 1.0f, 0, 200},     {11, 0, 0, 0.756f, 0, 8000},
        {12, 0, 0, 1.4142f, 0, 120},  {13, 0, 0, 0.9996f, 0.4772f, 3000},
        {14, 0, 0, 1.0f, 0, 80},      {14, 0, 0, 0.5937f, 0, 20},
        {15, 0, 0, 0.7654f, 0, 1000}, {16, 0, 0, 1.1112f, 0.3126f, 60},
    };
    for (const SectionCase& c : cases) {
        const std::vector<double> r = Evaluate(c);
        // Every 37th index is checked, which gives 111 samples from 0 to 4070 across the grid.
        for (int i = 0; i < ResponseGrid::kSize; i += 37) {
            const long double expected =
                AnalogPrototypeDb(c.kind, c.gain, c.q, c.a, c.b, c.frequency, GridHz(i));
            if (expected < -150) // deep stop band: both sides are noise
                continue;
            ASSERT_NEAR(r[i], static_cast<double>(expected), 1e-6)
                << "kind " << c.kind << " f0 " << c.frequency << " index " << i;
        }
    }
}

// The cached grid and the series logarithm against the plain evaluation, on many sections.
TEST(Section, CachedEvaluationEqualsDirectEvaluation)
{
    // The fixed seed makes the 180 sections the same on every run, so a reported case number can
    // be reproduced.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> direct(ResponseGrid::kSize);
    const int kinds[] = {1, 2, 3, 11, 12, 13, 14, 15, 16};
    // n % 9 cycles the nine kinds, 20 sections each. Gain spans -24 to +24 dB, q spans 0.3 to 18
    // and frequency spans 20 Hz to 20 kHz, the last two drawn log-uniformly.
    for (int n = 0; n < 180; ++n) {
        const int kind = kinds[n % 9];
        const SectionCase c{kind,
                            unit(random) * 48 - 24,
                            0.3 * std::pow(60.0, unit(random)),
                            static_cast<float>(0.3 + 1.7 * unit(random)),
                            static_cast<float>(0.2 + 0.5 * unit(random)),
                            20 * std::pow(1000.0, unit(random))};
        // Both paths evaluate the same coefficients, so any gap over 1e-9 dB comes from the
        // evaluation and not from the design.
        const BiquadCoefficients coefficients =
            DesignSection(c.kind, c.gain, c.q, c.frequency, c.a, c.b);
        const std::vector<double> cached = Evaluate(c);
        EvaluateSectionDirectly(coefficients, direct.data());
        for (int i = 0; i < ResponseGrid::kSize; ++i)
            ASSERT_NEAR(cached[i], direct[i], 1e-9) << "case " << n << " index " << i;
    }
}

TEST(Section, PeqEdgeValues)
{
    const int at1k = 2805; // 998.6 Hz, the grid point nearest 1 kHz
    // Kind 2 holds its gain below its corner and kind 3 above it. At the corner itself both read
    // 3.96 dB in size for a 6 dB shelf.
    const struct
    {
        SectionCase section;
        int index;
        double db;
        double tolerance;
    } cases[] = {
        {{1, 12.0, 1.0, 0, 0, 1000}, at1k, 12.0, 0.01},
        {{1, -12.0, 1.0, 0, 0, 1000}, at1k, -12.0, 0.01},
        {{2, 6.0, 1.0, 0, 0, 100}, 1870, 3.96, 0.01},    // 100 Hz
        {{2, 6.0, 1.0, 0, 0, 100}, 600, 6.0, 0.01},      // 5 Hz
        {{2, 6.0, 1.0, 0, 0, 100}, 3740, 0.0, 0.01},     // 10 kHz
        {{2, 6.0, 30.0, 0, 0, 100}, 1870, 3.96, 0.01},   // Q plays no part in a shelf
        {{3, -6.0, 1.0, 0, 0, 5000}, 3459, -3.96, 0.01}, // 5 kHz
        {{3, -6.0, 1.0, 0, 0, 5000}, 4022, -6.0, 0.1},   // 20 kHz
        {{3, -6.0, 1.0, 0, 0, 5000}, 4095, -6.0, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.section)[c.index], c.db, c.tolerance)
            << "kind " << c.section.kind << " index " << c.index;
}

TEST(Decibels, SpecialRatiosAndAccuracy)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 100 values: not a whole number of the vector blocks, and one special value at the end.
    std::vector<double> values;
    // The ratios climb 6.1 decades a step, from 1e-300 to about 1e298, before the subnormal
    // DBL_MIN/8 is appended.
    for (int i = 0; i < 99; ++i)
        values.push_back(std::pow(10.0, -300 + 6.1 * i));
    values.push_back(DBL_MIN / 8);
    // PowerRatiosToDb converts in place, so db starts as a copy of the ratios.
    std::vector<double> db = values;
    PowerRatiosToDb(db.data(), static_cast<int>(db.size()), 400.0);
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_NEAR(db[i], 10 * std::log10(values[i]), 1e-9) << values[i];

    // A zero ratio clamps to -400 and infinity to +400, yet DBL_MAX stays unclamped at about
    // 3082.5 dB and NaN comes out as 0.
    const struct
    {
        double ratio;
        double db;
    } special[] = {{0.0, -400},
                   {inf, 400},
                   {nan, 0},
                   {1.0, 0},
                   {DBL_MAX, 3082.547155599},
                   {DBL_MIN, -3076.526555685}};
    for (const auto& c : special) {
        double v = c.ratio;
        PowerRatiosToDb(&v, 1, 400.0);
        EXPECT_NEAR(v, c.db, 1e-6) << c.ratio;
    }
    // The whole grid with one zero in it still converts every other point accurately.
    std::vector<double> grid(4096, 2.0);
    // The single zero must become -400 while the twos around it each give 10·log10(2), about
    // 3.0103 dB.
    grid[1000] = 0.0;
    PowerRatiosToDb(grid.data(), 4096, 400.0);
    EXPECT_EQ(grid[1000], -400.0);
    EXPECT_NEAR(grid[4095], 3.0103, 1e-4);
}

} // namespace
