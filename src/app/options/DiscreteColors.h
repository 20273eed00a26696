#pragma once

#include "app/options/ColorRows.h"
#include "charts/ColorItem.h"
#include "platform/Color.h"

#include <cstdint>
#include <string>
#include <vector>

/// The rules of the discrete colour dialog, without widgets: the colour of each category
/// of a letter or label trait and of missing values, and the rows of its list: row 0
/// "(missing value)" in the missing-value colour, row r the category r - 1 in its colour.
class TDiscreteColors : public TColorRows {
public:
    /// The text of row 0.
    static constexpr const char* MissingValueRow = MissingValueRowText;

    /// The category colours, in the trait's category order; their number is the category
    /// count.
    std::vector<TColor> Colors;
    /// The colour of missing values.
    TColor MVColor = clWhite;
    /// The trait column, an index into IndivDatum.
    int TraitIndex = -1;
    /// The trait's value type when the names were taken: ttLetter, otherwise a label trait.
    uint8_t TraitKind = 0;
    /// The category texts, taken when the dialog is shown.
    std::vector<std::string> CategoryNames;

    int CategoryCount() const { return int(Colors.size()); }

    /// The dialog is shown: TraitKind and CategoryNames from the trait, the first
    /// CategoryCount sorted categories (a label's text, a letter as a one-letter text). A
    /// category the trait does not have gets an empty name.
    void TakeCategoryNames();

    /// The colour that "Change current ..." edits for row `row`: MVColor for row 0, a
    /// category's colour for the others; null for a row that does not exist.
    TColor* RowColorField(int row);

    /// "Set all": every category colour on the trait's gradient from the first category's
    /// colour to the last one's (MakeTraitGradient). False, changing nothing, without
    /// categories.
    bool SetAll();

    int RowCount() const override { return CategoryCount() + 1; }
    std::string RowText(int row) const override;
    TColor RowColor(int row) const override;
};
