/*
 * Checks how single legend rows are drawn. LegendOf turns the options into legend content for a
 * shown view of the fixture's data. The row helpers record one row drawn into the fixture's Row
 * rectangle, and the tests read back the recorded texts, rectangles and fills. Map and marker rows
 * also take the column widths that CalcLegendWidths derives from the data store, so the widths are
 * computed after any change to the data and before the rows are drawn. A derived fixture replaces
 * the store's data with a data file that has IBD positions and no loci.
 */
#include "LegendFixture.h"
#include "charts/ColorHelpers.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"

namespace {

class LegendRowsTest : public TLegendFixture {
protected:
    /// The legend of a shown view with these options.
    TLegendContent LegendOf(const std::function<void(TViewOptions&)>& options) {
        // The options callback runs on the view before UpdateLegend, so the content reflects it.
        // The content is returned by value, so each test holds its own copy.
        TView& view = ShownView();
        options(view.Options);
        TLegendContent legend;
        legend.UpdateLegend(&view);
        return legend;
    }

    /// The swatch of a colour row.
    static TColor SwatchColour(const TMetafile& recording) {
        // A colour row records exactly two rectangles, and the second is the swatch. If fewer are
        // recorded, the expectation fails and white is returned, so boxes[1] is never read out of
        // range.
        const auto boxes = Drawn<TRectangleRecord>(recording);
        EXPECT_EQ(boxes.size(), 2u);
        if (boxes.size() < 2) return clWhite;
        // The swatch is inset 2 pixels from the row's top, bottom and left, and is 20 pixels wide.
        // Row texts therefore start at Row.Left + 25.
        EXPECT_EQ(boxes[1].Record.Box,
                  (TRect{Row.Left + 2, Row.Top + 2, Row.Left + 22, Row.Bottom - 2}));
        return boxes[1].Brush.Color;
    }

    // Each row helper records one row of the given index into Row, so out-of-range indices can be
    // tested with ExpectBlank.
    static TMetafile IBDRow(const TLegendContent& legend, int row) {
        return RecordRow([&](TCanvas& c) { DrawIBDColorRow(c, legend, row, Row); });
    }
    static TMetafile DiscreteRow(const TLegendContent& legend, int row) {
        return RecordRow([&](TCanvas& c) { DrawDiscreteTraitRow(c, legend, row, Row); });
    }
    static TMetafile MapRow(const TLegendContent& legend, const TLegendWidths& widths, int row) {
        return RecordRow([&](TCanvas& c) { DrawLGMapRow(c, legend, widths, row, Row); });
    }
    static TMetafile MarkerRow(const TLegendContent& legend, const TLegendWidths& widths, int row) {
        return RecordRow([&](TCanvas& c) { DrawMarkerRow(c, legend, widths, row, Row); });
    }

    // Shows IBD probabilities for linkage group `group`, which is what the map and IBD colour rows
    // are built from.
    static void IBDView(TViewOptions& o, int group) {
        o.IndivContents = icIBDprob;
        o.LG = group;
    }
};

// Both an IBD row and a map row are checked, since they are drawn by different functions.
TEST_F(LegendRowsTest, RowsAreDrawnInTheLegendsFont) {
    const TLegendContent legend = LegendOf([](TViewOptions& o) { IBDView(o, 0); });
    const TLegendWidths widths = CalcLegendWidths();
    for (const TMetafile& row : {IBDRow(legend, 0), MapRow(legend, widths, 1)}) {
        const auto texts = Drawn<TTextRecord>(row);
        ASSERT_FALSE(texts.empty());
        for (const auto& t : texts) {
            EXPECT_EQ(t.Font.Name, "Arial");
            // Every text must sit at the row's top on a solid white background, so text over the
            // filled row leaves no gaps.
            EXPECT_EQ(t.Font.Height, -11);
            EXPECT_EQ(t.Record.Pos.y, Row.Top);
            EXPECT_EQ(t.Brush, (TBrush{bsSolid, clWhite}));
        }
    }
}

// With no founder tables, each row is labelled with its own index. Row 5, for example, reads "5"
// and its swatch is IBDColors[5], 0x000006.
TEST_F(LegendRowsTest, IBDColourRowsWithoutFounderTables) {
    const TLegendContent legend = LegendOf([](TViewOptions& o) {
        IBDView(o, 0);
        o.IBDColors = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
    });
    for (int row : {0, 5}) {
        const TMetafile recording = IBDRow(legend, row);
        EXPECT_EQ(PlacedTexts(recording), (std::vector<std::string>{std::to_string(Row.Left + 25) +
                                                                    ":" + std::to_string(row)}));
        EXPECT_EQ(SwatchColour(recording), TColor(row + 1));
    }
    // Indices 6 and -1 fall outside the six colours and must draw nothing.
    ExpectBlank(IBDRow(legend, 6), "beyond NALLELES");
    ExpectBlank(IBDRow(legend, -1), "before the first row");
}

// Row r shows allele FounderAlleleOrder[r], named by its founder and its homolog plus one. Row 1:
// the order gives 2, and Indiv[2] = 1 with Homolog[2] = 0, so it reads "B-1" with colour
// IBDColors[2] = 0x12. Row 0 gives allele 5, whose founder is -1, so it reads "(5: no founder)" in
// 0x15.
TEST_F(LegendRowsTest, IBDColourRowsNameTheFounders) {
    FounderAlleleIndiv = {0, 0, 1, 1, 2, -1};
    FounderAlleleHomolog = {0, 1, 0, 1, 0, -1};
    FounderAlleleOrder = {5, 2, 3, 0, 1, 4};
    const TLegendContent legend = LegendOf([](TViewOptions& o) {
        IBDView(o, 0);
        o.IBDColors = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
    });
    struct Case {
        int row;
        const char* text;
        TColor colour;
    } cases[] = {
        {0, "(5: no founder)", 0x15},
        {1, "B-1", 0x12},
        {2, "B-2", 0x13},
        {3, "A-1", 0x10},
        {5, "C-1", 0x14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TMetafile recording = IBDRow(legend, c.row);
        EXPECT_EQ(PlacedTexts(recording),
                  std::vector<std::string>{std::to_string(Row.Left + 25) + ":" + c.text});
        EXPECT_EQ(SwatchColour(recording), c.colour);
    }
}

// A discrete legend has one more row than categories. Row 0 is the missing value in MVCol, and row
// r shows category r - 1 in TraitColors[r - 1]. Shape's three categories thus give DiscrColCount =
// 4.
TEST_F(LegendRowsTest, DiscreteRowsListTheMissingValueAndTheCategories) {
    struct Case {
        int trait;
        std::vector<TColor> colours;
        std::vector<std::string> texts;
    } cases[] = {
        {Shape, {0x21, 0x22, 0x23}, {"(missing value)", "A", "B", "C"}},
        {Colour, {0x31, 0x32}, {"(missing value)", "blue", "red"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.back());
        const TLegendContent legend = LegendOf([&](TViewOptions& o) {
            o.IFixedColor = false;
            o.ColorTrait = c.trait;
            o.TraitColors = c.colours;
            o.MVCol = 0x99;
        });
        ASSERT_EQ(legend.DiscrColCount, int(c.texts.size()));
        for (int row = 0; row < legend.DiscrColCount; ++row) {
            const TMetafile recording = DiscreteRow(legend, row);
            EXPECT_EQ(PlacedTexts(recording),
                      std::vector<std::string>{std::to_string(Row.Left + 25) + ":" +
                                               c.texts[size_t(row)]});
            EXPECT_EQ(SwatchColour(recording),
                      row == 0 ? TColor(0x99) : c.colours[size_t(row - 1)]);
        }
        // The first index past the last category must draw nothing.
        ExpectBlank(DiscreteRow(legend, legend.DiscrColCount), "beyond the categories");
    }
}

// Group G0: IBD positions at 8 and 33 cM around loci at 10, 20 and 30. "(Start)" is the
// widest locus name (42 pixels) and "33.0" the widest position (24).
TEST_F(LegendRowsTest, MapListsStartLociAndEnd) {
    const TLegendWidths widths = CalcLegendWidths();
    // With a CharWidth of 6: 7 characters for "(start)", 2 for group names such as "G0", and 4 for
    // "33.0".
    ASSERT_EQ(widths, (TLegendWidths{42, 12, 24}));
    const TLegendContent legend = LegendOf([](TViewOptions& o) { IBDView(o, 0); });
    ASSERT_EQ(legend.LGmapCount, 5);
    // The (start) and (end) positions right-align at the end of the position column (Row.Left +
    // 66). Locus positions right-align 5 pixels further right.
    const int boundaryEnd = Row.Left + 42 + 24, locusEnd = boundaryEnd + 5;
    // Right-aligns text ending at `right`. For example, "10.0" at locusEnd starts 4 * CharWidth =
    // 24 pixels before it.
    auto at = [](int right, const std::string& text) {
        return std::to_string(right - CharWidth * int(text.size())) + ":" + text;
    };
    const std::string left = std::to_string(Row.Left) + ":";
    // The boundary rows are drawn grey, both name and position. The loci M0..M2 keep the default
    // colour.
    const std::vector<std::vector<std::string>> expected = {
        {left + "(start) grey", at(boundaryEnd, "8.0") + " grey"},
        {left + "M0", at(locusEnd, "10.0")},
        {left + "M1", at(locusEnd, "20.0")},
        {left + "M2", at(locusEnd, "30.0")},
        {left + "(end) grey", at(boundaryEnd, "33.0") + " grey"},
    };
    for (int row = 0; row < 5; ++row) {
        const TMetafile recording = MapRow(legend, widths, row);
        EXPECT_EQ(PlacedTexts(recording), expected[size_t(row)]) << row;
        const auto fill = Drawn<TRectangleRecord>(recording);
        ASSERT_EQ(fill.size(), 1u);
        // The whole row is filled white before its texts, and that fill is the only rectangle.
        EXPECT_EQ(fill[0].Record.Box, Row) << "filled white first";
        EXPECT_EQ(fill[0].Brush.Color, clWhite);
    }
    // Five rows exist, so index 5 must be blank.
    ExpectBlank(MapRow(legend, widths, 5), "after (end)");
}

// Group 1's IBD positions lie within its loci, so there is no (start) or (end) row. Rows 0..2 are
// the loci M3..M5, each with a name and a position.
TEST_F(LegendRowsTest, MapWithinTheLociListsOnlyTheLoci) {
    const TLegendWidths widths = CalcLegendWidths();
    const TLegendContent legend = LegendOf([](TViewOptions& o) { IBDView(o, 1); });
    ASSERT_EQ(legend.LGmapCount, 3);
    for (int row = 0; row < 3; ++row) {
        const auto texts = Texts(MapRow(legend, widths, row));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "M" + std::to_string(3 + row));
    }
    ExpectBlank(MapRow(legend, widths, 3), "no (end) row");
}

// With AllIBDmrk off, a locus whose IBDmrkSel entry is 0 is drawn grey in both name and position.
// Here that is M1, on row 2, because row 0 is (start).
TEST_F(LegendRowsTest, LociLeftOutOfTheIBDDisplayAreGrey) {
    const TLegendWidths widths = CalcLegendWidths();
    const TLegendContent legend = LegendOf([](TViewOptions& o) {
        IBDView(o, 0);
        o.AllIBDmrk = false;
        o.IBDmrkSel = {1, 0, 1};
    });
    const std::vector<TColor> colours = {clBlack, clGray, clBlack};
    for (int j = 0; j < 3; ++j) {
        const auto texts = Drawn<TTextRecord>(MapRow(legend, widths, j + 1));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].Record.Text, "M" + std::to_string(j));
        EXPECT_EQ(texts[0].Font.Color, colours[size_t(j)]) << j;
        EXPECT_EQ(texts[1].Font.Color, colours[size_t(j)]) << j;
    }
}

// Marker rows follow MarkSel's order, not map order. Row 0 is M4 in G1 at 20.0.
TEST_F(LegendRowsTest, MarkerRowsNameLocusGroupAndPosition) {
    const TLegendWidths widths = CalcLegendWidths();
    const TLegendContent legend = LegendOf([](TViewOptions& o) {
        o.IndivContents = icMarkers;
        o.MarkSel = {4, 0};
    });
    // The group column starts 5 pixels after the 42-pixel name column. Positions right-align at
    // name + group + position widths + 10, which is Row.Left + 88, so "20.0" starts at Row.Left +
    // 64.
    const int group = Row.Left + 42 + 5, end = Row.Left + 42 + 12 + 24 + 10;
    const std::string left = std::to_string(Row.Left) + ":";
    EXPECT_EQ(PlacedTexts(MarkerRow(legend, widths, 0)),
              (std::vector<std::string>{left + "M4", std::to_string(group) + ":G1",
                                        std::to_string(end - 24) + ":20.0"}));
    EXPECT_EQ(PlacedTexts(MarkerRow(legend, widths, 1)),
              (std::vector<std::string>{left + "M0", std::to_string(group) + ":G0",
                                        std::to_string(end - 24) + ":10.0"}));
    // Only two markers are selected, so row 2 must be blank.
    ExpectBlank(MarkerRow(legend, widths, 2), "beyond MarkSel");
}

TEST_F(LegendRowsTest, ScaleRunsFromHighToLowInsideItsFrame) {
    const TLegendContent legend = LegendOf([](TViewOptions& o) {
        o.IFixedColor = false;
        o.ColorTrait = Height;
        o.LoCol = clBlue;
        o.HiCol = clRed;
        o.MVCol = clYellow;
    });
    // The scale is drawn into a 41 by 153 box at the origin.
    const TMetafile scale = RecordRow([&](TCanvas& c) { DrawLegendScale(c, legend, 41, 153); });
    const auto frame = Drawn<TRectangleRecord>(scale);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].Record.Box, (TRect{0, 0, 41, 153}));
    const auto rows = Drawn<TFillRectRecord>(scale);
    // One 1-pixel fill per inner row: 153 - 2 = 151 rows, each spanning inner columns 1..39.
    ASSERT_EQ(rows.size(), 151u) << "rows 1 .. H - 2";
    EXPECT_EQ(rows.front().Record.Box, (TRect{1, 1, 40, 2})) << "columns 1 .. W - 2";
    // The top row is HiCol. The bottom row uses fraction 1/151 between LoCol and HiCol, not LoCol
    // itself.
    EXPECT_EQ(rows.front().Brush.Color, clRed);
    EXPECT_EQ(rows.back().Brush.Color, InterpolateColor(clBlue, clRed, float(1.0L / 151)));

    const TMetafile shape =
        RecordRow([&](TCanvas& c) { DrawMissingValueShape(c, legend, 41, 17); });
    const auto box = Drawn<TRectangleRecord>(shape);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Record.Box, (TRect{0, 0, 41, 17}));
    EXPECT_EQ(box[0].Brush, (TBrush{bsSolid, clYellow}));
    EXPECT_EQ(box[0].Pen.Color, clBlack);

    const TLegendContent fixed = LegendOf([](TViewOptions& o) { o.IFixedColor = true; });
    // With fixed colours, the scale records nothing at all.
    EXPECT_TRUE(RecordRow([&](TCanvas& c) { DrawLegendScale(c, fixed, 41, 153); }).Records.empty())
        << "no scale without its page";
}

TEST_F(LegendRowsTest, WidthsFollowTheDataSet) {
    // The default data needs 7 characters for "(start)", 2 for the group names and 4 for the
    // positions.
    EXPECT_EQ(CalcLegendWidths(), (TLegendWidths{7 * CharWidth, 2 * CharWidth, 4 * CharWidth}));

    // A long locus name, a long group name and a position of 1234.5 cM.
    const int g = AddGroup({{1234.5f, {}}});
    LinkGrp[size_t(g)]->Name = "Chromosome 12";
    LinkGrp[size_t(g)]->Loci[0]->Name = "A_rather_long_marker";
    const TLegendWidths widths = CalcLegendWidths();
    EXPECT_EQ(widths, (TLegendWidths{20 * CharWidth, 13 * CharWidth, 6 * CharWidth}));

    // The position columns of the map and marker rows move right with them.
    const TLegendContent map = LegendOf([](TViewOptions& o) { IBDView(o, 0); });
    // Map row 1 is M0 at 10.0. Its position right-aligns at Row.Left + 120 + 36 + 5, so it starts
    // 24 pixels before that.
    EXPECT_EQ(Drawn<TTextRecord>(MapRow(map, widths, 1))[1].Record.Pos.x,
              Row.Left + 120 + 36 + 5 - 24);
    // Locus 6 is the added one, after M0..M5.
    const TLegendContent markers = LegendOf([](TViewOptions& o) {
        o.IndivContents = icMarkers;
        o.MarkSel = {6};
    });
    // The group column starts at Row.Left + 120 + 5. "1234.5" is 36 pixels wide and ends at
    // Row.Left + 120 + 78 + 36 + 10.
    EXPECT_EQ(
        PlacedTexts(MarkerRow(markers, widths, 0)),
        (std::vector<std::string>{std::to_string(Row.Left) + ":A_rather_long_marker",
                                  std::to_string(Row.Left + 125) + ":Chromosome 12",
                                  std::to_string(Row.Left + 120 + 78 + 36 + 10 - 36) + ":1234.5"}));
}

TEST_F(LegendRowsTest, NegativeAndIBDPositionsCountForThePositionWidth) {
    // Without founder alleles the IBD positions do not count.
    NALLELES = 0;
    // A group with no loci and IBD positions at -125.5 and 2000 cM.
    AddGroup({}, {-125.5f, 2000});
    EXPECT_EQ(CalcLegendWidths().PositionWidth, 4 * CharWidth);
    NALLELES = 6;
    // Once founder alleles exist, the IBD positions count for the position width. Both "-125.5"
    // and "2000.0" need 6 characters, which is 36 pixels.
    EXPECT_EQ(CalcLegendWidths().PositionWidth, 6 * CharWidth) << "\"-125.5\" and \"2000.0\"";
}

// Reuses the row helpers with data read from a file instead of the fixture's data set.
class LegendIBDOnlyTest : public LegendRowsTest {};

// A data set with IBD positions and no loci: its groups list no map rows.
TEST_F(LegendIBDOnlyTest, GroupWithoutLociListsNoRows) {
    ClearData(); // the reader expects an empty store
    TTempDir dir;
    // The fixture file is copied into a temporary directory and read from there.
    const std::string path =
        dir.Write("ibd-only.txt", ReadFileBytes(FixturePath("markers/ibd-only.txt")));
    ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
    // The root population must exist before LegendOf, which shows a view of it.
    Base = &CreateRootPop(*PopTree.AddRoot("IBD"));
    ASSERT_EQ(LinkGrp[0]->nLoci(), 0);
    ASSERT_EQ(LinkGrp[0]->nIBDPos(), 2);

    const TLegendWidths widths = CalcLegendWidths();
    // The widths still equal those of the default data: 7, 2 and 4 characters.
    EXPECT_EQ(widths, (TLegendWidths{7 * CharWidth, 2 * CharWidth, 4 * CharWidth}));
    const TLegendContent legend = LegendOf([](TViewOptions& o) { IBDView(o, 0); });
    // Both the map and colour pages are present even though the map has no rows. The five colour
    // rows still follow.
    EXPECT_TRUE(legend.Present(lpLGMap));
    EXPECT_TRUE(legend.Present(lpIBDColors));
    EXPECT_EQ(legend.LGmapCount, 0);
    EXPECT_FALSE(legend.HasStartRow);
    EXPECT_FALSE(legend.HasEndRow);
    EXPECT_EQ(legend.IBDColorCount, 5);
    ExpectBlank(MapRow(legend, widths, 0), "no (start) row");
    // An IBD row with no founder tables draws just its one label.
    EXPECT_EQ(Texts(IBDRow(legend, 0)).size(), 1u);
}

} // namespace
