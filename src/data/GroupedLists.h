#pragma once

#include "platform/BulkMemory.h"

#include <cstddef>
#include <cstdint>
#include <span>

/// Items gathered by group, each group's items in the order they were given: the lists of
/// millions of children, crossings or waiting lines, in two flat arrays instead of a vector
/// each, made in time linear in the items and the groups.
template <typename Item>
struct TGroupedLists {
    /// Group g holds Items[Start[g] .. Start[g + 1]).
    THugeVector<uint32_t> Start;
    THugeVector<Item> Items;

    std::span<const Item> Of(size_t group) const {
        return {Items.data() + Start[group], Items.data() + Start[group + 1]};
    }
};

/// The lists of `groups` groups (0 .. groups - 1). `pairs(add)` calls add(group, item) for
/// every item; it is called twice and must give the same pairs in the same order both
/// times. At most 2^32 - 1 items.
template <typename Item, typename Pairs>
TGroupedLists<Item> GroupItems(size_t groups, const Pairs& pairs) {
    TGroupedLists<Item> lists;
    THugeVector<uint32_t>& start = lists.Start;
    start.assign(groups + 1, 0);
    pairs([&](size_t group, const Item&) { ++start[group + 1]; });
    for (size_t g = 0; g < groups; ++g)
        start[g + 1] += start[g];
    lists.Items.resize(start[groups]);
    // Start[g] serves as the place of group g's next item, and ends where group g + 1
    // begins; then every start moves back into its place.
    pairs([&](size_t group, const Item& item) { lists.Items[start[group]++] = item; });
    for (size_t g = groups; g > 0; --g)
        start[g] = start[g - 1];
    start[0] = 0;
    return lists;
}
