#pragma once

#include "exchange/SourceFilter.h"
#include "exchange/UnitBand.h"

#include <string>
#include <vector>

/// A source filter turned into one of the unit's bands.
struct FittedBand
{
    SourceFilter source;
    UnitBand band;
    double idealFrequencyHz = 0; //!< the unit's frequency that would match exactly
    double idealQ = 0;           //!< the unit's Q that would match exactly (peaks)
    std::string rounding;        //!< what the unit's steps changed, "exact" when nothing
    double deviationDb = 0;      //!< largest |source - unit| from 20 Hz to 20 kHz
};

/// A source filter the channel cannot take, and why.
struct UnusedFilter
{
    SourceFilter source;
    std::string reason;
};

/// What importing a file's filters into one channel does.
struct ImportPlan
{
    std::vector<FittedBand> bands; //!< band r of the channel gets bands[r]
    std::vector<UnusedFilter> unused;
    double totalDeviationDb = 0; //!< largest gap of the bands' sum from the sources' sum
    double peakBoostDb = 0;      //!< highest point of the bands' sum, 0 when they only cut
};

/// The unit's peak with the same curve as a cookbook peak: the unit puts its Q on the
/// boost's poles (or the cut's zeros), the cookbook on their geometric middle, so the unit's
/// Q is the source Q times 10^(|gain| / 40).
double UnitPeakQ(double sourceQ, double gainDb);

/// Corner of the unit's shelf whose curve is the cookbook shelf of Q 1/sqrt(2) centred at
/// centreHz: in prewarped frequency the corner lies 10^(|gain| / 80) from the centre, below
/// it for a low shelf and above it for a high shelf.
double UnitShelfCorner(SourceShape shape, double centreHz, double gainDb);

/// The inverse of UnitShelfCorner: the centre frequency a cookbook shelf needs.
double ShelfCentreOfCorner(SourceShape shape, double cornerHz, double gainDb);

/// Converts one filter: starts from the exact conversion rounded to the unit's steps, then
/// takes the nearby band of frequency, Q and gain steps whose curve deviates least from the
/// source over 20 Hz to 20 kHz. The caller has checked gain and frequency ranges.
FittedBand FitBand(const SourceFilter& filter, int maxFreqIndex);

/// Converts a file's filters for a channel, in file order: the first filters that fit
/// become bands 0, 1, ...; the rest, and any of unsupported gain or frequency, are unused.
ImportPlan PlanImport(const std::vector<SourceFilter>& filters, const ChannelBands& channel);
