/*
 * Checks what TLegendContent shows after UpdateLegend for a range of view options: which pages are
 * present, the labels and colours it copies, and how many rows each list gets. Each test takes a
 * fresh current view from ShownView, sets its options (usually through ColourBy), calls
 * UpdateLegend and then checks the legend's fields. Some tests also draw single rows into a
 * recording and inspect what was drawn. The later tests cover a null view, the population's list
 * tab, hiding the pages, options pasted without an update, and a closed legend.
 */
#include "LegendFixture.h"

#include <functional>

namespace {

class LegendContentTest : public TLegendFixture {
protected:
    // Walks every page index in order and keeps those that Present reports, so the expected
    // vectors must list pages in ascending index order, for example lpContinuousTrait before
    // lpLGMap before lpIBDColors.
    static std::vector<TLegendPage> PagesOf(const TLegendContent& legend) {
        std::vector<TLegendPage> pages;
        for (int p = 0; p < LegendPageCount; ++p)
            if (legend.Present(TLegendPage(p))) pages.push_back(TLegendPage(p));
        return pages;
    }
};

TEST_F(LegendContentTest, PagesFollowTheViewOptions) {
    using P = std::vector<TLegendPage>;
    // Each case names itself for SCOPED_TRACE, edits a fresh view's options, and lists the pages
    // expected afterwards.
    struct Case {
        const char* name;
        std::function<void(TView&)> options;
        P pages;
    } cases[] = {
        {"fixed colour, name only", [](TView&) {}, P{}},
        {"fixed colour wins over a colour trait",
         [](TView& v) {
             ColourBy(v, Height);
             // This must come after ColourBy, because ColourBy sets IFixedColor to false.
             v.Options.IFixedColor = true;
         },
         P{}},
        {"integer trait", [](TView& v) { ColourBy(v, Height); }, P{lpContinuousTrait}},
        {"real trait", [](TView& v) { ColourBy(v, Weight); }, P{lpContinuousTrait}},
        {"letter trait",
         [](TView& v) {
             ColourBy(v, Shape, {clRed, clLime, clBlue});
         },
         P{lpDiscreteTrait}},
        {"label trait",
         [](TView& v) {
             ColourBy(v, Colour, {clRed, clBlue});
         },
         P{lpDiscreteTrait}},
        {"IBD probabilities",
         [](TView& v) {
             v.Options.IndivContents = icIBDprob;
             // The IBD pages need both an IBD mode and a group; the two cases that follow set only
             // one of these and expect no page.
             v.Options.LG = 0;
         },
         P{lpLGMap, lpIBDColors}},
        {"most probable founder alleles",
         [](TView& v) {
             v.Options.IndivContents = icIBDall;
             v.Options.LG = 1;
         },
         P{lpLGMap, lpIBDColors}},
        {"IBD without a group", [](TView& v) { v.Options.IndivContents = icIBDprob; }, P{}},
        {"a group without an IBD mode", [](TView& v) { v.Options.LG = 0; }, P{}},
        {"markers",
         [](TView& v) {
             v.Options.IndivContents = icMarkers;
             // RowCountsOfEachList shows that MarkerCount equals the number of entries in MarkSel:
             // three entries give 3.
             v.Options.MarkSel = {4, 0};
         },
         P{lpMarkers}},
        {"trait colours and IBD bars",
         [](TView& v) {
             ColourBy(v, Height);
             v.Options.IndivContents = icIBDprob;
             v.Options.LG = 0;
         },
         P{lpContinuousTrait, lpLGMap, lpIBDColors}},
    };
    // ShownView appends a new view and makes it current, so no option carries over from one case
    // to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TView& view = ShownView();
        c.options(view);
        TLegendContent legend;
        legend.UpdateLegend(&view);
        EXPECT_EQ(PagesOf(legend), c.pages);
        ASSERT_NE(legend.Options(), nullptr);
        // Options() must point to a copy equal to the view's options, not be null.
        EXPECT_EQ(*legend.Options(), view.Options) << "a copy of the view's options";
    }
}

TEST_F(LegendContentTest, TheIndividualsListShowsNoPage) {
    TLegendContent legend;
    // Before the first update, every page counts as present.
    EXPECT_EQ(PagesOf(legend).size(), size_t(LegendPageCount)) << "every page at start-up";
    // A null view clears both the pages and the options copy.
    legend.UpdateLegend(nullptr);
    EXPECT_TRUE(PagesOf(legend).empty());
    EXPECT_EQ(legend.Options(), nullptr);

    TView& view = ShownView();
    ColourBy(view, Height);
    legend.UpdateLegend(&view);
    ASSERT_EQ(PagesOf(legend), std::vector<TLegendPage>{lpContinuousTrait});
    // Even though the same view pointer is passed, a current view of -1 makes the update show no
    // page.
    Base->CurrentView = -1; // the population's list tab
    legend.UpdateLegend(&view);
    EXPECT_TRUE(PagesOf(legend).empty());
}

// Weight is added with two decimals in the fixture, so 3.5 shows as "3.50". A trait with no value
// at all shows "-" for both bounds.
TEST_F(LegendContentTest, ContinuousPageShowsTheTraitsRange) {
    struct Case {
        int trait;
        const char* label;
        const char* max;
        const char* min;
    } cases[] = {
        {Height, "Trait: Height", "150", "100"},
        {Weight, "Trait: Weight", "3.50", "1.25"},
        {Empty, "Trait: Empty", "-", "-"}, // no value at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TView& view = ShownView();
        ColourBy(view, c.trait);
        // The three colours are distinct so that each one can be traced to its own legend field.
        view.Options.LoCol = 0x102030;
        view.Options.HiCol = 0x405060;
        view.Options.MVCol = 0x708090;
        TLegendContent legend;
        legend.UpdateLegend(&view);
        EXPECT_EQ(legend.ContTraitLbl, c.label);
        EXPECT_EQ(legend.MaxVallbl, c.max);
        EXPECT_EQ(legend.MinVallbl, c.min);
        EXPECT_EQ(legend.LowColor, 0x102030u);
        EXPECT_EQ(legend.HighColor, 0x405060u);
        EXPECT_EQ(legend.MVColor, 0x708090u);
    }
}

TEST_F(LegendContentTest, RowCountsOfEachList) {
    TView& view = ShownView();
    ColourBy(view, Shape, {clRed, clLime, clBlue});
    view.Options.MVCol = clYellow;
    view.Options.IndivContents = icIBDall;
    view.Options.LG = 0;
    TLegendContent legend;
    legend.UpdateLegend(&view);
    EXPECT_EQ(legend.DiscrTraitPanel, "Trait: Shape");
    // Shape has the letters C, A and B, plus one row for a missing value: 3 + 1 = 4.
    EXPECT_EQ(legend.DiscrColCount, 4) << "(missing value) and three letters";
    EXPECT_EQ(legend.MVColor, clYellow);
    EXPECT_EQ(legend.LGmapPanel, "Linkage group G0");
    EXPECT_TRUE(legend.HasStartRow);
    EXPECT_TRUE(legend.HasEndRow);
    // G0's IBD positions (8 and 33 cM) lie outside its loci at 10 to 30 cM, so start and end rows
    // are added: 3 + 2 = 5. G1's positions, 10 and 30, lie within that span, so it gets only the 3
    // locus rows.
    EXPECT_EQ(legend.LGmapCount, 5) << "(start), three loci, (end)";
    // This equals the fixture's NALLELES of 6.
    EXPECT_EQ(legend.IBDColorCount, 6) << "NALLELES";
    EXPECT_EQ(legend.MarkerCount, 0);

    view.Options.LG = 1; // IBD positions within the span of the loci
    view.Options.IndivContents = icIBDprob;
    legend.UpdateLegend(&view);
    EXPECT_EQ(legend.LGmapPanel, "Linkage group G1");
    EXPECT_FALSE(legend.HasStartRow);
    EXPECT_FALSE(legend.HasEndRow);
    EXPECT_EQ(legend.LGmapCount, 3);

    view.Options.IndivContents = icMarkers;
    view.Options.MarkSel = {5, 0, 2};
    legend.UpdateLegend(&view);
    EXPECT_EQ(legend.MarkerCount, 3);
    // Switching to markers drops the map page and also resets its row count to 0.
    EXPECT_EQ(legend.LGmapCount, 0) << "the rows of a page that went";
}

TEST_F(LegendContentTest, HidingThePagesKeepsTheRows) {
    TView& view = ShownView();
    view.Options.IndivContents = icMarkers;
    view.Options.MarkSel = {1};
    TLegendContent legend;
    legend.UpdateLegend(&view);
    // Hiding clears only the presence of the pages; the row counts and the options copy stay.
    legend.HideLegendPages();
    EXPECT_TRUE(PagesOf(legend).empty());
    EXPECT_EQ(legend.MarkerCount, 1);
    EXPECT_NE(legend.Options(), nullptr);
}

// The legend draws from its copy: options changed later (Paste View options) neither
// change its rows nor make it read past the end of the new, shorter tables; the next
// UpdateLegend follows them.
TEST_F(LegendContentTest, PastedOptionsAreFollowedByTheNextUpdateOnly) {
    std::vector<std::string> labels;
    for (int i = 0; i < 10; ++i)
        labels.push_back("L" + std::to_string(i));
    // The ten labels define the categories whatever values the individuals have; this new trait is
    // the last one, so its index is TraitCount() - 1.
    AddLabelTrait("Ten", labels); // ten categories, whatever the individuals have
    const int ten = TraitCount() - 1;
    // This view only supplies three-colour Shape options to paste over the shown view later.
    TView& three = ShownView();
    ColourBy(three, Shape, {clRed, clLime, clBlue});
    TView& shown = ShownView();
    std::vector<TColor> tenColours;
    for (TColor c = 1; c <= 10; ++c)
        tenColours.push_back(c * 0x111111);
    ColourBy(shown, ten, tenColours);
    const TViewOptions tenOptions = shown.Options;

    TLegendContent legend;
    legend.UpdateLegend(&shown);
    // Ten labels plus the missing-value row give 11.
    ASSERT_EQ(legend.DiscrColCount, 11);
    // Returns the first text drawn for the row, or "(blank)" if no text is drawn.
    auto rowText = [&](int row) {
        const auto texts =
            Texts(RecordRow([&](TCanvas& c) { DrawDiscreteTraitRow(c, legend, row, Row); }));
        return texts.empty() ? std::string("(blank)") : texts[0];
    };

    // The options are replaced without calling UpdateLegend, so the legend keeps drawing rows from
    // its own ten-category copy.
    shown.Options = three.Options; // pasted, without an update
    EXPECT_EQ(rowText(10), "L9") << "still the copy's ten categories";
    const auto last = Drawn<TRectangleRecord>(
        RecordRow([&](TCanvas& c) { DrawDiscreteTraitRow(c, legend, 10, Row); }));
    // A row with content has two rectangles; the second one carries the category colour, here the
    // tenth colour for row 10 (L9).
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].Brush.Color, tenColours[9]);

    legend.UpdateLegend(&shown);
    // The update picks up the pasted options: 3 letters + 1 missing row = 4, and rows from 4 up to
    // 10 draw blank.
    EXPECT_EQ(legend.DiscrColCount, 4);
    EXPECT_EQ(rowText(3), "C");
    for (int row : {4, 10})
        ExpectBlank(RecordRow([&](TCanvas& c) { DrawDiscreteTraitRow(c, legend, row, Row); }),
                    "row " + std::to_string(row));

    shown.Options = tenOptions; // and back
    // Pasting the options back without an update leaves the four-row copy in use, so row 3 is
    // still "C".
    EXPECT_EQ(rowText(3), "C");
    legend.UpdateLegend(&shown);
    EXPECT_EQ(legend.DiscrColCount, 11);
    EXPECT_EQ(rowText(10), "L9");
}

TEST_F(LegendContentTest, ClosedLegendHasEmptyPages) {
    TView& view = ShownView();
    ColourBy(view, Height);
    view.Options.IndivContents = icIBDprob;
    view.Options.LG = 0;
    TLegendContent legend;
    legend.UpdateLegend(&view);
    legend.CloseLegend();
    // The legend is closed before the data is cleared, and it must then draw nothing that depends
    // on the population.
    ClearData(); // Close project: the population and its view go

    // After closing, the legend is back to its start-up state: every page is present, there is no
    // options copy, and all counts are zero.
    EXPECT_EQ(PagesOf(legend).size(), size_t(LegendPageCount));
    EXPECT_EQ(legend.Options(), nullptr);
    EXPECT_EQ(legend.DiscrColCount + legend.LGmapCount + legend.IBDColorCount + legend.MarkerCount,
              0);
    EXPECT_EQ(legend.ContTraitLbl, "Trait: ");
    EXPECT_EQ(legend.MaxVallbl, "(Max.value)");
    EXPECT_EQ(legend.MinVallbl, "(Min.value)");
    EXPECT_EQ(legend.LGmapPanel, "  Linkage group:");
    EXPECT_EQ(legend.DiscrTraitPanel, "  Trait:");
    const TLegendWidths widths;
    // Rows 0, 1 and 4 each draw blank on every list.
    for (int row : {0, 1, 4}) {
        SCOPED_TRACE(row);
        ExpectBlank(RecordRow([&](TCanvas& c) { DrawIBDColorRow(c, legend, row, Row); }), "IBD");
        ExpectBlank(RecordRow([&](TCanvas& c) { DrawLGMapRow(c, legend, widths, row, Row); }),
                    "map");
        ExpectBlank(RecordRow([&](TCanvas& c) { DrawMarkerRow(c, legend, widths, row, Row); }),
                    "markers");
        ExpectBlank(RecordRow([&](TCanvas& c) { DrawDiscreteTraitRow(c, legend, row, Row); }),
                    "discrete");
    }
    // With no data, drawing the scale records nothing at all, not even a background.
    const TMetafile scale = RecordRow([&](TCanvas& c) { DrawLegendScale(c, legend, 41, 153); });
    EXPECT_TRUE(scale.Records.empty());
}

} // namespace
