#include "data/PedigreeNames.h"

#include "data/DataModel.h"
#include "data/HashIndex.h"
#include "data/ParallelWork.h"
#include "data/PedigreeBuild.h"
#include "data/ReservedWords.h"

#include <algorithm>

namespace {

// Look-ups run in batches: the slots of a whole batch, and then the names they point to,
// are asked for from memory before the first look-up waits for them. A million names
// spread over tens of megabytes, and most look-ups would otherwise wait for memory twice.
constexpr size_t Batch = 64;

} // namespace

TPedigreeNames ResolvePedigreeNames(const TPedigreeLines& lines, TWorkerPool& pool) {
    const size_t n = lines.size();
    TPedigreeNames resolved;
    resolved.Of.resize(n);
    THugeVector<TLineNames>& names = resolved.Of;
    THashIndex& index = resolved.Index;
    index.Reserve(n);
    // The names' hashes side by side, then the names in line order, so that the first line
    // of a name is the one held; the slots a few names on are fetched ahead.
    THugeVector<uint64_t> hashes(n);
    ForEachRange(pool, n, 4 * Batch, [&](size_t first, size_t last) {
        for (size_t k = first; k < last; ++k)
            hashes[k] = THashIndex::Hash(lines[k].Name());
    });
    constexpr size_t Ahead = 16;
    for (size_t k = 0; k < n; ++k) {
        if (k + Ahead < n) index.Prefetch(hashes[k + Ahead]);
        const std::string_view name = lines[k].Name();
        const int32_t held = index.Insert(hashes[k], int32_t(k), [&](int32_t line) {
            return lines[size_t(line)].Name() == name;
        });
        names[k].Name = held < 0 ? int32_t(k) : held;
        resolved.Repeated |= held >= 0;
    }
    hashes = {};

    // The parent texts, in parts of the lines side by side: the index is only read now.
    ForEachRange(pool, n, 4 * Batch, [&](size_t first, size_t last) {
        uint64_t textHashes[2 * Batch];
        int32_t guesses[2 * Batch];
        std::string_view texts[2 * Batch];
        int32_t* found[2 * Batch];
        for (size_t begin = first; begin < last; begin += Batch) {
            const size_t end = std::min(last, begin + Batch);
            // The texts to look up; those that can name no parent are not.
            size_t count = 0;
            for (size_t k = begin; k < end; ++k) {
                const std::string_view p1 = lines[k].Parent1(), p2 = lines[k].Parent2();
                names[k].Parent1 = names[k].Parent2 = -1;
                if (!IsUnknownSymbol(p1)) {
                    texts[count] = p1;
                    found[count++] = &names[k].Parent1;
                }
                if (p2 != p1 && !IsUnknownSymbol(p2) && CrossingType(p1, p2) == ctCross) {
                    texts[count] = p2;
                    found[count++] = &names[k].Parent2;
                }
            }
            for (size_t j = 0; j < count; ++j) {
                textHashes[j] = THashIndex::Hash(texts[j]);
                index.Prefetch(textHashes[j]);
            }
            for (size_t j = 0; j < count; ++j) {
                guesses[j] = index.Guess(textHashes[j]);
                if (guesses[j] >= 0) __builtin_prefetch(&lines[size_t(guesses[j])]);
            }
            for (size_t j = 0; j < count; ++j)
                if (guesses[j] >= 0) __builtin_prefetch(lines[size_t(guesses[j])].Name().data());
            for (size_t j = 0; j < count; ++j)
                *found[j] = index.Find(textHashes[j], [&](int32_t line) {
                    return lines[size_t(line)].Name() == texts[j];
                });
            // A parent 2 text equal to parent 1 names the same line.
            for (size_t k = begin; k < end; ++k)
                if (lines[k].Parent2() == lines[k].Parent1()) names[k].Parent2 = names[k].Parent1;
        }
    });
    return resolved;
}
