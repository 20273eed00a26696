#pragma once

class TLocus;

/// The order of the alphabetical locus list: -1, 0 or 1 as locus `a` sorts before, with or
/// after locus `b`, by name (byte-wise, unsigned; a prefix first), then group index, then
/// map position.
int CompareLoci(const TLocus& a, const TLocus& b);

/// Fills SortedLoci with every locus of every group, taken in group and map order and then
/// sorted stably by CompareLoci.
void BuildSortedLoci();
