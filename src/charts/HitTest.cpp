#include "charts/ChartArithmetic.h"
#include "charts/View.h"

#include <algorithm>

namespace {
/// The last position whose leading coordinate is at most `along`, when its box of
/// `extent` (edges included) reaches `along`; else -1.
int HitAlong(const std::vector<int32_t>& coords, int64_t along, int extent) {
    for (int i = int(coords.size()) - 1; i >= 0; --i)
        if (coords[size_t(i)] <= along)
            return int64_t(coords[size_t(i)]) + extent >= along ? i : -1;
    return -1;
}
} // namespace

TPoint TView::ScreenToChart(int x, int y) const {
    return {TruncToInt((double(x) + ScrollX) / ZoomFactor + 0.5),
            TruncToInt((double(y) + ScrollY) / ZoomFactor + 0.5)};
}

THitResult TView::HitTest(int x, int y) const {
    THitResult hit;
    // Worked along and across the strips; left-to-right charts swap the axes.
    const bool leftRight = Options.LeftRight;
    const int64_t along = leftRight ? y : x, across = leftRight ? x : y;
    const int boxAlong = leftRight ? IndHeight : IndWidth;
    const int boxAcross = leftRight ? IndWidth : IndHeight;

    // The first strip whose boxes end beyond the point.
    int g = GCount() - 1;
    while (g >= 0 && int64_t(GS[size_t(g)].Coord) + boxAcross > across)
        --g;
    ++g;

    if (g < GCount() && across >= GS[size_t(g)].Coord) {
        hit.Strip = g;
        const TGenStrip& strip = GS[size_t(g)];
        const int i = HitAlong(strip.IndCoord, along, boxAlong);
        if (i >= 0) hit.VPI = strip.VPIs[size_t(i)];
        return hit;
    }

    // Otherwise the point may lie in the band of the crossing symbols above strip g.
    if (!Options.ShowCrossings || g < 1 || size_t(g) >= std::min(GS.size(), CrossStrips.size()) ||
        !CrossStrips[size_t(g)])
        return hit;
    const TCrossStrip& symbols = *CrossStrips[size_t(g)];
    if (across < symbols.Coord || across > int64_t(symbols.Coord) + CrossSize) return hit;
    hit.Strip = g;
    const int k = HitAlong(symbols.SymbolCoord, along, CrossSize);
    if (k >= 0) hit.Crossing = symbols.Crossings[size_t(k)];
    return hit;
}
