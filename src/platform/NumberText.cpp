/*
 * Parses and formats numbers in texts. The parsers check the grammar by hand: integers build up in
 * 64 bits so that a 32-bit overflow shows, and floats are rewritten into a plain form for
 * from_chars, using the caller's decimal separator. The Try functions leave their output untouched
 * on failure, and the Str functions throw EConvertError. For formatting, a double becomes a digit
 * string with an exponent (TDecimal), which is rounded half away from zero and then laid out in
 * general or fixed notation.
 */
#include "platform/NumberText.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

bool TryStrToInt(std::string_view text, int32_t& value) {
    size_t i = 0;
    // Only leading spaces are skipped; a trailing space or any tab makes the text invalid.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // The limit is max + 1 so that "-2147483648" can pass. The check at each digit also keeps
        // v far from int64 overflow on long digit runs.
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) v = -v;
    // A positive 2147483648 gets past the loop and is refused here.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    value = int32_t(v);
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t value;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + Excerpt(text) + "' is not a valid integer value");
    return value;
}

bool TryStrToFloat(std::string_view text, double& value, char decimalSep) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    std::string_view t = text.substr(b, e - b);

    // Check the grammar ourselves and hand from_chars a plain "[-]digits[.digits][e[-]digits]".
    std::string canonical;
    canonical.reserve(t.size());
    size_t i = 0;
    // A "+" is accepted and dropped, since the canonical text has no plus sign.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') canonical.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSep = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            canonical.push_back(c);
            ++mantissaDigits;
        } else if (c == decimalSep && !seenSep) {
            canonical.push_back('.');
            seenSep = true;
        } else {
            break;
        }
    }
    // Texts with no mantissa digit, such as "." or "-", fail, while ".5" and "5." pass.
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        canonical.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') canonical.push_back('-');
            ++i;
        }
        int expDigits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            canonical.push_back(t[i]);
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;

    double v = 0;
    auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), v);
    // An out-of-range value such as "1e999" makes from_chars report an error, and is refused.
    if (ec != std::errc() || ptr != canonical.data() + canonical.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(std::string_view text) {
    double value;
    if (!TryStrToFloat(text, value))
        throw EConvertError("'" + Excerpt(text) + "' is not a valid floating point value");
    return value;
}

namespace {

// A decimal value 0.d1d2...dn x 10^Exponent; no digits means zero.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

constexpr int MaxDigits = 18;

TDecimal ToDecimal(double value) {
    TDecimal d;
    d.Negative = std::signbit(value);
    if (value == 0) return d;
    char buf[64];
    // Seventeen decimals in scientific form give MaxDigits significant digits. Example: 1234.5
    // gives "1.23450000000000000e+03", hence the digits "123450000000000000" and the exponent 3 +
    // 1 = 4.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             MaxDigits - 1);
    std::string_view s(buf, size_t(res.ptr - buf));
    size_t ePos = s.find('e');
    for (char c : s.substr(0, ePos))
        if (c != '.') d.Digits.push_back(c);
    int exp10 = 0;
    // The "+" after "e" is skipped because from_chars does not take a leading plus.
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+'), s.data() + s.size(), exp10);
    d.Exponent = exp10 + 1;
    return d;
}

// Keeps at most `count` leading digits, rounding half away from zero, and drops trailing zeros.
void RoundTo(TDecimal& d, int count) {
    if (int(d.Digits.size()) > count) {
        if (count < 0) {
            d.Digits.clear();
        } else {
            // Only the first dropped digit decides the rounding.
            bool up = d.Digits[size_t(count)] >= '5';
            d.Digits.resize(size_t(count));
            if (up) {
                int k = count - 1;
                while (k >= 0 && d.Digits[size_t(k)] == '9')
                    d.Digits[size_t(k--)] = '0';
                if (k >= 0) {
                    ++d.Digits[size_t(k)];
                } else {
                    // A carry out of the first digit adds a leading "1" and keeps the length: 9.99
                    // (digits "999", exponent 1) rounded to 2 gives "10" with exponent 2, which is
                    // 10.
                    d.Digits.insert(d.Digits.begin(), '1');
                    d.Digits.pop_back();
                    // With count 0 the digits were empty, so the pop leaves nothing: 0.005 rounded
                    // at the second decimal becomes "1" with exponent -1, giving "0.01".
                    if (count == 0) d.Digits = "1";
                    ++d.Exponent;
                }
            }
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
}

char DigitAt(const TDecimal& d, int k) {
    return (k >= 0 && k < int(d.Digits.size())) ? d.Digits[size_t(k)] : '0';
}

std::string FormatGeneral(TDecimal d, int precision, int expDigits) {
    RoundTo(d, precision);
    if (d.Digits.empty()) return "0";
    std::string out = d.Negative ? "-" : "";
    // Scientific form is used when the integer digits exceed the precision or the value is below
    // 0.0001. Example: 12345 at precision 3 gives "1.23E4", or "1.23E04" with expDigits 2.
    if (d.Exponent > precision || d.Exponent < -3) {
        out.push_back(d.Digits[0]);
        if (d.Digits.size() > 1) out += "." + d.Digits.substr(1);
        int e = d.Exponent - 1;
        out.push_back('E');
        if (e < 0) out.push_back('-');
        std::string ed = std::to_string(e < 0 ? -e : e);
        while (int(ed.size()) < expDigits)
            ed.insert(ed.begin(), '0');
        return out + ed;
    }
    if (d.Exponent <= 0) {
        // Example: digits "123" with exponent -2 give "0.00123".
        out += "0." + std::string(size_t(-d.Exponent), '0') + d.Digits;
        return out;
    }
    // DigitAt pads with zeros: digits "12" with exponent 4 give "1200".
    for (int k = 0; k < d.Exponent; ++k)
        out.push_back(DigitAt(d, k));
    if (int(d.Digits.size()) > d.Exponent) out += "." + d.Digits.substr(size_t(d.Exponent));
    return out;
}

std::string FormatFixed(TDecimal d, int precision, int digits) {
    TDecimal rounded = d;
    // Rounds at the requested decimal place, but to no more than precision significant digits.
    // Example: 3.14159 with 2 digits has count min(precision, 3), which gives "3.14".
    RoundTo(rounded, std::min(precision, d.Exponent + digits));
    // Too many integer digits for the precision fall back to general form from the unrounded
    // value; 12345.6 at precision 3 gives "1.23E4".
    if (rounded.Exponent > precision) return FormatGeneral(d, precision, 0);
    // No minus sign is written for a value that rounds to zero: -0.001 with 2 digits gives "0.00".
    std::string out = (rounded.Negative && !rounded.Digits.empty()) ? "-" : "";
    if (rounded.Digits.empty() || rounded.Exponent <= 0) {
        out.push_back('0');
    } else {
        for (int k = 0; k < rounded.Exponent; ++k)
            out.push_back(DigitAt(rounded, k));
    }
    if (digits > 0) {
        out.push_back('.');
        int start = rounded.Digits.empty() ? 0 : rounded.Exponent;
        for (int k = 0; k < digits; ++k)
            out.push_back(rounded.Digits.empty() ? '0' : DigitAt(rounded, start + k));
    }
    return out;
}

} // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    // NaN and infinities are spelled out before the digit conversion, which only handles finite
    // values.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (precision > MaxDigits) precision = MaxDigits;
    if (precision < 1) precision = 1;
    if (digits < 0) digits = 0;
    TDecimal d = ToDecimal(value);
    // In general format `digits` acts as the least count of exponent digits.
    return format == ffFixed ? FormatFixed(d, precision, digits)
                             : FormatGeneral(d, precision, digits);
}
