#include "data/Apportion.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

int64_t Sum(std::span<const int> values) {
    int64_t s = 0;
    for (int v : values)
        s += v;
    return s;
}

} // namespace

void AdjustToTotal(std::span<int> values, int total) {
    if (values.empty()) return;
    const int count = int(values.size());
    int64_t sum = Sum(values);
    // Scratch space kept between calls: inserted IBD positions call this per homolog.
    thread_local std::vector<int> p, candidates;
    while (sum != total) {
        const bool raise = sum < total;
        if (sum - total == 1 || total - sum == 1) {
            // One unit goes to, or comes from, the first entry of the order below: the
            // largest value, the latest of equal ones. A largest value of 0 cannot give.
            int best = count - 1;
            for (int i = count - 2; i >= 0; --i)
                if (values[size_t(i)] > values[size_t(best)]) best = i;
            if (raise)
                ++values[size_t(best)];
            else if (values[size_t(best)] > 0)
                --values[size_t(best)];
            return;
        }
        // The indices largest value first, by a selection sort that brings, among equal
        // values, the one standing latest forward. Only its leading part is needed: the
        // candidates are the entries within one of the largest value; when lowering, only
        // those that still have something to give.
        p.resize(values.size());
        for (int k = 0; k < count; ++k)
            p[size_t(k)] = k;
        candidates.clear();
        int m = 0;
        for (int k = 0; k < count; ++k) {
            if (k < count - 1) {
                int best = count - 1;
                for (int i = count - 2; i >= k; --i)
                    if (values[size_t(p[size_t(i)])] > values[size_t(p[size_t(best)])]) best = i;
                std::swap(p[size_t(k)], p[size_t(best)]);
            }
            const int v = values[size_t(p[size_t(k)])];
            if (k == 0) m = v;
            if (v < m - 1) break;
            if (raise || v > 0) candidates.push_back(p[size_t(k)]);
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
    for (size_t k = 0; k < count; ++k)
        sum += shares[k];
    if (count == 0) return;
    if (!(sum > 0) || !std::isfinite(sum) || total < 1) {
        for (size_t k = 0; k < count; ++k)
            result[k] = 0;
        return;
    }
    for (size_t k = 0; k < count; ++k)
        result[k] = ApportionedPart(shares[k], sum, total);
    AdjustToTotal(result.first(count), total);
}
