#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The parental crossing that an individual joins: its type and its parents' global
/// indices (-1 unknown); Type -1 for a founder, which joins none.
struct TParentage {
    int32_t Type = -1;
    int32_t Parent1 = -1;
    int32_t Parent2 = -1;
};

/// Builds the individuals of a sorted pedigree into the slots of Indiv, one after the
/// other, with their parental crossings. Indiv must hold default individuals, and the lines
/// must come in pedigree order (SortPedigree), so that every parent is built first.
class TPedigreeBuilder {
public:
    /// Puts the individual into the next free slot of Indiv, makes its name known to
    /// FindIndiv, joins it to its parental crossing and returns the slot's index. Both
    /// parents unknown symbols: a founder without crossing. Otherwise the crossing type is
    /// a selfing when the parent texts are equal, else the type whose indicator parent 2 is
    /// (case-insensitive), else a cross. A crossing of two known parents is shared by all
    /// individuals with the same parents (in the same columns) and type; a crossing with an
    /// unknown parent is the individual's own. Names and unknown symbols are compared
    /// case-sensitively. Raises Exception:
    /// - "Duplicate Indiv " + name, when an earlier slot holds the name;
    /// - "Parent 1 of " + name + " doesn't appear before " + name (also for parent 2);
    /// - "Parent 1 of " + name + " is unknown and cannot be part of uniparental inheritance".
    int AddIndiv(const std::string& name, std::string_view parent1, std::string_view parent2);

    /// The first half of AddIndiv, for a name and parent texts that the caller has looked
    /// up: `taken` tells whether an earlier slot holds the name, `named1` and `named2` are
    /// the slots that hold the parent texts as names (-1 when none does). Checks the line
    /// and raises as AddIndiv, puts the name into the next free slot and returns the
    /// crossing the individual is to join. The name is not made known to FindIndiv (the
    /// caller does that for all names at once, IndexIndivNames).
    TParentage PlaceIndiv(std::string_view name, bool taken, std::string_view parent1,
                          int32_t named1, std::string_view parent2, int32_t named2);

    /// The second half: joins the individual in `slot` to its parental crossing, found or
    /// made. The slots must join in ascending order, after their parents were placed:
    /// the crossings are made in that order.
    static void JoinCrossing(int slot, const TParentage& parentage);

    /// JoinCrossing of slots 0, 1, ... with parentage[0], parentage[1], ..., for a whole
    /// pedigree at once: the crossings come out the same, but each parent's list of
    /// crossings is allocated once, and what the next slots need is fetched from memory
    /// ahead.
    static void JoinCrossings(std::span<const TParentage> parentage);

private:
    int NextSlot = 0;
};
