#include "data/PedigreeNames.h"

#include "data/HashIndex.h"

#include <algorithm>

namespace {

// Look-ups run in batches: the slots of a whole batch, and then the names they point to,
// are asked for from memory before the first look-up waits for them. A million names
// spread over tens of megabytes, and most look-ups would otherwise wait for memory twice.
constexpr size_t Batch = 64;

} // namespace

TPedigreeNames ResolvePedigreeNames(const TPedigreeLines& lines) {
    const size_t n = lines.size();
    TPedigreeNames resolved;
    resolved.Of.resize(n);
    THugeVector<TLineNames>& names = resolved.Of;
    THashIndex& index = resolved.Index;
    index.Reserve(n);
    uint64_t hashes[2 * Batch];

    // The names, in line order, so that the first line of a name is the one held.
    for (size_t begin = 0; begin < n; begin += Batch) {
        const size_t end = std::min(n, begin + Batch);
        for (size_t k = begin; k < end; ++k) {
            hashes[k - begin] = THashIndex::Hash(lines[k].Name());
            index.Prefetch(hashes[k - begin]);
        }
        for (size_t k = begin; k < end; ++k) {
            const std::string_view name = lines[k].Name();
            const int32_t held = index.Insert(hashes[k - begin], int32_t(k), [&](int32_t line) {
                return lines[size_t(line)].Name() == name;
            });
            names[k].Name = held < 0 ? int32_t(k) : held;
            resolved.Repeated |= held >= 0;
        }
    }

    // The parent texts: 2 k is parent 1 of line k, 2 k + 1 its parent 2.
    auto text = [&](size_t j) { return j % 2 ? lines[j / 2].Parent2() : lines[j / 2].Parent1(); };
    int32_t guesses[2 * Batch];
    for (size_t begin = 0; begin < 2 * n; begin += 2 * Batch) {
        const size_t end = std::min(2 * n, begin + 2 * Batch);
        for (size_t j = begin; j < end; ++j) {
            hashes[j - begin] = THashIndex::Hash(text(j));
            index.Prefetch(hashes[j - begin]);
        }
        for (size_t j = begin; j < end; ++j) {
            guesses[j - begin] = index.Guess(hashes[j - begin]);
            if (guesses[j - begin] >= 0) __builtin_prefetch(&lines[size_t(guesses[j - begin])]);
        }
        for (size_t j = begin; j < end; ++j)
            if (guesses[j - begin] >= 0)
                __builtin_prefetch(lines[size_t(guesses[j - begin])].Name().data());
        for (size_t j = begin; j < end; ++j) {
            const std::string_view parent = text(j);
            const int32_t line = index.Find(
                hashes[j - begin], [&](int32_t k) { return lines[size_t(k)].Name() == parent; });
            (j % 2 ? names[j / 2].Parent2 : names[j / 2].Parent1) = line;
        }
    }
    return resolved;
}
