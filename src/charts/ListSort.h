#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Sorts of the individuals list by keys taken once per row before the sort. Each returns
// the rows' positions before the sort (0 .. n-1) in their new order. The position breaks
// every tie, so the order is total and the same whatever the sorting method.

/// Rows by `keys` (one per position), ascending, or descending when `descending`. Ties keep
/// their previous order, reversed as well in a descending sort when `directedTies`. Reals
/// compare as numbers (-0 equals 0); they must not be NaN.
std::vector<int32_t> KeyOrder(const std::vector<int32_t>& keys, bool descending, bool directedTies);
std::vector<int32_t> KeyOrder(const std::vector<signed char>& keys, bool descending,
                              bool directedTies);
std::vector<int32_t> KeyOrder(const std::vector<double>& keys, bool descending, bool directedTies);

/// Rows by texts compared byte by byte as unsigned values, a text before every longer one
/// it begins: row i shows texts[textOf[i]]. Ascending with ties in their previous order, or
/// the exact reverse of that when `descending`.
std::vector<int32_t> TextOrder(const std::vector<std::string_view>& texts,
                               const std::vector<int32_t>& textOf, bool descending);

/// The rank of every text in that order, equal texts sharing one: 0 for the lowest, and
/// one more for each next different text.
std::vector<int32_t> TextRanks(const std::vector<std::string_view>& texts);
