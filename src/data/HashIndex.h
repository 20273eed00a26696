#pragma once

#include "platform/BulkMemory.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// A hash index from keys (names, say) to indices 0 .. 2^31 - 2, made for millions of
/// keys: one flat array of 8-byte slots (32 bits of the key's hash and the index), probed
/// linearly and kept at most half full. The keys themselves stay with the caller. With
/// each key the caller passes its 64-bit hash and a function `holds(index) -> bool` that
/// tells whether `index` is an index of that key; it is called only for the indices whose
/// slot holds the same 32 hash bits.
class THashIndex {
public:
    /// The hash of a name.
    static uint64_t Hash(std::string_view name);

    /// Room for `count` keys without growing.
    void Reserve(size_t count);
    void Clear();
    /// Number of keys held.
    size_t Size() const { return Count; }

    /// The index held for the key, or -1.
    template <typename Holds>
    int32_t Find(uint64_t hash, const Holds& holds) const {
        if (Slots.empty()) return -1;
        const uint32_t tag = Tag(hash);
        for (size_t s = tag & Mask;; s = (s + 1) & Mask) {
            const uint64_t slot = Slots[s];
            if (slot == 0) return -1;
            if (uint32_t(slot >> 32) == tag && holds(IndexOf(slot))) return IndexOf(slot);
        }
    }

    /// Enters the key with `index` unless it is held already; returns the index held for
    /// the key before, or -1 when it is new.
    template <typename Holds>
    int32_t Insert(uint64_t hash, int32_t index, const Holds& holds) {
        if (2 * (Count + 1) > Slots.size()) Grow(Count + 1);
        const uint32_t tag = Tag(hash);
        for (size_t s = tag & Mask;; s = (s + 1) & Mask) {
            const uint64_t slot = Slots[s];
            if (slot == 0) {
                Slots[s] = SlotOf(tag, index);
                ++Count;
                return -1;
            }
            if (uint32_t(slot >> 32) == tag && holds(IndexOf(slot))) return IndexOf(slot);
        }
    }

    /// Replaces the index held for the key, which must be held.
    template <typename Holds>
    void Replace(uint64_t hash, int32_t index, const Holds& holds) {
        const uint32_t tag = Tag(hash);
        for (size_t s = tag & Mask;; s = (s + 1) & Mask) {
            const uint64_t slot = Slots[s];
            if (uint32_t(slot >> 32) == tag && holds(IndexOf(slot))) {
                Slots[s] = SlotOf(tag, index);
                return;
            }
        }
    }

    /// Replaces every index i held by to[i].
    void Renumber(std::span<const int32_t> to) {
        for (uint64_t& slot : Slots)
            if (slot != 0) slot = SlotOf(uint32_t(slot >> 32), to[size_t(IndexOf(slot))]);
    }

    /// The index of the first slot, from where a look-up of the hash begins, with the same
    /// 32 hash bits, or -1: most probably the key's index, for fetching what `holds` will
    /// read ahead of a look-up.
    int32_t Guess(uint64_t hash) const {
        if (Slots.empty()) return -1;
        const uint32_t tag = Tag(hash);
        for (size_t s = tag & Mask;; s = (s + 1) & Mask) {
            const uint64_t slot = Slots[s];
            if (slot == 0) return -1;
            if (uint32_t(slot >> 32) == tag) return IndexOf(slot);
        }
    }

    /// Asks the processor to fetch the slot where a look-up of the hash begins, so that a
    /// look-up issued a little later need not wait for memory.
    void Prefetch(uint64_t hash) const {
        if (!Slots.empty()) __builtin_prefetch(&Slots[Tag(hash) & Mask]);
    }

private:
    static uint32_t Tag(uint64_t hash) { return uint32_t(hash >> 32); }
    static uint64_t SlotOf(uint32_t tag, int32_t index) {
        return uint64_t(tag) << 32 | (uint32_t(index) + 1);
    }
    static int32_t IndexOf(uint64_t slot) { return int32_t(uint32_t(slot) - 1); }
    void Grow(size_t count);

    /// 0 is a free slot; else the tag in the high half and index + 1 in the low half.
    THugeVector<uint64_t> Slots;
    size_t Mask = 0;
    size_t Count = 0;
};
