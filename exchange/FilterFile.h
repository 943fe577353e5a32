#pragma once

#include "exchange/SourceFilter.h"

#include <string_view>

/// Reading an equaliser file of any of the supported formats.
namespace FilterFile {

/// The format a text is written in: the text export by its header lines, YAML by its
/// filters section, and otherwise equaliser configuration lines.
FilterFormat Detect(std::string_view text);

/// Detects the format and reads the filters.
ParsedFilters Parse(std::string_view text);

} // namespace FilterFile
