#include "data/PedigreeBuild.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// Crossing type of two parent texts that are not both unknown.
int32_t CrossingType(std::string_view parent1, std::string_view parent2) {
    if (parent1 == parent2) return ctSelfing;
    for (int32_t type = ctVegProp; type >= ctSelfing; --type)
        if (UpperEquals(parent2, CrossTypeIndicators[type])) return type;
    return ctCross;
}

// Global index of a parent, -1 for an unknown symbol; raises when the text names nobody
// built so far.
int32_t ParentIndex(std::string_view parent, int column, const std::string& name) {
    if (IsUnknownSymbol(parent)) return -1;
    int32_t index = IndivIndexByName(parent);
    if (index < 0)
        throw Exception("Parent " + std::to_string(column) + " of " + Excerpt(name) +
                        " doesn't appear before " + Excerpt(name));
    return index;
}

} // namespace

int TPedigreeBuilder::AddIndiv(const std::string& name, std::string_view parent1,
                               std::string_view parent2) {
    if (NextSlot >= IndivCount())
        throw Exception("TPedigreeBuilder::AddIndiv : no free slot for " + Excerpt(name));
    if (name.empty()) throw Exception("TPedigreeBuilder::AddIndiv : empty name");
    const int slot = NextSlot;
    // Slots are filled in order and names are never empty, so the earlier slots are
    // exactly the named ones.
    if (IndivIndexByName(name) >= 0) throw Exception("Duplicate Indiv " + Excerpt(name));

    if (IsUnknownSymbol(parent1) && IsUnknownSymbol(parent2)) {
        NameIndiv(slot, name);
        ++NextSlot;
        return slot;
    }

    const int32_t type = CrossingType(parent1, parent2);
    const int32_t f1 = ParentIndex(parent1, 1, name);
    int32_t f2;
    if (type == ctCross) {
        f2 = ParentIndex(parent2, 2, name);
    } else {
        if (f1 < 0)
            throw Exception("Parent 1 of " + Excerpt(name) +
                            " is unknown and cannot be part of uniparental inheritance");
        f2 = f1;
    }

    // Full sibs share their crossing; a crossing with an unknown parent is never shared.
    TCrossing* crossing = (f1 >= 0 && f2 >= 0) ? FindCrossing(f1, f2, type) : nullptr;
    if (!crossing) {
        crossing = NewCrossing(f1, f2, type);
        if (f1 >= 0) Indiv[size_t(f1)].AddCrossing(crossing);
        // A uniparental crossing is listed once, at its one parent.
        if (type == ctCross && f2 >= 0) Indiv[size_t(f2)].AddCrossing(crossing);
    }
    crossing->AddChild(slot);
    Indiv[size_t(slot)].Crossing = crossing;
    NameIndiv(slot, name);
    ++NextSlot;
    return slot;
}
