#include "charts/ArcCircle.h"
#include "charts/View.h"
#include "platform/Canvas.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

void TView::DrawConnector(TCanvas& canvas, TPoint p1, TPoint p2, const TRect& bounds) const {
    auto straight = [&] {
        canvas.MoveTo(p2.x, p2.y);
        canvas.LineTo(p1.x, p1.y);
    };
    const int64_t dx = int64_t(p2.x) - p1.x, dy = int64_t(p2.y) - p1.y;
    // A chord longer than sqrt(1e9) is straight however steep; beyond this side the squares
    // below could overflow.
    constexpr int64_t LongSide = 31623; // 31623^2 > 1e9
    if (std::llabs(dx) > LongSide || std::llabs(dy) > LongSide) return straight();
    const bool leftRight = Options.LeftRight;
    // Within 30 degrees of the strip direction: straight.
    if (leftRight ? dy * dy >= 3 * dx * dx : dx * dx >= 3 * dy * dy) return straight();
    const int64_t q = dx * dx + dy * dy;
    if (q > 1000000000) return straight();

    // The arc spans 60 degrees: its radius is the chord, its centre the apex of the
    // equilateral triangle over the chord on side s; the arc bulges to the other side.
    int radius = int(std::trunc(std::sqrt(static_cast<long double>(q)) + 0.5L));
    const int s = (!leftRight && p2.x > p1.x) || (leftRight && p2.y < p1.y) ? 1 : -1;
    const long double root3 = std::sqrt(3.0L);
    const long double cx = p1.x + std::trunc((s * root3 * dy + dx + 1) * 0.5L);
    const long double cy = p1.y + std::trunc((-s * root3 * dx + dy + 1) * 0.5L);
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx) > INT_MAX ||
        std::fabs(cy) > INT_MAX)
        return straight();
    TPoint c{int(cx), int(cy)};

    // Near the chart edge the circle is refitted to touch it.
    if (!leftRight) {
        if (c.y > p1.y && ((s == 1 && int64_t(c.x) - bounds.Left < radius) ||
                           (s == -1 && int64_t(bounds.Right) - c.x < radius)))
            CalcArcCircle(p2, p1, s == 1 ? bounds.Left : bounds.Right, 0, c, radius);
    } else {
        if (c.x > p1.x && ((s == -1 && int64_t(c.y) - bounds.Top < radius) ||
                           (s == 1 && int64_t(bounds.Bottom) - c.y < radius)))
            CalcArcCircle(p2, p1, s == -1 ? bounds.Top : bounds.Bottom, 1, c, radius);
    }
    const int64_t left = int64_t(c.x) - radius, top = int64_t(c.y) - radius;
    const int64_t right = int64_t(c.x) + radius, bottom = int64_t(c.y) + radius;
    if (radius <= 0 || left < INT_MIN || top < INT_MIN || right > INT_MAX || bottom > INT_MAX)
        return straight();
    // Arcs run counter-clockwise.
    const TPoint from = s == 1 ? p1 : p2, to = s == 1 ? p2 : p1;
    canvas.Arc(int(left), int(top), int(right), int(bottom), from.x, from.y, to.x, to.y);
}
