/*
 * Checks GroupItems, which takes a group count and a callback that receives an add function, and
 * returns lists whose Of(g) span holds group g's items in the order they were added.
 */
#include "data/GroupedLists.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

TEST(GroupedLists, EachGroupHoldsItsItemsInTheOrderGiven) {
    const std::vector<std::pair<size_t, int>> pairs = {{2, 10}, {0, 11}, {2, 12},
                                                       {2, 13}, {4, 14}, {0, 15}};
    const TGroupedLists<int> lists = GroupItems<int>(5, [&](const auto& add) {
        for (const auto& [group, item] : pairs)
            add(group, item);
    });
    // Groups 1 and 3 get nothing and stay empty; group 2 keeps 10, 12, 13 in call order though
    // group 0's items come between them.
    const std::vector<std::vector<int>> expected = {{11, 15}, {}, {10, 12, 13}, {}, {14}};
    for (size_t g = 0; g < 5; ++g) {
        const std::span<const int> of = lists.Of(g);
        EXPECT_EQ(std::vector<int>(of.begin(), of.end()), expected[g]) << g;
    }
}

TEST(GroupedLists, NoItemsAndNoGroups) {
    const TGroupedLists<int> none = GroupItems<int>(3, [](const auto&) {});
    for (size_t g = 0; g < 3; ++g)
        EXPECT_TRUE(none.Of(g).empty());
    const TGroupedLists<int> empty = GroupItems<int>(0, [](const auto&) {});
    // With zero groups the item storage itself stays empty.
    EXPECT_TRUE(empty.Items.empty());
}
