#include "ImageFixture.h"
#include "charts/BoxColors.h"
#include "charts/ColorHelpers.h"

#include <climits>
#include <functional>

// Individual images, read from their recorded commands. At 96 pixels per inch a framed name
// line is trunc(15 x 1.5) = 22 high; allele rows are 11 high.

namespace {

using IndImageTest = TImageFixture;

constexpr TColor Lo = 0x000000, Hi = 0xFFFFFF, MV = 0x00FF00, Back = 0x123456;

// The fill colour of a box: the brush of the image's first rectangle.
TEST_F(IndImageTest, FillColourRules) {
    std::vector<TColor> categories{0x0000AA, 0x00BB00, 0xCC0000};
    std::vector<TColor> many;
    for (TColor c = 1; c <= 36; ++c)
        many.push_back(c);
    auto letters = [](int n) {
        std::vector<char> v;
        for (int i = 0; i < n; ++i)
            v.push_back(char('A' + i));
        return v;
    };
    std::vector<std::string> labels36;
    for (int i = 0; i < 36; ++i)
        labels36.push_back("c" + std::string(i < 10 ? "0" : "") + std::to_string(i));

    struct Case {
        std::string name;
        std::function<void()> traits; // the trait columns, one value per individual I0, I1...
        int individuals;
        int colorTrait;
        bool fixed;
        std::vector<TColor> traitColors;
        std::vector<std::pair<int, TColor>> expect; // individual, fill
    } cases[] = {
        {"fixed colour",
         [] {
             AddIntTrait("T", {1, 2});
         },
         2,
         0,
         true,
         {},
         {{0, Back}, {1, Back}}},
        {"no colour trait",
         [] {
             AddIntTrait("T", {1, 2});
         },
         2,
         -1,
         false,
         {},
         {{1, Back}}},
        {"colour trait outside the traits",
         [] {
             AddIntTrait("T", {1, 2});
         },
         2,
         3,
         false,
         {},
         {{1, Back}}},
        {"integers on the gradient",
         [] {
             AddIntTrait("T", {10, 20, 15, MissingInt});
         },
         4,
         0,
         false,
         {},
         {{0, Lo}, {1, Hi}, {2, 0x7F7F7F}, {3, MV}}},
        {"equal integers",
         [] {
             AddIntTrait("T", {7, 7, MissingInt});
         },
         3,
         0,
         false,
         {},
         {{0, Back}, {1, Back}, {2, MV}}},
        // The range is more than 32 bits: 2147483646 / 4294967293 is a half as a float.
        {"integer gradient ends 2^32 apart",
         [] {
             AddIntTrait("T", {-2147483646, INT_MAX, 0});
         },
         3,
         0,
         false,
         {},
         {{0, Lo}, {1, Hi}, {2, 0x7F7F7F}}},
        {"reals on the gradient",
         [] {
             AddRealTrait("T", {1.5, 3.5, 2.0, MissingReal}, 1);
         },
         4,
         0,
         false,
         {},
         {{0, Lo}, {1, Hi}, {2, 0x3F3F3F}, {3, MV}}},
        {"equal reals",
         [] {
             AddRealTrait("T", {2.5, 2.5}, 1);
         },
         2,
         0,
         false,
         {},
         {{0, Back}}},
        {"letters by category",
         [] {
             AddLetterTrait("T", {'B', 'A', 'C', MissingLetter});
         },
         4,
         0,
         false,
         categories,
         {{0, 0x00BB00}, {1, 0x0000AA}, {2, 0xCC0000}, {3, MV}}},
        {"a letter beyond the category colours",
         [&] {
             AddLetterTrait("T", {'B', 'A', 'C'});
         },
         3,
         0,
         false,
         {0x0000AA, 0x00BB00},
         {{0, 0x00BB00}, {2, Back}}},
        {"35 letters take their category colours",
         [&] { AddLetterTrait("T", letters(35)); },
         35,
         0,
         false,
         many,
         {{0, 1}, {7, 8}, {34, 35}}},
        // 7 / 35 of the way: trunc(0.2 x 255) = 51.
        {"36 letters on the gradient by letter code",
         [&] { AddLetterTrait("T", letters(36)); },
         36,
         0,
         false,
         many,
         {{0, Lo}, {7, 0x333333}, {35, Hi}}},
        {"labels by category",
         [] {
             AddLabelTrait("T", {"red", "blue", "white", ""});
         },
         4,
         0,
         false,
         categories,
         {{0, 0x00BB00}, {1, 0x0000AA}, {2, 0xCC0000}, {3, MV}}},
        {"a label beyond the category colours",
         [] {
             AddLabelTrait("T", {"red", "blue"});
         },
         2,
         0,
         false,
         {0x0000AA},
         {{0, Back}, {1, 0x0000AA}}},
        // Category 0 is LoCol exactly, the last 35 / 36 of the way (trunc(247.9)), never HiCol.
        {"36 labels on the gradient by category",
         [&] { AddLabelTrait("T", labels36); },
         36,
         0,
         false,
         many,
         {{0, Lo}, {35, 0xF7F7F7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> founders;
        for (int i = 0; i < c.individuals; ++i)
            founders.push_back("I" + std::to_string(i));
        TViewPop& base = BuildBase(Rows(founders, {}));
        c.traits();
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IFixedColor = c.fixed;
        o.ColorTrait = c.colorTrait;
        o.TraitColors = c.traitColors;
        o.LoCol = Lo;
        o.HiCol = Hi;
        o.MVCol = MV;
        o.IBackCol = Back;
        view.Recalculate();
        for (auto [i, fill] : c.expect) {
            SCOPED_TRACE(i);
            const auto box = Drawn<TRectangleRecord>(*ImageOf(view, "I" + std::to_string(i)));
            ASSERT_FALSE(box.empty());
            EXPECT_EQ(box[0].Brush, (TBrush{bsSolid, fill}));
        }
        ClearData();
    }
}

TEST_F(IndImageTest, NameIsBlackOnLightAndWhiteOnDarkFills) {
    struct Case {
        TColor fill;
        TColor name;
    } cases[] = {
        {MakeColor(129, 129, 129), clWhite}, // luminance 128
        {MakeColor(130, 130, 130), clBlack}, // luminance 129
        {clWhite, clBlack},
        {clBlack, clWhite},
        {MakeColor(255, 255, 150), clBlack},
        {clBlue, clWhite},
    };
    TViewPop& base = BuildBase({{"A", "-", "-"}});
    TView& view = NewView(base);
    view.Options.INameFont.Color = 0x445566; // not used in the boxes
    view.Recalculate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        view.Options.IBackCol = c.fill;
        const auto texts = Drawn<TTextRecord>(*ImageOf(view, "A"));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Font.Color, c.name);
        EXPECT_EQ(texts[0].Font.Name, "Arial");
        EXPECT_EQ(texts[0].Font.Height, -12);
        EXPECT_EQ(texts[0].Brush, (TBrush{bsSolid, c.fill}));
    }
}

// The screen image has no visible frame (its pen is the fill, 1 pixel); the framed image's
// frame is LineWidth wide, grey with IndFrames. Boxes coloured by trait record their frame
// colour in FrameColors.
TEST_F(IndImageTest, FramedAgainstUnframedBoxes) {
    constexpr TColor Trait = 0x999999;
    struct Case {
        std::string name;
        bool framed, indFrames, fixed;
        TPen pen;
        std::vector<TColor> frameColors; // of A and B
    } cases[] = {
        {"framed, grey frames", true, true, true, {IndFrameColor, 3}, {}},
        {"screen, grey frames", false, true, true, {Back, 1}, {}},
        {"framed, no frames", true, false, true, {Back, 3}, {}},
        {"screen, by trait, grey frames",
         false,
         true,
         false,
         {Trait, 1},
         {IndFrameColor, IndFrameColor}},
        {"framed, by trait, no frames", true, false, false, {Trait, 3}, {Back, Trait}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TView& view = TwoBoxes(Back, Trait, c.fixed, c.indFrames);
        LineWidth = 3;
        // An unwritten entry of FrameColors holds the plain frame colour.
        const auto image = ImageOf(view, "B", c.framed);
        EXPECT_EQ(image->Width, view.IndWidth + 4);
        EXPECT_EQ(image->Height, view.IndHeight + 4);
        const auto box = Drawn<TRectangleRecord>(*image);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].Record.Box, (TRect{0, 0, view.IndWidth + 1, view.IndHeight + 1}));
        EXPECT_EQ(box[0].Pen, c.pen);
        EXPECT_EQ(box[0].Brush.Color, c.fixed ? Back : Trait);
        EXPECT_EQ(view.FrameColors, c.frameColors);
        ClearData();
    }
}

// "Ab" is 12 pixels wide in a box of 12 + 36 ("Abcdef"); the cell is 15 high.
TEST_F(IndImageTest, NamePosition) {
    struct Case {
        bool centred, frames;
        TPoint pos;
        std::string text;
    } cases[] = {
        {true, true, {18, 3}, "Ab"},
        {true, false, {18, 0}, "Ab"},
        {false, true, {0, 3}, " Ab"},
        {false, false, {0, 0}, " Ab"},
    };
    TViewPop& base = BuildBase({{"Ab", "-", "-"}, {"Abcdef", "-", "-"}});
    TView& view = NewView(base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.frames ? " framed" : ""));
        view.Options.NameCentered = c.centred;
        view.Options.IndFrames = c.frames;
        view.Recalculate();
        ASSERT_EQ(view.IndWidth, 48);
        const auto texts = Drawn<TTextRecord>(*ImageOf(view, "Ab"));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Record.Pos, c.pos);
        EXPECT_EQ(texts[0].Record.Text, c.text);
    }
}

// Loci M0 (a, bbb), M1 (x) and M2 (y); MarkSel shows M2 above M0. Columns are 20 wide
// (the confirmed null "null"), 5 apart and 5 from the edges: diploid at 5 and 30, triploid
// also at 55.
TEST_F(IndImageTest, MarkerRows) {
    struct Text {
        TPoint pos;
        std::string text;
        TColor colour;
        bool operator==(const Text&) const = default;
    };
    struct Case {
        int ploidy;
        std::vector<Text> expect;
    } cases[] = {
        // The first allele of a diploid ends at the right edge of its column.
        {2,
         {{{5, 22}, "null", 0x000001},
          {{30, 22}, "y", 0x000002},
          {{20, 33}, "a", 0x000003},
          {{30, 33}, "bbb", clGray}}},
        {3,
         {{{5, 22}, "null", 0x000001},
          {{30, 22}, "y", 0x000002},
          {{55, 22}, "$", 0x000001},
          {{5, 33}, "a", 0x000003},
          {{30, 33}, "bbb", clGray},
          {{55, 33}, "-", 0x000001}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ploidy);
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        Ploidy = c.ploidy;
        AddGroup({{0, {"a", "bbb"}}, {10, {"x"}}, {20, {"y"}}});
        TLocus& m0 = *LinkGrp[0]->Loci[0];
        TLocus& m2 = *LinkGrp[0]->Loci[2];
        const int g = G("C");
        m0.SetAllele(g, 0, 0);
        m0.SetAllele(g, 1, 1);
        m0.SetColorCode(g, 0, 2);
        m0.SetColorCode(g, 1, 12); // beyond the table: the default colour of code 12
        m2.SetAllele(g, 0, ConfirmedNullAllele);
        m2.SetAllele(g, 1, 0);
        m2.SetColorCode(g, 1, 1);
        if (c.ploidy == 3) m2.SetAllele(g, 2, NullHomozAllele); // m0's third stays unknown
        TView& view = NewView(base);
        view.Options.IndivContents = icMarkers;
        view.Options.MarkSel = {2, 0};
        view.Options.MarkCodeColors = {0x000001, 0x000002, 0x000003};
        view.Recalculate();
        const auto image = ImageOf(view, "C");
        std::vector<Text> texts;
        for (const auto& t : Drawn<TTextRecord>(*image))
            texts.push_back({t.Record.Pos, t.Record.Text, t.Font.Color});
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, "C"); // the name first
        texts.erase(texts.begin());
        EXPECT_EQ(texts, c.expect);
        for (const auto& t : Drawn<TTextRecord>(*image))
            if (t.Record.Text != "C") {
                EXPECT_EQ(t.Font.Height, -9); // Arial 7
            }
        ClearData();
    }
}

// The most probable founder allele: bold at ProbBig 9000 and above (216 x 10000 = 9000 x
// 240), italic below ProbSmall 5000 (119 < 120). Founder allele codes 0 and 1 name "p" and
// "q"; -1 is unknown, -3 a confirmed null.
TEST_F(IndImageTest, IBDAlleleStyles) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::string text;
        int allele;
        int style;
    } cases[] = {
        {{0, 216, 24, 0}, "q", 1, fsBold},   {{0, 215, 25, 0}, "q", 1, 0},
        {{119, 0, 0, 0}, "p", 0, fsItalic},  {{120, 0, 0, 0}, "p", 0, 0},
        {{0, 0, 120, 120}, "-", 2, 0},    // the first of the largest
        {{0, 0, 0, 0}, "p", 0, fsItalic}, // nothing known: allele 0
        {{0, 0, 0, 240}, "null", 3, fsBold},
    };
    const std::vector<TColor> colours{0x0000A0, 0x0000A1, 0x0000A2, 0x0000A3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.allele));
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        NALLELES = 4;
        AddGroup({{0, {"p", "q"}, 0, {0, 1, -1, -3}}}, {0});
        SetProbs(0, 0, "C", 1, c.bytes);
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IndivContents = icIBDall;
        o.LG = 0;
        o.IBDColors = colours;
        o.AlleleFont.Style = fsUnderline; // the allele font's own style is not used
        view.Recalculate();
        const auto texts = Drawn<TTextRecord>(*ImageOf(view, "C"));
        ASSERT_EQ(texts.size(), 3u);
        const auto& t = texts[2]; // the second homolog, at the second column
        EXPECT_EQ(t.Record.Text, c.text);
        EXPECT_EQ(t.Record.Pos, (TPoint{view.HomologX[1], 22}));
        EXPECT_EQ(t.Font.Color, colours[size_t(c.allele)]);
        EXPECT_EQ(t.Font.Style, c.style);
        ClearData();
    }
}

// Loci without IBD data show the unknown symbol, plain: a locus without an IBD position,
// a data set without founder alleles, and one without founder alleles at all (NALLELES 0).
// A locus left out of IBDmrkSel takes no row.
TEST_F(IndImageTest, IBDAllelesWithoutData) {
    struct Case {
        std::string name;
        int alleles;
        std::vector<TLocusSpec> loci;
        std::vector<uint8_t> shown;
        std::vector<std::string> texts; // below the name
        bool plain = true;              // the unknown symbols plain, in the font's colour
    } cases[] = {
        {"a locus without IBD position",
         2,
         {{0, {"p", "q"}, 0, {1, 0}}, {5, {"p"}, -1, {0, 0}}},
         {},
         {"q", "q", "-", "-"}},
        {"an IBD index beyond the positions", 2, {{0, {"p", "q"}, 3, {1, 0}}}, {}, {"-", "-"}},
        // The probabilities are known, only the allele names are not.
        {"no founder alleles", 2, {{0, {"p", "q"}, 0}}, {}, {"-", "-"}, false},
        {"no founder allele count", 0, {{0, {"p", "q"}, 0}}, {}, {"-", "-"}},
        {"a locus left out",
         2,
         {{0, {"p"}, -1, {0, 0}}, {5, {"p", "q"}, 0, {1, 0}}},
         {0, 1},
         {"q", "q"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& base = BuildBase({{"A", "-", "-"}});
        NALLELES = c.alleles;
        AddGroup(c.loci, {0});
        if (c.alleles > 0) {
            SetProbs(0, 0, "A", 0, {240, 0});
            SetProbs(0, 0, "A", 1, {200, 40});
        }
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IndivContents = icIBDall;
        o.LG = 0;
        o.AllIBDmrk = c.shown.empty();
        o.IBDmrkSel = c.shown;
        view.Recalculate();
        const auto image = ImageOf(view, "A");
        std::vector<std::string> texts = Texts(*image);
        ASSERT_FALSE(texts.empty());
        texts.erase(texts.begin());
        EXPECT_EQ(texts, c.texts);
        for (const auto& t : Drawn<TTextRecord>(*image)) {
            if (t.Record.Text != "-" || !c.plain) continue;
            EXPECT_EQ(t.Font.Style, 0);
            EXPECT_EQ(t.Font.Color, o.AlleleFont.Color);
        }
        ClearData();
    }
}

// Allele columns are wide enough for every text that can stand in them: "W", the allele
// names, NullHomozSymbol, ConfirmedNullSymbol and the unknown symbol. With one-letter
// alleles (5 pixels) "null" (20) sets the column; columns stand 5 apart and 5 from the
// edges, wider than the name line (12 + 6 for "A"). Every text of the image, the widest
// symbols included, then lies inside its box.
TEST_F(IndImageTest, AlleleColumnsHoldTheNullAndUnknownSymbols) {
    struct Case {
        std::string name;
        TIndivContents contents;
        int ploidy;
        std::vector<std::string> alleles;
        std::string nullHomoz, confirmedNull, unknown;
        int homologWidth, indWidth;
        std::vector<int32_t> homologX;
    } cases[] = {
        // clang-format off
        {"markers, diploid", icMarkers, 2, {"A", "C"}, "null", "$", "-", 20, 55, {5, 30}},
        {"markers, tetraploid", icMarkers, 4, {"A", "C"}, "null", "$", "-", 20, 105, {5, 30, 55, 80}},
        {"markers, a name longer than null", icMarkers, 2, {"A", "CTTAGG"}, "null", "$", "-", 30, 75, {5, 40}},
        {"markers, tetraploid, a longer name", icMarkers, 4, {"A", "CTTAGG"}, "null", "$", "-", 30, 145, {5, 40, 75, 110}},
        {"markers, the confirmed null widest", icMarkers, 2, {"A", "C"}, "$", "absent", "-", 30, 75, {5, 40}},
        {"markers, the unknown symbol widest", icMarkers, 2, {"A", "C"}, "$", "0", "unknown", 35, 85, {5, 45}},
        {"markers, one-letter symbols: W", icMarkers, 2, {"A", "C"}, "$", "0", "-", 5, 25, {5, 15}},
        {"founder alleles, diploid", icIBDall, 2, {"A", "C"}, "null", "$", "-", 20, 55, {5, 30}},
        {"founder alleles, tetraploid", icIBDall, 4, {"A", "C"}, "null", "$", "-", 20, 105, {5, 30, 55, 80}},
        {"founder alleles, a longer name", icIBDall, 4, {"A", "CTTAGG"}, "null", "$", "-", 30, 145, {5, 40, 75, 110}},
        {"founder alleles, the unknown symbol widest", icIBDall, 2, {"A", "C"}, "$", "0", "unknown", 35, 85, {5, 45}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& base = BuildBase({{"A", "-", "-"}});
        Ploidy = c.ploidy;
        NullHomozSymbol = c.nullHomoz;
        ConfirmedNullSymbol = c.confirmedNull;
        UnknownSymbols = {c.unknown};
        // Founder alleles 0..3 are the allele names, unknown and a confirmed null.
        NALLELES = 4;
        AddGroup({{0, c.alleles, 0, {0, 1, -1, -3}}}, {0});
        // Every homolog shows another text: the symbols and the longest name.
        TLocus& locus = *LinkGrp[0]->Loci[0];
        const int g = G("A");
        const uint8_t codes[] = {NullHomozAllele, 1, ConfirmedNullAllele, UnknownAllele};
        const int founders[] = {3, 1, 2, 0};
        for (int h = 0; h < c.ploidy; ++h) {
            locus.SetAllele(g, h, codes[h]);
            std::vector<uint8_t> bytes(4, 0);
            bytes[size_t(founders[h])] = 240;
            SetProbs(0, 0, "A", h, bytes);
        }
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IndivContents = c.contents;
        o.LG = 0;
        o.MarkSel = {0};
        view.Recalculate();
        EXPECT_EQ(view.HomologWidth, c.homologWidth);
        EXPECT_EQ(view.IndWidth, c.indWidth);
        EXPECT_EQ(view.HomologX, c.homologX);

        for (bool framed : {false, true}) {
            const auto image = ImageOf(view, "A", framed);
            const auto texts = Drawn<TTextRecord>(*image);
            ASSERT_EQ(texts.size(), size_t(1 + c.ploidy)); // the name, then one per homolog
            for (const auto& t : texts) {
                SCOPED_TRACE(t.Record.Text);
                const TTextRecord& r = t.Record;
                EXPECT_GE(r.Pos.x, 0);
                EXPECT_GE(r.Pos.y, 0);
                EXPECT_LE(r.Pos.x + r.Extent.cx, view.IndWidth);
                EXPECT_LE(r.Pos.y + r.Extent.cy, view.IndHeight);
            }
        }
        ClearData();
    }
}

} // namespace
