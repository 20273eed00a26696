#pragma once

#include <string_view>
#include <vector>

struct TDataFileRead;

// The IBDPOSITION blocks of a data file: per IBD position, for every individual the
// probabilities that each homolog carries each founder allele, kept as bytes 0..240.

/// Reads the IBDPOSITION block of IBD position `position` of group `group`, starting at its
/// block line ("IBDPOSITION" and the position, which must equal the listed one as a 32-bit
/// real). The block lists every individual of the pedigree exactly once; it ends at the end
/// of the file or a line that begins with a reserved word. In run mode 2 it steps the
/// progress bar and applies the stop test per line. Raises Exception on any error. The
/// probability lines go to read.MarkerLines, so that their bytes and errors are there only
/// after its Finish.
void ReadIBDPosition(TDataFileRead& read, int group, int position);

/// Parses the Ploidy x NALLELES probabilities after the name on a probability line, from
/// column `col` of `line` (all values of homolog 0, then of homolog 1, ...; "." or ","
/// as decimal separator; an optional ";" comment after them), and stores them for
/// individual `indiv`: each homolog's values scaled to their sum, as bytes rounded from
/// value / sum x 240. A negative value, or a homolog whose values sum to 0, is refused.
/// `values` is scratch space. Writes nothing but the individual's bytes at the position, so
/// that other lines can be parsed at the same time on other threads.
void ReadIBDProbLine(int col, std::string_view line, int group, int position, int indiv,
                     std::vector<double>& values);
