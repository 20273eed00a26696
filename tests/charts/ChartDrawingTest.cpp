#include "ImageFixture.h"
#include "charts/BoxColors.h"
#include "common/RecordingHost.h"

// Whole charts: symbols, images, the lines between them, selection frames and the
// draw-limit notice. At 300 pixels per inch (LineWidth 2) with the fixed-width measurer.

namespace {

class ChartDrawingTest : public TImageFixture {
protected:
    void SetUp() override {
        TImageFixture::SetUp();
        SetChartResolution(96, 300);
    }

    /// A, B founders; C = A x B; D = C selfed: strips [A B], [C], [D].
    static TViewPop& Family() {
        return BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "C", "*SELF"}});
    }

    static TView& LaidOut(TViewPop& pop, bool crossings = true, bool leftRight = false) {
        TView& view = NewView(pop);
        view.Options.ShowCrossings = crossings;
        view.Options.LeftRight = leftRight;
        view.Recalculate();
        return view;
    }

    static std::string Point(TPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string Line(TPoint from, TPoint to, TColor colour) {
        char c[16];
        snprintf(c, sizeof c, "%06X", unsigned(colour));
        return Point(from) + "-" + Point(to) + " " + c + "/2";
    }

    // Attachment points, top-down: the middle of a box's top and bottom edge, and of a
    // symbol's.
    static TPoint Top(const TView& v, const std::string& name) {
        const TRect r = v.CalcIRect(V(*v.ViewPop, name));
        return {r.Left + v.IndWidth / 2, r.Top};
    }
    static TPoint Bottom(const TView& v, const std::string& name) {
        const TRect r = v.CalcIRect(V(*v.ViewPop, name));
        return {r.Left + v.IndWidth / 2, r.Top + v.IndHeight};
    }
    static TPoint SymbolTop(const TView& v, int g) {
        const TCrossStrip& s = *v.CrossStrips[size_t(g)];
        return {s.SymbolCoord[0] + v.CrossSize / 2, s.Coord};
    }
    static TPoint SymbolBottom(const TView& v, int g) {
        const TCrossStrip& s = *v.CrossStrips[size_t(g)];
        return {s.SymbolCoord[0] + v.CrossSize / 2, s.Coord + v.CrossSize};
    }
};

// A cross draws its parent lines in Par1Col and Par2Col, a selfing one line in
// ParSelfedCol; every child has a line up to its symbol in CrossCol. Symbols and parent
// lines of a strip come before its boxes.
TEST_F(ChartDrawingTest, LineColoursOfCrossesAndSelfings) {
    TViewPop& base = Family();
    TView& view = LaidOut(base);
    const TViewOptions& o = view.Options;
    TStringList list;
    const auto chart = view.DrawChart(false, list);
    EXPECT_EQ(chart->Width, view.ChartWidth);
    EXPECT_EQ(chart->Height, view.ChartHeight);
    EXPECT_EQ(LineTexts(*chart), (std::vector<std::string>{
                                     Line(SymbolTop(view, 1), Bottom(view, "A"), o.Par1Col),
                                     Line(SymbolTop(view, 1), Bottom(view, "B"), o.Par2Col),
                                     Line(Top(view, "C"), SymbolBottom(view, 1), o.CrossCol),
                                     Line(SymbolTop(view, 2), Bottom(view, "C"), o.ParSelfedCol),
                                     Line(Top(view, "D"), SymbolBottom(view, 2), o.CrossCol),
                                 }));
    // Drawn in order: the strip-1 symbol, then C; the strip-2 symbol, then D.
    const auto draws = Drawn<TDrawRecord>(*chart);
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_EQ(draws[2].Record.Metafile, view.CrossSymbols[ctCross]);
    EXPECT_EQ(draws[4].Record.Metafile, view.CrossSymbols[ctSelfing]);
    const TCrossStrip& strip1 = *view.CrossStrips[1];
    EXPECT_EQ(draws[2].Record.Dest.Left, strip1.SymbolCoord[0]);
    EXPECT_EQ(draws[2].Record.Dest.Top, strip1.Coord);
    EXPECT_EQ(draws[2].Record.Dest.Width(), view.CrossSize);
}

// Without crossing symbols every non-founder has lines straight to its member parents.
TEST_F(ChartDrawingTest, LinesStraightToTheParentsWithoutSymbols) {
    TViewPop& base = Family();
    TView& view = LaidOut(base, false);
    const TViewOptions& o = view.Options;
    TStringList list;
    const auto chart = view.DrawChart(false, list);
    EXPECT_EQ(LineTexts(*chart), (std::vector<std::string>{
                                     Line(Top(view, "C"), Bottom(view, "A"), o.Par1Col),
                                     Line(Top(view, "C"), Bottom(view, "B"), o.Par2Col),
                                     Line(Top(view, "D"), Bottom(view, "C"), o.ParSelfedCol),
                                 }));
    EXPECT_EQ(Drawn<TDrawRecord>(*chart).size(), 4u); // the images only
    for (const auto& s : view.CrossSymbols)
        EXPECT_FALSE(s);
}

// A cross with one parent outside the population draws only the member's line.
TEST_F(ChartDrawingTest, OnlyMemberParentsGetLines) {
    TViewPop& base = Family();
    TViewPop& sub = SubPop(base, {"A", "C", "D"});
    TView& view = LaidOut(sub);
    const TViewOptions& o = view.Options;
    TStringList list;
    const auto chart = view.DrawChart(false, list);
    EXPECT_EQ(LineTexts(*chart), (std::vector<std::string>{
                                     Line(SymbolTop(view, 1), Bottom(view, "A"), o.Par1Col),
                                     Line(Top(view, "C"), SymbolBottom(view, 1), o.CrossCol),
                                     Line(SymbolTop(view, 2), Bottom(view, "C"), o.ParSelfedCol),
                                     Line(Top(view, "D"), SymbolBottom(view, 2), o.CrossCol),
                                 }));
}

// A parent two strips up, almost straight above its child's symbol, gets an arc; a parent
// one strip up a straight line.
TEST_F(ChartDrawingTest, ParentTwoStripsUpGetsAnArc) {
    TViewPop& base =
        BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "C", "A"}});
    TView& view = LaidOut(base);
    ASSERT_EQ(Strips(view), (std::vector<std::vector<std::string>>{{"A", "B"}, {"C"}, {"D"}}));
    TStringList list;
    const auto chart = view.DrawChart(false, list);
    const auto arcs = Drawn<TArcRecord>(*chart);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].Pen.Color, view.Options.Par2Col);
    const TPoint q = Bottom(view, "A"), s = SymbolTop(view, 2);
    EXPECT_TRUE((arcs[0].Record.Start == q && arcs[0].Record.End == s) ||
                (arcs[0].Record.Start == s && arcs[0].Record.End == q));
    const auto lines = LineTexts(*chart);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), Line(s, Bottom(view, "C"), view.Options.Par1Col)),
        lines.end());
}

// One line per drawn individual: name, left, top, right and bottom of its image, which is
// LineWidth + 1 pixels larger than the box.
TEST_F(ChartDrawingTest, ListOfDrawnIndividuals) {
    for (bool leftRight : {false, true}) {
        SCOPED_TRACE(leftRight);
        TViewPop& base = Family();
        TView& view = LaidOut(base, true, leftRight);
        TStringList list{"old line"};
        const auto chart = view.DrawChart(false, list);
        TStringList expect;
        for (const TGenStrip& strip : view.GS)
            for (int32_t v : strip.VPIs) {
                const TRect r = view.CalcIRect(v);
                expect.push_back(NameOf(view, v) + "\t" + std::to_string(r.Left) + "\t" +
                                 std::to_string(r.Top) + "\t" + std::to_string(r.Right + 2) + "\t" +
                                 std::to_string(r.Bottom + 2));
            }
        EXPECT_EQ(list, expect);
        ClearData();
    }
}

// The chart places cached images by reference; the framed chart makes its own and leaves
// the cache empty.
TEST_F(ChartDrawingTest, CachedImagesAreDrawnByReference) {
    TViewPop& base = Family();
    TView& view = LaidOut(base);
    TStringList list;
    view.DrawChart(false, list);
    std::vector<std::shared_ptr<TMetafile>> cached;
    for (const TGenStrip& strip : view.GS)
        for (const auto& image : strip.IndImages) {
            ASSERT_TRUE(image);
            cached.push_back(image);
        }
    const auto again = view.DrawChart(false, list);
    std::vector<std::shared_ptr<const TMetafile>> placed;
    for (const auto& d : Drawn<TDrawRecord>(*again))
        if (d.Record.Dest.Width() == view.IndWidth + LineWidth + 1)
            placed.push_back(d.Record.Metafile);
    EXPECT_EQ(placed, std::vector<std::shared_ptr<const TMetafile>>(cached.begin(), cached.end()));

    const auto framed = view.DrawChartFramed(list);
    for (const TGenStrip& strip : view.GS)
        for (const auto& image : strip.IndImages)
            EXPECT_FALSE(image);
    for (const auto& d : Drawn<TDrawRecord>(*framed)) {
        if (d.Record.Dest.Width() != view.IndWidth + LineWidth + 1) continue;
        const auto box = Drawn<TRectangleRecord>(*d.Record.Metafile);
        ASSERT_FALSE(box.empty());
        EXPECT_EQ(box[0].Pen, (TPen{IndFrameColor, LineWidth}));
    }
    EXPECT_EQ(list.size(), 4u);
}

// The selection frame: twice LineWidth, no fill, over the box; fuchsia for a selected
// current member, blue selected, red current, else the plain frame colour.
TEST_F(ChartDrawingTest, SelectionFrameColours) {
    constexpr TColor Back = 0x123456, Trait = 0x999999;
    struct Case {
        std::string name;
        bool selected, current, fixed, frames;
        TColor colour;
    } cases[] = {
        {"selected and current", true, true, true, true, clFuchsia},
        {"selected", true, false, true, true, clBlue},
        {"current", false, true, true, true, clRed},
        {"plain, grey frames", false, false, true, true, IndFrameColor},
        {"plain, no frames", false, false, true, false, Back},
        {"by trait, grey frames", false, false, false, true, IndFrameColor},
        {"by trait, no frames: the box's own colour", false, false, false, false, Trait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TView& view = TwoBoxes(Back, Trait, c.fixed, c.frames);
        TViewPop& base = *view.ViewPop;
        TStringList list;
        view.DrawChart(false, list);
        const int b = V(base, "B");
        base.Sel[size_t(b)] = c.selected;
        base.CurrentVPI = c.current ? b : -1;
        TMetafile overlay(view.ChartWidth, view.ChartHeight);
        TCanvas canvas(overlay);
        view.DrawSelFrame(b, canvas);
        const auto frames = Drawn<TRectangleRecord>(overlay);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].Record.Box, view.CalcIRect(b));
        EXPECT_EQ(frames[0].Pen, (TPen{c.colour, 2 * LineWidth}));
        EXPECT_EQ(frames[0].Brush.Style, bsClear);
        ClearData();
    }
}

// A population above DrawLimit shows only the notice: three lines of Arial 9 (cell 47 at
// 300 pixels per inch) below a blank line, on white.
TEST_F(ChartDrawingTest, DrawLimitNotice) {
    DrawLimit = 3;
    TViewPop& base = Family();
    TView& view = LaidOut(base);
    TStringList list{"old line"};
    const auto chart = view.DrawChart(false, list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(chart->Records.size(), 1u);
    const auto& draw = std::get<TDrawRecord>(chart->Records[0]);
    EXPECT_EQ(draw.Dest, (TRect{0, 0, view.ChartWidth, view.ChartHeight}));
    const TMetafile& notice = *draw.Metafile;
    const auto fill = Drawn<TFillRectRecord>(notice);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].Record.Box, (TRect{0, 0, view.ChartWidth + 1, view.ChartHeight + 1}));
    EXPECT_EQ(fill[0].Brush, (TBrush{bsSolid, clWhite}));
    const int m = view.Margin;
    const auto texts = Drawn<TTextRecord>(notice);
    ASSERT_EQ(texts.size(), 3u);
    const std::pair<TPoint, std::string> expect[] = {
        {{m, m + 47}, "No images are drawn for populations"},
        {{m, m + 94}, "with more than 3 individuals"},
        {{m, m + 141}, "Change draw limit with command line option /DL=<number>"},
    };
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[k].Record.Pos, expect[k].first);
        EXPECT_EQ(texts[k].Record.Text, expect[k].second);
        EXPECT_EQ(texts[k].Font.Height, -38); // 9 points at 300 pixels per inch
        EXPECT_EQ(texts[k].Font.Color, clBlack);
    }
    DrawLimit = 4;
    view.Recalculate();
    EXPECT_GT(view.DrawChart(false, list)->Records.size(), 1u);
    EXPECT_EQ(list.size(), 4u);
}

// An individual whose parental crossing has no symbol is still drawn, without its line up,
// and the fault is shown.
TEST_F(ChartDrawingTest, ParentalCrossNotFound) {
    TRecordingHost host;
    TViewPop& base = Family();
    TView& view = LaidOut(base);
    view.CrossStrips[1]->Clear();
    TStringList list;
    const auto chart = view.DrawChart(false, list);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Parental Cross not found"});
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(LineTexts(*chart).size(), 2u); // the selfing's two lines
}

// Boxes in a fixed colour need no frame colours; boxes coloured by trait keep one per member.
TEST_F(ChartDrawingTest, FrameColoursFollowTheFillMode) {
    TViewPop& base = Family();
    AddIntTrait("T", {0, 1, 2, 3});
    TView& view = LaidOut(base);
    view.Options.ColorTrait = 0;
    view.Options.IFixedColor = false;
    TStringList list;
    view.DrawChart(false, list);
    EXPECT_EQ(view.FrameColors.size(), 4u);
    EXPECT_EQ(view.FrameColors[size_t(V(base, "D"))], IndFrameColor);
    view.Options.IFixedColor = true;
    view.DrawChart(false, list);
    EXPECT_TRUE(view.FrameColors.empty());
}

} // namespace
