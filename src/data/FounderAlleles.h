#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TDataFileRead;

// The founder-allele tables: from which founder individual and homolog each founder allele
// of the IBD data comes (FounderAlleleIndiv, FounderAlleleHomolog), and the order in which
// the founder alleles are shown (FounderAlleleOrder).

/// Probability bytes above this mark a homolog as carrying the founder allele.
constexpr int FounderAlleleThreshold = 238;

/// Finds the origin of every founder allele at the first IBD position of the first linkage
/// group: the first homolog, searching founders (no parental crossing, or a uniparental
/// one with unknown parent) over all homologs, then crosses with parent 2 unknown over the
/// homologs of the second half, then crosses with parent 1 unknown over the first half
/// (individuals in index order, homologs ascending), whose byte is above 238. Without one
/// both entries are -1. Needs NALLELES > 0 and an even Ploidy. Raises Exception
/// "NALLELES>0 but IBD probabilities missing in some or all linkage groups" when the first
/// group has no IBD position.
void FindFounderAlleleOrigins(TDataFileRead& read);

/// Sets FounderAlleleIndiv and FounderAlleleHomolog to NALLELES entries of -1, for the data
/// sets whose origins are not searched (odd ploidy, or no founder alleles at all).
void SetNoFounderAlleleOrigins();

/// The greater-than comparators of the founder-allele order: founder allele i sorts after
/// j when its key is greater, or the keys are equal and its homolog is greater. The keys
/// are the numeric names of the origin individuals (a - 1 000 000 000 without an origin),
/// respectively their names (without an origin, a right-aligned in 20 blanks), compared
/// byte-wise.
bool CompareFounderAllelesByNumber(const std::vector<int64_t>& keys, int i, int j);
bool CompareFounderAllelesByName(const std::vector<std::string>& keys, int i, int j);

/// Creates FounderAlleleOrder: 0 .. NALLELES-1 when no founder allele has an origin, else
/// sorted by the origin individuals' names (numerically when NamesNumeric), then homologs;
/// the founder alleles without an origin come first, in their own order.
void OrderFounderAlleles();
