#include "charts/BoxColors.h"

#include "charts/ColorHelpers.h"
#include "data/DataStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

/// The value of individual g in a trait table; false when the table or the entry is
/// missing (a damaged data set).
template <class T>
bool TableValue(const std::vector<std::vector<T>>& tables, int table, int g, T& value) {
    if (table < 0 || size_t(table) >= tables.size()) return false;
    const std::vector<T>& column = tables[size_t(table)];
    if (g < 0 || size_t(g) >= column.size()) return false;
    value = column[size_t(g)];
    return true;
}

/// The gradient colour at `numerator` / `denominator`, or the fixed colour when the range
/// is empty or the fraction is not a finite number.
TColor Gradient(const TViewOptions& o, long double numerator, long double denominator) {
    if (!(denominator > 0)) return o.IBackCol;
    const float t = float(numerator / denominator);
    if (!std::isfinite(t)) return o.IBackCol;
    return InterpolateColor(o.LoCol, o.HiCol, t);
}

/// The colour of individual g on the gradient between the smallest and the largest value
/// of an integer or real column, with differences in 64 bits or extended precision.
template <class T>
TColor RangeColor(const TViewOptions& o, const std::vector<std::vector<T>>& tables,
                  const TIndivDatum& datum, int g, T missing) {
    T v, lo, hi;
    if (!TableValue(tables, datum.TableIndex, g, v)) return o.IBackCol;
    if (v == missing) return o.MVCol;
    if (!TableValue(tables, datum.TableIndex, datum.MinIndiv, lo) ||
        !TableValue(tables, datum.TableIndex, datum.MaxIndiv, hi))
        return o.IBackCol;
    using Wide = std::conditional_t<std::is_integral_v<T>, int64_t, long double>;
    return Gradient(o, Wide(v) - Wide(lo), Wide(hi) - Wide(lo));
}

} // namespace

TColor BoxFillColor(const TViewOptions& o, int g) {
    if (o.IFixedColor || o.ColorTrait < 0 || o.ColorTrait >= TraitCount()) return o.IBackCol;
    const TIndivDatum& datum = IndivDatum[size_t(o.ColorTrait)];
    const int table = datum.TableIndex;
    switch (datum.Type) {
    case ttInteger:
        return RangeColor(o, IntTraits, datum, g, MissingInt);
    case ttReal:
        return RangeColor(o, RealTraits, datum, g, MissingReal);
    case ttLetter: {
        char v;
        if (!TableValue(LetterTraits, table, g, v)) return o.IBackCol;
        if (v == MissingLetter) return o.MVCol;
        const std::vector<char>& letters = datum.LetterCategories;
        if (letters.empty()) return o.IBackCol;
        auto code = [](char c) { return int(static_cast<signed char>(c)); };
        if (int(letters.size()) <= MaxTraitColorCategories) {
            // The letters are sorted by their signed codes.
            auto it = std::lower_bound(letters.begin(), letters.end(), v,
                                       [&](char a, char b) { return code(a) < code(b); });
            if (it == letters.end() || *it != v) return o.IBackCol;
            return TableColor(o.TraitColors, int(it - letters.begin()), o.IBackCol);
        }
        return Gradient(o, code(v) - code(letters.front()),
                        code(letters.back()) - code(letters.front()));
    }
    case ttLabel: {
        int32_t v;
        if (!TableValue(LabelTraits, table, g, v)) return o.IBackCol;
        if (v == MissingInt) return o.MVCol;
        const int count = datum.CategoryCount();
        if (count <= MaxTraitColorCategories) return TableColor(o.TraitColors, v, o.IBackCol);
        return Gradient(o, v, count);
    }
    default:
        return o.IBackCol;
    }
}

TColor ContrastColor(TColor fill) {
    return CalcLuminance(fill) > 128 ? clBlack : clWhite;
}

TColor FounderAlleleColor(const TViewOptions& o, int a) {
    if (a >= 0 && size_t(a) < o.IBDColors.size()) return o.IBDColors[size_t(a)];
    return TableColor(FounderAlleleColors(NALLELES, Ploidy, o.HomFounders), a, clGray);
}
