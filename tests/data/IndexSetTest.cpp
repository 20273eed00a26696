/*
 * Checks TIndexSet, a set of indices below a size fixed at construction, against std::set under
 * random inserts and erases. The sizes lie on both sides of 64 and reach 300000. NextFrom must
 * give the smallest member at or above an index, or -1 when there is none.
 */
#include "data/IndexSet.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

TEST(IndexSet, NextFromAnswersAsAnOrderedSet) {
    for (size_t n : {size_t(1), size_t(63), size_t(64), size_t(65), size_t(4096), size_t(300000)}) {
        TIndexSet set(n);
        std::set<size_t> reference;
        EXPECT_TRUE(set.Empty());
        EXPECT_EQ(set.NextFrom(0), -1);
        std::mt19937 rng{uint32_t(n)};
        for (int step = 0; step < 20000; ++step) {
            const size_t i = rng() % n;
            if (rng() % 3 == 0) {
                set.Erase(i);
                reference.erase(i);
            } else {
                set.Insert(i);
                reference.insert(i);
            }
            // from may equal n, one past the last index, where lower_bound finds nothing and
            // NextFrom must answer -1.
            const size_t from = rng() % (n + 1);
            const auto next = reference.lower_bound(from);
            ASSERT_EQ(set.NextFrom(from), next == reference.end() ? -1 : int64_t(*next))
                << n << " " << from;
            ASSERT_EQ(set.Contains(i), reference.count(i) > 0);
            ASSERT_EQ(set.Empty(), reference.empty());
        }
    }
}

TEST(IndexSet, MembersFarApartAndAtTheEnds) {
    TIndexSet set(1 << 20);
    set.Insert(0);
    set.Insert((1 << 20) - 1);
    EXPECT_EQ(set.NextFrom(0), 0);
    EXPECT_EQ(set.NextFrom(1), (1 << 20) - 1);
    set.Erase((1 << 20) - 1);
    EXPECT_EQ(set.NextFrom(1), -1);
    EXPECT_EQ(set.NextFrom(1 << 20), -1);
    set.Erase(0);
    EXPECT_TRUE(set.Empty());
}
