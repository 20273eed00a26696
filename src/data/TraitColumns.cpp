/*
 * Types a trait column by trying letter, integer, real and then label storage. Each Make function
 * fills a value array indexed by individual, using its type's missing code where a value is
 * missing. It then appends the array to its type's table and records the row in TableIndex. The
 * integer and real tries return false at the first text that does not convert, and nothing is
 * appended. Texts are read in file order through TColumnValues, which maps each to its individual.
 */
#include "data/TraitColumns.h"

#include "data/DataStore.h"
#include "data/HashIndex.h"
#include "data/ReservedWords.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <numeric>

namespace {

// The value texts of a column and the individual of each; the texts are read in their
// order (that of the lines in the file), the results stored by individual.
struct TColumnValues {
    std::span<const std::string_view> Texts;
    std::span<const int32_t> Individuals; // empty: value k is individual k's
    /// Per value, whether it is missing (an unknown symbol).
    std::vector<bool> Missing;

    size_t size() const { return Texts.size(); }
    size_t IndivOf(size_t k) const { return Individuals.empty() ? k : size_t(Individuals[k]); }
};

// First individual with the smallest and with the largest value, among those present.
template <typename T>
void FindExtremes(TIndivDatum& column, const std::vector<T>& values, T missing) {
    // Stays -1 when every value is missing. The comparisons are strict, so on ties the first
    // individual is kept.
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

void MakeLetterColumn(TIndivDatum& column, const TColumnValues& values) {
    // A present but empty text leaves its individual at MissingLetter.
    std::vector<char> letters(values.size(), MissingLetter);
    bool present[256] = {};
    for (size_t k = 0; k < values.size(); ++k)
        if (!values.Missing[k] && !values.Texts[k].empty()) {
            const char c = values.Texts[k][0];
            letters[values.IndivOf(k)] = c;
            present[uint8_t(c)] = true;
        }
    // Ascending by the code taken as a signed byte: -128 .. 127.
    std::vector<char> categories;
    // The loop runs over codes as signed bytes, so bytes 0x80..0xFF come first and 'A' (65) comes
    // before 'a' (97).
    for (int code = -128; code < 128; ++code)
        if (code != MissingLetter && present[uint8_t(code)]) categories.push_back(char(code));
    column.LetterCategories = std::move(categories);
    column.Type = ttLetter;
    LetterTraits.push_back(std::move(letters));
    // The array was just appended, so it is the table's last row.
    column.TableIndex = LetterTraitCount() - 1;
}

bool MakeIntegerColumn(TIndivDatum& column, const TColumnValues& values) {
    std::vector<int32_t> ints(values.size(), MissingInt);
    for (size_t k = 0; k < values.size(); ++k) {
        if (values.Missing[k]) continue;
        int32_t& value = ints[values.IndivOf(k)];
        // The missing-value code itself cannot be stored as a value.
        if (!TryStrToInt(values.Texts[k], value) || value == MissingInt) return false;
    }
    FindExtremes(column, ints, MissingInt);
    column.Type = ttInteger;
    column.Decimals = 0;
    // At least one value is present here, because all-missing columns became letter columns. The
    // width replaces the text width, so "+007" counts as "7", one wide, and a minimum of -120 with
    // a maximum of 35 gives 4.
    column.Width = int32_t(std::max(IntToStr(ints[size_t(column.MaxIndiv)]).size(),
                                    IntToStr(ints[size_t(column.MinIndiv)]).size()));
    IntTraits.push_back(std::move(ints));
    column.TableIndex = IntTraitCount() - 1;
    return true;
}

// Digits after the last "." or "," of a value text.
int32_t DecimalsOf(std::string_view text) {
    // "3,250" gives 3, and "12" gives 0.
    size_t sep = text.find_last_of(".,");
    return sep == std::string_view::npos ? 0 : int32_t(text.size() - sep - 1);
}

bool MakeRealColumn(TIndivDatum& column, const TColumnValues& values) {
    std::vector<double> reals(values.size(), MissingReal);
    int32_t decimals = 0;
    for (size_t k = 0; k < values.size(); ++k) {
        if (values.Missing[k]) continue;
        if (!TryStrToFloatAny(values.Texts[k], reals[values.IndivOf(k)])) return false;
        // The widest fraction decides, so "1.5" and "2.25" give 2.
        decimals = std::max(decimals, DecimalsOf(values.Texts[k]));
    }
    FindExtremes(column, reals, MissingReal);
    column.Type = ttReal;
    column.Decimals = decimals;
    auto width = [&](int32_t i) {
        // Each extreme is printed in fixed format with the column's decimals, and the wider text
        // sets Width.
        return FloatToStrF(reals[size_t(i)], ffFixed, 100, decimals).size();
    };
    column.Width = int32_t(std::max(width(column.MaxIndiv), width(column.MinIndiv)));
    RealTraits.push_back(std::move(reals));
    column.TableIndex = RealTraitCount() - 1;
    return true;
}

void MakeLabelColumn(TIndivDatum& column, const TColumnValues& values) {
    // The distinct labels in the order met, each value coded by its place among them ...
    std::vector<std::string_view> labels;
    std::vector<int32_t> indices(values.size(), MissingInt);
    THashIndex index;
    for (size_t k = 0; k < values.size(); ++k) {
        if (values.Missing[k]) continue;
        const std::string_view value = values.Texts[k];
        // A negative result means the label is new and took the passed index labels.size().
        // Otherwise the result is the index of the equal label already held.
        const int32_t held = index.Insert(THashIndex::Hash(value), int32_t(labels.size()),
                                          [&](int32_t m) { return labels[size_t(m)] == value; });
        if (held < 0) labels.push_back(value);
        indices[values.IndivOf(k)] = held < 0 ? int32_t(labels.size() - 1) : held;
    }
    // ... then the labels in byte-wise order (string_view compares as unsigned
    // characters), and the codes renumbered to match.
    std::vector<int32_t> byText(labels.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(),
              [&](int32_t a, int32_t b) { return labels[size_t(a)] < labels[size_t(b)]; });
    // Maps first-met index to sorted place. Labels met as "b","a" give byText {1,0} and rank
    // {1,0}, so a value first coded 0 ("b") becomes 1.
    std::vector<int32_t> rank(labels.size());
    for (size_t m = 0; m < byText.size(); ++m)
        rank[size_t(byText[m])] = int32_t(m);
    for (int32_t& code : indices)
        if (code != MissingInt) code = rank[size_t(code)];

    // Width becomes the longest label, replacing the text width.
    column.Width = 0;
    column.Categories.clear();
    column.Categories.reserve(labels.size());
    for (int32_t m : byText) {
        column.Categories.emplace_back(labels[size_t(m)]);
        column.Width = std::max(column.Width, int32_t(labels[size_t(m)].size()));
    }
    column.Type = ttLabel;
    LabelTraits.push_back(std::move(indices));
    column.TableIndex = LabelTraitCount() - 1;
}

} // namespace

void TypeTraitColumn(TIndivDatum& column, std::span<const std::string_view> values) {
    TypeTraitColumn(column, values, {});
}

void TypeTraitColumn(TIndivDatum& column, std::span<const std::string_view> texts,
                     std::span<const int32_t> individuals) {
    TColumnValues values{texts, individuals, std::vector<bool>(texts.size())};
    bool allMissing = true;
    // If the first unknown symbol is two characters wide, single-character values cannot give
    // width 1, so only an all-missing column types as letter.
    size_t width = UnknownSymbols.empty() ? 0 : UnknownSymbols[0].size();
    for (size_t k = 0; k < texts.size(); ++k) {
        values.Missing[k] = IsUnknownSymbol(texts[k]);
        allMissing = allMissing && values.Missing[k];
        width = std::max(width, texts[k].size());
    }
    // This width is provisional: the letter type keeps it, and the other types overwrite it.
    column.Width = int32_t(width);

    // Tested before the numeric types, so a column of one-digit values such as "1","2" becomes a
    // letter column. An empty column counts as all missing.
    if (width == 1 || allMissing) {
        MakeLetterColumn(column, values);
        return;
    }
    if (MakeIntegerColumn(column, values)) return;
    if (MakeRealColumn(column, values)) return;
    MakeLabelColumn(column, values);
}
