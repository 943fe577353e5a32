#pragma once

#include "exchange/FilterExport.h"
#include "exchange/FilterFile.h"
#include "exchange/ImportPlan.h"
#include "fuzz/FuzzInput.h"

#include <cmath>
#include <string>

/// An equaliser file of any content, read and converted the way Import Filters does for the
/// channel picked by the input's length. Checks that every line left out says why and where,
/// that every filter taken is a finite cookbook filter, that the plan accounts for each
/// filter once with bands inside the unit's codes and the channel's count, and that the
/// bands exported and read back come out as the same bands.
inline FuzzProblem FuzzFilterImport(const uint8_t* data, std::size_t size)
{
    FuzzChecks check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParsedFilters parsed = FilterFile::Parse(text);
    const int lineCount = static_cast<int>(size) + 1;
    for (const SkippedLine& s : parsed.skipped) {
        check.expect(!s.reason.empty(), "a line left out without a reason");
        check.expect(s.line >= 0 && s.line <= lineCount, "a line left out with no line number");
    }
    for (const SourceFilter& f : parsed.filters) {
        check.expect(std::isfinite(f.frequencyHz) && f.frequencyHz > 0, "a filter without Fc");
        check.expect(std::isfinite(f.gainDb), "a filter without a finite gain");
        check.expect(std::isfinite(f.q) && f.q > 0, "a filter without a positive Q");
        check.expect(f.line >= 1 && f.line <= lineCount, "a filter with no line number");
    }

    const ChannelBands channel = BandsOfChannel(static_cast<int>(size % 6));
    const ImportPlan plan = PlanImport(parsed.filters, channel);
    check.expect(plan.bands.size() + plan.unused.size() == parsed.filters.size(),
                 "the plan loses or repeats a filter");
    check.expect(static_cast<int>(plan.bands.size()) <= channel.count,
                 "more bands than the channel has");
    std::vector<ExportBand> exported;
    for (const FittedBand& b : plan.bands) {
        const UnitBand& u = b.band;
        check.expect(u.gainCode >= 0 && u.gainCode <= 48 && u.freqIndex >= 0 &&
                         u.freqIndex <= channel.maxFreqIndex && u.qCode >= 0 && u.qCode <= 100 &&
                         u.type >= 0 && u.type <= 2,
                     "a band outside the unit's codes");
        check.expect(std::isfinite(b.deviationDb) && b.deviationDb >= 0,
                     "a deviation that is no distance");
        check.expect(!b.rounding.empty(), "a band without its rounding");
        exported.push_back({u, false});
    }
    for (const UnusedFilter& u : plan.unused)
        check.expect(!u.reason.empty(), "a filter left out without a reason");

    for (const std::string& again :
         {FilterExport::ConfigText(exported, "fuzz"), FilterExport::Yaml(exported, "fuzz")}) {
        const ImportPlan back = PlanImport(FilterFile::Parse(again).filters, channel);
        check.expect(back.bands.size() == exported.size(), "exported bands do not read back");
        for (std::size_t i = 0; i < back.bands.size() && i < exported.size(); ++i) {
            const UnitBand& a = exported[i].band;
            const UnitBand& b = back.bands[i].band;
            if (a.gainCode == 24)
                continue; // flat: nothing to give back
            check.expect(a.gainCode == b.gainCode && a.freqIndex == b.freqIndex &&
                             a.type == b.type && (a.type != 0 || a.qCode == b.qCode),
                         "an exported band reads back as another band");
        }
    }
    return check.problem();
}
