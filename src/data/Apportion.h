#pragma once

#include <span>

/// Integers proportional to the shares that sum exactly to `total`: each share's part of
/// the total rounded, at least 1 for a share worth more than a quarter unit, then corrected
/// with AdjustToTotal. All zeros when the shares' sum is zero, negative or not finite.
void ApportionTotal(std::span<const float> shares, std::span<int> result, int total);

/// One share's integer before the correction of ApportionTotal: its part of `sum` (positive
/// and finite) times `total`, rounded; 1 instead of 0 for a part worth more than a quarter
/// unit. A zero share gives 0.
inline int ApportionedPart(float share, float sum, int total) {
    // A zero share is 0: IBD rows hold mostly zeros, which need no division.
    if (share == 0) return 0;
    // Shares of a row that sums to one (most interpolated IBD rows) need no division.
    const double part = sum == 1.0f ? double(share) : double(share) / double(sum);
    int r = int(part * total + 0.5);
    if (r == 0 && part > 0.25 / total) r = 1;
    return r;
}

/// Corrects the values in place so that they sum to `total`. The corrections fall on the
/// largest values (those at least the largest minus 1), spread as evenly as integers allow;
/// no value is taken below zero: what the largest cannot give is taken from the next.
void AdjustToTotal(std::span<int> values, int total);
