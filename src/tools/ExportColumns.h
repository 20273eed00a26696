#pragma once

#include <string>
#include <vector>

/// The trait and marker columns of a population data export, each column a TAB and its
/// text. Made once per export from the data store, whose linkage groups, loci, allele
/// names and symbols must not change while it is used.
///
/// A linkage group with exactly one locus gets a dummy locus after it, named "dummy" +
/// (group index + 1), with Ploidy columns of "-" alleles and "0" colour codes.
class TExportColumns {
public:
    TExportColumns();

    /// Appends the columns of individual i (ExportIndivColumns): its trait values ("-" when
    /// missing), then per linkage group, locus and homolog its allele: the allele name
    /// (QuoteName), "-" when unknown or without a name, NullHomozSymbol or
    /// ConfirmedNullSymbol.
    void AppendIndiv(int i, std::string& line) const;
    /// Appends, per linkage group, locus and homolog, individual i's colour code (0..254).
    void AppendColorCodes(int i, std::string& line) const;
    /// Appends the locus captions over the allele columns: per locus a TAB, its name
    /// (QuoteName) and Ploidy - 1 further TABs.
    void AppendLocusCaptions(std::string& line) const;

private:
    /// Per locus, groups and loci in order: the quoted allele names.
    std::vector<std::vector<std::string>> AlleleNames;
    /// Per linkage group with one locus the dummy's allele and colour columns; else empty.
    std::vector<std::string> DummyAlleles, DummyColors;
};

/// The trait and allele columns of individual i (global index), each preceded by a TAB.
std::string ExportIndivColumns(int i);
