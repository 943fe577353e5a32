#pragma once

#include "exchange/UnitBand.h"

#include <string>
#include <vector>

/// A band of a channel as it is exported, with its bypass flag.
struct ExportBand
{
    UnitBand band;
    bool bypassed = false;
};

/// Writing a channel's bands so that another tool draws the unit's curve: peaks with the
/// cookbook Q that matches the unit's, shelves as centre-frequency shelves with Q 1/sqrt(2)
/// at the centre that matches the unit's corner. Numbers always use ".".
namespace FilterExport {

/// Equaliser configuration lines, which the filter settings text import also reads:
/// a "Filter Settings file" header, then one "Filter n: ON|OFF PK|LSC|HSC ..." line per
/// band; a bypassed band is written OFF.
std::string ConfigText(const std::vector<ExportBand>& bands, const std::string& channelName);

/// YAML with one Biquad filter per band that is not bypassed and a pipeline that runs them
/// in order on channel 0.
std::string Yaml(const std::vector<ExportBand>& bands, const std::string& channelName);

} // namespace FilterExport
