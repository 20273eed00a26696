#include "ChartFixture.h"
#include "DrawnRecords.h"
#include "charts/ArcCircle.h"

#include <climits>

// Connectors from a point P1 in an earlier strip to P2 in a later one, on a chart of
// 1000 x 1000 pixels: straight within 30 degrees of the strip direction or for chords longer
// than sqrt(1e9), otherwise an arc of 60 degrees, counter-clockwise, refitted to touch the
// chart edge where it would bulge over it.

namespace {

class ConnectorTest : public TChartFixture {};

struct TArcExpect {
    TRect box;
    TPoint from, to;
};

TEST_F(ConnectorTest, StraightOrArc) {
    const TRect page{0, 0, 1000, 1000};
    struct Case {
        std::string name;
        bool leftRight;
        TPoint p1, p2;
        TRect bounds;
        bool straight;
        TArcExpect arc;
    } cases[] = {
        // Top-down. Straight below: centre (100 - 172, 200), radius 200, bulging right.
        {"straight below",
         false,
         {100, 100},
         {100, 300},
         page,
         false,
         {{-272, 0, 128, 400}, {100, 300}, {100, 100}}},
        {"down to the right",
         false,
         {100, 100},
         {150, 300},
         page,
         false,
         {{92, -49, 504, 363}, {100, 100}, {150, 300}}},
        {"steep, 56 degrees from the strips",
         false,
         {100, 100},
         {400, 300},
         page,
         false,
         {{62, -420, 784, 302}, {100, 100}, {400, 300}}},
        {"just within 30 degrees of the strips", false, {0, 0}, {174, 100}, page, true, {}},
        {"flat", false, {100, 100}, {600, 200}, page, true, {}},
        // Near the left edge the circle touches x = 0; near the right edge x = 1000.
        {"refitted to the left edge",
         false,
         {5, 100},
         {55, 300},
         page,
         false,
         {{1, -88, 473, 384}, {5, 100}, {55, 300}}},
        {"refitted to the right edge",
         false,
         {995, 100},
         {945, 300},
         page,
         false,
         {{527, -88, 999, 384}, {945, 300}, {995, 100}}},
        {"refitted, straight below at the right edge",
         false,
         {998, 100},
         {998, 300},
         page,
         false,
         {{-4002, -2301, 1000, 2701}, {998, 300}, {998, 100}}},
        // On the edge line itself no circle touches it.
        {"no circle fits", false, {1000, 100}, {1000, 300}, page, true, {}},
        {"a chord of sqrt(961e6)",
         false,
         {500, 0},
         {500, 31000},
         {0, 0, 1000, 100000},
         false,
         {{-480000, -225000, 1000, 256000}, {500, 31000}, {500, 0}}},
        {"a chord longer than sqrt(1e9)", false, {0, 0}, {0, 40000}, page, true, {}},
        {"far beyond the int range", false, {INT_MIN, 0}, {INT_MAX, 10}, page, true, {}},
        // Left to right: the same with the axes swapped.
        {"straight right",
         true,
         {100, 100},
         {300, 100},
         page,
         false,
         {{0, 73, 400, 473}, {300, 100}, {100, 100}}},
        {"right and down",
         true,
         {100, 100},
         {300, 150},
         page,
         false,
         {{-49, 92, 363, 504}, {300, 150}, {100, 100}}},
        {"refitted to the top edge",
         true,
         {100, 5},
         {300, 55},
         page,
         false,
         {{-88, 1, 384, 473}, {300, 55}, {100, 5}}},
        {"refitted to the bottom edge",
         true,
         {100, 995},
         {300, 945},
         page,
         false,
         {{-88, 527, 384, 999}, {100, 995}, {300, 945}}},
        {"steep left to right", true, {100, 100}, {200, 600}, page, true, {}},
    };
    TViewPop& base = BuildBase({{"A", "-", "-"}});
    TView& view = NewView(base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.Options.LeftRight = c.leftRight;
        TMetafile page;
        TCanvas canvas(page);
        view.DrawConnector(canvas, c.p1, c.p2, c.bounds);
        const auto lines = Drawn<TLineRecord>(page);
        const auto arcs = Drawn<TArcRecord>(page);
        if (c.straight) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_TRUE(arcs.empty());
            EXPECT_EQ(lines[0].Record.From, c.p2);
            EXPECT_EQ(lines[0].Record.To, c.p1);
        } else {
            ASSERT_EQ(arcs.size(), 1u);
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(arcs[0].Record.Box, c.arc.box);
            EXPECT_EQ(arcs[0].Record.Start, c.arc.from);
            EXPECT_EQ(arcs[0].Record.End, c.arc.to);
        }
    }
}

// The circle through A and B that touches the edge line, centred level with the chord.
TEST_F(ConnectorTest, ArcCircleTouchesTheEdge) {
    struct Case {
        std::string name;
        TPoint a, b;
        int e, axis;
        TPoint centre;
        int radius;
    } cases[] = {
        {"A above B", {0, 300}, {0, 100}, 100, 0, {0, 200}, 100},
        {"A above B, edge at the right", {998, 300}, {998, 100}, 1000, 0, {-1501, 200}, 2501},
        {"a slanted chord", {55, 300}, {5, 100}, 0, 0, {237, 148}, 236},
        {"on the edge line", {1000, 300}, {1000, 100}, 1000, 0, {7, 7}, 0},
        // Level points: the centre must lie level with them, within half a pixel.
        {"level points", {0, 100}, {200, 100}, 100, 0, {7, 7}, 0},
        {"axis 1 swaps the coordinates", {300, 0}, {100, 0}, 100, 1, {200, 0}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint centre{7, 7};
        int radius = -1;
        CalcArcCircle(c.a, c.b, c.e, c.axis, centre, radius);
        EXPECT_EQ(centre, c.centre);
        EXPECT_EQ(radius, c.radius);
    }
}

} // namespace
