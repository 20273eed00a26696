#include "data/MarkerArray.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Marker arrays behave as the byte vectors they stand for: filled, copied, moved, assigned
// from and compared with std::vector<uint8_t>.

TEST(MarkerArray, FillsCopiesMovesAndComparesAsAByteVector) {
    const TMarkerArray filled(5, 255);
    EXPECT_EQ(filled, std::vector<uint8_t>(5, 255));
    EXPECT_FALSE(filled == std::vector<uint8_t>(4, 255));
    EXPECT_TRUE(TMarkerArray(0, 7).empty());

    TMarkerArray copy(filled);
    copy[2] = 1;
    EXPECT_EQ(filled, std::vector<uint8_t>(5, 255)) << "a copy has bytes of its own";
    EXPECT_EQ(copy, (std::vector<uint8_t>{255, 255, 1, 255, 255}));
    EXPECT_FALSE(copy == filled);

    copy = filled;
    EXPECT_EQ(copy, filled);
    copy = copy; // NOLINT: assignment to itself keeps the bytes
    EXPECT_EQ(copy, filled);

    TMarkerArray moved(std::move(copy));
    EXPECT_EQ(moved, filled);
    EXPECT_TRUE(copy.empty()); // NOLINT: a moved-from array is empty

    moved = std::vector<uint8_t>{1, 2, 3};
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_EQ(std::vector<uint8_t>(moved), (std::vector<uint8_t>{1, 2, 3}));
    moved = TMarkerArray(2, 9);
    EXPECT_EQ(moved, std::vector<uint8_t>(2, 9));
}
