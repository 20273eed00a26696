#pragma once

#include "charts/ColorItem.h"
#include "platform/Color.h"

#include <optional>
#include <span>
#include <string>

/// Row `row` of a colour list of the founder alleles in their display order, with the colours
/// `colors` (one per founder allele). Without founder-allele tables row i is allele i, its number
/// as the text. With them it is allele k = FounderAlleleOrder[i], named by its founder individual
/// and homolog ("P1-2"), or "(" + k + ": no founder)" when it has none. Null for a row or
/// an allele outside the tables or the colours.
std::optional<TColorItem> FounderAlleleRow(std::span<const TColor> colors, int row);
