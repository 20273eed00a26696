#include "data/PedigreeBuild.h"

#include "data/DataStore.h"
#include "data/GroupedLists.h"
#include "data/ParallelWork.h"
#include "data/ReservedWords.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <string>

std::string BuildErrorMessage(TBuildError error, std::string_view name) {
    switch (error) {
    case TBuildError::None:
        break;
    case TBuildError::Duplicate:
        return "Duplicate Indiv " + Excerpt(name);
    case TBuildError::Parent1NotBefore:
    case TBuildError::Parent2NotBefore:
        return "Parent " + std::string(error == TBuildError::Parent1NotBefore ? "1" : "2") +
               " of " + Excerpt(name) + " doesn't appear before " + Excerpt(name);
    case TBuildError::Uniparental:
        return "Parent 1 of " + Excerpt(name) +
               " is unknown and cannot be part of uniparental inheritance";
    }
    return "";
}

int32_t CrossingType(std::string_view parent1, std::string_view parent2) {
    if (parent1 == parent2) return ctSelfing;
    // Every indicator begins with "*": most parent texts are refused without a comparison.
    if (parent2.empty() || parent2[0] != '*') return ctCross;
    for (int32_t type = ctVegProp; type >= ctSelfing; --type)
        if (UpperEquals(parent2, CrossTypeIndicators[type])) return type;
    return ctCross;
}

TBuildError FindParentage(bool taken, std::string_view parent1, int32_t named1,
                          std::string_view parent2, int32_t named2, TParentage& parentage) {
    // Slots are filled in order and names are never empty, so the earlier slots are
    // exactly the named ones.
    if (taken) return TBuildError::Duplicate;
    parentage = TParentage();
    const bool unknown1 = IsUnknownSymbol(parent1);
    if (unknown1 && IsUnknownSymbol(parent2)) return TBuildError::None;
    parentage.Type = CrossingType(parent1, parent2);
    if (!unknown1 && named1 < 0) return TBuildError::Parent1NotBefore;
    parentage.Parent1 = unknown1 ? -1 : named1;
    if (parentage.Type != ctCross) {
        if (unknown1) return TBuildError::Uniparental;
        parentage.Parent2 = parentage.Parent1;
    } else if (!IsUnknownSymbol(parent2)) {
        if (named2 < 0) return TBuildError::Parent2NotBefore;
        parentage.Parent2 = named2;
    }
    return TBuildError::None;
}

int TPedigreeBuilder::AddIndiv(const std::string& name, std::string_view parent1,
                               std::string_view parent2) {
    if (NextSlot >= IndivCount())
        throw Exception("TPedigreeBuilder::AddIndiv : no free slot for " + Excerpt(name));
    if (name.empty()) throw Exception("TPedigreeBuilder::AddIndiv : empty name");
    TParentage parentage;
    const TBuildError error =
        FindParentage(IndivIndexByName(name) >= 0, parent1, IndivIndexByName(parent1), parent2,
                      IndivIndexByName(parent2), parentage);
    if (error != TBuildError::None) throw Exception(BuildErrorMessage(error, name));
    const int slot = NextSlot++;
    NameIndiv(slot, name);
    JoinCrossing(slot, parentage);
    return slot;
}

namespace {

// The crossing that an individual of a known parentage joins: the first one of its parents
// and type when both parents are known (full sibs share their crossing), else a new one.
// A new crossing is not yet listed at its parents.
TCrossing* FoundOrNewCrossing(const TParentage& parentage, bool& made) {
    const int32_t f1 = parentage.Parent1, f2 = parentage.Parent2, type = parentage.Type;
    if (f1 >= 0 && f2 >= 0) return SharedCrossing(f1, f2, type, made);
    made = true;
    return NewCrossing(f1, f2, type);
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

void TPedigreeBuilder::JoinCrossings(std::span<const TParentage> parentage, TWorkerPool& pool) {
    constexpr size_t Ahead = 8;
    const size_t n = parentage.size();
    TCrossing* const before = LastCrossing;
    const int32_t firstNew = CrossingCounter;
    size_t bothKnown = 0;
    for (const TParentage& p : parentage)
        bothKnown += p.Type >= 0 && p.Parent1 >= 0 && p.Parent2 >= 0;
    ReserveCrossings(bothKnown);
    // The crossings in slot order, as JoinCrossing makes them; the new ones are numbered
    // from 0 in the order made ...
    THugeVector<int32_t> newCrossingOf(n, -1);
    for (size_t v = 0; v < n; ++v) {
        if (v + Ahead < n) {
            const TParentage& next = parentage[v + Ahead];
            if (next.Type >= 0) PrefetchFindCrossing(next.Parent1, next.Parent2, next.Type);
        }
        if (parentage[v].Type < 0) continue;
        bool made;
        TCrossing* crossing = FoundOrNewCrossing(parentage[v], made);
        Indiv[v].Crossing = crossing;
        if (crossing->Serial >= firstNew)
            newCrossingOf[v] = crossing->Serial - firstNew;
        else
            crossing->AddChild(int32_t(v)); // a crossing made before
    }
    TCrossing* const first = before ? before->Next : FirstCrossing;
    const size_t made = size_t(CrossingCounter - firstNew);
    // ... then each new crossing's children in slot order, beside ...
    TBackgroundWork children(pool, [&] {
        const TGroupedLists<int32_t> lists = GroupItems<int32_t>(made, [&](const auto& add) {
            for (size_t v = 0; v < n; ++v)
                if (newCrossingOf[v] >= 0) add(size_t(newCrossingOf[v]), int32_t(v));
        });
        newCrossingOf = {};
        size_t k = 0;
        for (TCrossing* c = first; c; c = c->Next, ++k) {
            const std::span<const int32_t> of = lists.Of(k);
            c->Children.assign(of.begin(), of.end());
        }
    });
    // ... the new crossings listed at their parents in the order they were made.
    const TGroupedLists<TCrossing*> listed =
        GroupItems<TCrossing*>(Indiv.size(), [&](const auto& add) {
            for (TCrossing* c = first; c; c = c->Next)
                ForEachListingParent(*c, [&](int32_t p) { add(size_t(p), c); });
        });
    for (size_t i = 0; i < Indiv.size(); ++i) {
        const std::span<TCrossing* const> of = listed.Of(i);
        if (!of.empty()) Indiv[i].Crossings.insert(Indiv[i].Crossings.end(), of.begin(), of.end());
    }
    children.Wait();
}
