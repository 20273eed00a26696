#include "ChartFixture.h"
#include "charts/ChartGeometry.h"

#include <climits>
#include <functional>

// Geometry with the fixed-width measurer (TFixedTextMeasure): a font of character height e
// pixels has characters (e + 1) / 2 wide and a text cell e + e / 4 high. At 96 pixels per
// inch the name font (Arial 9) has e = 12: characters 6 wide, cell 15, and with frames a
// name line of trunc(15 x 1.5) = 22. The allele font (Arial 7) has e = 9: characters 5
// wide, cell 11. Margin 37, CrossSize 15 (400 x 96 / 2540), generation gap 5 x 15 = 75.

namespace {

using Table = std::vector<std::vector<std::string>>;

class GeometryTest : public TChartFixture {
protected:
    /// A and B with their child C: strips [A B] and [C].
    static TView& TwoStrips(bool leftRight = false) {
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        TView& view = NewView(base);
        view.Options.LeftRight = leftRight;
        view.Recalculate();
        return view;
    }

    /// Appends a linkage group of loci with these allele names.
    static void AddGroup(const std::vector<std::vector<std::string>>& alleles) {
        const int g = AddLinkGrp("G" + std::to_string(LinkGrpCount()));
        TLinkGrp& grp = *LinkGrp[size_t(g)];
        for (const auto& names : alleles) {
            grp.Loci.push_back(
                std::make_unique<TLocus>(grp.nLoci(), g, "M" + std::to_string(LocusCount), 0.0f));
            grp.Loci.back()->AlleleNames = names;
            ++LocusCount;
        }
    }
};

TEST_F(GeometryTest, ResolutionMarginLineWidthAndSizes) {
    struct Case {
        int screen, printer;
        int drawPPI, lineWidth, margin, crossSize;
        int indWidth, indHeight; // the name "A" in Arial 9 at DrawPPI, framed
    } cases[] = {
        // Character height at DrawPPI: 12, 38 (37.5 rounded), 75, 150.
        {96, 0, 96, 1, 37, 15, 18, 22},
        {96, 300, 300, 2, 118, 47, 57, 70},
        {96, 600, 600, 5, 236, 94, 114, 139},
        {120, 1200, 1200, 9, 472, 188, 225, 280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        SetChartResolution(c.screen, c.printer);
        EXPECT_EQ(GetScreenPPI(), c.screen);
        EXPECT_EQ(GetPrinterPPI(), c.printer);
        EXPECT_EQ(ScreenPPI, c.screen);
        EXPECT_EQ(DrawPPI, c.drawPPI);
        EXPECT_EQ(LineWidth, c.lineWidth);
        TViewPop& base = BuildBase({{"A", "-", "-"}});
        TView& view = NewView(base);
        view.Recalculate();
        EXPECT_EQ(view.LayoutValid, 1);
        EXPECT_EQ(view.Margin, c.margin);
        EXPECT_EQ(view.CrossSize, c.crossSize);
        EXPECT_EQ(view.IndWidth, c.indWidth);
        EXPECT_EQ(view.IndHeight, c.indHeight);
        // One strip: no generation gap in the height.
        EXPECT_EQ(view.ChartHeight, 2 * c.margin + c.indHeight);
        EXPECT_EQ(view.ChartWidth, 2 * c.margin + c.indWidth);
        ClearData();
    }
    SetCurrentScreenPPI(144);
    EXPECT_EQ(GetScreenPPI(), 144);
    EXPECT_EQ(ScreenPPI, 120); // the start-up value stays
}

// Box sizes of every content mode. The group's loci have the allele names a, bb | ccc |
// dddd and the data file's symbols are one character, so the allele names set the columns;
// the widest member name is "Child" (5 characters, 30 pixels), so the name line is
// 12 + 30 = 42 wide.
TEST_F(GeometryTest, BoxSizesForEachContentMode) {
    struct Expect {
        int indWidth, indHeight, nameHeight;
        std::vector<int32_t> homologX;
        int homologWidth, dataTop, dataHeight;
    };
    struct Case {
        std::string name;
        int ploidy;
        TIndivContents contents;
        int lg;
        std::vector<int32_t> markSel;
        std::vector<uint8_t> ibdMarkers; // empty: every marker of the group
        bool frames;
        int probWidthMM;
        Expect expect;
    } cases[] = {
        {"name only", 2, icNone, -1, {}, {}, true, 1000, {42, 22, 22, {0, 0}, 0, 0, 0}},
        {"traits are laid out as the name only",
         2,
         icTraits,
         -1,
         {},
         {},
         true,
         1000,
         {42, 22, 22, {0, 0}, 0, 0, 0}},
        {"no frames: the name line is the text height",
         2,
         icNone,
         -1,
         {},
         {},
         false,
         1000,
         {42, 15, 15, {0, 0}, 0, 0, 0}},
        // Bars of 1059 x 96 / 2540 = 40 pixels: (5 x 2 + 1) x 40 / 4 = 110 wide, bars at 10
        // and 60; 2500 x 96 / 2540 = 94 high; box trunc(22 x 1.5 + 94) = 127 high.
        {"IBD bars", 2, icIBDprob, 0, {}, {}, true, 1059, {110, 127, 22, {10, 60}, 40, 22, 94}},
        {"IBD bars, triploid",
         3,
         icIBDprob,
         0,
         {},
         {},
         true,
         1059,
         {160, 127, 22, {10, 60, 110}, 40, 22, 94}},
        // Bars of 10 pixels need 27, less than the name: they stay left-aligned.
        {"IBD bars under a wider name",
         2,
         icIBDprob,
         0,
         {},
         {},
         true,
         265,
         {42, 127, 22, {2, 14}, 10, 22, 94}},
        {"IBD bars without a group",
         2,
         icIBDprob,
         -1,
         {},
         {},
         true,
         1059,
         {42, 22, 22, {0, 0}, 0, 0, 0}},
        {"IBD bars of a group that does not exist",
         2,
         icIBDprob,
         1,
         {},
         {},
         true,
         1059,
         {42, 22, 22, {0, 0}, 0, 0, 0}},
        // Columns as wide as "dddd" (20), 5 apart and from the edges: 2 x 20 + 3 x 5 = 55;
        // three rows of 11.
        {"founder alleles of every marker",
         2,
         icIBDall,
         0,
         {},
         {},
         true,
         1000,
         {55, 66, 22, {5, 30}, 20, 22, 33}},
        {"founder alleles of the chosen markers",
         2,
         icIBDall,
         0,
         {},
         {1, 0, 1},
         true,
         1000,
         {55, 55, 22, {5, 30}, 20, 22, 22}},
        // Marker "ccc": columns of 15, 2 x 15 + 3 x 5 = 45.
        {"marker alleles",
         2,
         icMarkers,
         -1,
         {1},
         {},
         true,
         1000,
         {45, 44, 22, {5, 25}, 15, 22, 11}},
        {"marker alleles, triploid",
         3,
         icMarkers,
         -1,
         {1},
         {},
         true,
         1000,
         {65, 44, 22, {5, 25, 45}, 15, 22, 11}},
        // Marker "a, bb": columns of 10 need 35, less than the name: centred,
        // (42 - 20 - 5) / 2 = 8.
        {"marker columns centred under a wider name",
         2,
         icMarkers,
         -1,
         {0},
         {},
         true,
         1000,
         {42, 44, 22, {8, 23}, 10, 22, 11}},
        {"two markers without frames",
         2,
         icMarkers,
         -1,
         {0, 2},
         {},
         false,
         1000,
         {55, 44, 15, {5, 30}, 20, 15, 22}},
        {"markers mode without markers",
         2,
         icMarkers,
         -1,
         {},
         {},
         true,
         1000,
         {42, 22, 22, {0, 0}, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"Child", "A", "B"}});
        Ploidy = c.ploidy;
        NullHomozSymbol = "$";
        ConfirmedNullSymbol = "0";
        AddGroup({{"a", "bb"}, {"ccc"}, {"dddd"}});
        TView& view = NewView(base);
        TViewOptions& o = view.Options;
        o.IndivContents = c.contents;
        o.LG = c.lg;
        o.MarkSel = c.markSel;
        o.AllIBDmrk = c.ibdMarkers.empty();
        o.IBDmrkSel = c.ibdMarkers;
        o.IndFrames = c.frames;
        o.ProbWidthMM = c.probWidthMM;
        view.Recalculate();
        EXPECT_EQ(view.INameWidth, 42);
        EXPECT_EQ(view.INameHeight, c.expect.nameHeight);
        EXPECT_EQ(view.IndWidth, c.expect.indWidth);
        EXPECT_EQ(view.IndHeight, c.expect.indHeight);
        EXPECT_EQ(view.HomologX, c.expect.homologX);
        EXPECT_EQ(view.HomologWidth, c.expect.homologWidth);
        EXPECT_EQ(view.DataTop, c.expect.dataTop);
        EXPECT_EQ(view.DataHeight, c.expect.dataHeight);
        EXPECT_EQ(view.CrossSize, 15);
        ClearData();
    }
}

// [A B] over [C]; boxes 18 x 22. The longest strip, strip 0 (length 1 family gap + 2
// boxes = 3 boxes), makes the chart 3 x 18 + 2 x 37 = 128 wide and starts at the margin
// with the nominal family gap of one box; C is centred: free 36, offset 18.
TEST_F(GeometryTest, TwoStripsTopDown) {
    TView& view = TwoStrips();
    EXPECT_EQ(view.ChartWidth, 128);
    EXPECT_EQ(view.ChartHeight, 2 * 37 + 2 * 22 + 75);
    EXPECT_EQ(view.GS[0].Coord, 37);
    EXPECT_EQ(view.GS[0].IndCoord, (std::vector<int32_t>{37, 73}));
    EXPECT_EQ(view.GS[1].Coord, 37 + 75 + 22);
    EXPECT_EQ(view.GS[1].IndCoord, (std::vector<int32_t>{55}));
    EXPECT_EQ(view.GS[1].IndCoord[0] + view.IndWidth / 2, view.ChartWidth / 2);
    ASSERT_EQ(view.CrossStrips[1]->CCount(), 1);
    EXPECT_EQ(view.CrossStrips[1]->SymbolCoord[0], (55 + 55 + 18 - 15) / 2);
    EXPECT_EQ(view.CrossStrips[1]->Coord, 134 - 75 / 2);
    EXPECT_EQ(view.CalcIRect(V(*view.ViewPop, "B")), (TRect{73, 37, 92, 60}));
    EXPECT_EQ(view.CalcIRect(1, 0), (TRect{55, 134, 74, 157}));
}

// Left to right the strips are columns: the chart is 2 x 37 + 2 x 18 + 75 wide and
// 3 x 22 + 74 high, and the boxes keep their shape.
TEST_F(GeometryTest, LeftRightSwapsTheAxes) {
    TView& view = TwoStrips(true);
    EXPECT_EQ(view.ChartWidth, 2 * 37 + 2 * 18 + 75);
    EXPECT_EQ(view.ChartHeight, 3 * 22 + 74);
    EXPECT_EQ(view.GS[0].Coord, 37);
    EXPECT_EQ(view.GS[0].IndCoord, (std::vector<int32_t>{37, 81}));
    EXPECT_EQ(view.GS[1].Coord, 37 + 75 + 18);
    EXPECT_EQ(view.GS[1].IndCoord, (std::vector<int32_t>{59}));
    EXPECT_EQ(view.CrossStrips[1]->SymbolCoord[0], (59 + 59 + 22 - 15) / 2);
    EXPECT_EQ(view.CrossStrips[1]->Coord, 130 - 75 / 2);
    EXPECT_EQ(view.CalcIRect(V(*view.ViewPop, "B")), (TRect{37, 81, 56, 104}));
    EXPECT_EQ(view.CalcIRect(V(*view.ViewPop, "C")), (TRect{130, 59, 149, 82}));
}

TEST_F(GeometryTest, FamilyGapsSpreadAStripAndSibsGetTheirShare) {
    // [A B C D] over the sibs E, F, G of A x B and H of C x D. Strip 0: length 3 + 4 = 7,
    // chart 7 x 18 + 74 = 200 wide. Strip 1: one break and two sib joins; free =
    // 200 - 74 - 72 = 54; family gap trunc(54 / (0.5 x 2 + 1 + 2) + 0.5) = 14 is below the
    // nominal 18, so 18; sib gap 9; offset (54 - 18 - 18) / 2 = 9.
    TViewPop& base =
        BuildBase(Rows({"A", "B", "C", "D"},
                       {{"E", "A", "B"}, {"F", "A", "B"}, {"G", "A", "B"}, {"H", "C", "D"}}));
    TView& view = NewView(base);
    view.Recalculate();
    ASSERT_EQ(Strips(view), (Table{{"A", "B", "C", "D"}, {"E", "F", "G", "H"}}));
    EXPECT_EQ(view.ChartWidth, 200);
    EXPECT_EQ(view.GS[0].IndCoord, (std::vector<int32_t>{37, 73, 109, 145}));
    EXPECT_EQ(view.GS[1].FamilyBreaks, 1);
    EXPECT_EQ(view.GS[1].SibJoins, 2);
    EXPECT_EQ(view.GS[1].IndCoord, (std::vector<int32_t>{46, 73, 100, 136}));
    EXPECT_EQ(view.CrossStrips[1]->SymbolCoord,
              (std::vector<int32_t>{(46 + 100 + 3) / 2, (136 + 136 + 3) / 2}));

    // Without sib space and with a family space of 10 percent strip 0 stays the longest,
    // 0.1 x 3 + 4 = 4.3 boxes: 4.3 x 18 + 74 = 151 wide. Its free 5 pixels give a gap of
    // trunc(5 / 5 + 0.5) = 1, below the nominal trunc(1.8 + 0.5) = 2.
    view.Options.BetwSibSpace = 0;
    view.Options.BetwFamSpace = 10;
    view.CalcPositions();
    EXPECT_EQ(view.ChartWidth, 151);
    EXPECT_EQ(view.GS[0].IndCoord, (std::vector<int32_t>{37, 57, 77, 97}));
    // Strip 1: free 5, gap trunc(5 / 3 + 0.5) = 2, no sib gap, offset (5 - 2) / 2 = 1.
    EXPECT_EQ(view.GS[1].IndCoord, (std::vector<int32_t>{38, 56, 74, 94}));
}

// A family split by another one gets family gaps on both sides of the intruder and one
// symbol centred over the whole stretch of its members.
TEST_F(GeometryTest, AFamilySplitByAnotherFamily) {
    TViewPop& base =
        BuildBase(Rows({"A", "B", "C", "D"}, {{"E", "A", "B"}, {"F", "C", "D"}, {"G", "A", "B"}}));
    TView& view = NewView(base);
    view.ClearStrips();
    view.AddGenStrips(2);
    for (const char* name : {"A", "B", "C", "D"})
        view.AddVPInd(V(base, name), 0, -1);
    for (const char* name : {"E", "F", "G"})
        view.AddVPInd(V(base, name), 1, -1);
    view.CalcPositions();
    EXPECT_EQ(view.GS[1].FamilyBreaks, 2);
    EXPECT_EQ(view.GS[1].SibJoins, 0);
    // Chart 7 x 18 + 74 = 200 wide; strip 1: free 72, gap 18, offset (72 - 36) / 2 = 18.
    EXPECT_EQ(view.GS[1].IndCoord, (std::vector<int32_t>{55, 91, 127}));
    EXPECT_EQ(CrossingStrips(view)[1], (std::vector<std::string>{"A x B", "C x D"}));
    EXPECT_EQ(view.CrossStrips[1]->SymbolCoord,
              (std::vector<int32_t>{(55 + 127 + 18 - 15) / 2, (91 + 91 + 18 - 15) / 2}));
}

TEST_F(GeometryTest, AnEmptyStripIsReportedAndTheOthersArePlaced) {
    TRecordingHost host;
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "A", "*SELF"}});
    TView& view = NewView(base);
    view.ClearStrips();
    view.AddGenStrips(3);
    view.AddVPInd(0, 0, -1);
    view.AddVPInd(1, 2, -1);
    view.CalcPositions();
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"GS[g]->ICount==0 in CalcStrip"});
    EXPECT_EQ(view.GS[0].IndCoord, (std::vector<int32_t>{37}));
    EXPECT_EQ(view.GS[2].IndCoord, (std::vector<int32_t>{37}));
    EXPECT_EQ(view.CrossStrips[1], nullptr);
    ASSERT_NE(view.CrossStrips[2], nullptr);
    EXPECT_EQ(view.CrossStrips[2]->CCount(), 1);
}

TEST_F(GeometryTest, TheDrawLimitGivesANoticePage) {
    // "Arial" 12 at 96 pixels per inch: e = 16, characters 8 wide, cell 20. The longest
    // line, "Change draw limit with command line option /DL=<number>", has 55 characters.
    struct Case {
        int drawLimit;
        bool laidOut;
    } cases[] = {{3, true}, {2, false}, {0, false}, {-5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawLimit);
        DrawLimit = c.drawLimit;
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        TView& view = NewView(base);
        view.Recalculate();
        EXPECT_EQ(view.LayoutValid, 1);
        EXPECT_EQ(view.GCount() > 0, c.laidOut);
        if (c.laidOut) {
            EXPECT_EQ(view.ChartWidth, 128);
        } else {
            EXPECT_EQ(view.CalcNoticeSize(), (TSize{55 * 8, 3 * 20}));
            EXPECT_EQ(view.ChartWidth, 2 * 37 + 55 * 8);
            EXPECT_EQ(view.ChartHeight, 2 * 37 + 3 * 20);
            EXPECT_EQ(view.IndWidth, 0);
        }
        ClearData();
    }
    EXPECT_EQ(DrawLimitNoticeLines()[1], "with more than -5 individuals");
}

// With no member there is no strip: the page is the two margins square.
TEST_F(GeometryTest, AnEmptyPopulationIsTwoMarginsSquare) {
    TViewPop& base = BuildBase({{"A", "-", "-"}});
    TViewPop pop;
    TView& view = NewView(pop);
    view.Recalculate();
    EXPECT_EQ(view.GCount(), 0);
    EXPECT_EQ(view.ChartWidth, 74);
    EXPECT_EQ(view.ChartHeight, 74);
    view.MakeZoomList(1020, 620);
    EXPECT_EQ(view.ZoomList, (TStringList{"100", "200"}));
    EXPECT_EQ(base.VPICount(), 1);
}

TEST_F(GeometryTest, CalcIRectReportsBadIndicesAndGoesOn) {
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
    TView& view = NewView(base);
    view.Recalculate();
    view.RemoveIndIndex(1, 0); // C is no longer placed
    TRecordingHost host;
    struct Case {
        std::function<TRect()> call;
        std::string message; // empty: a valid box
    } cases[] = {
        {[&] { return view.CalcIRect(-1); }, "VPI not valid in CalcIRect"},
        {[&] { return view.CalcIRect(3); }, "VPI not valid in CalcIRect"},
        {[&] { return view.CalcIRect(2); }, "G or I not valid in CalcIRect"},
        {[&] { return view.CalcIRect(2, 0); }, "G or I not valid in CalcIRect"},
        {[&] { return view.CalcIRect(-1, 0); }, "G or I not valid in CalcIRect"},
        {[&] { return view.CalcIRect(0, 2); }, "G or I not valid in CalcIRect"},
        {[&] { return view.CalcIRect(0, -1); }, "G or I not valid in CalcIRect"},
        {[&] { return view.CalcIRect(1, 0); }, "G or I not valid in CalcIRect"},
    };
    for (const Case& c : cases) {
        host.Calls.clear();
        EXPECT_EQ(c.call(), TRect{});
        EXPECT_EQ(host.Messages(), std::vector<std::string>{c.message});
    }
    host.Calls.clear();
    EXPECT_EQ(view.CalcIRect(0), (TRect{37, 37, 56, 60}));
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(GeometryTest, HasPlaceAsksQuietlyWhetherCalcIRectHasABox) {
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
    TView& view = NewView(base);
    TRecordingHost host;
    EXPECT_FALSE(view.HasPlace(0)) << "no layout yet";
    view.Recalculate();
    view.RemoveIndIndex(1, 0); // C is no longer placed
    EXPECT_TRUE(view.HasPlace(0));
    EXPECT_TRUE(view.HasPlace(1));
    EXPECT_FALSE(view.HasPlace(2));
    EXPECT_FALSE(view.HasPlace(-1));
    EXPECT_FALSE(view.HasPlace(3));
    EXPECT_TRUE(host.Calls.empty());
}

// Options far beyond any real chart on a deep pedigree: sizes that do not fit an int are
// held at its limit instead of overflowing.
TEST_F(GeometryTest, HugeOptionsDoNotOverflow) {
    SetChartResolution(96, 1200);
    std::vector<TPedRow> rows{{"S0", "-", "-"}};
    for (int i = 1; i < 600; ++i)
        rows.push_back({"S" + std::to_string(i), "S" + std::to_string(i - 1), "*SELF"});
    TViewPop& base = BuildBase(rows);
    TView& view = NewView(base);
    view.Options.CrossSizeMM = MaxCrossSizeMM;
    view.Options.GenerDist = MaxGenerDist;
    view.Options.BetwFamSpace = MaxBetwFamSpace;
    view.Options.INameFont.Size = 20000;
    view.Recalculate();
    ASSERT_EQ(view.GCount(), 600);
    EXPECT_EQ(view.ChartHeight, INT_MAX);
    EXPECT_GT(view.ChartWidth, 0);
    EXPECT_EQ(view.GS.back().Coord, INT_MAX);
    EXPECT_LT(view.GS[1].Coord, view.GS[2].Coord);
}

} // namespace
