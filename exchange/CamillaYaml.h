#pragma once

#include "exchange/SourceFilter.h"

#include <string_view>

/// Reader of the Biquad filters of a YAML processing configuration: the "filters" section
/// in block or flow style. Only what a filter definition needs is read; other top-level
/// sections are listed as not read, and each filter that gives no band says why.
namespace CamillaYaml {

/// Reads the filters in file order. Never fails: a text without a filters section gives
/// one skipped entry that says so.
ParsedFilters Parse(std::string_view text);

} // namespace CamillaYaml
