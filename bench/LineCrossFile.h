#pragma once

#include <cstdint>
#include <string>

/// A shape of pedigree that imputing founder alleles meets often: an old line kept for many
/// generations by selfing and cloning without genotypes (only its origin is genotyped),
/// crossed with many founders that have no genotypes and one genotyped child each.
struct TLineCrossFile {
    /// All individuals: a quarter are such founders, a quarter their children, the rest the
    /// line.
    int Individuals = 5000;
    /// Loci, in linkage groups of 10.
    int Loci = 10;
    /// Each child's other parent is another member of the line (spread along it) instead
    /// of the line's last member.
    bool OtherMembers = false;
    uint32_t Seed = 1;
};

/// The data file's text: header keys, pedigree, linkage groups, ALLELES blocks. Alleles
/// are named "A1" to "A6"; the line's origin carries two of them at every locus, each child
/// one allele of the origin (now and then unknown or one the line cannot give) and one
/// drawn at random. The same description always gives the same text.
std::string LineCrossFileText(const TLineCrossFile& description);
