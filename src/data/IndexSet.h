#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A set of indices 0 .. n - 1 that answers which is the smallest member at or after an
/// index: a bit per index, and above it a bit per word of the level below that tells
/// whether the word holds a member, up to a single word. Insert, erase and the search take
/// a few steps per level (four levels for 16 million indices); the memory is n / 8 bytes
/// and a little more.
class TIndexSet {
public:
    explicit TIndexSet(size_t n);

    void Insert(size_t i);
    void Erase(size_t i);
    bool Contains(size_t i) const { return Levels[0][i / 64] >> (i % 64) & 1; }
    bool Empty() const { return Levels.back()[0] == 0; }
    /// The smallest member at or after i, or -1 when there is none.
    int64_t NextFrom(size_t i) const;

private:
    /// Levels[0] holds the members; bit j of Levels[k + 1] is set when word j of Levels[k]
    /// is not 0. The last level is a single word.
    std::vector<std::vector<uint64_t>> Levels;
};
