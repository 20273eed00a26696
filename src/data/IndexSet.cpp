#include "data/IndexSet.h"

TIndexSet::TIndexSet(size_t n) {
    size_t words = n / 64 + 1;
    for (;;) {
        Levels.emplace_back(words, 0);
        if (words == 1) break;
        words = (words + 63) / 64;
    }
}

void TIndexSet::Insert(size_t i) {
    for (std::vector<uint64_t>& level : Levels) {
        uint64_t& word = level[i / 64];
        const bool wasEmpty = word == 0;
        word |= uint64_t(1) << (i % 64);
        if (!wasEmpty) return;
        i /= 64;
    }
}

void TIndexSet::Erase(size_t i) {
    for (std::vector<uint64_t>& level : Levels) {
        uint64_t& word = level[i / 64];
        word &= ~(uint64_t(1) << (i % 64));
        if (word != 0) return;
        i /= 64;
    }
}

int64_t TIndexSet::NextFrom(size_t i) const {
    // Up the levels until a word holds a member at or after the place searched from ...
    size_t level = 0, pos = i;
    for (;;) {
        if (level == Levels.size()) return -1;
        const std::vector<uint64_t>& words = Levels[level];
        const size_t w = pos / 64;
        if (w >= words.size()) return -1;
        const uint64_t bits = words[w] & (~uint64_t(0) << (pos % 64));
        if (bits != 0) {
            pos = w * 64 + size_t(__builtin_ctzll(bits));
            break;
        }
        // ... which, for the level above, is the next word of this one.
        pos = w + 1;
        ++level;
    }
    // Then down, to the first member of each word found.
    while (level > 0) {
        --level;
        pos = pos * 64 + size_t(__builtin_ctzll(Levels[level][pos]));
    }
    return int64_t(pos);
}
