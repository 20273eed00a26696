/*
 * Maps the rows of the discrete colour list onto the values they show and edit, with rows outside
 * the list getting no field, an empty text or white. RowText reads CategoryNames and not Colors,
 * so the names it can show follow the last TakeCategoryNames.
 */
#include "app/options/DiscreteColors.h"

#include "charts/ColorHelpers.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"

void TDiscreteColors::TakeCategoryNames() {
    // The names are sized to the colours first, so an out-of-range trait index still leaves one
    // empty name per category, and TraitKind keeps its previous value.
    CategoryNames.assign(Colors.size(), std::string());
    if (TraitIndex < 0 || TraitIndex >= TraitCount()) return;
    const TIndivDatum& trait = IndivDatum[size_t(TraitIndex)];
    TraitKind = trait.Type;
    for (size_t i = 0; i < CategoryNames.size(); ++i)
        CategoryNames[i] = CategoryText(trait, int(i));
}

TColor* TDiscreteColors::RowColorField(int row) {
    if (row == 0) return &MVColor;
    if (row < 1 || row > CategoryCount()) return nullptr;
    return &Colors[size_t(row - 1)];
}

bool TDiscreteColors::SetAll() {
    if (Colors.empty()) return false;
    MakeTraitGradient(Colors, Colors.front(), Colors.back(), TraitIndex);
    return true;
}

std::string TDiscreteColors::RowText(int row) const {
    if (row == 0) return MissingValueRow;
    if (row < 1 || size_t(row) > CategoryNames.size()) return {};
    return CategoryNames[size_t(row - 1)];
}

TColor TDiscreteColors::RowColor(int row) const {
    if (row == 0) return MVColor;
    if (row < 1 || row > CategoryCount()) return clWhite;
    return Colors[size_t(row - 1)];
}
