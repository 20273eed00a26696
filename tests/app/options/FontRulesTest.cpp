/*
 * Tests TFontRules without widgets. A rules object holds the font, the list of installed names,
 * the size text and the three style button states. Show copies the font into the text and the
 * buttons, ApplySizeText parses the text back into the size, TakeName accepts only listed names,
 * and ToggleStyle flips one style bit. NinePointRules fixes 96 pixels per inch so that every pixel
 * height in these cases is known.
 */
#include "app/options/FontRules.h"

#include <gtest/gtest.h>

namespace {

// A 9-point "Arial" at 96 pixels per inch, with two installed font names.
TFontRules NinePointRules() {
    TFontRules rules;
    rules.Font.PixelsPerInch = 96;
    rules.Font.Name = "Arial";
    // Arial is the font's name even though it is not one of the two listed names. The listed names
    // matter only to TakeName.
    rules.Font.SetSize(9);
    rules.SetFontNames({"Liberation Sans", "DejaVu Serif"});
    // Show puts "9" into SizeText and sets the button states, which is the state each case starts
    // from.
    rules.Show();
    return rules;
}

// A typed size is taken as its absolute value only when it is a nonzero integer whose pixel height
// fits an int. Otherwise SizeText shows the previous size again. At 96 pixels per inch, 1610612736
// * 96 / 72 = 2147483648, one past the int maximum, while 1610612735 gives about 2147483646.7,
// which fits. An accepted text stays as typed, with its space or minus sign.
TEST(FontRulesTest, SizeFieldTakesAnIntegerAndRestoresOtherwise) {
    struct Case {
        const char* typed;
        int size;          // the font's size afterwards
        const char* shown; // the size field afterwards
    } cases[] = {
        {"12", 12, "12"},
        {" 12", 12, " 12"},
        {"-10", 10, "-10"}, // the absolute value
        {"abc", 9, "9"},    // no integer: the previous size shows again
        {"", 9, "9"},
        {"12.5", 9, "9"},
        {"0", 9, "9"}, // a size of 0 would draw no text
        {"-0", 9, "9"},
        {"99999999999", 9, "9"}, // beyond an integer
        {"1610612736", 9, "9"},  // its pixel height 2^31 does not fit an int
        {"-2147483648", 9, "9"},
        {"1610612735", 1610612735, "1610612735"}, // the largest that fits
    };
    for (const Case& c : cases) {
        TFontRules rules = NinePointRules();
        rules.SizeText = c.typed;
        // Each case builds fresh rules, so a rejected text always falls back to 9.
        rules.ApplySizeText();
        EXPECT_EQ(rules.Font.Size(), c.size) << c.typed;
        EXPECT_EQ(rules.SizeText, c.shown) << c.typed;
        EXPECT_EQ(rules.Font.Name, "Arial") << c.typed;
        EXPECT_EQ(rules.Font.Style, 0) << c.typed;
    }
}

TEST(FontRulesTest, SizeGoesIntoThePixelHeightAtTheScreensResolution) {
    TFontRules rules = NinePointRules();
    rules.Font.PixelsPerInch = 120;
    rules.SizeText = "12";
    rules.ApplySizeText();
    // 12 points * 120 / 72 = 20 pixels. The height is stored negative.
    EXPECT_EQ(rules.Font.Height, -20);
}

// Matching against the list ignores letter case but needs the whole name. The prefix "DejaVu" is
// refused, and an accepted name is stored exactly as typed.
TEST(FontRulesTest, OnlyAListedNameIsTakenInAnyLetterCase) {
    struct Case {
        const char* typed;
        bool taken;
        const char* name;
    } cases[] = {
        {"DejaVu Serif", true, "DejaVu Serif"},
        {"dejavu serif", true, "dejavu serif"},
        {"LIBERATION SANS", true, "LIBERATION SANS"},
        {"Comic Sans", false, "Arial"},
        {"DejaVu", false, "Arial"},
        {"", false, "Arial"},
    };
    for (const Case& c : cases) {
        TFontRules rules = NinePointRules();
        EXPECT_EQ(rules.TakeName(c.typed), c.taken) << c.typed;
        EXPECT_EQ(rules.Font.Name, c.name) << c.typed;
        EXPECT_EQ(rules.Font.Size(), 9) << c.typed;
    }
}

// A style toggle also applies the pending size text, so the "11" typed before the toggle becomes
// the font's size.
TEST(FontRulesTest, StyleTogglesAlsoApplyTheSize) {
    struct Case {
        int bit;
        bool (TFontRules::*down)() const;
    } cases[] = {
        {fsBold, &TFontRules::Bold},
        {fsItalic, &TFontRules::Italic},
        {fsUnderline, &TFontRules::Underline},
    };
    for (const Case& c : cases) {
        TFontRules rules = NinePointRules();
        // For the italic case the style starts at 0. For bold and underline, italic starts set and
        // must survive both toggles.
        rules.Font.Style = fsItalic & ~c.bit; // another bit stays as it is
        const int before = rules.Font.Style;
        rules.SizeText = "11";
        rules.ToggleStyle(c.bit);
        EXPECT_TRUE((rules.*c.down)()) << c.bit;
        EXPECT_EQ(rules.Font.Style, before | c.bit) << c.bit;
        EXPECT_EQ(rules.Font.Size(), 11) << c.bit;

        rules.ToggleStyle(c.bit); // twice: as before
        EXPECT_FALSE((rules.*c.down)()) << c.bit;
        EXPECT_EQ(rules.Font.Style, before) << c.bit;
    }
}

TEST(FontRulesTest, ShowingGivesTheAbsoluteSizeAndTheButtonStates) {
    struct Case {
        int height;
        int style;
        const char* shown;
        bool bold, italic, underline;
    } cases[] = {
        {-12, 0, "9", false, false, false},
        {16, fsBold | fsUnderline, "12", true, false, true}, // a cell height: size -12
        {-20, fsItalic, "15", false, true, false},
    };
    for (const Case& c : cases) {
        TFontRules rules = NinePointRules();
        rules.Font.Height = c.height;
        rules.Font.Style = c.style;
        rules.Show();
        EXPECT_EQ(rules.SizeText, c.shown) << c.height;
        EXPECT_EQ(rules.Bold(), c.bold) << c.height;
        EXPECT_EQ(rules.Italic(), c.italic) << c.height;
        EXPECT_EQ(rules.Underline(), c.underline) << c.height;
    }
}

} // namespace
