#pragma once

class TWorkerPool;

/// Gives every locus of group `group` the IBD position that stands for it (TLocus::IBDIndex),
/// once all IBD data are in place. A locus takes a position at its own map position, or
/// the nearer neighbour within 1 % of the group's extent (the lower one when both are
/// equally near); otherwise a position is inserted at the locus, its bytes interpolated
/// between the neighbours and apportioned to exactly 240 per homolog. Loci before the first
/// position get a copy of it at the first locus, loci after the last one a copy of it at
/// the last locus. Does nothing when the group has no loci or no IBD positions, or
/// NALLELES < 1.
void AttachLociToIBDPositions(int group);

/// AttachLociToIBDPositions for every linkage group, the groups at the same time on the
/// pool's threads. Raises the error of the first group, in group order, that failed; the
/// groups are independent of each other, so the data store comes out as with the groups
/// attached one after the other.
void AttachLociOfEveryGroup(TWorkerPool& pool);
