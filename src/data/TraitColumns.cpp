#include "data/TraitColumns.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace {

// First individual with the smallest and with the largest value, among those present.
template <typename T>
void FindExtremes(TIndivDatum& column, const std::vector<T>& values, T missing) {
    column.MinIndiv = column.MaxIndiv = -1;
    for (int32_t i = 0; i < int32_t(values.size()); ++i) {
        T v = values[size_t(i)];
        if (v == missing) continue;
        if (column.MinIndiv < 0) {
            column.MinIndiv = column.MaxIndiv = i;
        } else if (v < values[size_t(column.MinIndiv)]) {
            column.MinIndiv = i;
        } else if (v > values[size_t(column.MaxIndiv)]) {
            column.MaxIndiv = i;
        }
    }
}

void MakeLetterColumn(TIndivDatum& column, const std::vector<std::string_view>& values,
                      const std::vector<bool>& missing) {
    std::vector<char> letters(values.size(), MissingLetter);
    for (size_t i = 0; i < values.size(); ++i)
        if (!missing[i] && !values[i].empty()) letters[i] = values[i][0];
    std::vector<char> categories;
    for (char c : letters)
        if (c != MissingLetter) categories.push_back(c);
    // Ascending by the code taken as a signed byte.
    std::sort(categories.begin(), categories.end(), [](char a, char b) {
        return static_cast<signed char>(a) < static_cast<signed char>(b);
    });
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    column.LetterCategories = std::move(categories);
    column.Type = ttLetter;
    LetterTraits.push_back(std::move(letters));
    column.TableIndex = LetterTraitCount() - 1;
}

bool MakeIntegerColumn(TIndivDatum& column, const std::vector<std::string_view>& values,
                       const std::vector<bool>& missing) {
    std::vector<int32_t> ints(values.size(), MissingInt);
    for (size_t i = 0; i < values.size(); ++i) {
        if (missing[i]) continue;
        // The missing-value code itself cannot be stored as a value.
        if (!TryStrToInt(values[i], ints[i]) || ints[i] == MissingInt) return false;
    }
    FindExtremes(column, ints, MissingInt);
    column.Type = ttInteger;
    column.Decimals = 0;
    column.Width = int32_t(std::max(IntToStr(ints[size_t(column.MaxIndiv)]).size(),
                                    IntToStr(ints[size_t(column.MinIndiv)]).size()));
    IntTraits.push_back(std::move(ints));
    column.TableIndex = IntTraitCount() - 1;
    return true;
}

// Digits after the last "." or "," of a value text.
int32_t DecimalsOf(std::string_view text) {
    size_t sep = text.find_last_of(".,");
    return sep == std::string_view::npos ? 0 : int32_t(text.size() - sep - 1);
}

bool MakeRealColumn(TIndivDatum& column, const std::vector<std::string_view>& values,
                    const std::vector<bool>& missing) {
    std::vector<double> reals(values.size(), MissingReal);
    int32_t decimals = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (missing[i]) continue;
        if (!TryStrToFloatAny(values[i], reals[i])) return false;
        decimals = std::max(decimals, DecimalsOf(values[i]));
    }
    FindExtremes(column, reals, MissingReal);
    column.Type = ttReal;
    column.Decimals = decimals;
    auto width = [&](int32_t i) {
        return FloatToStrF(reals[size_t(i)], ffFixed, 100, decimals).size();
    };
    column.Width = int32_t(std::max(width(column.MaxIndiv), width(column.MinIndiv)));
    RealTraits.push_back(std::move(reals));
    column.TableIndex = RealTraitCount() - 1;
    return true;
}

void MakeLabelColumn(TIndivDatum& column, const std::vector<std::string_view>& values,
                     const std::vector<bool>& missing) {
    // Byte-wise order: string_view compares as unsigned characters.
    std::vector<std::string_view> labels;
    for (size_t i = 0; i < values.size(); ++i)
        if (!missing[i]) labels.push_back(values[i]);
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());

    std::vector<int32_t> indices(values.size(), MissingInt);
    for (size_t i = 0; i < values.size(); ++i)
        if (!missing[i])
            indices[i] =
                int32_t(std::lower_bound(labels.begin(), labels.end(), values[i]) - labels.begin());
    column.Width = 0;
    column.Categories.assign(labels.begin(), labels.end());
    for (const std::string& label : column.Categories)
        column.Width = std::max(column.Width, int32_t(label.size()));
    column.Type = ttLabel;
    LabelTraits.push_back(std::move(indices));
    column.TableIndex = LabelTraitCount() - 1;
}

} // namespace

void TypeTraitColumn(TIndivDatum& column, const std::vector<std::string_view>& values) {
    std::vector<bool> missing(values.size());
    bool allMissing = true;
    size_t width = UnknownSymbols.empty() ? 0 : UnknownSymbols[0].size();
    for (size_t i = 0; i < values.size(); ++i) {
        missing[i] = IsUnknownSymbol(values[i]);
        allMissing = allMissing && missing[i];
        width = std::max(width, values[i].size());
    }
    column.Width = int32_t(width);

    if (width == 1 || allMissing) {
        MakeLetterColumn(column, values, missing);
        return;
    }
    if (MakeIntegerColumn(column, values, missing)) return;
    if (MakeRealColumn(column, values, missing)) return;
    MakeLabelColumn(column, values, missing);
}
