#pragma once

#include "SyntheticDataFile.h"

/// The data file of the marker goals: `individuals` x `loci` (10 groups) with colour codes,
/// 20 IBD positions per group with NALLELES 20 (8 founders and 4 crosses with an unknown
/// parent, diploid).
inline TSyntheticDataFile MarkerGoalFile(int individuals, int loci) {
    TSyntheticDataFile d;
    d.Pedigree.Individuals = individuals;
    d.Pedigree.Founders = 8;
    d.Pedigree.UnknownParents = 4;
    d.LinkageGroups = 10;
    d.LociPerGroup = loci / 10;
    d.IBDPositionsPerGroup = 20;
    d.MaxAlleleNames = 8;
    return d;
}
