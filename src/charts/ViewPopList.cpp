#include "charts/ListText.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <string_view>

namespace {
template <class T>
int Cmp(const T& x, const T& y) {
    return x > y ? 1 : x < y ? -1 : 0;
}

/// Sorts the display order by `primary` (a three-way comparison of two VPIs) in the
/// direction that `down` holds, then flips `down`. Ties fall back on the position before
/// the sort, in the sort's direction when `directedTies`, else always ascending; so no two
/// items compare equal and the order does not depend on the sorting method.
template <class Primary>
void SortItems(std::vector<TVPIndItem>& items, uint8_t& down, bool directedTies, Primary primary) {
    const int direction = down ? -1 : 1;
    std::sort(items.begin(), items.end(), [&](const TVPIndItem& a, const TVPIndItem& b) {
        const int c = primary(a.VPI, b.VPI);
        if (c != 0) return c * direction < 0;
        const int tie = Cmp(a.PrevPos, b.PrevPos);
        return (directedTies ? tie * direction : tie) < 0;
    });
    down = down ? 0 : 1;
}

/// What a parent column sorts by: its text, or its number when every name is numeric.
struct TParentKey {
    std::string_view Text;
    int32_t Number;
};

TParentKey ParentKey(int32_t g, int k) {
    static const std::string empty, blank = " ";
    const TCrossing* x = Indiv[size_t(g)].Crossing;
    if (!x) return {empty, MissingInt};
    if (k == 1 && (x->Type == ctDH || x->Type == ctMutation || x->Type == ctVegProp))
        return {blank, MissingInt + 1};
    const int32_t parent = k == 0 || x->Type == ctSelfing ? x->Parent1 : x->Parent2;
    if (parent < 0) return {empty, MissingInt};
    const TIndiv& p = Indiv[size_t(parent)];
    return {p.Name, p.NumName};
}
} // namespace

void TViewPop::SortList(int column) {
    for (int i = 0; i < IndList.Count(); ++i)
        IndList.Items[size_t(i)].PrevPos = i;
    if (column == 0)
        SortByNumber();
    else if (column == 1)
        SortByName();
    else if (column == 2 || column == 3)
        SortByParent(column - 2);
    else if (column >= 4)
        SortByTrait(column - 4);
}

void TViewPop::SortByNumber() {
    SortItems(IndList.Items, SortDown[0], true,
              [&](int a, int b) { return Cmp(VPInd[size_t(a)], VPInd[size_t(b)]); });
}

void TViewPop::SortByName() {
    auto name = [&](int v) -> const TIndiv& { return Indiv[size_t(VPInd[size_t(v)])]; };
    if (NamesNumeric)
        SortItems(IndList.Items, SortDown[1], true,
                  [&](int a, int b) { return Cmp(name(a).NumName, name(b).NumName); });
    else
        SortItems(IndList.Items, SortDown[1], true,
                  [&](int a, int b) { return Cmp(name(a).Name.compare(name(b).Name), 0); });
}

void TViewPop::SortByParent(int k) {
    if (k != 0 && k != 1) return;
    // The keys are looked up once per member, not once per comparison.
    std::vector<TParentKey> keys;
    keys.reserve(VPInd.size());
    for (int32_t g : VPInd)
        keys.push_back(ParentKey(g, k));
    if (NamesNumeric)
        SortItems(IndList.Items, SortDown[2 + k], true, [&](int a, int b) {
            return Cmp(keys[size_t(a)].Number, keys[size_t(b)].Number);
        });
    else
        SortItems(IndList.Items, SortDown[2 + k], true, [&](int a, int b) {
            return Cmp(keys[size_t(a)].Text.compare(keys[size_t(b)].Text), 0);
        });
}

void TViewPop::SortByTrait(int t) {
    if (t < 0 || t >= TraitCount() || size_t(t) >= TraitSortDown.size()) return;
    const TIndivDatum& d = IndivDatum[size_t(t)];
    uint8_t& down = TraitSortDown[size_t(t)];
    const size_t k = size_t(d.TableIndex);
    auto by = [&](const auto& values) {
        SortItems(IndList.Items, down, false, [&](int a, int b) {
            return Cmp(values[size_t(VPInd[size_t(a)])], values[size_t(VPInd[size_t(b)])]);
        });
    };
    switch (d.Type) {
    case ttLetter: {
        // Letters compare as signed bytes, whatever the platform's char.
        std::vector<signed char> letters(LetterTraits[k].begin(), LetterTraits[k].end());
        by(letters);
        break;
    }
    case ttInteger:
        by(IntTraits[k]);
        break;
    case ttReal:
        by(RealTraits[k]);
        break;
    case ttLabel:
        by(LabelTraits[k]);
        break;
    default:
        down = down ? 0 : 1;
    }
}

TStringList TViewPop::ExportList(bool header) const {
    TStringList lines;
    lines.reserve(size_t(VPICount()) + 1);
    if (header) {
        std::string line =
            "Nr" + TabChar + "Name" + TabChar + ParentLabel(0) + TabChar + ParentLabel(1);
        for (const TIndivDatum& d : IndivDatum)
            line += TabChar + d.Name;
        lines.push_back(std::move(line));
    }
    const std::string missing = MissingValueText();
    for (int r = 0; r < VPICount(); ++r) {
        try {
            const int32_t g = VPInd[size_t(IndList.GetItem(r).VPI)];
            std::string line = IntToStr(g) + TabChar + Indiv[size_t(g)].Name + TabChar +
                               ListParentText(*this, g, 0) + TabChar + ListParentText(*this, g, 1);
            for (int t = 0; t < TraitCount(); ++t)
                line += TabChar + TraitValueText(t, g, missing);
            lines.push_back(std::move(line));
        } catch (const std::exception&) {
            lines.push_back("Error at Indiv " + IntToStr(r));
        }
    }
    return lines;
}
