#include "platform/TextMeasure.h"

#include "platform/Canvas.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {
TFont FontOfHeight(int height) {
    TFont font;
    font.Height = height;
    return font;
}

/// Narrows the pair "AV" by one pixel, as kerning does.
class TKerningMeasure : public TTextMeasure {
protected:
    TSize ShownExtent(const TFont&, const std::u16string& text) override {
        int width = 10 * int(text.size());
        for (size_t i = 1; i < text.size(); ++i)
            if (text[i - 1] == 'A' && text[i] == 'V') --width;
        return {width, 20};
    }
};
} // namespace

TEST(TextMeasure, FixedMeasurerHasExactExtents) {
    struct Case {
        int height;
        const char* text;
        TSize extent;
    } cases[] = {
        {-12, "Hello", {30, 15}}, {-75, "  ", {76, 93}}, {-75, "", {0, 93}},
        {15, "ab", {12, 15}},     {-1, "x", {1, 1}},     {0, "x", {1, 1}},
    };
    TFixedTextMeasure measure;
    for (const Case& c : cases)
        EXPECT_EQ(measure.TextExtent(FontOfHeight(c.height), c.text), c.extent)
            << c.height << " '" << c.text << "'";
}

TEST(TextMeasure, CharacterAdvancesSumToTheWidth) {
    TFixedTextMeasure fixed;
    TFont font = FontOfHeight(-20);
    EXPECT_EQ(fixed.CharWidths(font, "abc"), (std::vector<int>{10, 10, 10}));

    // The default advances come from growing prefixes, so kerning is kept.
    TKerningMeasure kerning;
    std::vector<int> widths = kerning.CharWidths(font, "WAVE");
    EXPECT_EQ(widths, (std::vector<int>{10, 10, 9, 10}));
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0),
              kerning.TextExtent(font, "WAVE").cx);
    EXPECT_TRUE(kerning.CharWidths(font, "").empty());
}

// Widths are those of the shown text: a UTF-8 name measures as many characters as it shows,
// the same as its Windows-1252 spelling, and a character outside the 16-bit range (a
// surrogate pair) puts its advance on its first unit.
TEST(TextMeasure, MeasuresTheShownText) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;
        std::vector<int> advances;
    } cases[] = {
        {"ASCII", "Camp", 40, {10, 10, 10, 10}},
        {"UTF-8",
         "C\xC3\xA8"
         "amp",
         50,
         {10, 10, 10, 10, 10}},
        {"Windows-1252",
         "C\xE8"
         "amp",
         50,
         {10, 10, 10, 10, 10}},
        {"mixed: Windows-1252",
         "C\xC3\xA8"
         "amp\xE8",
         70,
         {10, 10, 10, 10, 10, 10, 10}},
        {"surrogate pair",
         "a\xF0\x9F\x8C\xB1"
         "b",
         30,
         {10, 10, 0, 10}},
    };
    TFixedTextMeasure fixed;
    TKerningMeasure kerning;
    TFont font = FontOfHeight(-20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixed.TextExtent(font, c.bytes).cx, c.width);
        EXPECT_EQ(fixed.CharWidths(font, c.bytes), c.advances);
        // The default advances (growing prefixes) sum to the width, also over a pair.
        const std::vector<int> prefixed = kerning.CharWidths(font, c.bytes);
        ASSERT_EQ(prefixed.size(), c.advances.size());
        EXPECT_EQ(std::accumulate(prefixed.begin(), prefixed.end(), 0),
                  kerning.TextExtent(font, c.bytes).cx);
        for (size_t i = 0; i < prefixed.size(); ++i)
            EXPECT_EQ(prefixed[i] == 0, c.advances[i] == 0) << i;
    }
}

TEST(TextMeasure, CanvasMeasuresWithTheInstalledMeasurer) {
    TCanvas canvas;
    canvas.Font.Height = -20;
    EXPECT_EQ(canvas.TextWidth("abcd"), 40); // fixed measurer: (20 + 1) / 2 per character
    TKerningMeasure kerning;
    EXPECT_EQ(SetTextMeasure(&kerning), nullptr);
    EXPECT_EQ(canvas.TextWidth("AV"), 19);
    EXPECT_EQ(canvas.TextHeight("AV"), 20);
    EXPECT_EQ(canvas.TextExtent("AVA"), (TSize{29, 20}));
    EXPECT_EQ(SetTextMeasure(nullptr), &kerning);
    EXPECT_EQ(canvas.TextWidth("AV"), 20);
}
