#include "data/TextHelpers.h"

#include "data/DataStore.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {
// The other separator's form of a text, as StrToFloatAny retries it; false when the text
// holds neither "." nor ",".
bool SwapSeparator(std::string_view text, std::string& swapped) {
    swapped.assign(text);
    size_t dot = swapped.find('.');
    if (dot != std::string::npos) {
        swapped[dot] = ',';
        return true;
    }
    size_t comma = swapped.find(',');
    if (comma != std::string::npos) {
        swapped[comma] = '.';
        return true;
    }
    return false;
}
// The plain forms of data files, an optional sign and digits with at most one "." or ","
// between them, 15 digits at most, read without the general conversion: the digits as an
// integer and the power of ten are both exact, so their quotient is the correctly rounded
// value that the general conversion gives too.
bool TryPlainDecimal(std::string_view text, double& value) {
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int MaxDigits = 15;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    uint64_t digits = 0;
    int count = 0, decimals = -1; // -1: no separator yet
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + uint64_t(c - '0');
            ++count;
            if (decimals >= 0) ++decimals;
        } else if ((c == '.' || c == ',') && decimals < 0 && count > 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || count > MaxDigits || decimals == 0) return false;
    double v = double(digits);
    if (decimals > 0) v /= PowersOfTen[decimals];
    value = negative ? -v : v;
    return true;
}

} // namespace

bool TryStrToFloatAny(std::string_view text, double& value) {
    if (TryPlainDecimal(text, value) || TryStrToFloat(text, value)) return true;
    std::string swapped;
    return SwapSeparator(text, swapped) && TryStrToFloat(swapped, value);
}

double StrToFloatAny(std::string_view text) {
    double value;
    if (TryPlainDecimal(text, value) || TryStrToFloat(text, value)) return value;
    std::string swapped;
    if (!SwapSeparator(text, swapped)) return StrToFloat(text); // raises the first error
    return StrToFloat(swapped);
}

std::string TraitValueText(int t, int i, const std::string& missing) {
    const TIndivDatum& d = IndivDatum[size_t(t)];
    const size_t k = size_t(d.TableIndex), n = size_t(i);
    switch (d.Type) {
    case ttLetter: {
        char c = LetterTraits[k][n];
        return c == MissingLetter ? missing : std::string(1, c);
    }
    case ttInteger: {
        int32_t v = IntTraits[k][n];
        return v == MissingInt ? missing : IntToStr(v);
    }
    case ttReal: {
        double v = RealTraits[k][n];
        return v == MissingReal ? missing : FloatToStrF(v, ffFixed, d.Width, d.Decimals);
    }
    case ttLabel: {
        int32_t v = LabelTraits[k][n];
        if (v == MissingInt || v < 0 || v >= int32_t(d.Categories.size())) return missing;
        return d.Categories[size_t(v)];
    }
    }
    return missing;
}

std::string CategoryText(const TIndivDatum& column, int category) {
    if (category < 0) return {};
    const size_t k = size_t(category);
    if (column.Type == ttLetter && k < column.LetterCategories.size())
        return std::string(1, column.LetterCategories[k]);
    if (column.Type == ttLabel && k < column.Categories.size()) return column.Categories[k];
    return {};
}

std::string MapPositionText(double position) {
    return FloatToStrF(position, ffFixed, 15, 1);
}

bool TryStrToPosition(std::string_view text, float& position) {
    double value;
    if (!TryStrToFloatAny(text, value)) return false;
    position = float(value);
    return std::isfinite(position);
}

namespace {
// True when the item rule reads the text, unquoted, as something else.
bool NeedsQuotes(std::string_view text) {
    if (!text.empty() && (text[0] == ';' || text[0] == '"')) return true;
    for (char c : text)
        if (IsSeparator(c)) return true;
    return false;
}
} // namespace

std::string QuoteName(std::string_view text) {
    if (NeedsQuotes(text)) return QuoteChar + std::string(text) + QuoteChar;
    return std::string(text);
}

bool NameReadsBack(std::string_view text) {
    // A line feed would end the line, a NUL its text; inside quotes a double quote would end
    // the item.
    if (text.find('\n') != std::string_view::npos || text.find('\0') != std::string_view::npos)
        return false;
    return !NeedsQuotes(text) || text.find('"') == std::string_view::npos;
}

std::string ParentLabel(int column) {
    if (MotherColumn == 2) return column == 0 ? "Parent1" : "Parent2";
    return column == MotherColumn ? "Female" : "Male";
}

std::string ParentCaption(int column, const std::string& noun) {
    if (MotherColumn == 2) return ParentLabel(column);
    return ParentLabel(column) + " " + noun;
}
