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
} // namespace

bool TryStrToFloatAny(std::string_view text, double& value) {
    if (TryStrToFloat(text, value)) return true;
    std::string swapped;
    return SwapSeparator(text, swapped) && TryStrToFloat(swapped, value);
}

double StrToFloatAny(std::string_view text) {
    double value;
    if (TryStrToFloat(text, value)) return value;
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

std::string QuoteName(std::string_view text) {
    for (char c : text)
        if (IsSeparator(c)) return QuoteChar + std::string(text) + QuoteChar;
    return std::string(text);
}

std::string ParentLabel(int column) {
    if (MotherColumn == 2) return column == 0 ? "Parent1" : "Parent2";
    return column == MotherColumn ? "Female" : "Male";
}

std::string ParentCaption(int column, const std::string& noun) {
    if (MotherColumn == 2) return ParentLabel(column);
    return ParentLabel(column) + " " + noun;
}
