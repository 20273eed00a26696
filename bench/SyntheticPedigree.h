#pragma once

#include <cstdint>
#include <string>

/// What a synthetic pedigree data file holds.
struct TSyntheticPedigree {
    /// Number of individuals, and how many of them are founders (the first ones made).
    int Individuals = 1000;
    int Founders = 50;
    /// Trait columns of each of the four types: letter, integer, real, label.
    bool Traits = true;
    /// Order of the lines: shuffled, or reversed (every offspring before its parents, the
    /// hardest order for the sort).
    bool Reversed = false;
    uint32_t Seed = 1;
};

/// The text of a pedigree-only data file: a header line, then one line per individual.
/// Individuals after the founders come from crosses (some with an unknown parent, many
/// sharing their parents with a full sib), selfings (written both ways), doubled-haploid
/// production, mutation and vegetative propagation of earlier individuals. Trait values
/// are missing now and then. The same description always gives the same text.
std::string SyntheticPedigreeText(const TSyntheticPedigree& description);
