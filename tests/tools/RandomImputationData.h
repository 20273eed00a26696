#pragma once

#include <cstdint>
#include <string>

/// A random data file for the imputation tool with what its input asks of it: the
/// non-transmitted allele's text and the colour code to use.
struct TImputationInput {
    std::string Text;
    std::string AlleleText;
    uint8_t Code = 1;
};

/// A random data file of about `individuals` individuals, the same for the same seed on
/// every platform, rich in founders with a single child. The seed picks the shape: an
/// unobserved line of selfings and clones crossed with many such founders (the child's
/// other parent its last member, or each time another one), or a random mix of founders,
/// crosses (some with an unknown parent), selfings written both ways, doubled haploids,
/// mutations, propagations, single-child founders crossed with earlier individuals, with
/// another such founder, with nothing known or with themselves, and their descendants. It
/// also picks the ploidy (now and then 4), the unknown and null symbols, colour codes, the
/// line order (now and then shuffled), the linkage groups and loci, allele names (now and
/// then 128 of them, or one that is the non-transmitted allele's text) and the
/// observations: alleles, unknown, null-homozygote and confirmed-null homologs.
TImputationInput RandomImputationInput(uint32_t seed, int individuals);
