/*
 * Tests the Qt text measurer and the text conversions it relies on. The Arial helper builds a
 * TFont from a point size and a pixels-per-inch value. With it, the tests check that ToQFont
 * resolves to Liberation Sans at the expected pixel size, that TextExtent and CharWidths give
 * consistent widths and a cell height that does not depend on the text, and that DisplayQText and
 * StoredText convert between byte spellings and shown text. The last test installs a measurer for
 * its own scope and checks that TCanvas measures through it.
 */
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
    // PixelsPerInch is set before SetSize; the expected pixel sizes below follow from points at
    // this resolution.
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
    // Empty text is zero wide, yet below it still has the full cell height.
    EXPECT_EQ(measure.TextExtent(font, "").cx, 0);
    // The cell height does not depend on the text, and is more than the character height.
    EXPECT_EQ(one.cy, measure.TextExtent(font, "g").cy);
    EXPECT_EQ(one.cy, measure.TextExtent(font, "").cy);
    // At 9 pt and 600 ppi the font is 75 pixels, so the cell must lie strictly between 75 and 150.
    EXPECT_GT(one.cy, 75);
    EXPECT_LT(one.cy, 2 * 75);
    EXPECT_GT(measure.TextExtent(Arial(9, 600, fsBold), "Name").cx,
              measure.TextExtent(font, "Name").cx);
    EXPECT_GT(measure.TextExtent(Arial(18, 600), "Name").cx, measure.TextExtent(font, "Name").cx);

    std::vector<int> widths = measure.CharWidths(font, "Wide");
    // The per-character widths add up exactly to the whole text's width, with nothing lost to
    // rounding.
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0),
              measure.TextExtent(font, "Wide").cx);

    // A positive height is the cell height.
    TFont cell = font;
    cell.Height = one.cy;
    // Setting the measured cell height as a positive Height must give back the same cell, allowing
    // one pixel for rounding.
    EXPECT_NEAR(measure.TextExtent(cell, "W").cy, one.cy, 1);
}

// Windows get the texts as shown; typed texts are stored as UTF-8, which shows as typed.
TEST(QtTextMeasure, DisplayAndStoredTexts) {
    struct Case {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"ASCII", "Camp", QString::fromUtf16(u"Camp")},
        {"UTF-8",
         "C\xC3\xA8"
         "amp \xE2\x82\xAC",
         QString::fromUtf16(u"C\u00E8amp \u20AC")},
        {"Windows-1252",
         "C\xE8"
         "amp \x80",
         QString::fromUtf16(u"C\u00E8amp \u20AC")},
        {"mixed: Windows-1252",
         "C\xC3\xA8"
         "amp \xE8",
         QString::fromUtf16(u"C\u00C3\u00A8amp \u00E8")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayQText(c.bytes), c.shown) << c.name;
        // Each case must also survive a round trip: storing the shown text and displaying it again
        // returns the same QString.
        EXPECT_EQ(DisplayQText(StoredText(c.shown)), c.shown) << c.name;
    }
    // Stored text is UTF-8: è becomes two bytes and € becomes three.
    EXPECT_EQ(StoredText(QString::fromUtf16(u"C\u00E8amp \u20AC")), "C\xC3\xA8"
                                                                    "amp \xE2\x82\xAC");
}

// A name measures as it is shown: its UTF-8 and its Windows-1252 spellings alike, and
// narrower than the UTF-8 bytes read one by one.
TEST(QtTextMeasure, MeasuresNamesAsShown) {
    TQtTextMeasure measure;
    TFont font = Arial(9, 600);
    const int utf8 = measure
                         .TextExtent(font, "C\xC3\xA8"
                                           "amp")
                         .cx;
    EXPECT_EQ(utf8, measure
                        .TextExtent(font, "C\xE8"
                                          "amp")
                        .cx);
    // Reading the UTF-8 bytes one by one shows six characters instead of five, so this spelling
    // must measure wider.
    EXPECT_LT(utf8, measure
                        .TextExtent(font, "C\xC3\x83\xC2\xA8"
                                          "amp")
                        .cx); // "CÃ¨amp"
    // There is one width per shown character, so six bytes that show as five characters give five
    // widths.
    EXPECT_EQ(measure
                  .CharWidths(font, "C\xC3\xA8"
                                    "amp")
                  .size(),
              5u);
}

TEST(QtTextMeasure, TheInstalledMeasurerServesTheCanvas) {
    TQtTextMeasure measure;
    // The installation lasts until the end of the test, and the canvas measures through it for
    // that time.
    const TTextMeasureInstallation measureInstalled(measure);
    TCanvas canvas;
    canvas.Font = Arial(9, 600);
    EXPECT_EQ(canvas.TextExtent("Name"), measure.TextExtent(canvas.Font, "Name"));
}
