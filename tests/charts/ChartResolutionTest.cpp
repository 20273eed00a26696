/*
 * Checks that SetChartResolution keeps the screen resolution, draws at the printer's resolution
 * when one is given and at the screen's otherwise, and sets a line width from the drawing
 * resolution.
 */
#include "charts/ChartResolution.h"

#include <gtest/gtest.h>

TEST(ChartResolution, DrawResolutionIsThePrintersOrElseTheScreensWithItsLineWidth) {
    struct Case {
        int screen, printer, drawPPI, lineWidth;
    } cases[] = {
        {96, 600, 600, 5},   {96, 0, 96, 1},   {96, 300, 300, 2},
        {96, 1200, 1200, 9}, {120, 0, 120, 1}, {144, 0, 144, 1},
    };
    for (const Case& c : cases) {
        SetChartResolution(c.screen, c.printer);
        EXPECT_EQ(ScreenPPI, c.screen) << c.screen << "/" << c.printer;
        EXPECT_EQ(DrawPPI, c.drawPPI) << c.screen << "/" << c.printer;
        EXPECT_EQ(LineWidth, c.lineWidth) << c.screen << "/" << c.printer;
    }
    // A zero screen with no printer leaves both the drawing resolution and the line width at zero.
    SetChartResolution(0, 0);
    EXPECT_EQ(DrawPPI, 0);
    EXPECT_EQ(LineWidth, 0);
}
