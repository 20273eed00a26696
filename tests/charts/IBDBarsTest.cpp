#include "ImageFixture.h"

// IBD bars of C (A x B) with three founder alleles. Bars 40 pixels wide (ProbWidthMM 1059 at
// 96 pixels per inch) at 10 and 60, from DataTop 22 over DataHeight 94 pixels: a bar's bands
// fill 39 pixels starting one pixel inside its left edge.

namespace {

class IBDBarsTest : public TImageFixture {
protected:
    static constexpr TColor Colours[3] = {0x0000A0, 0x0000A1, 0x0000A2};

    /// The view of A, B, C with bars of group 0 and LineWidth 3.
    static TView& BarView(TViewPop& base, std::vector<uint8_t> shown = {}) {
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IndivContents = icIBDprob;
        o.LG = 0;
        o.ProbWidthMM = 1059;
        o.AllIBDmrk = shown.empty();
        o.IBDmrkSel = std::move(shown);
        o.IBDColors.assign(std::begin(Colours), std::end(Colours));
        view.Recalculate();
        LineWidth = 3;
        return view;
    }

    static TViewPop& Family() {
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        NALLELES = 3;
        return base;
    }

    /// Loci at 0, 25 and 100 cM; IBD positions at 0, 50 and 100 (rows 0, 47 and 94; the
    /// loci's rows are 0, 24 and 94).
    static void ThreePositions() {
        AddGroup({{0, {"a"}, 0}, {25, {"a"}}, {100, {"a"}, 2}}, {0, 50, 100});
        SetProbs(0, 0, "C", 0, {240, 0, 0});
        SetProbs(0, 1, "C", 0, {150, 90, 0}); // 24.375 and 14.625 of 39 pixels: 24 and 15
        SetProbs(0, 2, "C", 0, {0, 0, 240});
        SetProbs(0, 0, "C", 1, {100, 70, 70}); // 16.25 + 11.375 + 11.375: rounded 38, one more
        SetProbs(0, 2, "C", 1, {80, 80, 80});  // position 1 holds nothing
    }

    static std::vector<std::vector<TPoint>> Polygons(const TMetafile& image) {
        std::vector<std::vector<TPoint>> polygons;
        for (const auto& p : Drawn<TPolygonRecord>(image))
            polygons.push_back(p.Record.Points);
        return polygons;
    }
};

// Each band runs down the map on its left edge and back up on its right edge; the band of
// allele a lies between the cumulative shares of the alleles before it and up to it.
TEST_F(IBDBarsTest, BandsFollowTheProbabilitiesAlongTheMap) {
    TViewPop& base = Family();
    ThreePositions();
    TView& view = BarView(base);
    ASSERT_EQ(view.HomologWidth, 40);
    ASSERT_EQ(view.HomologX, (std::vector<int32_t>{10, 60}));
    ASSERT_EQ(view.DataTop, 22);
    ASSERT_EQ(view.DataHeight, 94);
    const auto image = ImageOf(view, "C");
    const auto polygons = Drawn<TPolygonRecord>(*image);
    ASSERT_EQ(polygons.size(), 6u);
    const std::vector<std::vector<TPoint>> first{
        {{11, 22}, {11, 69}, {11, 116}, {11, 116}, {35, 69}, {50, 22}},
        {{50, 22}, {35, 69}, {11, 116}, {11, 116}, {50, 69}, {50, 22}},
        {{50, 22}, {50, 69}, {11, 116}, {50, 116}, {50, 69}, {50, 22}},
    };
    for (size_t a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(polygons[a].Record.Points, first[a]);
        EXPECT_EQ(polygons[a].Pen, (TPen{Colours[a], 1}));
        EXPECT_EQ(polygons[a].Brush, (TBrush{bsSolid, Colours[a]}));
    }
    // The second bar: at every position with probabilities the bands sum exactly to 39
    // pixels, so the last band ends at the bar's right edge; where there are none, every
    // band has no width.
    const auto& last = polygons[5].Record.Points;
    EXPECT_EQ(last[3], (TPoint{100, 116}));
    EXPECT_EQ(last[4], (TPoint{61, 69}));
    EXPECT_EQ(last[5], (TPoint{100, 22}));
    for (size_t a = 3; a < 6; ++a) {
        const auto& points = polygons[a].Record.Points;
        EXPECT_EQ(points[1], (TPoint{61, 69}));
        EXPECT_LE(points[0].x, points[5].x);
        EXPECT_LE(points[2].x, points[3].x);
    }
    EXPECT_EQ(polygons[3].Record.Points[0], (TPoint{61, 22}));
    EXPECT_EQ(polygons[4].Record.Points[2], (TPoint{74, 116})); // 13 of 39 at the last position
}

// With one IBD position every band is a rectangle of the full height; bands of no width
// are left out.
TEST_F(IBDBarsTest, OnePositionGivesRectangles) {
    TViewPop& base = Family();
    AddGroup({{10, {"a"}, 0}}, {10});
    SetProbs(0, 0, "C", 0, {150, 90, 0});
    SetProbs(0, 0, "C", 1, {0, 0, 240});
    TView& view = BarView(base);
    const auto image = ImageOf(view, "C");
    EXPECT_TRUE(Drawn<TPolygonRecord>(*image).empty());
    const auto rects = Drawn<TRectangleRecord>(*image);
    ASSERT_EQ(rects.size(), 4u); // the box, then the bands
    EXPECT_EQ(rects[1].Record.Box, (TRect{11, 22, 35, 116}));
    EXPECT_EQ(rects[1].Brush.Color, Colours[0]);
    EXPECT_EQ(rects[2].Record.Box, (TRect{35, 22, 50, 116}));
    EXPECT_EQ(rects[2].Brush.Color, Colours[1]);
    EXPECT_EQ(rects[3].Record.Box, (TRect{61, 22, 100, 116}));
    EXPECT_EQ(rects[3].Brush.Color, Colours[2]);
    // One position: every row is in the middle, trunc(94 / 2) = 47.
    const auto lines = LineTexts(*image);
    EXPECT_EQ(lines, (std::vector<std::string>{"8,69-50,69 000000/3", "60,69-102,69 000000/3"}));
}

// Ticks of LineWidth point outward (left of the first bar, right of the second of a
// diploid, left of every bar of a triploid), HomologWidth / 20 = 2 pixels beyond the bar;
// shown markers cross the bar. Black on a light fill, white on a dark one; the outline in
// the same pen.
TEST_F(IBDBarsTest, MarkerTicksAndOutline) {
    struct Case {
        std::string name;
        int ploidy;
        std::vector<uint8_t> shown;
        TColor fill;
        std::vector<std::string> lines;
    } cases[] = {
        {"every marker",
         2,
         {},
         clWhite,
         {"8,22-50,22 000000/3", "8,46-50,46 000000/3", "8,116-50,116 000000/3",
          "60,22-102,22 000000/3", "60,46-102,46 000000/3", "60,116-102,116 000000/3"}},
        {"the middle marker not chosen",
         2,
         {1, 0, 1},
         clWhite,
         {"8,22-50,22 000000/3", "8,46-10,46 000000/3", "8,116-50,116 000000/3",
          "60,22-102,22 000000/3", "100,46-102,46 000000/3", "60,116-102,116 000000/3"}},
        {"dark fill",
         2,
         {0, 0, 0},
         clNavy,
         {"8,22-10,22 FFFFFF/3", "8,46-10,46 FFFFFF/3", "8,116-10,116 FFFFFF/3",
          "100,22-102,22 FFFFFF/3", "100,46-102,46 FFFFFF/3", "100,116-102,116 FFFFFF/3"}},
        {"triploid",
         3,
         {0, 1, 0},
         clWhite,
         {"8,22-10,22 000000/3", "8,46-50,46 000000/3", "8,116-10,116 000000/3",
          "58,22-60,22 000000/3", "58,46-100,46 000000/3", "58,116-60,116 000000/3",
          "108,22-110,22 000000/3", "108,46-150,46 000000/3", "108,116-110,116 000000/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& base = Family();
        Ploidy = c.ploidy;
        ThreePositions();
        TView& view = BarView(base, c.shown);
        view.Options.IBackCol = c.fill;
        const auto image = ImageOf(view, "C");
        EXPECT_EQ(LineTexts(*image), c.lines);
        const auto outlines = Drawn<TPolylineRecord>(*image);
        ASSERT_EQ(outlines.size(), size_t(c.ploidy));
        const int x = view.HomologX[1];
        EXPECT_EQ(outlines[1].Record.Points,
                  (std::vector<TPoint>{{x, 22}, {x, 116}, {x + 40, 116}, {x + 40, 22}, {x, 22}}));
        EXPECT_EQ(outlines[1].Pen, (TPen{c.fill == clWhite ? clBlack : clWhite, 3}));
        ClearData();
    }
}

// Missing IBD data never reads out of range: the bars keep their outline and ticks.
TEST_F(IBDBarsTest, MissingDataGivesTheOutlineWithoutBands) {
    struct Case {
        std::string name;
        int alleles;
        std::vector<float> positions;
        size_t ticks;
    } cases[] = {
        // Without IBD positions the loci spread over the bar: rows 0 and 94.
        {"a group without IBD positions", 3, {}, 4},
        {"no founder alleles", 0, {0, 50}, 4},
        {"every probability 0", 3, {0, 50}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& base = BuildBase({{"A", "-", "-"}});
        NALLELES = c.alleles;
        AddGroup({{0, {"a"}}, {50, {"a"}}}, c.positions);
        TView& view = BarView(base);
        const auto image = ImageOf(view, "A");
        EXPECT_TRUE(Drawn<TPolygonRecord>(*image).empty());
        EXPECT_EQ(Drawn<TRectangleRecord>(*image).size(), 1u); // the box only
        EXPECT_EQ(Drawn<TPolylineRecord>(*image).size(), 2u);
        const auto lines = LineTexts(*image);
        EXPECT_EQ(lines.size(), c.ticks);
        if (c.positions.empty()) {
            EXPECT_EQ(lines.at(1), "8,116-50,116 000000/3");
        }
        ClearData();
    }
}

// The chart computes the rows once for all its images, frees them afterwards and places
// the same bars as a single image.
TEST_F(IBDBarsTest, ChartDrawsTheBarsAndFreesTheRows) {
    TViewPop& base = Family();
    ThreePositions();
    TView& view = BarView(base);
    const auto alone = ImageOf(view, "C");
    TStringList list;
    const auto chart = view.DrawChart(false, list);
    EXPECT_TRUE(view.MarkerY.empty());
    EXPECT_TRUE(view.IBDPosY.empty());
    EXPECT_TRUE(view.IBDBands.empty());
    const TGenStrip& strip = view.GS[size_t(view.VPIStrip[size_t(V(base, "C"))])];
    ASSERT_TRUE(strip.IndImages[0]);
    EXPECT_EQ(Polygons(*strip.IndImages[0]), Polygons(*alone));
    EXPECT_EQ(LineTexts(*strip.IndImages[0]), LineTexts(*alone));
}

} // namespace
