#pragma once

#include "app/options/ColorRows.h"
#include "app/options/OptionsControls.h"
#include "charts/ViewOptions.h"

#include <string>

// The two owner-drawn colour lists of the view-options dialog, over the options being
// edited and the number of rows the controls have.

/// The founder allele shown in row `row` of the haplotype list: FounderAlleleOrder[row]
/// when the data have the founder-allele tables, else `row` itself; -1 for a row out of
/// range of the tables.
int HaplotypeAllele(int row);

/// The text of row `row` of the haplotype list: with the founder-allele tables the founder's
/// name + "-" + (homolog + 1), or "(" + allele + ": no founder)" for an allele without a
/// founder individual; without the tables the row's number.
std::string HaplotypeText(int row);

/// The rows of AlleleCombx: one per founder allele, in the display order, each with the
/// allele's IBD colour.
class THaplotypeRows : public TColorRows {
public:
    THaplotypeRows(const TViewOptions& options, const TOptionsControls& controls)
        : Options(options), Controls(controls) {}

    int RowCount() const override { return Controls.AlleleCombxCount; }
    std::string RowText(int row) const override { return HaplotypeText(row); }
    TColor RowColor(int row) const override;

private:
    const TViewOptions& Options;
    const TOptionsControls& Controls;
};

/// The rows of MarkColorCombx: colour code i as the text i, in its colour.
class TMarkCodeRows : public TColorRows {
public:
    TMarkCodeRows(const TViewOptions& options, const TOptionsControls& controls)
        : Options(options), Controls(controls) {}

    int RowCount() const override { return Controls.MarkColorCombxCount; }
    std::string RowText(int row) const override;
    TColor RowColor(int row) const override;

private:
    const TViewOptions& Options;
    const TOptionsControls& Controls;
};
