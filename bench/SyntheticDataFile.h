#pragma once

#include "SyntheticPedigree.h"

#include <ostream>
#include <string>

/// What a synthetic data file holds. Its markers and IBD probabilities come from a
/// simulation of inheritance along the simulated pedigree.
struct TSyntheticDataFile {
    /// Individuals, founders, crosses with an unknown parent, traits, line order, seed.
    TSyntheticPedigree Pedigree;
    /// Homologs per individual; even, at least 2.
    int Ploidy = 2;
    /// Mapped linkage groups, loci per group and the length of each map in cM.
    int LinkageGroups = 3;
    int LociPerGroup = 10;
    double GroupLength = 100;
    /// One more group, named UNMAPPED, of unlinked loci without map positions.
    bool UnmappedGroup = false;
    /// Most allele names of a locus (2 to 128).
    int MaxAlleleNames = 6;
    /// Share of observed alleles that are missing.
    double MissingRate = 0.03;
    /// Allele observations with colour codes (0 to 3).
    bool ColorCodes = true;
    /// IBD positions per mapped group; 0 for a file without IBD data (NALLELES 0). With IBD
    /// data every locus has a FOUNDERALLELES line.
    int IBDPositionsPerGroup = 0;
    /// Share of IBD calls of non-founders that are uncertain.
    double Uncertainty = 0.2;
};

/// The settings of the demo file examples/demo.txt: 100 individuals (8 founders, 2 crosses
/// with an unknown parent), trait columns, 3 linkage groups of 10 loci, 5 IBD positions each.
TSyntheticDataFile DemoDataFile();

/// The data file of the marker benchmarks: `individuals` (8 founders, 4 crosses with an
/// unknown parent), `loci` in 10 linkage groups with colour codes, 20 IBD positions per
/// group with 20 founder alleles (diploid), at most 8 allele names per locus.
TSyntheticDataFile BenchmarkDataFile(int individuals, int loci);

/// The data file of the chart benchmarks: 1000 individuals (10 founders, no unknown parents)
/// in 2 linkage groups of 10 loci, with `ibdPositionsPerGroup` IBD positions a group (0:
/// none).
TSyntheticDataFile ChartDataFile(int ibdPositionsPerGroup);

/// The number of founder alleles (NALLELES) of the file: one per homolog of each founder
/// and one per homolog that a cross inherits from an unknown parent; 0 without IBD data.
int SyntheticFounderAlleleCount(const TSyntheticDataFile& description);

/// Writes a whole data file: header keys, the pedigree section, the linkage groups (MAP,
/// LOCUS blocks with ALLELENAMES and FOUNDERALLELES, IBDPOSITIONS), the ALLELES blocks and
/// the IBDPOSITION blocks. Each founder homolog carries its own founder allele, whose
/// allele at each locus is drawn once; crosses, selfings and doubled haploids pass on
/// gametes made by meiosis with crossovers along the maps (Haldane), mutants change an
/// allele that their descendants inherit, clones copy their parent. Observed alleles are
/// sometimes missing, null or marked with a colour code; IBD probabilities follow the
/// simulated descent, uncertain now and then. The same description always gives the same
/// file. Raises std::invalid_argument for an odd ploidy or sizes out of range.
void WriteSyntheticDataFile(const TSyntheticDataFile& description, std::ostream& out);

/// The text of WriteSyntheticDataFile.
std::string SyntheticDataFileText(const TSyntheticDataFile& description);
