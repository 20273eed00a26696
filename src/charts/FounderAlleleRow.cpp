/*
 * Builds the text and colour of one founder-allele row, either as a plain numbered list or by
 * looking up the display-order and founder tables, and returns null for any index outside them.
 */
#include "charts/FounderAlleleRow.h"

#include "data/DataStore.h"
#include "platform/NumberText.h"

std::optional<TColorItem> FounderAlleleRow(std::span<const TColor> colors, int row) {
    if (row < 0) return std::nullopt;
    const size_t i = size_t(row);
    if (FounderAlleleIndiv.empty()) {
        if (i >= colors.size()) return std::nullopt;
        return TColorItem{IntToStr(row), colors[i]};
    }
    if (i >= FounderAlleleOrder.size()) return std::nullopt;
    // From here on, colour, founder and homolog are all indexed by allele k, not by the row: for
    // example, row 0 with FounderAlleleOrder[0] = 3 takes colors[3].
    const int k = FounderAlleleOrder[i];
    if (k < 0 || size_t(k) >= colors.size() || size_t(k) >= FounderAlleleIndiv.size())
        return std::nullopt;
    const int founder = FounderAlleleIndiv[size_t(k)];
    if (founder < 0 || founder >= IndivCount() || size_t(k) >= FounderAlleleHomolog.size())
        return TColorItem{"(" + IntToStr(k) + ": no founder)", colors[size_t(k)]};
    // The homolog is shown one-based, so a stored homolog 1 is written as "-2".
    return TColorItem{Indiv[size_t(founder)].Name + "-" +
                          IntToStr(FounderAlleleHomolog[size_t(k)] + 1),
                      colors[size_t(k)]};
}
