#pragma once

#include "data/DataModel.h"

#include <cstdint>
#include <span>
#include <string>

// Bounds-checked reads of the marker and IBD data for drawing: a damaged or mismatched data
// set (a cache written for other sizes, a locus made before the ploidy was known) gives the
// unknown allele or zero probabilities instead of reading out of range.

/// Allele code of homolog h of individual g at the locus; UnknownAllele outside its arrays.
uint8_t AlleleCodeAt(const TLocus& locus, int g, int h);
/// Colour code of the same allele; 0 outside the arrays.
uint8_t ColorCodeAt(const TLocus& locus, int g, int h);
/// The probability bytes of homolog h of individual g at the IBD position, one per founder
/// allele, at most `alleles` of them; fewer (or none) where the position holds fewer.
std::span<const uint8_t> ProbBytesAt(const TIBDposition& position, int g, int h, int alleles);

/// The text of an allele code at the locus: its allele name, the first unknown symbol (also
/// for a code without a name), NullHomozSymbol or ConfirmedNullSymbol.
const std::string& AlleleText(const TLocus& locus, uint8_t code);
/// The text of founder allele `a` at the locus: the allele name of its code, the unknown
/// symbol for -1, for a code without a name and without founder alleles, and
/// ConfirmedNullSymbol for -3.
const std::string& FounderAlleleText(const TLocus& locus, int a);
