#include "charts/ArcCircle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

void CalcArcCircle(TPoint a, TPoint b, int e, int axis, TPoint& centre, int& radius) {
    using Real = long double;
    // Along axis 1 the coordinates are swapped, so the edge line is always x = e here.
    if (axis == 1) {
        std::swap(a.x, a.y);
        std::swap(b.x, b.y);
    }
    const Real mx = (Real(a.x) + b.x) / 2, my = (Real(a.y) + b.y) / 2;
    const Real hx = a.x - mx, hy = a.y - my, d = e - mx;
    struct TCandidate {
        Real x, y;
    } candidates[2];
    int count = 0;
    if (hy == 0) {
        // A and B level: centres on the vertical bisector.
        if (d * d >= hx * hx) {
            const Real t = std::sqrt(d * d - hx * hx);
            candidates[count++] = {mx, my + t};
            candidates[count++] = {mx, my - t};
        }
    } else if (hx == 0) {
        // A straight above B: the one centre on the horizontal bisector.
        if (d != 0) candidates[count++] = {mx + (d * d - hy * hy) / (2 * d), my};
    } else {
        // Centres (mx + u, my - k u) on the perpendicular bisector.
        const Real k = hx / hy;
        const Real qq = 2 * (d + hy * k - hx);
        const Real disc = qq * qq - 4 * k * k * (hx * hx + hy * hy - d * d);
        if (disc >= 0) {
            const Real root = std::sqrt(disc);
            for (Real u : {(root - qq) / (2 * k * k), (-qq - root) / (2 * k * k)})
                candidates[count++] = {mx + u, my - k * u};
        }
    }

    radius = 0;
    const Real lowY = Real(std::min(a.y, b.y)) - 0.5L, highY = Real(std::max(a.y, b.y)) + 0.5L;
    constexpr Real Limit = INT_MAX;
    for (int k = 0; k < count; ++k) {
        const TCandidate& c = candidates[k];
        const Real r = std::trunc(std::fabs(c.x - e));
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !(r > 0)) continue;
        if (c.y < lowY || c.y > highY) continue;
        const Real cx = std::floor(c.x + 0.5L), cy = std::floor(c.y + 0.5L);
        if (cx - r < -Limit || cx + r > Limit || cy - r < -Limit || cy + r > Limit) continue;
        centre = axis == 1 ? TPoint{int(cy), int(cx)} : TPoint{int(cx), int(cy)};
        radius = int(r);
        return;
    }
}
