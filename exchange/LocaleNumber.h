#pragma once

#include <optional>
#include <string_view>

/// Numbers as exporting tools write them in any locale: "1.5" and "1,5", thousands grouped
/// by spaces ("1 275", also non-breaking ones) or, where asked, by dots ("1.000" = 1000).
namespace LocaleNumber {

/// Reads the whole text as one number; empty, partial or non-finite text gives nothing.
/// With thousandsDots, a dot followed by exactly three digits in every group ("1.000",
/// "12.500.000") separates thousands, as frequency fields written by some tools do.
std::optional<double> Parse(std::string_view text, bool thousandsDots = false);

} // namespace LocaleNumber
