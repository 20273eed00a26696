#pragma once

// Invariants of the data store after a read of a data file.

/// Aborts unless the store is empty as ClearData leaves it: no individual, crossing, trait,
/// linkage group or locus, no colour codes or founder alleles, no founder-allele tables and
/// no sorted locus list.
void RequireEmptyStore();

/// Aborts unless the store holds one whole data set: individuals in pedigree order with
/// sound crossings, trait tables of one value per individual, groups with ascending loci and
/// IBD positions whose arrays have the store's sizes, every allele, colour and probability
/// byte within its range, every locus attached to an IBD position of its group when there
/// are IBD data, and the founder-allele tables and sorted locus list that belong to them.
void RequireWholeStore();
