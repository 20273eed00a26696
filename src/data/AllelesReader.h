#pragma once

#include <cstdint>
#include <string_view>

class TAlleleNameIndex;
struct TDataFileRead;

// The ALLELES blocks of a data file: per locus, the observed allele of every homolog of the
// listed individuals, optionally each with a colour code.

/// Reads the ALLELES block of locus `locus` of group `group`, starting at its block line
/// ("ALLELES" and the locus name), and leaves column 1 of the line that ended the block
/// (the end of the file or a line that begins with a reserved word) current. Every listed
/// individual must be in the pedigree, at most once per block. Sets ColorCodeCount to at
/// least 1. In run mode 2 it steps the progress bar and applies the stop test per line.
/// Raises Exception with the message text on any error. The observation lines go to
/// read.MarkerLines, so that their bytes and errors are there only after its Finish.
void ReadAlleles(TDataFileRead& read, int group, int locus);

/// Parses the rest of an observation line from column `col` of `line` for individual
/// `indiv`: Ploidy allele texts, or Ploidy pairs of allele text and colour code (0..254),
/// up to the end of the line or a ";" comment. Stores the allele codes and colour codes of
/// the individual at the locus and raises `colorCodeCount` above every colour code read.
/// `names`, when given, is an index of the locus's allele names. Reads nothing but the
/// locus's names and the pedigree and writes nothing but the individual's bytes at the
/// locus and `colorCodeCount`, so that lines of other loci and individuals can be parsed
/// at the same time on other threads.
void ReadAllelesLine(int col, std::string_view line, int group, int locus, int indiv,
                     const TAlleleNameIndex* names, uint8_t& colorCodeCount);
