#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a synthetic pedigree holds.
struct TSyntheticPedigree {
    /// Number of individuals, and how many of them are founders (the first ones made).
    int Individuals = 1000;
    int Founders = 50;
    /// Crosses with one unknown parent (parent 2 and parent 1 in turn); -1 for about one
    /// cross in ten, all with parent 2 unknown.
    int UnknownParents = -1;
    /// Trait columns of each of the four types: letter, integer, real, label.
    bool Traits = true;
    /// Order of the lines: shuffled, or reversed (every offspring before its parents, the
    /// hardest order for the sort), or, with InOrder, in the order made (parents first).
    bool Reversed = false;
    bool InOrder = false;
    uint32_t Seed = 1;
};

/// One individual of a simulated pedigree.
struct TSimulatedIndividual {
    /// The name as a data file writes it (quoted when it holds a blank).
    std::string Name;
    /// -1 for a founder, else the crossing type (TCrossType).
    int Type = -1;
    /// Global indices of the parents (always lower than the individual's), -1 unknown.
    int Parent1 = -1;
    int Parent2 = -1;
    /// The pedigree line's text after the name: the parent texts and the trait values.
    std::string Rest;
};

/// A simulated pedigree: the individuals in the order they were made (parents first) and
/// the order in which their lines are written.
struct TSimulatedPedigree {
    std::vector<TSimulatedIndividual> Individuals;
    std::vector<int> LineOrder;
    /// The pedigree section's header line.
    std::string HeaderLine;
};

/// Makes a pedigree: after the founders, crosses (some with an unknown parent, many
/// sharing their parents with a full sib), selfings (written both ways), doubled-haploid
/// production, mutation and vegetative propagation of earlier individuals, so that
/// generations build on each other. Trait values are missing now and then. The same
/// description always gives the same pedigree.
TSimulatedPedigree SimulatePedigree(const TSyntheticPedigree& description);

/// The pedigree section of a simulated pedigree: the header line, then one line per
/// individual in line order.
std::string PedigreeSectionText(const TSimulatedPedigree& pedigree);

/// The text of a pedigree-only data file: a comment, then the pedigree section.
std::string SyntheticPedigreeText(const TSyntheticPedigree& description);
