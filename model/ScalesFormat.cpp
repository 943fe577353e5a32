// printf-style number formatting that never consults the C or C++ locale: std::to_chars
// is defined to write exactly what printf writes in the "C" locale, so the digits and
// the rounding match printf while the decimal point is always ".".

#include "model/Scales.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

/// One parsed conversion of a format string, such as "%-08.3f".
struct Conversion
{
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

// Caps keep every conversion inside the fixed buffer below: the longest fixed form of a
// double has 309 integer digits.
constexpr int kMaxWidth = 64;
constexpr int kMaxPrecision = 64;

int readNumber(const char*& p, int cap)
{
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        n = std::min(n * 10 + (*p - '0'), cap);
        ++p;
    }
    return n;
}

/// Parses the conversion after a '%'; returns false when the text is no conversion we
/// write, leaving \p p unchanged.
bool parseConversion(const char*& p, Conversion& conv)
{
    const char* q = p;
    for (;; ++q) {
        if (*q == '-')
            conv.left = true;
        else if (*q == '+')
            conv.plus = true;
        else if (*q == ' ')
            conv.space = true;
        else if (*q == '0')
            conv.zero = true;
        else if (*q != '#')
            break;
    }
    conv.width = readNumber(q, kMaxWidth);
    if (*q == '.') {
        ++q;
        conv.precision = readNumber(q, kMaxPrecision);
    }
    while (*q == 'l' || *q == 'L' || *q == 'h')
        ++q;
    if (!*q || !std::strchr("fFeEgGdiu", *q))
        return false;
    conv.conversion = *q;
    p = q + 1;
    return true;
}

/// Whole number of a double for the integer conversions, truncated toward zero and
/// saturated, so that no value can overflow the conversion.
long long wholeOf(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(LLONG_MAX))
        return LLONG_MAX;
    if (value <= static_cast<double>(LLONG_MIN))
        return LLONG_MIN;
    return static_cast<long long>(value);
}

/// The digits of one conversion with its sign, before flags and width are applied.
std::string digitsOf(const Conversion& conv, double value)
{
    char buf[512];
    char* end = buf;
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    switch (std::tolower(static_cast<unsigned char>(conv.conversion))) {
    case 'f':
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision).ptr;
        break;
    case 'e':
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision)
                  .ptr;
        break;
    case 'g':
        end =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision).ptr;
        break;
    default: {
        const long long whole = wholeOf(value);
        std::string text = std::to_string(whole < 0 ? -static_cast<unsigned long long>(whole)
                                                    : static_cast<unsigned long long>(whole));
        if (conv.precision >= 0 && static_cast<int>(text.size()) < conv.precision)
            text.insert(0, conv.precision - text.size(), '0');
        return whole < 0 ? "-" + text : text;
    }
    }
    std::string text(buf, end);
    if (std::isupper(static_cast<unsigned char>(conv.conversion)))
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string convert(const Conversion& conv, double value)
{
    std::string text = digitsOf(conv, value);
    const bool negative = !text.empty() && text[0] == '-';
    if (!negative && conv.plus)
        text.insert(0, 1, '+');
    else if (!negative && conv.space)
        text.insert(0, 1, ' ');
    const bool isInteger = std::strchr("diu", conv.conversion) != nullptr;
    // printf pads infinities and NaN with spaces, and ignores '0' when an integer
    // conversion has a precision.
    const bool zeroPad =
        conv.zero && !conv.left && std::isfinite(value) && !(isInteger && conv.precision >= 0);
    const size_t width = static_cast<size_t>(conv.width);
    if (text.size() < width) {
        const size_t fill = width - text.size();
        if (conv.left)
            text.append(fill, ' ');
        else if (zeroPad)
            text.insert((text[0] == '-' || text[0] == '+' || text[0] == ' ') ? 1 : 0, fill, '0');
        else
            text.insert(0, fill, ' ');
    }
    return text;
}

} // namespace

namespace Scales {

std::string Format(const char* fmt, double value)
{
    std::string out;
    if (!fmt)
        return out;
    for (const char* p = fmt; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Conversion conv;
        if (parseConversion(p, conv))
            out += convert(conv, value);
        else
            out += '%';
    }
    return out;
}

std::string ShortestGeneral(double value)
{
    if (value == 0.0)
        return "0"; // also for -0.0: a zero reads as no sign
    return Format("%.15g", value);
}

} // namespace Scales
