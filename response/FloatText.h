#pragma once

#include <string>

/// How a graph label writes a number.
enum class FloatFormat
{
    sffGeneral,  //!< shortest of fixed and scientific, `precision` significant digits
    sffExponent, //!< scientific, `precision` significant digits, `digits` exponent digits
    sffFixed,    //!< fixed, `digits` decimals
    sffNumber,   //!< fixed with thousands separators
    sffCurrency  //!< number form after a currency sign
};

/// A number as a label shows it, always with "." as the decimal point. precision is
/// limited to 1..17 and digits to 0..18 (general and exponent forms use digits as the
/// smallest number of exponent digits, 0..4). General form: fixed notation while the value
/// has at most `precision` digits before the point and is at least 0.00001 in size,
/// trailing zeros dropped (18, -12, 0.5, 1000); otherwise scientific (3.142E-100).
std::string FormatFloat(double value, FloatFormat format, int precision, int digits);
