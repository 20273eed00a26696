/*
 * Scales integers through a 64-bit product, rounding the magnitudes and then restoring the sign.
 */
#include "platform/Font.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int a, int b, int c) {
    if (c == 0) return 0;
    int64_t p = int64_t(a) * b;
    int64_t q = (std::llabs(p) + std::llabs(int64_t(c)) / 2) / std::llabs(int64_t(c));
    return int(((p < 0) != (c < 0)) ? -q : q);
}
