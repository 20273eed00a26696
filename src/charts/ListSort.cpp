#include "charts/ListSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <utility>

namespace {

/// Below this many items a comparison sort is quicker than the byte passes.
constexpr size_t RadixMinimum = 1024;

/// Sorts items[begin, end) by key(item), an unsigned integer of `Bytes` bytes, keeping
/// the order of items with equal keys: one pass per byte, least significant first, each
/// skipped when every key has the same value in that byte.
template <size_t Bytes, class Item, class Key>
void StableByKey(std::vector<Item>& items, size_t begin, size_t end, Key key) {
    const size_t n = end - begin;
    if (n < 2) return;
    auto first = items.begin() + std::ptrdiff_t(begin), last = items.begin() + std::ptrdiff_t(end);
    if (n < RadixMinimum) {
        std::stable_sort(first, last,
                         [&](const Item& a, const Item& b) { return key(a) < key(b); });
        return;
    }
    std::vector<std::array<size_t, 256>> counts(Bytes);
    for (auto& c : counts)
        c.fill(0);
    for (auto it = first; it != last; ++it)
        for (size_t d = 0; d < Bytes; ++d)
            ++counts[d][(key(*it) >> (8 * d)) & 0xFF];
    std::vector<Item> from(first, last), to(n);
    for (size_t d = 0; d < Bytes; ++d) {
        std::array<size_t, 256>& c = counts[d];
        if (std::find(c.begin(), c.end(), n) != c.end()) continue;
        size_t offset = 0;
        for (size_t& slot : c)
            offset += std::exchange(slot, offset);
        for (const Item& item : from)
            to[c[(key(item) >> (8 * d)) & 0xFF]++] = item;
        from.swap(to);
    }
    std::copy(from.begin(), from.end(), first);
}

/// A key as an unsigned number that orders as the key does.
uint32_t OrderedBits(int32_t key) {
    return uint32_t(key) ^ 0x80000000u;
}
uint32_t OrderedBits(signed char key) {
    return uint32_t(uint8_t(key) ^ 0x80u);
}
uint64_t OrderedBits(double key) {
    const uint64_t bits = std::bit_cast<uint64_t>(key == 0 ? 0.0 : key);
    return bits >> 63 ? ~bits : bits | (uint64_t(1) << 63);
}

template <size_t Bytes, class Bits, class Key>
std::vector<int32_t> OrderByBits(const std::vector<Key>& keys, bool descending, bool directedTies) {
    struct TItem {
        Bits Value;
        int32_t Pos;
    };
    // A stable sort keeps ties in their previous order; a descending sort with directed
    // ties is the exact reverse of the ascending one, else it sorts the inverted keys.
    const bool invert = descending && !directedTies;
    std::vector<TItem> items(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const Bits bits = Bits(OrderedBits(keys[i]));
        items[i] = {invert ? Bits(~bits) : bits, int32_t(i)};
    }
    StableByKey<Bytes>(items, 0, items.size(), [](const TItem& item) { return item.Value; });
    std::vector<int32_t> order(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].Pos;
    if (descending && directedTies) std::reverse(order.begin(), order.end());
    return order;
}

constexpr size_t ChunkBytes = 8;

/// The bytes of `text` from `offset` on, eight of them as one number that compares as they
/// do; missing bytes count as 0.
uint64_t Chunk(std::string_view text, size_t offset) {
    unsigned char bytes[ChunkBytes] = {};
    if (offset < text.size())
        std::memcpy(bytes, text.data() + offset, std::min(ChunkBytes, text.size() - offset));
    uint64_t value = 0;
    for (unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

struct TTextItem {
    uint64_t Chunk;
    int32_t Pos;
    uint32_t Length;
};

/// A run of items whose texts agree in their first `Offset` bytes.
struct TRun {
    size_t Begin, End, Offset;
};

} // namespace

std::vector<int32_t> KeyOrder(const std::vector<int32_t>& keys, bool descending,
                              bool directedTies) {
    return OrderByBits<4, uint32_t>(keys, descending, directedTies);
}

std::vector<int32_t> KeyOrder(const std::vector<signed char>& keys, bool descending,
                              bool directedTies) {
    return OrderByBits<1, uint32_t>(keys, descending, directedTies);
}

std::vector<int32_t> KeyOrder(const std::vector<double>& keys, bool descending, bool directedTies) {
    return OrderByBits<8, uint64_t>(keys, descending, directedTies);
}

std::vector<int32_t> TextOrder(const std::vector<std::string_view>& texts,
                               const std::vector<int32_t>& textOf, bool descending) {
    // Sorted eight bytes at a time: by the first eight, then every run that agrees in them
    // by the next eight, and so on. Texts that agree in every byte, missing ones counted as
    // 0, differ at most in length (the shorter one first). Each sort is stable and the
    // items start in position order, so ties stay in it. The first eight bytes are taken
    // once per text, in the texts' order.
    std::vector<uint64_t> first(texts.size());
    for (size_t t = 0; t < texts.size(); ++t)
        first[t] = Chunk(texts[t], 0);
    std::vector<TTextItem> items(textOf.size());
    for (size_t i = 0; i < textOf.size(); ++i) {
        const size_t t = size_t(textOf[i]);
        items[i] = {first[t], int32_t(i), uint32_t(texts[t].size())};
    }
    auto text = [&](const TTextItem& item) { return texts[size_t(textOf[size_t(item.Pos)])]; };
    auto chunk = [](const TTextItem& item) { return item.Chunk; };
    auto length = [](const TTextItem& item) { return item.Length; };
    std::vector<TRun> runs{{0, items.size(), 0}};
    while (!runs.empty()) {
        const TRun run = runs.back();
        runs.pop_back();
        StableByKey<8>(items, run.Begin, run.End, chunk);
        for (size_t b = run.Begin; b < run.End;) {
            size_t e = b + 1;
            uint32_t longest = items[b].Length;
            for (; e < run.End && items[e].Chunk == items[b].Chunk; ++e)
                longest = std::max(longest, items[e].Length);
            if (e - b > 1) {
                const size_t next = run.Offset + ChunkBytes;
                if (longest > next) {
                    for (size_t k = b; k < e; ++k)
                        items[k].Chunk = Chunk(text(items[k]), next);
                    runs.push_back({b, e, next});
                } else {
                    StableByKey<4>(items, b, e, length);
                }
            }
            b = e;
        }
    }
    std::vector<int32_t> order(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].Pos;
    if (descending) std::reverse(order.begin(), order.end());
    return order;
}

std::vector<int32_t> TextRanks(const std::vector<std::string_view>& texts) {
    std::vector<int32_t> identity(texts.size());
    for (size_t t = 0; t < texts.size(); ++t)
        identity[t] = int32_t(t);
    const std::vector<int32_t> order = TextOrder(texts, identity, false);
    std::vector<int32_t> ranks(texts.size());
    int32_t rank = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || texts[size_t(order[i])] != texts[size_t(order[i - 1])]) ++rank;
        ranks[size_t(order[i])] = rank;
    }
    return ranks;
}
