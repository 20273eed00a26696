#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TWorkerPool;

/// The parental crossing that an individual joins: its type and its parents' global
/// indices (-1 unknown); Type -1 for a founder, which joins none.
struct TParentage {
    int32_t Type = -1;
    int32_t Parent1 = -1;
    int32_t Parent2 = -1;
};

/// What can be wrong with a pedigree line when its individual is built.
enum class TBuildError {
    None,
    Duplicate,        ///< an earlier slot holds the name
    Parent1NotBefore, ///< parent 1 names nobody built before
    Parent2NotBefore, ///< parent 2 of a cross names nobody built before
    Uniparental,      ///< a one-parent type with an unknown parent 1
};

/// The message of a build error of the individual `name`:
/// - "Duplicate Indiv " + name;
/// - "Parent 1 of " + name + " doesn't appear before " + name (also for parent 2);
/// - "Parent 1 of " + name + " is unknown and cannot be part of uniparental inheritance".
std::string BuildErrorMessage(TBuildError error, std::string_view name);

/// The crossing type of two parent texts that are not both unknown symbols: a selfing when
/// they are equal, else the type whose indicator parent 2 is (case-insensitive), else a
/// cross ("*CROSS" included).
int32_t CrossingType(std::string_view parent1, std::string_view parent2);

/// The rules of building one individual, without touching the store: `taken` tells whether
/// an earlier slot holds its name, `named1` and `named2` are the slots of the individuals
/// built before it that the parent texts name (-1 when none). Both parents unknown
/// symbols: a founder. Otherwise the crossing type of the parent texts, with parent 1 and,
/// for a cross, parent 2 from the named slots (-1 for an unknown symbol); a one-parent
/// type has parent 1 twice. Unknown symbols are compared case-sensitively. Returns the
/// first error of the line, in the order of TBuildError, and sets `parentage` when there
/// is none.
TBuildError FindParentage(bool taken, std::string_view parent1, int32_t named1,
                          std::string_view parent2, int32_t named2, TParentage& parentage);

/// Builds the individuals of a sorted pedigree into the slots of Indiv, one after the
/// other, with their parental crossings. Indiv must hold default individuals, and the lines
/// must come in pedigree order (SortPedigree), so that every parent is built first.
class TPedigreeBuilder {
public:
    /// Puts the individual into the next free slot of Indiv, makes its name known to
    /// FindIndiv, joins it to its parental crossing (FindParentage, JoinCrossing) and
    /// returns the slot's index. Raises Exception with the BuildErrorMessage of the line's
    /// error. Names are compared case-sensitively.
    int AddIndiv(const std::string& name, std::string_view parent1, std::string_view parent2);

    /// Joins the individual in `slot` to its parental crossing: a crossing of two known
    /// parents is shared by all individuals with the same parents (in the same columns)
    /// and type; a crossing with an unknown parent is the individual's own. A new
    /// crossing is listed at its known parents, a one-parent crossing once. The slots must
    /// join in ascending order, after their parents: the crossings are made in that order.
    static void JoinCrossing(int slot, const TParentage& parentage);

    /// JoinCrossing of slots 0, 1, ... with parentage[0], parentage[1], ..., for a whole
    /// pedigree at once: the crossings come out the same, but each crossing's children
    /// and each parent's crossings are allocated once, what the next slots need is fetched
    /// from memory ahead, and the children are given to the crossings on one of the pool's
    /// threads while the crossings are listed at their parents.
    static void JoinCrossings(std::span<const TParentage> parentage, TWorkerPool& pool);

private:
    int NextSlot = 0;
};
