/*
 * Checks the colour arithmetic: splitting a colour into channels and building one back, blending
 * two colours, luminance, lightening, the founder allele palette, the default mark colours, and
 * the gradient laid over a trait's values. Most tests are tables run in a loop, with the inputs
 * streamed on failure. The gradient test first builds a three-member pedigree with label, letter
 * and integer traits.
 */
#include "charts/ColorHelpers.h"

#include "ViewOptionsFixture.h"

#include <array>

namespace {

// Red in the low byte and blue in the third, the layout SplitColor reads back: 0x123456 splits
// into red 0x56 and blue 0x12.
constexpr TColor RGB(int r, int g, int b) {
    return TColor(r + 256 * g + 65536 * b);
}

TEST(ColorHelpersTest, SplitAndMakeColor) {
    struct Case {
        TColor color;
        int r, g, b;
    } cases[] = {
        {0x000000, 0, 0, 0},
        {0x123456, 0x56, 0x34, 0x12},
        {0xFFFFFF, 255, 255, 255},
        // The fourth byte is ignored for a colour below 2^31 ...
        {0x7F0000FF, 255, 0, 0},
        // ... and a colour above makes every channel negative (signed remainders).
        {0xFF123456, -170, -203, -237},
    };
    for (const Case& c : cases) {
        int r, g, b;
        SplitColor(c.color, r, g, b);
        EXPECT_EQ(r, c.r) << std::hex << c.color;
        EXPECT_EQ(g, c.g) << std::hex << c.color;
        EXPECT_EQ(b, c.b) << std::hex << c.color;
    }

    // MakeColor is r + 256 g + 65536 b with no limits, so a red of 300 gives 300, which reads back
    // as red 44 and green 1.
    struct Make {
        int r, g, b;
        TColor color;
    } makes[] = {
        {255, 255, 150, 9895935}, {0, 0, 181, 11862016}, {181, 181, 221, 14529973},
        {300, 0, 0, 300},       // no clamping: the red channel spills into green
        {-1, 0, 0, 0xFFFFFFFF}, // no masking
    };
    for (const Make& m : makes)
        EXPECT_EQ(MakeColor(m.r, m.g, m.b), m.color) << m.r << " " << m.g << " " << m.b;
}

// Each channel is c1 + t (c2 - c1), truncated: from (10, 20, 30) to (20, 40, 60) at 0.25 gives
// 12.5, 25 and 37.5, hence (12, 25, 37). A t of 0 or less gives c1, and 1 or more gives c2.
TEST(ColorHelpersTest, InterpolateColor) {
    struct Case {
        TColor c1, c2;
        float t;
        TColor expected;
    } cases[] = {
        {clBlack, clWhite, 0.5f, RGB(127, 127, 127)}, // each channel trunc(127.5)
        {clWhite, clBlack, 0.5f, RGB(127, 127, 127)},
        {clBlue, clRed, 0.5f, RGB(127, 0, 127)},
        {RGB(10, 20, 30), RGB(20, 40, 60), 0.25f, RGB(12, 25, 37)},
        {clWhite, clBlack, 0.3f, RGB(178, 178, 178)},
        {RGB(1, 2, 3), RGB(4, 5, 6), 0.0f, RGB(1, 2, 3)},
        {RGB(1, 2, 3), RGB(4, 5, 6), -0.5f, RGB(1, 2, 3)},
        {RGB(1, 2, 3), RGB(4, 5, 6), 1.0f, RGB(4, 5, 6)},
        {RGB(1, 2, 3), RGB(4, 5, 6), 7.0f, RGB(4, 5, 6)},
        // The ends are returned as they are, fourth byte included.
        {0x01000000, clWhite, 0.0f, 0x01000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InterpolateColor(c.c1, c.c2, c.t), c.expected)
            << std::hex << c.c1 << " " << c.c2 << " " << c.t;
}

// The channels are weighted and the sum truncated: full red gives 76, full green 149 and full blue
// 29, so white comes to 254, a grey of 129 to 128 and a grey of 1 to 0.
TEST(ColorHelpersTest, CalcLuminance) {
    struct Case {
        TColor color;
        int luminance;
    } cases[] = {
        {MakeColor(255, 255, 150), 243},
        {clWhite, 254}, // the weights sum to slightly less than 1
        {RGB(129, 129, 129), 128},
        {RGB(1, 1, 1), 0},
        {clBlack, 0},
        {clRed, 76},
        {clLime, 149},
        {clBlue, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcLuminance(c.color), c.luminance) << std::hex << c.color;
}

// Each channel is raised on its own, as RGB(0, 128, 255) shows: 0 becomes 181, 128 becomes 202,
// 181 becomes 221 and 255 stays.
TEST(ColorHelpersTest, LightenColor) {
    struct Case {
        TColor color;
        TColor lighter;
    } cases[] = {
        {clBlack, RGB(181, 181, 181)},
        {clWhite, clWhite},
        {RGB(128, 128, 128), RGB(202, 202, 202)},
        {RGB(0, 128, 255), RGB(181, 202, 255)},
        {RGB(181, 0, 0), RGB(221, 181, 181)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightenColor(c.color), c.lighter) << std::hex << c.color;
}

// One colour per allele. With even ploidy the alleles come in pairs: a base colour and its
// LightenColor partner, e.g. (0, 0, 181) and (181, 181, 221), or the base colour twice for
// homozygous founders. Odd ploidy takes the base colours alone, and a count of zero or below gives
// an empty list. Which base colours come first depends on the number of alleles.
TEST(ColorHelpersTest, FounderAlleleColors) {
    struct Case {
        int alleles, ploidy;
        bool homFounders;
        std::vector<TColor> colors;
    } cases[] = {
        {4, 2, false, {RGB(0, 0, 181), RGB(181, 181, 221), RGB(181, 0, 0), RGB(221, 181, 181)}},
        {4, 2, true, {RGB(0, 0, 181), RGB(0, 0, 181), RGB(181, 0, 0), RGB(181, 0, 0)}},
        {8,
         2,
         false,
         {RGB(0, 181, 0), RGB(181, 221, 181), RGB(0, 0, 181), RGB(181, 181, 221), RGB(0, 181, 181),
          RGB(181, 221, 221), RGB(181, 0, 0), RGB(221, 181, 181)}},
        // n = 8 = K^3: the last pair starts at the cell just past the lattice.
        {16,
         2,
         false,
         {RGB(0, 181, 0), RGB(181, 221, 181), RGB(0, 0, 181), RGB(181, 181, 221), RGB(0, 181, 181),
          RGB(181, 221, 221), RGB(181, 0, 0), RGB(221, 181, 181), RGB(181, 181, 0),
          RGB(221, 221, 181), RGB(181, 0, 181), RGB(221, 181, 221), RGB(181, 181, 181),
          RGB(221, 221, 221), RGB(255, 0, 0), RGB(255, 181, 181)}},
        // One allele: no partner colour beyond the table.
        {1, 2, false, {0x0000B5}},
        // Odd ploidy: one colour per allele.
        {5,
         3,
         false,
         {RGB(0, 181, 0), RGB(0, 0, 181), RGB(0, 181, 181), RGB(181, 0, 0), RGB(181, 181, 0)}},
        {3, 1, false, {RGB(0, 0, 181), RGB(181, 0, 0), RGB(181, 0, 181)}},
        // Homozygous founders with an incomplete last founder.
        {5,
         2,
         true,
         {RGB(0, 0, 181), RGB(0, 0, 181), RGB(181, 0, 0), RGB(181, 0, 0), RGB(181, 0, 181)}},
        {0, 2, false, {}},
        {-3, 2, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FounderAlleleColors(c.alleles, c.ploidy, c.homFounders), c.colors)
            << c.alleles << " alleles, ploidy " << c.ploidy << ", hom " << c.homFounders;
}

// Codes 0 to 9 have fixed colours; codes 10 and 254 both give clGray.
TEST(ColorHelpersTest, DefaultMarkColors) {
    const TColor expected[] = {0x000000, 0x0000FF, 0x0088FF, 0x008000, 0xFFFF00,
                               0xFF0000, 0x808000, 0x000080, 0xFF00FF, 0x800080};
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(DefaultMarkColor(code), expected[code]) << code;
    EXPECT_EQ(DefaultMarkColor(10), clGray);
    EXPECT_EQ(DefaultMarkColor(254), clGray);
}

class TraitGradientTest : public TViewOptionsFixture {};

TEST_F(TraitGradientTest, FillsByCategory) {
    BuildPedigree({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
    AddLabelTrait("Colour", {"blue", "red", "white"});
    AddLabelTrait("One", {"x", "x", ""});
    AddLetterTrait("Letters", {'A', 'B', 'D'});
    // Letters are placed by their signed codes: 0xE9 (-23) sorts before 'A'.
    AddLetterTrait("Signed", {'\xE9', 'A', 'z'});
    AddLetterTrait("Same", {'Q', 'Q', 'Q'});
    AddIntTrait("Number", {1, 2, 3});
    // Marks the entries that MakeTraitGradient should leave alone.
    constexpr TColor untouched = 0x123456;

    // Labels are spread evenly over their categories, so the middle one of three is at 0.5, which
    // gives 127. Letters are spread by their codes from the lowest to the highest: B in A to D
    // sits at 1/3, which gives 85, and A in -23 to 122 sits at 88/145, which gives 154. A trait
    // with a single value gets the low colour.
    struct Case {
        int trait;
        size_t n;
        TColor low, high;
        std::vector<TColor> colors;
    } cases[] = {
        {0, 3, clBlue, clRed, {RGB(0, 0, 255), RGB(127, 0, 127), RGB(255, 0, 0)}},
        {1, 1, clBlue, clRed, {clBlue}},
        {2, 3, clBlack, clWhite, {clBlack, RGB(85, 85, 85), clWhite}},
        {3, 3, clBlack, clWhite, {clBlack, RGB(154, 154, 154), clWhite}},
        {4, 1, clGreen, clRed, {clGreen}},
        // Entries beyond the letters stay.
        {2, 5, clBlack, clWhite, {clBlack, RGB(85, 85, 85), clWhite, untouched, untouched}},
        // Other traits and invalid indices fill nothing.
        {5, 2, clBlack, clWhite, {untouched, untouched}},
        {-1, 2, clBlack, clWhite, {untouched, untouched}},
        {6, 2, clBlack, clWhite, {untouched, untouched}},
    };
    for (const Case& c : cases) {
        // Each case starts from n untouched entries, so any entry the call skips still reads as
        // untouched.
        std::vector<TColor> colors(c.n, untouched);
        MakeTraitGradient(colors, c.low, c.high, c.trait);
        EXPECT_EQ(colors, c.colors) << "trait " << c.trait << ", n " << c.n;
    }
}

} // namespace
