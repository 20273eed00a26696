#include "platform/qt/QtTextMeasure.h"

#include "platform/Canvas.h"
#include "platform/qt/QtFont.h"

#include <gtest/gtest.h>
#include <numeric>

#include <QFontInfo>

namespace {
TFont Arial(int points, int ppi, int style = 0) {
    TFont font;
    font.Name = "Arial";
    font.PixelsPerInch = ppi;
    font.SetSize(points);
    font.Style = style;
    return font;
}
} // namespace

TEST(QtTextMeasure, ArialResolvesToLiberationSansAtThePixelSizeOfItsPoints) {
    struct Case {
        int points, ppi, pixels;
    } cases[] = {{9, 96, 12}, {9, 600, 75}, {12, 300, 50}};
    for (const Case& c : cases) {
        QFontInfo info(ToQFont(Arial(c.points, c.ppi)));
        EXPECT_TRUE(info.family().startsWith("Liberation Sans")) << info.family().toStdString();
        EXPECT_EQ(info.pixelSize(), c.pixels) << c.points << " pt at " << c.ppi;
    }
    QFontInfo bold(ToQFont(Arial(9, 96, fsBold | fsItalic)));
    EXPECT_TRUE(bold.bold());
    EXPECT_TRUE(bold.italic());
}

TEST(QtTextMeasure, MeasuresWidthsAndTheCellHeight) {
    TQtTextMeasure measure;
    TFont font = Arial(9, 600);
    TSize one = measure.TextExtent(font, "W");
    TSize two = measure.TextExtent(font, "WW");
    EXPECT_GT(one.cx, 0);
    EXPECT_GT(two.cx, one.cx);
    EXPECT_GT(measure.TextExtent(font, "Wide name").cx, measure.TextExtent(font, "ii").cx);
    EXPECT_EQ(measure.TextExtent(font, "").cx, 0);
    // The cell height does not depend on the text, and is more than the character height.
    EXPECT_EQ(one.cy, measure.TextExtent(font, "g").cy);
    EXPECT_EQ(one.cy, measure.TextExtent(font, "").cy);
    EXPECT_GT(one.cy, 75);
    EXPECT_LT(one.cy, 2 * 75);
    EXPECT_GT(measure.TextExtent(Arial(9, 600, fsBold), "Name").cx,
              measure.TextExtent(font, "Name").cx);
    EXPECT_GT(measure.TextExtent(Arial(18, 600), "Name").cx, measure.TextExtent(font, "Name").cx);

    std::vector<int> widths = measure.CharWidths(font, "Wide");
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0),
              measure.TextExtent(font, "Wide").cx);

    // A positive height is the cell height.
    TFont cell = font;
    cell.Height = one.cy;
    EXPECT_NEAR(measure.TextExtent(cell, "W").cy, one.cy, 1);
}

TEST(QtTextMeasure, TheInstalledMeasurerServesTheCanvas) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    TCanvas canvas;
    canvas.Font = Arial(9, 600);
    EXPECT_EQ(canvas.TextExtent("Name"), measure.TextExtent(canvas.Font, "Name"));
}
