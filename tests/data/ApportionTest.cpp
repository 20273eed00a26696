#include "data/Apportion.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

TEST(ApportionTotal, Examples) {
    struct Case {
        std::vector<float> shares;
        int total;
        std::vector<int> result;
    } cases[] = {
        {{1, 1, 1}, 240, {80, 80, 80}},
        {{0.998f, 0.002f}, 240, {239, 1}}, // a quarter unit keeps the small share
        {{0.999f, 0.001f}, 240, {240, 0}},
        {{0.5f, 0.5f, 0}, 3, {2, 1, 0}}, // the later of the two largest gives
        {{0.25f, 0.25f, 0.25f, 0.25f}, 240, {60, 60, 60, 60}},
        {{1}, 240, {240}},
        {{0, 0}, 240, {0, 0}}, // no shares at all: nothing to apportion
        {{std::numeric_limits<float>::infinity(), 1}, 240, {0, 0}},
        {{std::nanf(""), 1}, 240, {0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> result(c.shares.size(), -7);
        ApportionTotal(c.shares, result, c.total);
        EXPECT_EQ(result, c.result);
    }
}

TEST(ApportionTotal, NeverGoesNegative) {
    // 0.5 gives 10, each 0.02 keeps 1: 35 for a total of 20. The largest can give only 10.
    std::vector<float> shares{0.5f};
    shares.insert(shares.end(), 25, 0.02f);
    std::vector<int> result(shares.size());
    ApportionTotal(shares, result, 20);
    for (int v : result)
        EXPECT_GE(v, 0);
    EXPECT_EQ(std::accumulate(result.begin(), result.end(), 0), 20);
}

TEST(AdjustToTotal, Cases) {
    struct Case {
        std::vector<int> values;
        int total;
        std::vector<int> result;
    } cases[] = {
        {{80, 80, 80}, 240, {80, 80, 80}}, // already right: unchanged
        {{79, 80, 80}, 240, {79, 80, 81}}, // the latest of the largest takes the unit
        {{100, 10}, 105, {95, 10}},        {{10, 10, 1}, 25, {12, 12, 1}},
        {{10, 9, 1}, 23, {12, 10, 1}},     {{3, 1}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> v = c.values;
        AdjustToTotal(v, c.total);
        EXPECT_EQ(v, c.result);
    }
}

TEST(ApportionTotal, RowsThatSumToTheTotalComeBackUnchanged) {
    // Inserted IBD positions copy such rows instead of apportioning them; this is why.
    std::mt19937 rng(5);
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = 1 + int(rng() % 40);
        std::vector<int> row(size_t(n), 0);
        for (int left = 240; left > 0;) {
            const int take = std::min(left, 1 + int(rng() % (trial % 3 ? 240 : 12)));
            row[rng() % size_t(n)] += take;
            left -= take;
        }
        std::vector<float> shares;
        for (int b : row)
            shares.push_back(float(double(b) / 240));
        std::vector<int> result(row.size());
        ApportionTotal(shares, result, 240);
        ASSERT_EQ(result, row) << trial;
    }
}
