/*
 * Checks MulDiv's rounding and TFont's conversion between a point size and a negative pixel Height
 * at a given PixelsPerInch.
 */
#include "platform/Font.h"

#include <gtest/gtest.h>

TEST(Font, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, result;
    } cases[] = {
        {9, 96, 72, 12}, {9, 600, 72, 75}, {7, 600, 72, 58}, {8, 96, 72, 11},
        {1, 1, 2, 1},    {-1, 1, 2, -1},   {3, 1, -2, -2},   {5, 7, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << c.b << c.c;
}

TEST(Font, SizeInPointsFollowsPixelsPerInch) {
    struct Case {
        int ppi, points, height;
    } cases[] = {{96, 9, -12}, {600, 9, -75}, {600, 7, -58}, {300, 12, -50}, {96, 8, -11}};
    for (const Case& c : cases) {
        TFont font;
        font.PixelsPerInch = c.ppi;
        font.SetSize(c.points);
        EXPECT_EQ(font.Height, c.height) << c.ppi << " " << c.points;
        EXPECT_EQ(font.Size(), c.points) << c.ppi << " " << c.points;
    }
    // A pixel height set directly reads back as the nearest point size.
    TFont font;
    font.PixelsPerInch = 600;
    font.Height = -100;
    // 100 px * 72 / 600 = 12 points.
    EXPECT_EQ(font.Size(), 12);
}
