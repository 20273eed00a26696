#pragma once

#include "data/DataModel.h"

#include <string_view>
#include <vector>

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
void TypeTraitColumn(TIndivDatum& column, const std::vector<std::string_view>& values);
