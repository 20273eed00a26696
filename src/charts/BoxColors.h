#pragma once

#include "charts/ViewOptions.h"
#include "platform/Color.h"

#include <vector>

// The colours of an individual's box and its texts, from the view options and the data
// store. Every look-up into a colour table is bounds-checked.

/// Frame colour of boxes with IndFrames (grey).
constexpr TColor IndFrameColor = 0xA4A0A0;

/// Number of categories up to which a letter or label trait colours the boxes by
/// TraitColors; above it the boxes take the LoCol - HiCol gradient.
constexpr int MaxTraitColorCategories = 35;

/// table[k], or `fallback` when k is outside the table.
inline TColor TableColor(const std::vector<TColor>& table, int k, TColor fallback) {
    return k >= 0 && size_t(k) < table.size() ? table[size_t(k)] : fallback;
}

/// The fill colour of the box of individual `g` (a global index): IBackCol with a fixed
/// colour or no valid colour trait; MVCol for a missing value; otherwise by the trait's
/// type: integers and reals on the LoCol - HiCol gradient between the column's smallest and
/// largest value (IBackCol when they are equal), letters and labels by their category's
/// TraitColors entry (IBackCol when the table has none) or, with more than 35 categories, on
/// the gradient by letter code or by category number over the category count.
TColor BoxFillColor(const TViewOptions& options, int g);

/// The colour of founder allele `a`: its IBDColors entry, else its default colour
/// (FounderAlleleColors for the data store's NALLELES and Ploidy), gray beyond those.
TColor FounderAlleleColor(const TViewOptions& options, int a);

/// The colour of texts and lines on a fill: black when its luminance is above 128, else
/// white.
TColor ContrastColor(TColor fill);
