/*
 * Builds the text of the trait and marker columns of a population export from the data store. The
 * constructor quotes every locus's allele names once and prepares the dummy-locus columns for each
 * linkage group. The append methods then walk groups and loci in the same order. A running index
 * therefore ties each locus to its names, so the store must not change between construction and
 * use.
 */
#include "tools/ExportColumns.h"

#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"

#include <charconv>

namespace {

// Ploidy times TAB + `text`, the columns of the dummy locus.
std::string DummyColumns(const char* text) {
    // Example: with Ploidy 2 and "-", the result is TAB "-" TAB "-".
    std::string columns;
    for (int h = 0; h < Ploidy; ++h)
        columns.append("\t").append(text);
    return columns;
}

void AppendByte(std::string& line, uint8_t value) {
    // Four characters hold the longest byte value, 255, so to_chars always has room.
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, unsigned(value)).ptr;
    line.append(digits, size_t(end - digits));
}

} // namespace

TExportColumns::TExportColumns() {
    for (const auto& group : LinkGrp) {
        for (const auto& locus : group->Loci) {
            std::vector<std::string>& names = AlleleNames.emplace_back();
            names.reserve(locus->AlleleNames.size());
            for (const std::string& name : locus->AlleleNames)
                names.push_back(QuoteName(name));
        }
        // Groups with several loci push empty strings, so both lists stay indexed by group.
        const bool dummy = group->nLoci() == 1;
        DummyAlleles.push_back(dummy ? DummyColumns("-") : std::string());
        DummyColors.push_back(dummy ? DummyColumns("0") : std::string());
    }
}

void TExportColumns::AppendIndiv(int i, std::string& line) const {
    for (int t = 0; t < TraitCount(); ++t)
        line.append("\t").append(TraitValueText(t, i, DefaultUnknown));
    size_t k = 0;
    for (size_t g = 0; g < LinkGrp.size(); ++g) {
        for (const auto& locus : LinkGrp[g]->Loci) {
            // k runs on across groups in the constructor's emplace_back order.
            const std::vector<std::string>& names = AlleleNames[k++];
            for (int h = 0; h < Ploidy; ++h) {
                const uint8_t code = locus->GetAllele(i, h);
                line += '\t';
                // A code below the name count prints its name; the remaining codes are checked
                // against the two null codes before falling back to unknown.
                if (code < names.size())
                    line += names[code];
                else if (code == NullHomozAllele)
                    line += NullHomozSymbol;
                else if (code == ConfirmedNullAllele)
                    line += ConfirmedNullSymbol;
                else
                    line += DefaultUnknown; // unknown, or a code without a name
            }
        }
        line += DummyAlleles[g];
    }
}

void TExportColumns::AppendColorCodes(int i, std::string& line) const {
    for (size_t g = 0; g < LinkGrp.size(); ++g) {
        for (const auto& locus : LinkGrp[g]->Loci)
            for (int h = 0; h < Ploidy; ++h) {
                line += '\t';
                AppendByte(line, locus->GetColorCode(i, h));
            }
        line += DummyColors[g];
    }
}

void TExportColumns::AppendLocusCaptions(std::string& line) const {
    // Example: with Ploidy 2, each locus caption is TAB name TAB, leaving the second homolog's
    // column uncaptioned; Ploidy 1 adds no tabs.
    const std::string otherHomologs(size_t(Ploidy > 1 ? Ploidy - 1 : 0), '\t');
    for (const auto& group : LinkGrp) {
        for (const auto& locus : group->Loci)
            line.append("\t").append(QuoteName(locus->Name)).append(otherHomologs);
        if (group->nLoci() == 1)
            line.append("\tdummy").append(IntToStr(group->Index + 1)).append(otherHomologs);
    }
}

std::string ExportIndivColumns(int i) {
    std::string columns;
    // Each call builds a fresh TExportColumns, quoting every allele name again.
    TExportColumns().AppendIndiv(i, columns);
    return columns;
}
