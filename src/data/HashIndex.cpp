#include "data/HashIndex.h"

#include <cstring>

namespace {

uint64_t Load8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

uint64_t Load4(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

__extension__ using TUint128 = unsigned __int128;

// Multiplies in 128 bits and folds the halves: mixes every bit of both into the result.
uint64_t Mix(uint64_t a, uint64_t b) {
    const TUint128 product = TUint128(a) * b;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

constexpr uint64_t K0 = 0xA0761D6478BD642Full;
constexpr uint64_t K1 = 0xE7037ED1A0B428DBull;
constexpr uint64_t K2 = 0x8EBC6AF09C88C6E3ull;

} // namespace

uint64_t THashIndex::Hash(std::string_view name) {
    // Names are mostly short: they are read in at most two loads of 8 bytes (or of 4, or
    // bytes), which may overlap; longer ones 16 bytes at a time.
    const char* p = name.data();
    const size_t n = name.size();
    uint64_t a, b, seed = K0 ^ n;
    if (n <= 16) {
        if (n >= 8) {
            a = Load8(p);
            b = Load8(p + n - 8);
        } else if (n >= 4) {
            a = Load4(p);
            b = Load4(p + n - 4);
        } else if (n > 0) {
            a = uint64_t(uint8_t(p[0])) << 16 | uint64_t(uint8_t(p[n / 2])) << 8 |
                uint8_t(p[n - 1]);
            b = 0;
        } else {
            a = b = 0;
        }
    } else {
        size_t i = 0;
        for (; n - i > 16; i += 16)
            seed = Mix(Load8(p + i) ^ K1, Load8(p + i + 8) ^ seed);
        a = Load8(p + n - 16);
        b = Load8(p + n - 8);
    }
    return Mix(K1 ^ n, Mix(a ^ K1, b ^ seed) ^ K2);
}

void THashIndex::Reserve(size_t count) {
    if (2 * count > Slots.size()) Grow(count);
}

void THashIndex::Clear() {
    Slots = {};
    Mask = 0;
    Count = 0;
}

void THashIndex::Grow(size_t count) {
    size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    THugeVector<uint64_t> old = std::move(Slots);
    Slots.assign(size, 0);
    Mask = size - 1;
    // The tag is all that places a slot, so the keys need not be read again.
    for (uint64_t slot : old) {
        if (slot == 0) continue;
        size_t s = uint32_t(slot >> 32) & Mask;
        while (Slots[s] != 0)
            s = (s + 1) & Mask;
        Slots[s] = slot;
    }
}
