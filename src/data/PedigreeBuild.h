#pragma once

#include <string>
#include <string_view>

/// Builds the individuals of a sorted pedigree into the slots of Indiv, one after the
/// other, with their parental crossings. Indiv must hold default individuals, and the lines
/// must come in pedigree order (SortPedigree), so that every parent is built first.
class TPedigreeBuilder {
public:
    /// Puts the individual into the next free slot of Indiv and returns the slot's index.
    /// Both parents unknown symbols: a founder without crossing. Otherwise the crossing
    /// type is a selfing when the parent texts are equal, else the type whose indicator
    /// parent 2 is (case-insensitive), else a cross. A crossing of two known parents is
    /// shared by all individuals with the same parents (in the same columns) and type; a
    /// crossing with an unknown parent is the individual's own. Names and unknown symbols
    /// are compared case-sensitively. Raises Exception:
    /// - "Duplicate Indiv " + name, when an earlier slot holds the name;
    /// - "Parent 1 of " + name + " doesn't appear before " + name (also for parent 2);
    /// - "Parent 1 of " + name + " is unknown and cannot be part of uniparental inheritance".
    int AddIndiv(const std::string& name, std::string_view parent1, std::string_view parent2);

private:
    int NextSlot = 0;
};
