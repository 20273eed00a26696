#include "ChartFixture.h"
#include "charts/Zoom.h"

namespace {

class ZoomTest : public TChartFixture {
protected:
    /// A view of a one-member population whose chart size is set directly.
    TView& ViewOfSize(int width, int height) {
        TViewPop& base = BuildBase({{"A", "-", "-"}});
        TView& view = NewView(base);
        view.ChartWidth = width;
        view.ChartHeight = height;
        return view;
    }
};

TEST_F(ZoomTest, ZoomListForTheDisplayArea) {
    const TStringList allSteps{"1", "2", "5", "10", "20", "50", "100", "200"};
    struct Case {
        std::string name;
        int screen, printer, chartWidth, chartHeight, width, height;
        TStringList list;
    } cases[] = {
        // r = 96 / 600 = 0.16; fit min(1000 / 5000, 600 / 3000) = 0.2 is 125 percent.
        {"fits at real size", 96, 600, 5000, 3000, 1020, 620, {"100", "200"}},
        // fit min(500 / 8000, 600 / 4000) = 0.0625, 39.06 percent.
        {"fit percentage first", 96, 600, 8000, 4000, 520, 620, {"39", "50", "100", "200"}},
        // r = 0.2; fit 10 / 8000 is below 1 percent.
        {"below 1 percent", 120, 600, 8000, 4000, 30, 30, allSteps},
        {"an area smaller than the spare pixels", 96, 600, 8000, 4000, 10, 10, allSteps},
        // fit 100 / 1000 = 0.1 is exactly the factor of 50 percent: "50" once.
        {"a step equal to the fit", 120, 600, 1000, 1000, 120, 120, {"50", "100", "200"}},
        // fit 8 / 5000 = 0.0016 is exactly 1 percent.
        {"a fit of exactly 1 percent", 96, 600, 5000, 5000, 28, 28, allSteps},
        {"screen resolution charts", 96, 0, 500, 500, 400, 400, {"76", "100", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChartResolution(c.screen, c.printer);
        TView& view = ViewOfSize(c.chartWidth, c.chartHeight);
        view.ZoomList = {"7"};
        view.MakeZoomList(c.width, c.height);
        EXPECT_EQ(view.ZoomList, c.list);
        ClearData();
    }
}

// The screen's current resolution, not the start-up one, sets the real size.
TEST_F(ZoomTest, ZoomFollowsTheCurrentScreenResolution) {
    SetChartResolution(96, 600);
    TView& view = ViewOfSize(5000, 3000);
    view.ChartMetafile = std::make_shared<TMetafile>(5000, 3000);
    struct Case {
        int screen, zoom;
        int bitmapWidth, bitmapHeight;
    } cases[] = {
        // trunc(5000 x 0.16 + 1) by trunc(3000 x 0.16 + 1).
        {96, 100, 801, 481},
        {96, 200, 1601, 961},
        {96, 1, 9, 5},
        {192, 100, 1601, 961},
    };
    for (const Case& c : cases) {
        SetCurrentScreenPPI(c.screen);
        view.Zoom = c.zoom;
        view.CalcZoom();
        EXPECT_DOUBLE_EQ(view.ZoomFactor, c.zoom * 0.01 * c.screen / 600);
        EXPECT_EQ(view.BitmapWidth, c.bitmapWidth) << c.screen << " " << c.zoom;
        EXPECT_EQ(view.BitmapHeight, c.bitmapHeight) << c.screen << " " << c.zoom;
    }
    EXPECT_EQ(DrawPPI, 600);
    // Without a chart metafile the chart size stands in.
    view.ChartMetafile.reset();
    view.ChartWidth = 1000;
    view.CalcZoom();
    EXPECT_EQ(view.BitmapWidth, 321);
}

TEST_F(ZoomTest, FindZoomIndexAndTheIndexBelow) {
    TView& view = ViewOfSize(100, 100);
    view.ZoomList = {"39", "50", "100", "200"};
    struct Case {
        int zoom, index, below;
    } cases[] = {
        {1, -1, 0},  {39, 0, 0},  {49, -1, 0}, {50, 1, 1},
        {75, -1, 1}, {100, 2, 2}, {200, 3, 3}, {1000, -1, 3},
    };
    for (const Case& c : cases) {
        view.Zoom = c.zoom;
        EXPECT_EQ(view.FindZoomIndex(), c.index) << c.zoom;
        EXPECT_EQ(view.FindZoomIndexBelow(), c.below) << c.zoom;
    }
    // After a resize that dropped the current percentage.
    view.Zoom = 39;
    view.ZoomList = {"100", "200"};
    EXPECT_EQ(view.FindZoomIndex(), -1);
    EXPECT_EQ(view.FindZoomIndexBelow(), 0);
    view.ZoomList.clear();
    EXPECT_EQ(view.FindZoomIndex(), -1);
    EXPECT_EQ(view.FindZoomIndexBelow(), 0);
}

TEST_F(ZoomTest, ScreenToChartUndoesTheZoomAndRounds) {
    TView& view = ViewOfSize(100, 100);
    EXPECT_EQ(view.ScreenToChart(17, 4), (TPoint{17, 4})); // no zoom computed yet
    view.ZoomFactor = 2.0;
    EXPECT_EQ(view.ScreenToChart(3, 1), (TPoint{2, 1})); // 1.5 and 0.5 round up
    EXPECT_EQ(view.ScreenToChart(2, 0), (TPoint{1, 0}));
    view.ZoomFactor = 0.25;
    view.ScrollX = 2;
    view.ScrollY = 1;
    EXPECT_EQ(view.ScreenToChart(1, 1), (TPoint{12, 8}));
    // Every zoom list entry is at least 1 percent, so the factor is never 0.
    SetChartResolution(96, 1200);
    view.ScrollX = view.ScrollY = 0;
    view.ChartWidth = view.ChartHeight = 2000000000;
    view.MakeZoomList(100, 100);
    ASSERT_EQ(view.ZoomList.front(), "1");
    view.Zoom = 1;
    view.CalcZoom();
    EXPECT_GT(view.ZoomFactor, 0);
    EXPECT_EQ(view.ScreenToChart(8, 0), (TPoint{10000, 0}));
}

// Hit tests on [A B] over [C] at 96 pixels per inch: boxes 18 x 22; top-down strip 0 at
// y 37 with boxes at x 37 and 73, strip 1 at y 134 with C at x 55; the symbol of A x B
// (15 square) at (56, 97).
class HitTest : public TChartFixture {
protected:
    TView& Chart(bool leftRight, bool showCrossings = true) {
        TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
        TView& view = NewView(base);
        view.Options.LeftRight = leftRight;
        view.Options.ShowCrossings = showCrossings;
        view.Recalculate();
        return view;
    }

    struct Case {
        std::string name;
        int x, y;
        int strip;
        std::string member; // empty: none
        bool crossing;      // the symbol of A x B
    };

    void Check(const TView& view, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const THitResult hit = view.HitTest(c.x, c.y);
            EXPECT_EQ(hit.Strip, c.strip);
            EXPECT_EQ(hit.VPI, c.member.empty() ? -1 : V(*view.ViewPop, c.member));
            EXPECT_EQ(hit.Crossing, c.crossing ? Indiv[size_t(G("C"))].Crossing : nullptr);
        }
    }
};

TEST_F(HitTest, TopDown) {
    TView& view = Chart(false);
    ASSERT_EQ(view.GS[1].IndCoord[0], 55);
    ASSERT_EQ(view.CrossStrips[1]->SymbolCoord[0], 56);
    ASSERT_EQ(view.CrossStrips[1]->Coord, 97);
    Check(view, {
                    {"top-left corner", 37, 37, 0, "A", false},
                    {"right edge hits", 55, 37, 0, "A", false},
                    {"last row above the bottom edge", 37, 58, 0, "A", false},
                    {"bottom edge misses", 37, 59, -1, "", false},
                    {"gap between boxes", 56, 40, 0, "", false},
                    {"before the first box", 36, 40, 0, "", false},
                    {"second box", 73, 40, 0, "B", false},
                    {"after the last box", 92, 40, 0, "", false},
                    {"above strip 0", 40, 36, -1, "", false},
                    {"below the last strip", 60, 157, -1, "", false},
                    {"the child's box", 73, 155, 1, "C", false},
                    {"symbol corner", 56, 97, 1, "", true},
                    {"symbol right and bottom edge", 71, 112, 1, "", true},
                    {"before the symbol", 55, 100, 1, "", false},
                    {"after the symbol", 72, 100, 1, "", false},
                    {"below the symbol band", 60, 113, -1, "", false},
                    {"between symbol band and strip", 60, 133, -1, "", false},
                });
}

TEST_F(HitTest, SymbolsHitOnlyWithShowCrossings) {
    TView& view = Chart(false, false);
    Check(view, {
                    {"symbol place", 60, 100, -1, "", false},
                    {"boxes still hit", 60, 140, 1, "C", false},
                });
}

// Left to right: strip 0 at x 37 with boxes at y 37 and 81, strip 1 at x 130 with C at
// y 59; the symbol at (93, 62).
TEST_F(HitTest, LeftRight) {
    TView& view = Chart(true);
    ASSERT_EQ(view.CrossStrips[1]->Coord, 93);
    ASSERT_EQ(view.CrossStrips[1]->SymbolCoord[0], 62);
    Check(view, {
                    {"top-left corner", 37, 37, 0, "A", false},
                    {"bottom edge hits (along the strip)", 37, 59, 0, "A", false},
                    {"right edge misses (across)", 55, 37, -1, "", false},
                    {"last column", 54, 37, 0, "A", false},
                    {"gap between boxes", 40, 60, 0, "", false},
                    {"second box", 40, 81, 0, "B", false},
                    {"the child's box", 147, 80, 1, "C", false},
                    {"the child's right edge misses", 148, 80, -1, "", false},
                    {"symbol corner", 93, 62, 1, "", true},
                    {"symbol far corner", 108, 77, 1, "", true},
                    {"after the symbol", 100, 78, 1, "", false},
                    {"right of the symbol band", 109, 70, -1, "", false},
                    {"left of strip 0", 36, 40, -1, "", false},
                });
}

// Above the draw limit there are no strips: nothing is ever hit.
TEST_F(HitTest, NothingOnTheNoticePage) {
    DrawLimit = 2;
    TView& view = Chart(false);
    Check(view, {{"anywhere", 60, 60, -1, "", false}, {"origin", 0, 0, -1, "", false}});
}

} // namespace
