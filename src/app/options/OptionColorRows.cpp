/*
 * Gives the text and colour of each row of the haplotype and marker-colour lists, reading the
 * options being edited. When the founder-allele tables all match NALLELES, a haplotype row maps
 * through FounderAlleleOrder to an allele, and that allele indexes the founder table, the homolog
 * table and the IBD colours. A lookup outside any table falls back to -1, 0 or white.
 */
#include "app/options/OptionColorRows.h"

#include "data/DataStore.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace {

// The founder-allele tables exist for the loaded IBD data.
bool HaveFounderTables() {
    // A negative NALLELES counts as zero, which means there are no tables.
    const size_t alleles = size_t(std::max(NALLELES, 0));
    return alleles > 0 && FounderAlleleOrder.size() == alleles &&
           FounderAlleleIndiv.size() == alleles && FounderAlleleHomolog.size() == alleles;
}

// The entry of a table, or `fallback` outside it.
template <class Table, class Value>
Value EntryOr(const Table& table, int k, Value fallback) {
    return k >= 0 && size_t(k) < table.size() ? Value(table[size_t(k)]) : fallback;
}

} // namespace

int HaplotypeAllele(int row) {
    if (!HaveFounderTables()) return row;
    return EntryOr(FounderAlleleOrder, row, -1);
}

std::string HaplotypeText(int row) {
    if (!HaveFounderTables()) return IntToStr(row);
    const int allele = HaplotypeAllele(row);
    const int founder = EntryOr(FounderAlleleIndiv, allele, -1);
    // A row past FounderAlleleOrder gives allele -1 and also lands here, as "(-1: no founder)".
    if (founder < 0 || founder >= IndivCount()) return "(" + IntToStr(allele) + ": no founder)";
    return Indiv[size_t(founder)].Name + "-" +
           IntToStr(EntryOr(FounderAlleleHomolog, allele, 0) + 1);
}

TColor THaplotypeRows::RowColor(int row) const {
    return EntryOr(Options.IBDColors, HaplotypeAllele(row), clWhite);
}

std::string TMarkCodeRows::RowText(int row) const {
    return IntToStr(row);
}

TColor TMarkCodeRows::RowColor(int row) const {
    return EntryOr(Options.MarkCodeColors, row, clWhite);
}
