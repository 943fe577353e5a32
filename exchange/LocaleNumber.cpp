#include "exchange/LocaleNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

/// Drops blanks of every kind, which only ever group digits inside a number.
std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t')
            continue;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            ++i; // UTF-8 no-break space
            continue;
        }
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0xAF) {
            i += 2; // UTF-8 narrow no-break space
            continue;
        }
        if (c == 0xA0)
            continue; // Latin-1 no-break space
        out += static_cast<char>(c);
    }
    return out;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// "1.000" or "12.500.000": one to three digits, then groups of a dot and three digits.
bool IsDotGrouped(const std::string& s)
{
    const std::size_t first = s.find('.');
    if (first == std::string::npos || first == 0 || first > 3)
        return false;
    for (std::size_t i = 0; i < first; ++i)
        if (!IsDigit(s[i]))
            return false;
    for (std::size_t i = first; i < s.size(); i += 4) {
        if (s[i] != '.' || i + 4 > s.size())
            return false;
        if (!IsDigit(s[i + 1]) || !IsDigit(s[i + 2]) || !IsDigit(s[i + 3]))
            return false;
    }
    return true;
}

/// Makes "." the one decimal point: with both marks the later one is the decimal point and
/// the other groups thousands; several commas alone group thousands.
std::string WithDecimalPoint(std::string s)
{
    const std::size_t lastComma = s.rfind(',');
    const std::size_t lastDot = s.rfind('.');
    if (lastComma == std::string::npos)
        return s;
    std::string out;
    const bool commaIsDecimal =
        (lastDot == std::string::npos || lastComma > lastDot) && s.find(',') == lastComma;
    const char grouping = commaIsDecimal ? '.' : ',';
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == grouping)
            continue;
        out += (s[i] == ',' && commaIsDecimal) ? '.' : s[i];
    }
    return out;
}

} // namespace

namespace LocaleNumber {

std::optional<double> Parse(std::string_view text, bool thousandsDots)
{
    std::string s = WithoutBlanks(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    if (s.empty() || !(IsDigit(s[0]) || s[0] == '.' || s[0] == ','))
        return std::nullopt;
    if (thousandsDots && s.find(',') == std::string::npos && IsDotGrouped(s)) {
        std::string digits;
        for (char c : s)
            if (c != '.')
                digits += c;
        s = digits;
    }
    s = WithDecimalPoint(s);
    double value = 0.0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace LocaleNumber
