#pragma once

#include <span>

/// Integers proportional to the shares that sum exactly to `total`: each share's part of
/// the total rounded, at least 1 for a share worth more than a quarter unit, then corrected
/// with AdjustToTotal. All zeros when the shares' sum is zero, negative or not finite.
void ApportionTotal(std::span<const float> shares, std::span<int> result, int total);

/// Corrects the values in place so that they sum to `total`. The corrections fall on the
/// largest values (those at least the largest minus 1), spread as evenly as integers allow;
/// no value is taken below zero: what the largest cannot give is taken from the next.
void AdjustToTotal(std::span<int> values, int total);
