/*
 * Writes a double as label text. FormatFloat handles NaN, the infinities and the ranges of its
 * arguments. Unsigned picks the notation and works on the magnitude, and the minus sign goes back
 * only when the text shows a nonzero digit. The general and exponent forms both start from
 * Decompose, which lets std::to_chars round to the significant digits and splits out the decimal
 * exponent. The fixed, number and currency forms print to a fixed count of decimals and may add
 * separators.
 */
#include "response/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

/// The significant digits and the decimal exponent of |value| rounded to `precision` digits.
struct Decimal
{
    std::string digits; //!< exactly `precision` digits, first one not 0 unless value is 0
    int exponent = 0;   //!< value = 0.d1d2d3... x 10^(exponent + 1)
};

Decimal Decompose(double value, int precision)
{
    char buffer[64];
    // precision - 1 decimals in scientific form give precision significant digits: 3.14159 with
    // precision 3 prints 3.14e+00, so digits is 314 and exponent 0.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, precision - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Decimal d;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // The exponent after 'e' has a sign and at least two digits, such as -05, which atoi reads as
    // -5.
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

std::string ExponentText(int exponent, int minDigits)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return std::string(exponent < 0 ? "-" : "+") + digits;
}

std::string TrimZeros(std::string s)
{
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    return s;
}

std::string Scientific(const Decimal& d, int minExponentDigits, bool trim)
{
    const std::string rest = trim ? TrimZeros(d.digits.substr(1)) : d.digits.substr(1);
    std::string s = d.digits.substr(0, 1);
    if (!rest.empty())
        s += "." + rest;
    return s + "E" + ExponentText(d.exponent, minExponentDigits);
}

/// Fixed notation of the digits with trailing zeros after the point dropped.
std::string GeneralFixed(const Decimal& d)
{
    std::string whole;
    std::string fraction;
    if (d.exponent >= 0) {
        // With digits 123 and exponent 4 the whole part is padded to 12300; with exponent 1 it is
        // 12 and the fraction is 3.
        whole = d.digits.substr(0, d.exponent + 1);
        whole.append(d.exponent + 1 - whole.size(), '0');
        if (static_cast<int>(d.digits.size()) > d.exponent + 1)
            fraction = d.digits.substr(d.exponent + 1);
    } else {
        whole = "0";
        // Exponent -3 with digits 5 gives fraction 005, written 0.005.
        fraction = std::string(-d.exponent - 1, '0') + d.digits;
    }
    fraction = TrimZeros(fraction);
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string Fixed(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string Grouped(std::string fixed)
{
    const auto point = fixed.find('.');
    int end = static_cast<int>(point == std::string::npos ? fixed.size() : point);
    // Separators go in from the right so the earlier positions stay put: 1234567.5 has its point
    // at 7, so commas go in at 4 and then at 1, giving 1,234,567.5.
    for (int pos = end - 3; pos > 0; pos -= 3)
        fixed.insert(pos, ",");
    return fixed;
}

bool RoundsToZero(const std::string& unsignedText)
{
    // -0.004 with two decimals prints 0.00, which then gets no minus sign.
    return unsignedText.find_first_not_of("0.,$") == std::string::npos;
}

std::string General(double value, int precision, int digits)
{
    const Decimal d = Decompose(value, precision);
    // Exponents -5 up to precision - 1 stay fixed: with precision 3, 999 is written as is, while
    // 1234 rounds to digits 123 with exponent 3 and goes to scientific.
    if (d.exponent < precision && d.exponent >= -5)
        return GeneralFixed(d);
    return Scientific(d, std::min(digits, 4), true);
}

std::string Unsigned(double value, FloatFormat format, int precision, int digits)
{
    if (format == FloatFormat::sffGeneral)
        return General(value, precision, digits);
    if (format == FloatFormat::sffExponent)
        return Scientific(Decompose(value, precision), std::min(digits, 4), false);
    // Too large for its precision in fixed form: the general form says more.
    if (std::fabs(value) >= std::pow(10.0, precision))
        return General(value, precision, digits);
    const std::string fixed = Fixed(value, digits);
    if (format == FloatFormat::sffFixed)
        return fixed;
    if (format == FloatFormat::sffNumber)
        return Grouped(fixed);
    return "$" + Grouped(fixed);
}

} // namespace

std::string FormatFloat(double value, FloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    precision = std::clamp(precision, 1, 17);
    digits = std::clamp(digits, 0, 18);
    // -0.0 compares equal to 0.0 here, so in general form it also prints as 0 without a sign.
    if (value == 0.0 && format == FloatFormat::sffGeneral)
        return "0";
    const std::string text = Unsigned(value, format, precision, digits);
    const bool negative = value < 0 && !RoundsToZero(text);
    return negative ? "-" + text : text;
}
