#include "CookbookCurves.h"

#include "exchange/ImportPlan.h"
#include "model/Scales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr SourceShape kPk = SourceShape::Peak;
constexpr SourceShape kLs = SourceShape::LowShelf;
constexpr SourceShape kHs = SourceShape::HighShelf;

TEST(ImportPlan, PeakQConversionIsExactAndCopyingTheQIsNot)
{
    // On the unit's own frequency step and with gains on its half-dB steps, the only
    // rounding left is the Q table; with the exact Q the curves agree to rounding noise.
    for (double db : {-12.0, -6.0, -3.0, 3.0, 6.0, 12.0})
        for (double q : {0.5, 1.0, 2.0, 4.0}) {
            const SourceFilter src = Source(kPk, Scales::FrequencyOfIndex(170), db, q);
            Plot exact;
            exact.SetSection(0, db, src.frequencyHz, UnitPeakQ(q, db), 1);
            double worst = 0;
            for (int i = 0; i < ResponseGrid::kSize; ++i) {
                const double f = ResponseGrid::FrequencyOfIndex(i);
                if (f >= 20 && f <= 20000)
                    worst = std::max(worst,
                                     std::fabs(CookbookDb(src, f) - exact.section(0).response[i]));
            }
            EXPECT_LT(worst, 1e-6) << db << " dB, Q " << q;
        }
    // Carrying the number over unchanged is several dB off at 12 dB.
    const SourceFilter big = Source(kPk, 1000, 12, 1.0);
    EXPECT_GT(GapToUnit(big, UnitBand{48, 170, 16, 0}), 3.0);
}

TEST(ImportPlan, PeaksAndShelvesMatchTheirSourceWithinHalfADecibel)
{
    // Off-grid frequencies and Qs, gains on and off the half-dB steps: the fitted band stays
    // within 0.5 dB of the source curve beyond what the gain rounding alone explains, and
    // the reported deviation is the one an independent evaluation measures.
    const SourceFilter cases[] = {
        Source(kPk, 63, -3, 0.7),
        Source(kPk, 250, 3, 1.41),
        Source(kPk, 1000, 6, 2.0),
        Source(kPk, 2750, -6, 4.0),
        Source(kPk, 7515, -9.7, 1.0),
        Source(kPk, 120, 12, 1.0),
        Source(kPk, 4000, -12, 0.5),
        Source(kPk, 8865, 4.9, 1.3),
        Source(kPk, 45, -8, 6.0),
        Source(kLs, 105, 6.4, 0.7),
        Source(kLs, 80, -6, std::sqrt(0.5)),
        Source(kLs, 300, 12, std::sqrt(0.5)),
        Source(kHs, 10000, -4.2, 0.7),
        Source(kHs, 5000, 3, std::sqrt(0.5)),
        Source(kHs, 8000, 12, std::sqrt(0.5)),
    };
    for (const SourceFilter& src : cases) {
        const FittedBand b = FitBand(src, Scales::kFreqIndexMax);
        const double measured = GapToUnit(src, b.band);
        EXPECT_NEAR(b.deviationDb, measured, 1e-6) << b.rounding;
        const double gainRounding =
            std::fabs(Scales::DbOfPeqGainCode(b.band.gainCode) - src.gainDb);
        EXPECT_LT(measured, 0.5 + gainRounding)
            << src.frequencyHz << " Hz " << src.gainDb << " dB: " << b.rounding;
        EXPECT_EQ(b.band.type, static_cast<int>(src.shape));
    }
}

TEST(ImportPlan, ShelfCornerConversionIsExactForTheUnitsSlope)
{
    for (double db : {-12.0, -6.0, -3.0, 3.0, 6.0, 12.0})
        for (SourceShape shape : {kLs, kHs}) {
            const SourceFilter src = Source(shape, 700, db, std::sqrt(0.5));
            Plot unit;
            unit.SetSection(0, db, UnitShelfCorner(shape, 700, db), 1.0, shape == kLs ? 2 : 3);
            double worst = 0;
            for (int i = 0; i < ResponseGrid::kSize; ++i) {
                const double f = ResponseGrid::FrequencyOfIndex(i);
                if (f >= 20 && f <= 20000)
                    worst = std::max(worst,
                                     std::fabs(CookbookDb(src, f) - unit.section(0).response[i]));
            }
            EXPECT_LT(worst, 1e-6) << db;
            EXPECT_NEAR(ShelfCentreOfCorner(shape, UnitShelfCorner(shape, 700, db), db), 700, 1e-9);
        }
}

TEST(ImportPlan, FiltersThatDoNotFitAreListedWithTheirReason)
{
    std::vector<SourceFilter> filters = {
        Source(kPk, 100, 3, 1),   Source(kPk, 200, 13, 1), Source(kPk, 10, 3, 1),
        Source(kPk, 25000, 3, 1), Source(kPk, 300, -3, 1), Source(kPk, 400, 2, 1),
        Source(kPk, 500, 1, 1),
    };
    for (std::size_t i = 0; i < filters.size(); ++i)
        filters[i].line = static_cast<int>(i + 1);
    const ImportPlan plan = PlanImport(filters, BandsOfChannel(2)); // three bands
    ASSERT_EQ(plan.bands.size(), 3u);
    EXPECT_EQ(plan.bands[0].source.line, 1);
    EXPECT_EQ(plan.bands[1].source.line, 5);
    EXPECT_EQ(plan.bands[2].source.line, 6);
    ASSERT_EQ(plan.unused.size(), 4u);
    // The whole curve's deviation, measured independently over the bands taken.
    double total = 0;
    Plot unit;
    for (int r = 0; r < 3; ++r) {
        const UnitBand& b = plan.bands[std::size_t(r)].band;
        unit.SetSection(r, Scales::DbOfPeqGainCode(b.gainCode),
                        Scales::FrequencyOfIndex(b.freqIndex), Scales::QOfCode(b.qCode),
                        b.type + 1);
    }
    unit.SumSections();
    for (int i = 0; i < ResponseGrid::kSize; ++i) {
        const double f = ResponseGrid::FrequencyOfIndex(i);
        if (f < 20 || f > 20000)
            continue;
        double source = 0;
        for (const FittedBand& b : plan.bands)
            source += CookbookDb(b.source, f);
        total = std::max(total, std::fabs(source - unit.section(Plot::kTotalSlot).response[i]));
    }
    EXPECT_NEAR(plan.totalDeviationDb, total, 1e-6);
    EXPECT_NE(plan.unused[0].reason.find("±12 dB"), std::string::npos);
    EXPECT_NE(plan.unused[1].reason.find("outside"), std::string::npos);
    EXPECT_NE(plan.unused[2].reason.find("half the 48 kHz rate"), std::string::npos);
    EXPECT_NE(plan.unused[3].reason.find("only 3 bands"), std::string::npos);
    EXPECT_EQ(plan.unused[3].source.line, 7);

    // The subwoofer's bands stop at 300.8 Hz.
    const ImportPlan sub =
        PlanImport({Source(kPk, 250, 3, 1), Source(kPk, 400, 3, 1)}, BandsOfChannel(4));
    ASSERT_EQ(sub.bands.size(), 1u);
    ASSERT_EQ(sub.unused.size(), 1u);
    EXPECT_LE(sub.bands[0].band.freqIndex, 118);
    // A shelf is placed by its corner: a 12 dB low shelf centred at 20 Hz has its corner
    // below the lowest step, the same shelf at 30 Hz does not.
    const ImportPlan shelves =
        PlanImport({Source(kLs, 20, 12, 0.7071), Source(kLs, 30, 12, 0.7071)}, BandsOfChannel(0));
    ASSERT_EQ(shelves.unused.size(), 1u);
    EXPECT_NE(shelves.unused[0].reason.find("shelf corner"), std::string::npos);
    EXPECT_EQ(shelves.bands.size(), 1u);
    EXPECT_EQ(BandsOfChannel(0).count, 7);
    EXPECT_EQ(BandsOfChannel(1).count, 5);
}

TEST(ImportPlan, PeakBoostIsTheHeadroomTheBandsTake)
{
    // Two overlapping boosts add up; cuts take no headroom.
    const ImportPlan boosts =
        PlanImport({Source(kPk, 1000, 6, 1.0), Source(kPk, 1000, 3, 1.0)}, BandsOfChannel(0));
    EXPECT_NEAR(boosts.peakBoostDb, 9.0, 0.05);
    const ImportPlan cuts =
        PlanImport({Source(kPk, 1000, -6, 1.0), Source(kLs, 100, -3, 0.7071)}, BandsOfChannel(0));
    EXPECT_EQ(cuts.peakBoostDb, 0.0);
}

TEST(ImportPlan, RoundingSaysWhatTheStepsChanged)
{
    const FittedBand exact = FitBand(Source(kPk, 1000, 6, 1.26 / std::pow(10.0, 6.0 / 40)), 300);
    EXPECT_EQ(exact.band, (UnitBand{36, 170, 20, 0}));
    EXPECT_EQ(exact.rounding.find("Fc"), std::string::npos);
    EXPECT_EQ(exact.rounding.find("gain"), std::string::npos);
    const FittedBand rounded = FitBand(Source(kPk, 7515, -9.7, 1.0), 300);
    EXPECT_NE(rounded.rounding.find("Fc 7.515 kHz"), std::string::npos) << rounded.rounding;
    EXPECT_NE(rounded.rounding.find("gain -9.7"), std::string::npos) << rounded.rounding;
}

} // namespace
