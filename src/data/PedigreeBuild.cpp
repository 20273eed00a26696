#include "data/PedigreeBuild.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// Crossing type of two parent texts that are not both unknown.
int32_t CrossingType(std::string_view parent1, std::string_view parent2) {
    if (parent1 == parent2) return ctSelfing;
    // Every indicator begins with "*": most parent texts are refused without a comparison.
    if (parent2.empty() || parent2[0] != '*') return ctCross;
    for (int32_t type = ctVegProp; type >= ctSelfing; --type)
        if (UpperEquals(parent2, CrossTypeIndicators[type])) return type;
    return ctCross;
}

// Global index of a parent, -1 for an unknown symbol; raises when the text names nobody
// built so far (`named` < 0).
int32_t ParentIndex(std::string_view parent, int32_t named, int column, std::string_view name) {
    if (IsUnknownSymbol(parent)) return -1;
    if (named < 0)
        throw Exception("Parent " + std::to_string(column) + " of " + Excerpt(name) +
                        " doesn't appear before " + Excerpt(name));
    return named;
}

} // namespace

int TPedigreeBuilder::AddIndiv(const std::string& name, std::string_view parent1,
                               std::string_view parent2) {
    const int slot = NextSlot;
    const TParentage parentage =
        PlaceIndiv(name, IndivIndexByName(name) >= 0, parent1, IndivIndexByName(parent1), parent2,
                   IndivIndexByName(parent2));
    NameIndiv(slot, name);
    JoinCrossing(slot, parentage);
    return slot;
}

TParentage TPedigreeBuilder::PlaceIndiv(std::string_view name, bool taken, std::string_view parent1,
                                        int32_t named1, std::string_view parent2, int32_t named2) {
    if (NextSlot >= IndivCount())
        throw Exception("TPedigreeBuilder::AddIndiv : no free slot for " + Excerpt(name));
    if (name.empty()) throw Exception("TPedigreeBuilder::AddIndiv : empty name");
    // Slots are filled in order and names are never empty, so the earlier slots are
    // exactly the named ones.
    if (taken) throw Exception("Duplicate Indiv " + Excerpt(name));

    TParentage parentage;
    if (!IsUnknownSymbol(parent1) || !IsUnknownSymbol(parent2)) {
        parentage.Type = CrossingType(parent1, parent2);
        parentage.Parent1 = ParentIndex(parent1, named1, 1, name);
        if (parentage.Type == ctCross) {
            parentage.Parent2 = ParentIndex(parent2, named2, 2, name);
        } else {
            if (parentage.Parent1 < 0)
                throw Exception("Parent 1 of " + Excerpt(name) +
                                " is unknown and cannot be part of uniparental inheritance");
            parentage.Parent2 = parentage.Parent1;
        }
    }
    Indiv[size_t(NextSlot)].Name = name;
    ++NextSlot;
    return parentage;
}

namespace {

// The crossing that an individual of a known parentage joins: the first one of its parents
// and type when both parents are known (full sibs share their crossing), else a new one.
// A new crossing is not yet listed at its parents.
TCrossing* FoundOrNewCrossing(const TParentage& parentage, bool& made) {
    const int32_t f1 = parentage.Parent1, f2 = parentage.Parent2, type = parentage.Type;
    TCrossing* crossing = (f1 >= 0 && f2 >= 0) ? FindCrossing(f1, f2, type) : nullptr;
    made = !crossing;
    return crossing ? crossing : NewCrossing(f1, f2, type);
}

// Lists a new crossing at its known parents; a uniparental crossing once, at its one parent.
template <typename Add>
void ForEachListingParent(const TCrossing& crossing, const Add& add) {
    if (crossing.Parent1 >= 0) add(crossing.Parent1);
    if (crossing.Type == ctCross && crossing.Parent2 >= 0) add(crossing.Parent2);
}

} // namespace

void TPedigreeBuilder::JoinCrossing(int slot, const TParentage& parentage) {
    if (parentage.Type < 0) return;
    bool made;
    TCrossing* crossing = FoundOrNewCrossing(parentage, made);
    if (made)
        ForEachListingParent(*crossing, [&](int32_t p) { Indiv[size_t(p)].AddCrossing(crossing); });
    crossing->AddChild(slot);
    Indiv[size_t(slot)].Crossing = crossing;
}

void TPedigreeBuilder::JoinCrossings(std::span<const TParentage> parentage) {
    constexpr size_t Ahead = 8;
    const size_t n = parentage.size();
    TCrossing* const before = LastCrossing;
    // The crossings in slot order, as JoinCrossing makes them ...
    for (size_t v = 0; v < n; ++v) {
        if (v + Ahead < n) {
            const TParentage& next = parentage[v + Ahead];
            if (next.Type >= 0) PrefetchFindCrossing(next.Parent1, next.Parent2, next.Type);
        }
        if (parentage[v].Type < 0) continue;
        bool made;
        TCrossing* crossing = FoundOrNewCrossing(parentage[v], made);
        crossing->AddChild(int32_t(v));
        Indiv[v].Crossing = crossing;
    }
    TCrossing* const first = before ? before->Next : FirstCrossing;
    // ... then listed at their parents in the order they were made, each parent's list
    // allocated once.
    THugeVector<int32_t> listed(Indiv.size(), 0);
    for (const TCrossing* c = first; c; c = c->Next)
        ForEachListingParent(*c, [&](int32_t p) { ++listed[size_t(p)]; });
    for (size_t i = 0; i < Indiv.size(); ++i)
        if (listed[i] > 0)
            Indiv[i].Crossings.reserve(Indiv[i].Crossings.size() + size_t(listed[i]));
    const TCrossing* ahead = first;
    for (size_t k = 0; k < Ahead && ahead; ++k)
        ahead = ahead->Next;
    for (TCrossing* c = first; c; c = c->Next) {
        if (ahead) {
            // An individual spans two cache lines; its list of crossings may lie in either.
            ForEachListingParent(*ahead, [&](int32_t p) {
                __builtin_prefetch(&Indiv[size_t(p)]);
                __builtin_prefetch(&Indiv[size_t(p)].Crossings + 1);
            });
            ahead = ahead->Next;
        }
        ForEachListingParent(*c, [&](int32_t p) { Indiv[size_t(p)].AddCrossing(c); });
    }
}
