#include "common/PedigreeBuilder.h"

#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>

namespace {
bool IsUnknown(const std::string& upper) {
    return std::find(UnknownSymbols.begin(), UnknownSymbols.end(), upper) != UnknownSymbols.end();
}

int CrossingType(const std::string& upper1, const std::string& upper2) {
    if (upper1 == upper2) return ctSelfing;
    for (int type = ctVegProp; type >= ctSelfing; --type)
        if (upper2 == CrossTypeIndicators[type]) return type;
    return ctCross;
}

int KnownParent(const std::string& text, const std::string& upper, const TPedRow& row, int column) {
    if (IsUnknown(upper)) return -1;
    const int index = FindIndiv(text);
    if (index < 0)
        throw Exception("Parent " + IntToStr(column) + " of " + row.Name +
                        " doesn't appear before " + row.Name);
    return index;
}

void AddColumn(const std::string& name, uint8_t type, int tableIndex) {
    TIndivDatum& d = IndivDatum.emplace_back();
    d.Name = name;
    d.Type = type;
    d.TableIndex = tableIndex;
    d.Width = 15;
}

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
    for (size_t i = 0; i < rows.size(); ++i) {
        const TPedRow& row = rows[i];
        const std::string upper1 = UpperCase(row.Parent1), upper2 = UpperCase(row.Parent2);
        if (IsUnknown(upper1) && IsUnknown(upper2)) {
            NameIndiv(int(i), row.Name);
            continue;
        }
        const int type = CrossingType(upper1, upper2);
        const int f1 = KnownParent(row.Parent1, upper1, row, 1);
        int f2 = f1;
        if (type == ctCross) f2 = KnownParent(row.Parent2, upper2, row, 2);
        if (type != ctCross && f1 < 0)
            throw Exception("Parent 1 of " + row.Name +
                            " is unknown and cannot be part of uniparental inheritance");
        TCrossing* x = f1 >= 0 && f2 >= 0 ? FindCrossing(f1, f2, type) : nullptr;
        if (!x) {
            x = NewCrossing(f1, f2, type);
            if (f1 >= 0) Indiv[size_t(f1)].AddCrossing(x);
            if (type == ctCross && f2 >= 0) Indiv[size_t(f2)].AddCrossing(x);
        }
        x->AddChild(int32_t(i));
        Indiv[i].Crossing = x;
        NameIndiv(int(i), row.Name);
    }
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
    for (const std::string& v : values)
        codes.push_back(v.empty()
                            ? MissingInt
                            : int32_t(std::lower_bound(categories.begin(), categories.end(), v) -
                                      categories.begin()));
    LabelTraits.push_back(std::move(codes));
}
