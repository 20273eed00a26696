/*
 * Checks that ApplyFntAtt sets a font's name, height, style and colour at the font's own pixels
 * per inch. It also checks that GetFntAtt reads the same attributes back, keeping only the bold,
 * italic and underline style bits.
 */
#include "charts/FntAtt.h"

#include <gtest/gtest.h>

namespace {

TEST(FntAttTest, ApplyAndGetAtTheFontsResolution) {
    struct Case {
        TFntAtt attributes;
        int pixelsPerInch;
        int height;   // pixels, negative for the character height
        int style;    // the font's style bits
        int readBack; // the style read back
    } cases[] = {
        {{"Arial", 9, 0, 0x0000FF}, 96, -12, 0, 0},
        {{"Arial", 7, fsBold, clBlack}, 600, -58, fsBold, fsBold},
        {{"Liberation Serif", 12, fsItalic | fsUnderline, clBlue},
         96,
         -16,
         fsItalic | fsUnderline,
         fsItalic | fsUnderline},
        // Bits other than bold, italic and underline are not applied.
        {{"Arial", 10, 0xF8 | fsBold, clBlack}, 72, -10, fsBold, fsBold},
    };
    // Each height is the point size at the resolution, negated. For example, 9 pt at 96 gives 12,
    // and 7 pt at 600 gives 58.3, held as 58.
    for (const Case& c : cases) {
        TFont font;
        font.PixelsPerInch = c.pixelsPerInch;
        // Setting every style bit beforehand shows that ApplyFntAtt replaces the style instead of
        // adding to it.
        font.Style = 0xFF;
        ApplyFntAtt(c.attributes, font);
        EXPECT_EQ(font.Name, c.attributes.Name);
        EXPECT_EQ(font.Height, c.height) << c.attributes.Size << " pt at " << c.pixelsPerInch;
        EXPECT_EQ(font.Style, c.style);
        EXPECT_EQ(font.Color, c.attributes.Color);
        EXPECT_EQ(font.PixelsPerInch, c.pixelsPerInch);

        // These values match no case, so each field must be written by GetFntAtt.
        TFntAtt back{"x", -1, -1, 1};
        GetFntAtt(font, back);
        EXPECT_EQ(back.Name, c.attributes.Name);
        EXPECT_EQ(back.Size, c.attributes.Size);
        EXPECT_EQ(back.Style, c.readBack);
        EXPECT_EQ(back.Color, c.attributes.Color);
    }
}

TEST(FntAttTest, GetFntAttKeepsOnlyTheThreeStyleBits) {
    TFont font;
    font.Name = "Courier";
    font.PixelsPerInch = 96;
    font.SetSize(14);
    font.Style = 0x10 | fsUnderline;
    font.Color = 0x00FF00;
    TFntAtt attributes;
    GetFntAtt(font, attributes);
    EXPECT_EQ(attributes, (TFntAtt{"Courier", 14, fsUnderline, 0x00FF00}));
}

} // namespace
