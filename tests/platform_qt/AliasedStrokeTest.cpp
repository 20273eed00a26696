/*
 * Compares TAliasedStroke with QPainter pixel for pixel. RandomPoints makes random shapes inside a
 * 32 x 32 square, with coordinates snapped by OnGrid. Painted draws them with a 1-pixel cosmetic
 * pen with round caps and joins and collects every pixel that is not white. Stepped passes the
 * same points to TAliasedStroke and collects the pixels handed to its callback, and the two sets
 * must be equal. A second test checks that a callback returning false ends the walk.
 */
#include "platform/qt/AliasedStroke.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

// TAliasedStroke against the painter it stands for: random lines, polylines and polygons of
// thin shapes, drawn by QPainter in the player's pen, must take exactly the pixels it says.

namespace {

using TPixels = std::set<std::pair<int, int>>;

// ClosedPolyline is an open polyline whose last point repeats the first, and Polygon is drawn with
// no brush, so only its outline counts.
enum TShape { Line, OpenPolyline, ClosedPolyline, Polygon };
const char* const ShapeNames[] = {"line", "open polyline", "closed polyline", "polygon"};

/// How the points lie: anywhere, on half pixels, on the 26.6 fixed-point grid, or on pixel
/// centres (a metafile drawn at 100 percent).
enum TGrid { Anywhere, HalfPixels, FixedPoint, Centres };

// Points are clamped to [2, 30], so a one-pixel stroke stays inside the image.
constexpr int Side = 32;

// Example for 3.37: HalfPixels gives 3.5, FixedPoint gives 216 / 64 = 3.375, Centres gives floor 3
// plus 0.5 = 3.5, and Anywhere returns it unchanged.
double OnGrid(double v, TGrid grid) {
    switch (grid) {
    case HalfPixels:
        return std::round(v * 2) / 2;
    case FixedPoint:
        return std::round(v * 64) / 64;
    case Centres:
        return std::floor(v) + 0.5;
    default:
        return v;
    }
}

/// A walk of `count` points in small steps, mostly down or across as the bands and ticks
/// of a chart go, and a step of `reach` pixels at most.
QPolygonF RandomPoints(std::mt19937& random, int count, double reach, TGrid grid) {
    std::uniform_real_distribution<double> unit(0, 1);
    double x = 8 + unit(random) * 16, y = 8 + unit(random) * 16;
    QPolygonF points;
    for (int k = 0; k < count; ++k) {
        // Below 0.3 the step is vertical only, and since unit - 0.3 lies in [-0.3, 0.7) it goes
        // down more often. From 0.3 to 0.5 it is horizontal only, and otherwise it goes both ways.
        const double way = unit(random);
        if (way < 0.3)
            y += (unit(random) - 0.3) * reach;
        else if (way < 0.5)
            x += (unit(random) - 0.5) * reach;
        else {
            x += (unit(random) - 0.5) * reach;
            y += (unit(random) - 0.5) * reach;
        }
        // Clamping comes before snapping; Centres turns 30 into 30.5, which is still inside the
        // image.
        x = std::clamp(x, 2.0, Side - 2.0);
        y = std::clamp(y, 2.0, Side - 2.0);
        points << QPointF(OnGrid(x, grid), OnGrid(y, grid));
    }
    return points;
}

TPixels Painted(const QPolygonF& points, TShape shape) {
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block, so painting has ended before the pixels are read.
        QPainter painter(&image);
        QPen pen(Qt::red, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (shape == Line)
            painter.drawLine(points[0], points[1]);
        else if (shape == Polygon)
            painter.drawPolygon(points, Qt::OddEvenFill);
        else
            painter.drawPolyline(points);
    }
    TPixels pixels;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) pixels.insert({x, y});
    return pixels;
}

TPixels Stepped(const QPolygonF& points, TShape shape) {
    TPixels pixels;
    // Pixels outside the image are dropped, since the image clips the painter too, and returning
    // true means stepping never stops early.
    auto keep = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < Side && y < Side) pixels.insert({x, y});
        return true;
    };
    TAliasedStroke stroke;
    // A line whose two ends are equal is stepped as a single point.
    if (shape == Line && points[0] == points[1])
        TAliasedStroke::Point(points[0], keep);
    else if (shape == Line)
        stroke.Line(points[0], points[1], keep);
    else
        stroke.Path(points.data(), int(points.size()), shape == Polygon, keep);
    return pixels;
}

std::string Describe(const QPolygonF& points) {
    std::string text;
    for (QPointF p : points)
        text += " (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    return text;
}

} // namespace

TEST(AliasedStroke, TakesThePixelsThePainterTakes) {
    struct Case {
        TShape shape;
        int most;     // points at most
        double reach; // pixels per step at most
    } cases[] = {
        {Line, 2, 0.6},
        {Line, 2, 3},
        {Line, 2, 12},
        {OpenPolyline, 4, 0.6},
        {OpenPolyline, 30, 0.6},
        {OpenPolyline, 30, 3},
        {ClosedPolyline, 4, 0.6},
        {ClosedPolyline, 30, 3},
        {Polygon, 4, 0.6},
        {Polygon, 40, 0.4},
        {Polygon, 40, 3},
    };
    // A fixed seed gives the same points on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (const Case& c : cases)
        for (TGrid grid : {Anywhere, HalfPixels, FixedPoint, Centres}) {
            SCOPED_TRACE(std::string(ShapeNames[c.shape]) + ", grid " + std::to_string(grid) +
                         ", steps of " + std::to_string(c.reach));
            int wrong = 0;
            // Each shape and grid stops after three mismatches, so one fault does not flood the
            // output.
            for (int trial = 0; trial < 300 && wrong < 3; ++trial) {
                // Example: with most = 30, count is 2 + random % 29, that is 2 to 30 points.
                const int count = c.shape == Line ? 2 : 2 + int(random() % unsigned(c.most - 1));
                QPolygonF points = RandomPoints(random, count, c.reach, grid);
                if (c.shape == ClosedPolyline) points << points.front();
                const TPixels painted = Painted(points, c.shape),
                              stepped = Stepped(points, c.shape);
                if (painted != stepped) {
                    ++wrong;
                    ADD_FAILURE() << "points" << Describe(points);
                }
            }
        }
}

TEST(AliasedStroke, StopsWhenToldTo) {
    const QPointF points[] = {{2.5, 2.5}, {20.5, 2.5}, {20.5, 20.5}};
    int seen = 0;
    // On the fifth pixel ++seen is 5 and 5 < 5 fails, so Path returns false and calls the callback
    // no more.
    EXPECT_FALSE(TAliasedStroke().Path(points, 3, true, [&](int, int) { return ++seen < 5; }));
    EXPECT_EQ(seen, 5);
}
