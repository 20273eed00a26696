/*
 * Checks where a page is placed in the usable area. When the page plus 20 pixels fits, it is
 * centred along that axis; otherwise it sits 10 pixels from the edge. Each axis is decided on its
 * own. In every case the last two values are the page's size plus 20.
 */
#include "app/chart/PagePlacement.h"

#include <gtest/gtest.h>
#include <string>

// For example, 301 by 201 in 800 by 600 gives Left (800-301)/2 = 249, rounded down. With 781, 20
// pixels of margin no longer fit, so Left is 10 rather than the centred 9.
TEST(PagePlacement, CentredWhenThePageAndItsMarginsFitElseTenPixelsFromTheEdge) {
    struct Case {
        std::string name;
        int pageWidth, pageHeight, usableWidth, usableHeight;
        TPagePlacement place;
    } cases[] = {
        {"fits both ways", 300, 200, 800, 600, {250, 200, 320, 220}},
        {"odd room rounds down", 301, 201, 800, 600, {249, 199, 321, 221}},
        {"larger both ways", 2000, 1500, 800, 600, {10, 10, 2020, 1520}},
        {"wider only", 2000, 200, 800, 600, {10, 200, 2020, 220}},
        {"higher only", 300, 1500, 800, 600, {250, 10, 320, 1520}},
        {"exactly the margins to spare", 780, 580, 800, 600, {10, 10, 800, 600}},
        {"one pixel too many", 781, 581, 800, 600, {10, 10, 801, 601}},
        {"no usable room", 1, 1, 0, 0, {10, 10, 21, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacePage(c.pageWidth, c.pageHeight, c.usableWidth, c.usableHeight), c.place);
        // PageEdge is the one-axis rule alone: given the width, it must agree with the horizontal
        // placement.
        EXPECT_EQ(PageEdge(c.pageWidth, c.usableWidth), c.place.Left);
    }
}
