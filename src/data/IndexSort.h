#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Set differences of two ascending arrays of global indices: `bNotA` gets the elements of
/// B that are not in A, `aNotB` those of A that are not in B, both ascending.
void SortedDiff(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                std::vector<int32_t>& bNotA, std::vector<int32_t>& aNotB);

/// Index sort: fills `index` with 0 .. n-1 in ascending order of the items, where
/// greater(i, j) tells whether item i sorts after item j. A median-of-three quicksort with
/// insertion sort for short ranges; an item is placed before items that compare equal to
/// it within a short range. Raises Exception "NSTACK too small in indexx." when its stack
/// of 25 pending ranges overflows.
void indexx(int n, std::vector<int32_t>& index, const std::function<bool(int, int)>& greater);
