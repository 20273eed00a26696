#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

// Conversions of the chart geometry that keep within the int range: option values and
// chart sizes may multiply to more than an int holds, and a real that does not fit an int
// must not be converted blindly.

/// `value` held to the int range.
inline int ClampToInt(int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

/// `value` truncated toward zero and held to the int range; NaN gives 0.
inline int TruncToInt(long double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return int(value);
}

/// As TruncToInt, in the int64 range.
inline int64_t TruncToInt64(long double value) {
    constexpr long double Limit = 9.0e18L;
    if (std::isnan(value)) return 0;
    if (value >= Limit) return int64_t(Limit);
    if (value <= -Limit) return -int64_t(Limit);
    return int64_t(value);
}
