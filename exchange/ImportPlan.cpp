/*
 * Maps source filters onto a channel's unit bands. PlanImport refuses filters outside the unit's
 * gain, frequency and Q limits or beyond the band count, and fits the rest with FitBand. FitBand
 * translates a filter to the unit's peak Q or shelf corner, rounds to the nearest codes, then has
 * BestNearby search the neighbouring codes for the smallest coarse-curve gap to the RBJ design.
 * Finally the source and unit curves are summed to report the whole plan's deviation and largest
 * boost.
 */
#include "exchange/ImportPlan.h"

#include "exchange/BandCurves.h"
#include "exchange/RbjShapes.h"
#include "model/Scales.h"
#include "response/ResponseGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxGainDb = 12.0;

double Prewarped(double hz)
{
    return std::tan(kPi * hz / ResponseGrid::kSampleRate);
}

double Unwarped(double t)
{
    return std::atan(t) * ResponseGrid::kSampleRate / kPi;
}

int NearestFreqIndex(double hz, int maxIndex)
{
    // There are 30 indices per octave around the 1 kHz index, so 2 kHz lands 30 above it; the
    // result is clamped to the channel's range.
    const int i =
        static_cast<int>(std::lround(30.0 * std::log2(hz / 1000.0))) + Scales::kFreqIndexOf1kHz;
    return std::clamp(i, 0, maxIndex);
}

int NearestQCode(double q)
{
    // The comparison uses log ratios, so being 10% high or 10% low weighs the same. The strict <
    // keeps the lower code on a tie.
    int best = 0;
    for (int c = 1; c <= Scales::kQCodeMax; ++c)
        if (std::fabs(std::log(q / Scales::QOfCode(c))) <
            std::fabs(std::log(q / Scales::QOfCode(best))))
            best = c;
    return best;
}

int NearestGainCode(double db)
{
    // Half-dB steps are offset from the zero code and clamped to codes 0 to 48: -3 dB gives the
    // zero code minus 6.
    return std::clamp(static_cast<int>(std::lround(db * 2.0)) + Scales::kPeqGainZero, 0, 48);
}

int TypeOfShape(SourceShape s)
{
    // The codes 0 peak, 1 low shelf and 2 high shelf are the ones ToCookbook reads back.
    return s == SourceShape::Peak ? 0 : (s == SourceShape::LowShelf ? 1 : 2);
}

std::string Num(double v)
{
    return Scales::Format("%.4g", v);
}

std::string HzText(double hz)
{
    // For example, 1500 Hz gives "1.5 kHz".
    return hz >= 1000 ? Num(hz / 1000.0) + " kHz" : Num(hz) + " Hz";
}

/// The changes the unit's steps made, in the user's terms.
std::string RoundingText(const FittedBand& b)
{
    // A shelf always reports its centre, its unit corner and the unit step. A peak reports its
    // frequency only when the step moved it by more than 0.01%. The Q entry appears when either
    // the gain conversion or the Q step changed the value. A shelf's source Q other than 1/sqrt(2)
    // is reported as replaced.
    std::vector<std::string> parts;
    const double unitHz = Scales::FrequencyOfIndex(b.band.freqIndex);
    const bool shelf = b.source.shape != SourceShape::Peak;
    if (shelf)
        parts.push_back("centre " + HzText(b.source.frequencyHz) + " = corner " +
                        HzText(b.idealFrequencyHz) + " → " + HzText(unitHz));
    else if (std::fabs(unitHz / b.source.frequencyHz - 1.0) > 1e-4)
        parts.push_back("Fc " + HzText(b.source.frequencyHz) + " → " + HzText(unitHz));
    const double unitDb = Scales::DbOfPeqGainCode(b.band.gainCode);
    if (std::fabs(unitDb - b.source.gainDb) > 1e-6)
        parts.push_back("gain " + Num(b.source.gainDb) + " → " + Num(unitDb) + " dB");
    if (!shelf) {
        const double unitQ = Scales::QOfCode(b.band.qCode);
        if (std::fabs(unitQ / b.idealQ - 1.0) > 1e-4 || std::fabs(b.idealQ - b.source.q) > 1e-6)
            parts.push_back("Q " + Num(b.source.q) + " = unit Q " + Num(b.idealQ) + " → " +
                            Num(unitQ));
    } else if (std::fabs(b.source.q * std::sqrt(2.0) - 1.0) > 1e-3) {
        parts.push_back("slope Q " + Num(b.source.q) + " → 0.7071 (fixed)");
    }
    if (parts.empty())
        return "exact";
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

} // namespace

double UnitPeakQ(double sourceQ, double gainDb)
{
    // For example, Q 1 at ±6 dB becomes about 1.41; FilterExport divides by the same factor.
    return sourceQ * std::pow(10.0, std::fabs(gainDb) / 40.0);
}

double UnitShelfCorner(SourceShape shape, double centreHz, double gainDb)
{
    // This is the inverse of ShelfCentreOfCorner: a low shelf's corner lies below its centre and a
    // high shelf's above, by 10^(|gain|/80) in prewarped frequency.
    const double r = std::pow(10.0, std::fabs(gainDb) / 80.0);
    const double t = Prewarped(centreHz);
    return Unwarped(shape == SourceShape::LowShelf ? t / r : t * r);
}

double ShelfCentreOfCorner(SourceShape shape, double cornerHz, double gainDb)
{
    const double r = std::pow(10.0, std::fabs(gainDb) / 80.0);
    const double t = Prewarped(cornerHz);
    return Unwarped(shape == SourceShape::LowShelf ? t * r : t / r);
}

/// The reason a filter cannot become a band of the channel, or empty when it can.
static std::string Refusal(const SourceFilter& f, const ChannelBands& channel)
{
    // The limits are checked in order, and the 1e-9 tolerance still admits exactly ±12 dB.
    if (!std::isfinite(f.gainDb) || std::fabs(f.gainDb) > kMaxGainDb + 1e-9)
        return "gain " + Num(f.gainDb) + " dB is beyond the unit's ±12 dB";
    if (!std::isfinite(f.frequencyHz) || f.frequencyHz <= 0 ||
        f.frequencyHz >= ResponseGrid::kHalfRate)
        return "frequency " + HzText(f.frequencyHz) + " is not below half the 48 kHz rate";
    if (!std::isfinite(f.q) || f.q <= 0)
        return "Q is not a positive number";
    // A shelf is set by its corner, which is what has to lie on the unit's scale.
    const double unitHz = f.shape == SourceShape::Peak
                              ? f.frequencyHz
                              : UnitShelfCorner(f.shape, f.frequencyHz, f.gainDb);
    const double low = Scales::FrequencyOfIndex(0);
    const double high = Scales::FrequencyOfIndex(channel.maxFreqIndex);
    // Half a frequency step is allowed beyond either end, because the nearest index there rounds
    // onto the end step.
    const double halfStep = std::pow(Scales::kFreqStep, 0.5);
    if (unitHz < low / halfStep || unitHz > high * halfStep)
        return std::string(f.shape == SourceShape::Peak ? "frequency " : "shelf corner ") +
               HzText(unitHz) + " is outside this channel's " + HzText(low) + " to " + HzText(high);
    return {};
}

/// The band of the least deviation from the source among the steps around start: the next
/// gain steps, and frequency and Q steps as far as a rounding can plausibly have moved them.
static UnitBand BestNearby(const UnitBand& start, const std::vector<double>& source,
                           int maxFreqIndex)
{
    // The gap is measured on coarse power curves, which keeps the search cheap. Candidates are 3
    // gain steps by 5 frequency steps by 7 Q steps for a peak, and 3 by 13 by 1 for a shelf. Codes
    // off the unit's ranges are skipped.
    const auto gap = [&source](const UnitBand& b) {
        return BandCurves::MaxCoarseGap(source,
                                        BandCurves::CoarsePower(BandCurves::UnitSection(b)));
    };
    // Shelves have no Q on the unit, so their search spends its steps on frequency.
    const bool peak = start.type == 0;
    const int freqReach = peak ? 2 : 6;
    const int qReach = peak ? 3 : 0;
    UnitBand best = start;
    double bestGap = gap(start);
    for (int dg = -1; dg <= 1; ++dg)
        for (int df = -freqReach; df <= freqReach; ++df)
            for (int dq = -qReach; dq <= qReach; ++dq) {
                const UnitBand c{start.gainCode + dg, start.freqIndex + df, start.qCode + dq,
                                 start.type};
                if (c.gainCode < 0 || c.gainCode > 48 || c.freqIndex < 0 ||
                    c.freqIndex > maxFreqIndex || c.qCode < 0 || c.qCode > Scales::kQCodeMax ||
                    c == start)
                    continue;
                const double g = gap(c);
                // A candidate must beat the best by more than 1e-9, so ties keep the start or the
                // earlier candidate.
                if (g < bestGap - 1e-9) {
                    bestGap = g;
                    best = c;
                }
            }
    return best;
}

FittedBand FitBand(const SourceFilter& filter, int maxFreqIndex)
{
    FittedBand out;
    out.source = filter;
    const bool peak = filter.shape == SourceShape::Peak;
    // On the unit a shelf has the fixed Q 1/sqrt(2), so only a peak converts its Q.
    out.idealQ = peak ? UnitPeakQ(filter.q, filter.gainDb) : std::sqrt(0.5);
    out.idealFrequencyHz = peak ? filter.frequencyHz
                                : UnitShelfCorner(filter.shape, filter.frequencyHz, filter.gainDb);
    const UnitBand start{NearestGainCode(filter.gainDb),
                         NearestFreqIndex(out.idealFrequencyHz, maxFreqIndex),
                         NearestQCode(out.idealQ), TypeOfShape(filter.shape)};
    const BiquadCoefficients design = RbjShapes::Design(filter);
    const UnitBand best = BestNearby(start, BandCurves::CoarsePower(design), maxFreqIndex);
    // The reported deviation is measured on every grid point of the range.
    const double bestDev = BandCurves::MaxDeviation(
        BandCurves::Curve(design), BandCurves::Curve(BandCurves::UnitSection(best)));
    out.band = best;
    out.deviationDb = bestDev;
    out.rounding = RoundingText(out);
    return out;
}

ImportPlan PlanImport(const std::vector<SourceFilter>& filters, const ChannelBands& channel)
{
    ImportPlan plan;
    for (const SourceFilter& f : filters) {
        const std::string why = Refusal(f, channel);
        if (!why.empty()) {
            plan.unused.push_back({f, why});
            continue;
        }
        // Filters fill the bands in order. A refused filter takes no slot, and once the channel is
        // full every later valid filter is listed as unused.
        if (static_cast<int>(plan.bands.size()) >= channel.count) {
            plan.unused.push_back(
                {f, "the channel has only " + std::to_string(channel.count) + " bands"});
            continue;
        }
        plan.bands.push_back(FitBand(f, channel.maxFreqIndex));
    }
    // Rounding errors of neighbouring bands can add up or cancel: the whole curve counts.
    std::vector<double> sources(ResponseGrid::kSize, 0.0);
    std::vector<double> units(ResponseGrid::kSize, 0.0);
    for (const FittedBand& b : plan.bands) {
        const std::vector<double> s = BandCurves::Curve(RbjShapes::Design(b.source));
        const std::vector<double> u = BandCurves::Curve(BandCurves::UnitSection(b.band));
        for (int i = 0; i < ResponseGrid::kSize; ++i) {
            sources[std::size_t(i)] += s[std::size_t(i)];
            units[std::size_t(i)] += u[std::size_t(i)];
        }
    }
    // The summed unit curve is compared with the summed source designs on every grid point.
    plan.totalDeviationDb = BandCurves::MaxDeviation(sources, units);
    // The boost the bands add is headroom the channel's gain has to give up to stay clean.
    plan.peakBoostDb = BandCurves::MaxDeviation(units, std::vector<double>(units.size(), 0.0),
                                                /*aboveOnly=*/true);
    return plan;
}
