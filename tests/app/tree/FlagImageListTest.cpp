/*
 * Checks the flag images that FlagImage hands out, turning each into text rows so that a mismatch
 * shows up as a readable picture. Indices 0 to 4 give 4×16 images with an alpha channel. Index 0
 * is fully transparent, and indices 1 to 4 draw the same exclamation mark in FlagColor of that
 * index. Any other index has no image.
 */
#include "app/tree/FlagImageList.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

/// The image as rows of characters: '.' transparent, '#' the mark's colour, '?' anything else.
std::vector<std::string> Picture(const QImage& image, const QColor& mark) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Alpha 0 is tested first, so a transparent pixel counts as '.' whatever its RGB. Any
            // opaque pixel in some other colour becomes '?', so a blended edge or a wrong tint
            // makes the row comparison fail.
            row += pixel.alpha() == 0 ? '.' : pixel == mark ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(FlagImageListTest, FiveImagesOfAnUprightExclamationMark) {
    const std::vector<std::string> mark = {
        "....", ".##.", ".##.", ".##.", ".##.", ".##.", ".##.", ".##.",
        ".##.", ".##.", ".##.", "....", "....", ".##.", ".##.", "....",
    };
    // Flag 0 has no mark: its colour is transparent and every one of its rows is "....".
    const std::vector<std::string> empty(16, "....");
    const QColor colors[] = {QColor(Qt::transparent), QColor(255, 0, 0), QColor(0, 132, 0),
                             QColor(0, 0, 255), QColor(255, 0, 255)};
    for (int i = 0; i < FlagImageCount; ++i) {
        SCOPED_TRACE(i);
        const QImage& image = FlagImage(i);
        ASSERT_EQ(image.size(), QSize(4, 16));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(FlagColor(i), colors[i]);
        EXPECT_EQ(Picture(image, colors[i]), i == 0 ? empty : mark);
    }
    EXPECT_EQ(FlagImageCount, 5);
}

TEST(FlagImageListTest, OtherIndicesHaveNoImage) {
    // These are -1 just below the range, 5 just past the last flag, and two indices further out.
    for (int index : {-1, 5, 7, 57}) {
        EXPECT_FALSE(IsFlagImage(index)) << index;
        EXPECT_TRUE(FlagImage(index).isNull()) << index;
    }
    for (int index = 0; index <= 4; ++index)
        EXPECT_TRUE(IsFlagImage(index));
}

} // namespace
