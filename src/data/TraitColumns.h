#pragma once

#include "data/DataModel.h"

#include <span>
#include <string_view>

/// Decides the type of a trait column from its value texts (one per individual, in index
/// order; a value is missing when it is an unknown symbol) and appends its value array to
/// the table of that type (LetterTraits, IntTraits, RealTraits or LabelTraits), setting
/// the column's Type, TableIndex, Width and, by type, its categories, MinIndiv/MaxIndiv
/// and Decimals. The tests run in this order:
/// - letter: every value one character wide (Width, which starts at the width of the first
///   unknown symbol, is 1) or every value missing;
/// - integer: every value present converts as an integer;
/// - real: every value present converts as a real, with "." or "," as separator;
/// - label: any other column; its categories are the distinct texts.
void TypeTraitColumn(TIndivDatum& column, std::span<const std::string_view> values);

/// The same with the values in another order: `values`[k] is the value of individual
/// `individuals`[k] (a permutation of 0 .. n - 1). The texts are read in their order, so
/// values that lie in a file one after the other are read so.
void TypeTraitColumn(TIndivDatum& column, std::span<const std::string_view> values,
                     std::span<const int32_t> individuals);
