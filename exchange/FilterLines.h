#pragma once

#include "exchange/SourceFilter.h"

#include <string_view>

/// Reader of the line-based formats: the filter settings text export and the equaliser
/// configuration ("Command: parameters" lines, which AutoEq's ParametricEQ.txt also uses).
/// The two spell shelves alike but mean different things by them, hence the format.
namespace FilterLines {

/// Reads every line; filters come out in file order, every other non-blank line is listed
/// in skipped with its reason. Never fails: an unreadable file is all skipped lines.
ParsedFilters Parse(std::string_view text, FilterFormat format);

} // namespace FilterLines
