#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Number formats of FloatToStrF.
enum TFloatFormat {
    ffGeneral, ///< shortest text with at most Precision significant digits
    ffFixed,   ///< Digits digits after the decimal point
};

/// Decimal text of an integer.
std::string IntToStr(int64_t value);

/// Reads a decimal integer (optional leading blanks and sign, then digits) into `value`;
/// false, with `value` untouched, when the text is not one or is out of the 32-bit range.
bool TryStrToInt(std::string_view text, int32_t& value);

/// As TryStrToInt, raising EConvertError "'<text>' is not a valid integer value" on failure
/// (the text cut as Excerpt does).
int32_t StrToInt(std::string_view text);

/// Reads a real number: optional blanks, sign, digits with at most one decimal separator
/// `decimalSep` (at least one digit in all), an optional exponent (E or e, sign, digits),
/// optional blanks. Infinity, NaN, hex forms and values out of the double range are refused.
bool TryStrToFloat(std::string_view text, double& value, char decimalSep = '.');

/// As TryStrToFloat with the system's separator ".", raising EConvertError
/// "'<text>' is not a valid floating point value" on failure.
double StrToFloat(std::string_view text);

/// Formats a real number like the classic FloatToStrF. The value is first rounded to
/// `precision` significant digits (at most 18; halves round away from zero), then:
/// - ffFixed: "-ddd.ddd" with exactly `digits` digits after "." (zeros added as needed);
///   a value with more than `precision` digits before the point falls back to ffGeneral.
/// - ffGeneral: trailing zeros removed; scientific form "d.dddE-x" when the value has more
///   than `precision` digits before the point or is below 0.0001, with at least `digits`
///   exponent digits.
/// The decimal separator is always ".". Infinities and NaN give "INF", "-INF" and "NAN".
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
