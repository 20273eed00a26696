/*
 * Fills the global data store directly for tests. BuildPedigree clears the store and adds
 * individuals through TPedigreeBuilder. Each Add...Trait call then appends one column description
 * to IndivDatum and its values to the matching trait table. A column's table index is that table's
 * count before the push, so traits belong after BuildPedigree, one value per individual.
 */
#include "common/PedigreeBuilder.h"

#include "data/DataStore.h"
#include "data/PedigreeBuild.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace {
void AddColumn(const std::string& name, uint8_t type, int tableIndex) {
    TIndivDatum& d = IndivDatum.emplace_back();
    d.Name = name;
    d.Type = type;
    d.TableIndex = tableIndex;
    d.Width = 15;
}

// Keeps the indices of the smallest and largest non-missing values and treats a negative index as
// not yet set. The strict comparisons keep the first of equal values, and an all-missing column
// leaves both indices unchanged.
template <class T>
void SetMinMax(TIndivDatum& d, const std::vector<T>& values, T missing) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == missing) continue;
        if (d.MinIndiv < 0 || values[i] < values[size_t(d.MinIndiv)]) d.MinIndiv = int32_t(i);
        if (d.MaxIndiv < 0 || values[i] > values[size_t(d.MaxIndiv)]) d.MaxIndiv = int32_t(i);
    }
}
} // namespace

void BuildPedigree(const std::vector<TPedRow>& rows) {
    ClearData();
    UnknownSymbols = {DefaultUnknown};
    Indiv.assign(rows.size(), TIndiv());
    TPedigreeBuilder builder;
    for (const TPedRow& row : rows)
        builder.AddIndiv(row.Name, row.Parent1, row.Parent2);
    // An empty pedigree is not numeric. all_of stops at the first name that is not an integer, so
    // NumName is set only for the individuals before it.
    NamesNumeric = !Indiv.empty() && std::all_of(Indiv.begin(), Indiv.end(), [](TIndiv& ind) {
        return TryStrToInt(ind.Name, ind.NumName);
    });
}

void AddLetterTrait(const std::string& name, const std::vector<char>& values) {
    AddColumn(name, ttLetter, LetterTraitCount());
    LetterTraits.push_back(values);
    auto& letters = IndivDatum.back().LetterCategories;
    for (char c : values)
        if (c != MissingLetter) letters.push_back(c);
    // Comparing as signed char gives one order on every platform, whatever the signedness of char;
    // bytes above 127 sort first.
    std::sort(letters.begin(), letters.end(), [](char a, char b) {
        return static_cast<signed char>(a) < static_cast<signed char>(b);
    });
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
}

void AddIntTrait(const std::string& name, const std::vector<int32_t>& values) {
    AddColumn(name, ttInteger, IntTraitCount());
    IntTraits.push_back(values);
    SetMinMax(IndivDatum.back(), values, MissingInt);
}

void AddRealTrait(const std::string& name, const std::vector<double>& values, int decimals) {
    AddColumn(name, ttReal, RealTraitCount());
    RealTraits.push_back(values);
    IndivDatum.back().Decimals = decimals;
    SetMinMax(IndivDatum.back(), values, MissingReal);
}

void AddLabelTrait(const std::string& name, const std::vector<std::string>& values) {
    AddColumn(name, ttLabel, LabelTraitCount());
    auto& categories = IndivDatum.back().Categories;
    for (const std::string& v : values)
        if (!v.empty()) categories.push_back(v);
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    std::vector<int32_t> codes;
    // Each code is the value's index among the sorted distinct categories. For example, values
    // {"b", "", "a", "b"} give categories {"a", "b"} and codes {1, MissingInt, 0, 1}.
    for (const std::string& v : values)
        codes.push_back(v.empty()
                            ? MissingInt
                            : int32_t(std::lower_bound(categories.begin(), categories.end(), v) -
                                      categories.begin()));
    LabelTraits.push_back(std::move(codes));
}
