#include "platform/Crc32c.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace {

// The polynomial in reflected form.
constexpr uint32_t Polynomial = 0x82F63B78u;

// Tables of the byte-wise update: Tables[0] for one byte, Tables[k] for the byte k places
// before the last of eight, so that eight bytes take eight look-ups.
using TTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr TTables MakeTables() {
    TTables t{};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t crc = b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? Polynomial : 0);
        t[0][b] = crc;
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (uint32_t b = 0; b < 256; ++b)
            t[k][b] = (t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF];
    return t;
}

constexpr TTables Tables = MakeTables();

// The running (inverted) state over the bytes, eight at a time.
uint32_t UpdateInSoftware(uint32_t state, const uint8_t* p, size_t n) {
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t low = state ^ (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                      uint32_t(p[3]) << 24);
        state = Tables[7][low & 0xFF] ^ Tables[6][(low >> 8) & 0xFF] ^
                Tables[5][(low >> 16) & 0xFF] ^ Tables[4][low >> 24] ^ Tables[3][p[4]] ^
                Tables[2][p[5]] ^ Tables[1][p[6]] ^ Tables[0][p[7]];
    }
    for (; n > 0; --n, ++p)
        state = (state >> 8) ^ Tables[0][(state ^ *p) & 0xFF];
    return state;
}

#if defined(__x86_64__)

__attribute__((target("sse4.2"))) uint32_t UpdateInHardware(uint32_t state, const uint8_t* p,
                                                            size_t n) {
    uint64_t wide = state;
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word); // little-endian: the first byte lowest
        wide = _mm_crc32_u64(wide, word);
    }
    state = uint32_t(wide);
    for (; n > 0; --n, ++p)
        state = _mm_crc32_u8(state, *p);
    return state;
}

bool HasCrcInstruction() {
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}

#endif

} // namespace

uint32_t Crc32c(uint32_t crc, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
#if defined(__x86_64__)
    if (HasCrcInstruction()) return ~UpdateInHardware(~crc, p, n);
#endif
    return ~UpdateInSoftware(~crc, p, n);
}
