#pragma once

struct TDataFileRead;

/// Reads one linkage group, starting just after its LINKAGEGROUP or GROUP keyword, and
/// leaves the line that follows it current for the next keyword. Raises Exception on any
/// error. Not yet available: raises "Linkage groups cannot be read yet".
void ReadLinkageGroup(TDataFileRead& read);

/// Fills SortedLoci with every locus, sorted by name, group and position.
void BuildSortedLoci();
