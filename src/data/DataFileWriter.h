#pragma once

#include "platform/LineSink.h"

#include <iosfwd>
#include <string>

// Writes the data store back as a data file that ReadDataFile reads: TAB-separated lines
// ending in CR LF, reals with "." as decimal separator. Names, allele names and label
// values that would not read back as one item otherwise are written in double quotes
// (QuoteName); a name that has no form that reads back (NameReadsBack) makes the writing
// fail with Exception "<what> <name> cannot be written so that it reads back". The block writers
// are also called one by one by tools that assemble their own data files. `withIBD` adds
// NALLELES, the founder alleles, the IBD positions and their probabilities; without it
// they are left out, and so are linkage groups without loci.

/// Writes the whole data set to `path`: into a temporary file beside it, renamed over the
/// target only when everything was written. Returns false when anything failed; the target
/// is then unchanged and LastWriteError() tells why.
///
/// Example:
///     if (!WriteDataFile("/data/cross_sfparents.txt", false)) ShowMessage(LastWriteError());
bool WriteDataFile(const std::string& path, bool withIBD);

/// Writes the whole data set to `out`; false when the stream failed. Raises Exception for a
/// name that cannot be written.
bool WriteDataFile(std::ostream& out, bool withIBD);

/// The error text of the last WriteDataFile(path) that returned false, such as
/// "Cannot write file <path>: <reason>"; empty after one that succeeded.
const std::string& LastWriteError();

/// The header keys: POPULATION, UNKNOWN, NULLHOMOZ, CONFIRMEDNULL, PLOIDY and, with IBD
/// data and NALLELES > 0, NALLELES.
void WriteHeaderBlock(TLineSink& lines, bool withIBD);

/// An empty line, PEDIGREE, PedigreeColumnsLine() and one PedigreeLine per individual in
/// pedigree order. `withIBD` makes no difference.
void WritePedigreeBlock(TLineSink& lines, bool withIBD);

/// The pedigree's column header: Name, the two parent labels (ParentLabel) and the name of
/// every trait column, as it is (the reader reads the header line word by word).
std::string PedigreeColumnsLine();

/// The pedigree line of individual i: its quoted name, the two parent fields and the value
/// of every trait column (the first unknown symbol when missing). `replacement` stands for
/// an unknown parent of a cross; empty or "0" means none. A selfing repeats parent 1, the
/// other uniparental types write their indicator ("*DH", "*MUT", "*VP") as parent 2.
std::string PedigreeLine(int i, const std::string& replacement = "");

/// The pedigree line of an added founder: its quoted name and the first unknown symbol for
/// both parents and every trait column.
std::string NewParentLine(const std::string& name);

/// Per linkage group: the group line, MAP with the map lines (positions with 2 decimals)
/// and a LOCUS block per locus with its ALLELENAMES; with IBD data also FOUNDERALLELES and
/// the IBDPOSITIONS list. A group without loci has no MAP line; without IBD data it is left
/// out.
void WriteMapBlock(TLineSink& lines, bool withIBD);

/// The ALLELES block of every locus, one line per individual with allele and colour code
/// per homolog; with IBD data also the IBDPOSITION block of every IBD position.
void WriteAllelesBlock(TLineSink& lines, bool withIBD);
