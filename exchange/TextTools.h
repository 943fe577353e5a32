#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small text helpers shared by the file readers.
namespace TextTools {

/// The text without leading and trailing blanks, tabs and carriage returns.
std::string Trim(std::string_view text);
/// The text in upper case (ASCII letters only).
std::string Upper(std::string_view text);
/// Whitespace-separated words.
std::vector<std::string> Words(std::string_view text);
/// The lines of a text, with "\r\n" and "\r" ends read as "\n" and a leading UTF-8 byte
/// order mark dropped; a NUL byte ends no line.
std::vector<std::string> Lines(std::string_view text);
/// A line cut to a length that fits a table cell, marked with "..." when cut.
std::string Shortened(const std::string& line, std::size_t max = 120);

} // namespace TextTools
