#include "response/Biquad.h"
#include "response/Fprocess.h"
#include "response/ResponseGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kHp = Plot::kHighPassFirst;
constexpr int kLp = Plot::kLowPassFirst;
constexpr int kCornerIndex = 2400; // the corner sits on a grid point: about 371 Hz

double Corner()
{
    return ResponseGrid::FrequencyOfIndex(kCornerIndex);
}

/// What the filter adds to the channel: the sum of its cascade and handle slots.
double FilterDb(const Plot& plot, int first, int index)
{
    double sum = 0;
    for (int slot = first; slot <= first + Plot::kCascadeSlots; ++slot)
        sum += plot.section(slot).response[index];
    return sum;
}

/// Normalised frequency of a grid index against the corner, as the bilinear design warps it.
long double Omega(int index, double corner)
{
    const long double pi = std::acos(-1.0L);
    const long double f = std::pow(10.0L, std::log10(24000.0L) * index / 4096);
    return std::tan(pi * f / 48000) / std::tan(pi * corner / 48000);
}

/// Butterworth magnitude of order n, low-pass or high-pass, in dB.
double ButterworthDb(int order, long double omega, bool highPass)
{
    const long double w = highPass ? 1 / omega : omega;
    return static_cast<double>(-10 * std::log10(1 + std::pow(w, 2.0L * order)));
}

bool SameSlot(const PlotSection& a, const PlotSection& b)
{
    return a.kind == b.kind && a.frequency == b.frequency && a.coefA == b.coefA &&
           a.coefB == b.coefB && a.gain == b.gain && a.response == b.response;
}

TEST(FilterResponse, CornerValueOfEveryCode)
{
    for (bool highPass : {true, false}) {
        const int first = highPass ? kHp : kLp;
        for (int code = 0; code <= 20; ++code) {
            Plot plot;
            plot.BuildFilterResponse(highPass, code, Corner(), first);
            const double expected = code == 0 ? 0.0 : code >= 17 ? -6.0206 : -3.0103;
            // Bessel rows are 3 dB down only as far as their four printed digits allow.
            const double tolerance = code >= 9 && code <= 16 ? 0.05 : 0.002;
            EXPECT_NEAR(FilterDb(plot, first, kCornerIndex), expected, tolerance)
                << (highPass ? "high-pass" : "low-pass") << " code " << code;
        }
    }
}

// The cascades against the Butterworth magnitude itself, so a section counted twice or
// missed shows at every frequency, not just at the corner.
TEST(FilterResponse, CascadesFollowButterworthMagnitude)
{
    const struct
    {
        int code;
        int order;   //!< Butterworth order
        int squared; //!< 2 for the Link/Riley codes, which are a Butterworth filter twice
    } cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1},  {4, 4, 1},  {5, 5, 1},  {6, 6, 1}, {7, 7, 1},
                 {8, 8, 1}, {9, 1, 1}, {17, 1, 2}, {18, 2, 2}, {19, 3, 2}, {20, 4, 2}};
    for (bool highPass : {true, false}) {
        for (const auto& c : cases) {
            Plot plot;
            const double corner = 500.0;
            plot.BuildFilterResponse(highPass, c.code, corner, highPass ? kHp : kLp);
            for (int i = 1200; i < 4096; i += 61) {
                const double expected =
                    c.squared * ButterworthDb(c.order, Omega(i, corner), highPass);
                if (expected < -120)
                    continue;
                ASSERT_NEAR(FilterDb(plot, highPass ? kHp : kLp, i), expected, 0.02)
                    << "code " << c.code << " index " << i << (highPass ? " hp" : " lp");
            }
        }
    }
}

// Whatever filter was there before, the slots end up as a fresh build leaves them.
TEST(FilterResponse, RebuildDoesNotDependOnThePreviousCode)
{
    for (bool highPass : {true, false}) {
        const int first = highPass ? kHp : kLp;
        for (int code = 0; code <= 20; ++code) {
            Plot fresh;
            fresh.BuildFilterResponse(highPass, code, 1234.0, first);
            for (int previous = 0; previous <= 20; ++previous) {
                Plot plot;
                plot.BuildFilterResponse(highPass, previous, 80.0, first);
                plot.BuildFilterResponse(highPass, code, 1234.0, first);
                for (int slot = first; slot <= first + Plot::kCascadeSlots; ++slot)
                    ASSERT_TRUE(SameSlot(plot.section(slot), fresh.section(slot)))
                        << "code " << code << " after " << previous << " slot " << slot;
            }
        }
    }
}

TEST(FilterResponse, SlotRoles)
{
    const struct
    {
        int code;
        bool highPass;
        std::vector<int> curves; //!< slots (from the first) that carry a curve
        int handleKind;
        float handleA;
    } cases[] = {
        {0, true, {}, 10, 0.0f},
        {1, true, {5}, 14, 1.0f},
        {1, false, {5}, 11, 1.0f},
        {3, true, {0, 5}, 15, 1.0f},
        {8, false, {1, 2, 3, 5}, 12, 1.9616f},
        {9, true, {5}, 14, 1.0f},
        {11, false, {0, 5}, 13, 0.9996f},
        {16, true, {1, 2, 3, 5}, 16, 0.3728f},
        {18, true, {0, 5}, 15, 1.4142f},
        {18, false, {0, 5}, 12, 1.4142f},
        {19, true, {0, 1, 2, 3}, 15, 1.0f},
        {20, false, {0, 1, 2, 3}, 12, 0.7654f},
    };
    for (const auto& c : cases) {
        const int first = c.highPass ? kHp : kLp;
        Plot plot;
        plot.BuildFilterResponse(c.highPass, c.code, 250.0, first);
        for (int k = 0; k <= Plot::kCascadeSlots; ++k) {
            const bool expectCurve =
                std::find(c.curves.begin(), c.curves.end(), k) != c.curves.end();
            const auto& r = plot.section(first + k).response;
            const bool hasCurve = std::any_of(r.begin(), r.end(), [](double v) { return v != 0; });
            EXPECT_EQ(hasCurve, expectCurve) << "code " << c.code << " slot +" << k;
        }
        const PlotSection& handle = plot.section(first + Plot::kCascadeSlots);
        EXPECT_EQ(handle.kind, c.handleKind) << "code " << c.code;
        EXPECT_EQ(handle.coefA, c.handleA) << "code " << c.code;
        EXPECT_EQ(handle.frequency, 250.0) << "code " << c.code;
    }
}

// A request the filter cannot honour leaves the filter as it was instead of half reset.
TEST(FilterResponse, RejectedRequestsChangeNothing)
{
    const struct
    {
        int code;
        int first;
    } cases[] = {{21, kHp}, {-1, kHp}, {1000, kLp}, {18, 14}, {18, -1}, {18, 100}};
    for (const auto& c : cases) {
        Plot plot;
        plot.BuildFilterResponse(true, 18, 100.0, kHp);
        plot.BuildFilterResponse(false, 18, 150.0, kLp);
        Plot before = plot;
        plot.BuildFilterResponse(true, c.code, 2000.0, c.first);
        for (int slot = 0; slot < Plot::count; ++slot)
            ASSERT_TRUE(SameSlot(plot.section(slot), before.section(slot)))
                << "code " << c.code << " first " << c.first << " slot " << slot;
    }
}

void ExpectTotalIsSumOfSlots(const Plot& plot, const char* step)
{
    for (int i = 0; i < ResponseGrid::kSize; i += 7) {
        double expected = 0;
        for (int slot = 0; slot <= 18; ++slot)
            expected += plot.section(slot).response[i];
        ASSERT_EQ(plot.section(Plot::kTotalSlot).response[i], expected) << step << " " << i;
    }
}

// The total after each step of a history in which slots gain and lose their curves.
TEST(PlotSum, TotalIsSlotsZeroToEighteen)
{
    Plot plot;
    plot.SumSections();
    ExpectTotalIsSumOfSlots(plot, "fresh");
    plot.SetSection(19, 12.0, 3000.0, 1.0, 1); // the unused slot is not part of the total
    plot.SetSection(0, 6.0, 1000.0, 1.0, 1);
    plot.SetSection(6, -4.0, 80.0, 1.0, 2);
    plot.SumSections();
    plot.SumSections(); // the total never adds itself
    ExpectTotalIsSumOfSlots(plot, "bands");
    for (int code = 0; code <= 20; ++code) {
        plot.BuildFilterResponse(true, code, 60.0 + code, kHp);
        plot.BuildFilterResponse(false, 20 - code, 150.0 + code, kLp);
        plot.SetSection(code % 7, code % 3 == 0 ? 0.0 : code - 10.0, 100.0 * (code + 1), 2.0,
                        1 + code % 3);
        plot.SumSections();
        ExpectTotalIsSumOfSlots(plot, ("code " + std::to_string(code)).c_str());
    }
}

TEST(PlotSum, SlotsKeepTheirCurvesUntilSetAgain)
{
    Plot plot;
    plot.SetSection(2, 9.0, 500.0, 2.0, 1);
    const auto band = plot.section(2).response;
    plot.BuildFilterResponse(true, 18, 60.0, kHp);
    plot.SetSection(3, -3.0, 2000.0, 1.0, 3);
    plot.SetSection(-1, 6.0, 100.0, 1.0, 1); // outside the slots: ignored
    plot.SetSection(21, 6.0, 100.0, 1.0, 1);
    EXPECT_EQ(plot.section(2).response, band);
    EXPECT_EQ(plot.section(99).kind, 0);
}

TEST(PlotSum, ShortSetSectionKeepsTheCoefficients)
{
    Plot plot;
    plot.SetSection(7, 0.0, 300.0, 0.0, 16, 1.1112f, 0.3126f);
    plot.SetSection(7, 0.0, 600.0, 0.0, 16);
    EXPECT_EQ(plot.section(7).coefA, 1.1112f);
    EXPECT_EQ(plot.section(7).coefB, 0.3126f);
    Plot expected;
    expected.SetSection(7, 0.0, 600.0, 0.0, 16, 1.1112f, 0.3126f);
    EXPECT_EQ(plot.section(7).response, expected.section(7).response);
}

} // namespace
