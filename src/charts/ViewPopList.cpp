#include "charts/ListSort.h"
#include "charts/ListText.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"

#include <string_view>
#include <type_traits>

namespace {
/// Puts the display order into the order of `positions` (previous positions, as the sorts
/// of ListSort.h give them); each item keeps its previous position as PrevPos.
void Reorder(std::vector<TVPIndItem>& items, const std::vector<int32_t>& positions) {
    std::vector<TVPIndItem> sorted(items.size());
    for (size_t i = 0; i < positions.size(); ++i)
        sorted[i] = {items[size_t(positions[i])].VPI, positions[i]};
    items = std::move(sorted);
}

/// One value per member, asked of `valueOf` in member order.
template <class Value, class ValueOf>
std::vector<Value> PerMember(const TViewPop& pop, ValueOf valueOf) {
    std::vector<Value> values(pop.VPInd.size());
    for (size_t v = 0; v < values.size(); ++v)
        values[v] = valueOf(int(v));
    return values;
}

/// The member that each display position shows.
std::vector<int32_t> MemberOfPosition(const TVPIndList& list) {
    std::vector<int32_t> members(list.Items.size());
    for (size_t i = 0; i < members.size(); ++i)
        members[i] = list.Items[i].VPI;
    return members;
}

/// Sorts the display order by a numeric key per member in the direction that `down`
/// holds, then flips `down`. Ties fall back on the position before the sort, in the sort's
/// direction when `directedTies`, else always ascending. The keys are taken once, in
/// member order, before the sort.
template <class Key, class KeyOf>
void SortByKey(TViewPop& pop, uint8_t& down, bool directedTies, KeyOf keyOf) {
    const std::vector<Key> byMember = PerMember<Key>(pop, keyOf);
    std::vector<Key> keys(pop.IndList.Items.size());
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = byMember[size_t(pop.IndList.Items[i].VPI)];
    Reorder(pop.IndList.Items, KeyOrder(keys, down != 0, directedTies));
    down = down ? 0 : 1;
}

/// What a parent column shows of member g: the parent's global index, NoParent for a
/// member without a crossing or with an unknown parent, OneParentType for parent 2 of a
/// doubled haploid, mutation or vegetative propagation. A selfing's parent 2 is its
/// parent 1.
constexpr int32_t NoParent = -1, OneParentType = -2;

int32_t ParentOf(int32_t g, int k) {
    const TCrossing* x = Indiv[size_t(g)].Crossing;
    if (!x) return NoParent;
    if (k == 1 && (x->Type == ctDH || x->Type == ctMutation || x->Type == ctVegProp))
        return OneParentType;
    const int32_t parent = k == 0 || x->Type == ctSelfing ? x->Parent1 : x->Parent2;
    return parent < 0 ? NoParent : parent;
}

/// The text a parent column compares: "" for NoParent, " " for OneParentType, else the
/// parent's name.
std::string_view ParentText(int32_t parent) {
    static const std::string empty, blank = " ";
    if (parent == NoParent) return empty;
    if (parent == OneParentType) return blank;
    return Indiv[size_t(parent)].Name;
}

/// The number a parent column compares when every name is numeric.
int32_t ParentNumber(int32_t parent) {
    if (parent == NoParent) return MissingInt;
    if (parent == OneParentType) return MissingInt + 1;
    return Indiv[size_t(parent)].NumName;
}

/// Per member, the rank of its parent text among the column's texts (TextRanks): members
/// share parents, so each parent's name is looked at once.
std::vector<int32_t> ParentTextRanks(const TViewPop& pop, int k) {
    // The distinct value of a parent, by its global index + 2, so that both special
    // values have a slot too.
    std::vector<int32_t> distinctOfSlot(size_t(IndivCount()) + 2, -1);
    std::vector<std::string_view> texts;
    std::vector<int32_t> distinct = PerMember<int32_t>(pop, [&](int v) {
        const int32_t parent = ParentOf(pop.VPInd[size_t(v)], k);
        int32_t& d = distinctOfSlot[size_t(parent + 2)];
        if (d < 0) {
            d = int32_t(texts.size());
            texts.push_back(ParentText(parent));
        }
        return d;
    });
    const std::vector<int32_t> ranks = TextRanks(texts);
    for (int32_t& d : distinct)
        d = ranks[size_t(d)];
    return distinct;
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
    SortByKey<int32_t>(*this, SortDown[0], true, [&](int v) { return VPInd[size_t(v)]; });
}

void TViewPop::SortByName() {
    auto name = [&](int v) -> const TIndiv& { return Indiv[size_t(VPInd[size_t(v)])]; };
    if (NamesNumeric) {
        SortByKey<int32_t>(*this, SortDown[1], true, [&](int v) { return name(v).NumName; });
    } else {
        const std::vector<std::string_view> names = PerMember<std::string_view>(
            *this, [&](int v) { return std::string_view(name(v).Name); });
        Reorder(IndList.Items, TextOrder(names, MemberOfPosition(IndList), SortDown[1] != 0));
        SortDown[1] = SortDown[1] ? 0 : 1;
    }
}

void TViewPop::SortByParent(int k) {
    if (k != 0 && k != 1) return;
    uint8_t& down = SortDown[2 + k];
    if (NamesNumeric) {
        SortByKey<int32_t>(*this, down, true,
                           [&](int v) { return ParentNumber(ParentOf(VPInd[size_t(v)], k)); });
    } else {
        const std::vector<int32_t> ranks = ParentTextRanks(*this, k);
        SortByKey<int32_t>(*this, down, true, [&](int v) { return ranks[size_t(v)]; });
    }
}

void TViewPop::SortByTrait(int t) {
    if (t < 0 || t >= TraitCount() || size_t(t) >= TraitSortDown.size()) return;
    const TIndivDatum& d = IndivDatum[size_t(t)];
    uint8_t& down = TraitSortDown[size_t(t)];
    const size_t k = size_t(d.TableIndex);
    auto by = [&](const auto& values) {
        using Key = std::decay_t<decltype(values[0])>;
        SortByKey<Key>(*this, down, false,
                       [&](int v) { return Key(values[size_t(VPInd[size_t(v)])]); });
    };
    switch (d.Type) {
    case ttLetter: {
        // Letters compare as signed bytes, whatever the platform's char.
        const std::vector<char>& letters = LetterTraits[k];
        SortByKey<signed char>(*this, down, false, [&](int v) {
            return static_cast<signed char>(letters[size_t(VPInd[size_t(v)])]);
        });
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
