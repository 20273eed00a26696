/*
 * Tests SortedDiff and indexx. SortedDiff splits two sorted vectors into what each holds that the
 * other lacks. indexx fills a vector with a permutation of 0..n-1, ordered by a comparator that is
 * true when item i belongs after item j.
 */
#include "data/IndexSort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

TEST(SortedDiff, Cases) {
    using V = std::vector<int32_t>;
    struct Case {
        V a, b, bNotA, aNotB;
    } cases[] = {
        {{1, 3, 5}, {3, 4}, {4}, {1, 5}},
        {{2}, {2}, {}, {}},
        {{}, {1, 2}, {1, 2}, {}},
        {{1, 2}, {}, {}, {1, 2}},
        {{1, 2, 3}, {4, 5}, {4, 5}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // Both outputs start with a stray 99, which shows that SortedDiff replaces their contents
        // instead of appending to them.
        V bNotA{99}, aNotB{99};
        SortedDiff(c.a, c.b, bNotA, aNotB);
        EXPECT_EQ(bNotA, c.bNotA);
        EXPECT_EQ(aNotB, c.aNotB);
    }
}

TEST(Indexx, AgreesWithACorrectSortOnManyInputs) {
    std::mt19937 rng(7);
    for (int n : {0, 1, 2, 6, 7, 8, 13, 100, 1000, 20000}) {
        for (int range : {3, 1000000}) { // many ties, and few
            std::vector<int> keys(static_cast<size_t>(n));
            for (int& k : keys)
                k = int(rng() % unsigned(range));
            std::vector<int32_t> index;
            indexx(n, index, [&](int i, int j) { return keys[size_t(i)] > keys[size_t(j)]; });
            ASSERT_EQ(int(index.size()), n);
            // A sorted copy that equals 0..n-1 shows the index is a permutation. The next loop
            // shows that the keys it picks never fall.
            std::vector<int32_t> perm = index;
            std::sort(perm.begin(), perm.end());
            for (int k = 0; k < n; ++k)
                ASSERT_EQ(perm[size_t(k)], k);
            for (int k = 1; k < n; ++k)
                ASSERT_LE(keys[size_t(index[size_t(k - 1)])], keys[size_t(index[size_t(k)])]);
        }
    }
}

TEST(Indexx, SortedAndReversedInputs) {
    for (bool reversed : {false, true}) {
        int n = 5000;
        std::vector<int32_t> index;
        // With i > j the items are already in order and the index stays 0..n-1; with i < j it
        // comes out reversed.
        indexx(n, index, [&](int i, int j) { return reversed ? i < j : i > j; });
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(index[size_t(k)], reversed ? n - 1 - k : k);
    }
}

TEST(Indexx, ShortRangesPutAnItemBeforeItsEquals) {
    // Insertion sort of a short range moves an index before the items equal to it.
    std::vector<int> keys{5, 5, 5};
    std::vector<int32_t> index;
    indexx(3, index, [&](int i, int j) { return keys[size_t(i)] > keys[size_t(j)]; });
    EXPECT_EQ(index, (std::vector<int32_t>{2, 1, 0}));
}

TEST(Indexx, AComparatorThatIsNoOrderStaysInRange) {
    std::mt19937 rng(3);
    std::vector<int32_t> index;
    // A random comparator gives no consistent order, so the only check is that the output is still
    // a permutation of 0..499.
    indexx(500, index, [&](int, int) { return rng() % 2 == 0; });
    std::vector<int32_t> perm = index;
    std::sort(perm.begin(), perm.end());
    for (int k = 0; k < 500; ++k)
        ASSERT_EQ(perm[size_t(k)], k);
}
