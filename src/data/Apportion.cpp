#include "data/Apportion.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Indices ordered largest value first by a selection sort that, among equal values,
// brings the one standing latest forward.
std::vector<int> LargestFirst(std::span<const int> values) {
    const int count = int(values.size());
    std::vector<int> p(values.size());
    for (int k = 0; k < count; ++k) p[size_t(k)] = k;
    for (int k = 0; k < count - 1; ++k) {
        int best = count - 1;
        for (int m = count - 2; m >= k; --m)
            if (values[size_t(p[size_t(m)])] > values[size_t(p[size_t(best)])]) best = m;
        std::swap(p[size_t(k)], p[size_t(best)]);
    }
    return p;
}

int64_t Sum(std::span<const int> values) {
    int64_t s = 0;
    for (int v : values) s += v;
    return s;
}

} // namespace

void AdjustToTotal(std::span<int> values, int total) {
    if (values.empty()) return;
    int64_t sum = Sum(values);
    while (sum != total) {
        std::vector<int> p = LargestFirst(values);
        const int m = values[size_t(p[0])];
        const bool raise = sum < total;
        // Candidates: the leading entries within one of the largest value; when lowering,
        // only those that still have something to give.
        std::vector<int> candidates;
        for (int k : p) {
            int v = values[size_t(k)];
            if (v < m - 1) break;
            if (raise || v > 0) candidates.push_back(k);
        }
        if (candidates.empty()) break; // nothing left to take from
        const int64_t diff = raise ? total - sum : sum - total;
        const int64_t c = int64_t(candidates.size());
        for (int64_t k = 0; k < c; ++k) {
            int64_t want = diff / c + (k < diff % c ? 1 : 0);
            int& v = values[size_t(candidates[size_t(k)])];
            if (raise) {
                v += int(want);
                sum += want;
            } else {
                int64_t take = want < v ? want : v;
                v -= int(take);
                sum -= take;
            }
        }
    }
}

void ApportionTotal(std::span<const float> shares, std::span<int> result, int total) {
    const size_t count = shares.size() < result.size() ? shares.size() : result.size();
    float sum = 0;
    for (size_t k = 0; k < count; ++k) sum += shares[k];
    if (count == 0) return;
    if (!(sum > 0) || !std::isfinite(sum) || total < 1) {
        for (size_t k = 0; k < count; ++k) result[k] = 0;
        return;
    }
    for (size_t k = 0; k < count; ++k) {
        double part = double(shares[k]) / double(sum);
        int r = int(part * total + 0.5);
        if (r == 0 && part > 0.25 / total) r = 1;
        result[k] = r;
    }
    AdjustToTotal(result.first(count), total);
}
