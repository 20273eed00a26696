/*
 * Draws a view's chart into a metafile of ChartWidth by ChartHeight, strip by strip. Each strip's
 * crossing symbols come first when ShowCrossings is on, then its box images. Each box gets a line
 * up to its crossing symbol, or, with crossings hidden, up to its parents' boxes. Every point is
 * made by ChartPoint, which swaps the along and across coordinates in LeftRight charts and clamps
 * them to the int range. DrawChart also fills `list` with each box's name and rectangle as
 * tab-separated text. Box images are cached per strip entry and made when first needed.
 */
#include "charts/BoxColors.h"
#include "charts/ChartArithmetic.h"
#include "charts/ChartGeometry.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

#include <unordered_map>

// `along` runs within a strip and `across` is the strip's own coordinate. In a top-down chart
// `along` is x; LeftRight swaps the two. Sums made in 64 bits are clamped here.
TPoint TView::ChartPoint(int64_t along, int64_t across) const {
    return Options.LeftRight ? TPoint{ClampToInt(across), ClampToInt(along)}
                             : TPoint{ClampToInt(along), ClampToInt(across)};
}

TPoint TView::BoxTop(int g, int i) const {
    const TGenStrip& strip = GS[size_t(g)];
    // Along the strip, a box spans its width in a top-down chart and its height in a LeftRight
    // one. Example: IndCoord 100 and IndWidth 40 give the point 120 along, at the strip's Coord.
    const int along = Options.LeftRight ? IndHeight : IndWidth;
    return ChartPoint(int64_t(strip.IndCoord[size_t(i)]) + along / 2, strip.Coord);
}

TPoint TView::BoxBottom(int g, int i) const {
    const TGenStrip& strip = GS[size_t(g)];
    const int along = Options.LeftRight ? IndHeight : IndWidth;
    // The bottom point adds the box's extent across the strips to the strip's Coord.
    const int across = Options.LeftRight ? IndWidth : IndHeight;
    return ChartPoint(int64_t(strip.IndCoord[size_t(i)]) + along / 2,
                      int64_t(strip.Coord) + across);
}

TPoint TView::SymbolTop(int g, int i) const {
    const TCrossStrip& strip = *CrossStrips[size_t(g)];
    // A crossing symbol is a CrossSize square, so its middle lies CrossSize / 2 along from its
    // corner.
    return ChartPoint(int64_t(strip.SymbolCoord[size_t(i)]) + CrossSize / 2, strip.Coord);
}

TPoint TView::SymbolBottom(int g, int i) const {
    const TCrossStrip& strip = *CrossStrips[size_t(g)];
    return ChartPoint(int64_t(strip.SymbolCoord[size_t(i)]) + CrossSize / 2,
                      int64_t(strip.Coord) + CrossSize);
}

bool TView::FindParentalCross(const TCrossing* crossing, int& strip, int& index, int from) const {
    // The search starts at `from`, capped at the last strip, and goes down to strip 1; strip 0 is
    // never searched. A null strip is skipped, and the first match in the highest strip wins.
    for (int s = std::min(from, int(CrossStrips.size()) - 1); s >= 1; --s) {
        const TCrossStrip* cross = CrossStrips[size_t(s)].get();
        if (!cross) continue;
        for (int k = 0; k < cross->CCount(); ++k)
            if (cross->Crossings[size_t(k)] == crossing) {
                strip = s;
                index = k;
                return true;
            }
    }
    // On failure both outputs are -1, so a caller cannot use a stale position.
    strip = index = -1;
    return false;
}

void TView::DrawParentLines(TCanvas& canvas, const TCrossing& crossing, TPoint to, int g,
                            const TRect& bounds) const {
    // When both parents are the same individual, one line is drawn in ParSelfedCol instead of two.
    const bool single = crossing.Parent1 == crossing.Parent2;
    for (int k = 0; k < (single ? 1 : 2); ++k) {
        const int parent = ViewPop->IndexOfIndiv(k == 0 ? crossing.Parent1 : crossing.Parent2);
        // A parent outside the population, or one without a valid strip and position, gets no
        // line.
        if (parent < 0 || size_t(parent) >= VPIStrip.size()) continue;
        const int ps = VPIStrip[size_t(parent)], pp = VPIPos[size_t(parent)];
        if (ps < 0 || ps >= GCount() || pp < 0 || pp >= GS[size_t(ps)].ICount()) continue;
        canvas.Pen.Color = single   ? Options.ParSelfedCol
                           : k == 0 ? Options.Par1Col
                                    : Options.Par2Col;
        const TPoint q = BoxBottom(ps, pp);
        // A parent in the strip just above gets a straight line; any other is joined by
        // DrawConnector within `bounds`.
        if (ps == g - 1) {
            canvas.MoveTo(to.x, to.y);
            canvas.LineTo(q.x, q.y);
        } else {
            DrawConnector(canvas, q, to, bounds);
        }
    }
}

void TView::DrawCrossStrip(TCanvas& canvas, int g, const TRect& bounds) {
    if (size_t(g) >= CrossStrips.size() || !CrossStrips[size_t(g)]) return;
    const TCrossStrip& strip = *CrossStrips[size_t(g)];
    for (int k = 0; k < strip.CCount(); ++k) {
        const TCrossing* crossing = strip.Crossings[size_t(k)];
        // SymbolCoord gives the symbol's corner, where the image is drawn; the parent lines start
        // from its top middle.
        const TPoint corner = ChartPoint(strip.SymbolCoord[size_t(k)], strip.Coord);
        canvas.Draw(corner.x, corner.y, GetCrossSymbol(*crossing));
        DrawParentLines(canvas, *crossing, SymbolTop(g, k), g, bounds);
    }
}

void TView::DrawStripImages(TCanvas& canvas, int g, bool framed, TStringList& list,
                            const TRect& bounds) {
    TGenStrip& strip = GS[size_t(g)];
    // The first position of each crossing in the strip's own crossing strip, where the
    // geometry puts every family's symbol.
    std::unordered_map<const TCrossing*, int> symbolOf;
    // Strip 0 never takes the map, so its individuals find no symbol there.
    if (Options.ShowCrossings && g >= 1 && size_t(g) < CrossStrips.size() &&
        CrossStrips[size_t(g)]) {
        const TCrossStrip& cross = *CrossStrips[size_t(g)];
        for (int k = 0; k < cross.CCount(); ++k)
            symbolOf.try_emplace(cross.Crossings[size_t(k)], k);
    }
    for (int i = 0; i < strip.ICount(); ++i) {
        const int v = strip.VPIs[size_t(i)];
        std::shared_ptr<TMetafile>& image = strip.IndImages[size_t(i)];
        // A missing image is made once and kept in the strip, so later drawings reuse it.
        if (!image) image = CreateIndImage(v, framed);
        const TPoint corner = ChartPoint(strip.IndCoord[size_t(i)], strip.Coord);
        canvas.Draw(corner.x, corner.y, image);
        const TIndiv& indiv = Indiv[size_t(ViewPop->VPInd[size_t(v)])];
        // Each entry holds the name, left, top, right and bottom, separated by TabChar. Right and
        // bottom are summed in 64 bits before they become text.
        list.push_back(indiv.Name + TabChar + IntToStr(corner.x) + TabChar + IntToStr(corner.y) +
                       TabChar + IntToStr(int64_t(corner.x) + image->Width) + TabChar +
                       IntToStr(int64_t(corner.y) + image->Height));
        // Founders and individuals without a crossing get no line.
        if (IsFounder(v) || !indiv.Crossing) continue;

        const TPoint p = BoxTop(g, i);
        if (!Options.ShowCrossings) {
            DrawParentLines(canvas, *indiv.Crossing, p, g, bounds);
            continue;
        }
        // With s = g, a crossing found in the map lies in this strip. Otherwise FindParentalCross
        // looks in the strips above, starting at g - 1.
        int s = g, k = -1;
        if (auto found = symbolOf.find(indiv.Crossing); found != symbolOf.end())
            k = found->second;
        else if (!FindParentalCross(indiv.Crossing, s, k, g - 1)) {
            ShowChartFault("Parental Cross not found");
            continue;
        }
        const TPoint t = SymbolBottom(s, k);
        canvas.Pen.Color = Options.CrossCol;
        // A symbol in the box's own strip gets a straight line; one in a higher strip gets a
        // connector.
        if (s == g) {
            canvas.MoveTo(p.x, p.y);
            canvas.LineTo(t.x, t.y);
        } else {
            DrawConnector(canvas, t, p, bounds);
        }
    }
}

std::shared_ptr<TMetafile> TView::DrawChart(bool framed, TStringList& list) {
    list.clear();
    auto chart = std::make_shared<TMetafile>(ChartWidth, ChartHeight);
    TCanvas canvas(*chart);
    // Above DrawLimit the chart holds only a notice, and `list` stays empty.
    if (ViewPop->VPICount() > DrawLimit) {
        canvas.Draw(0, 0, MakeDrawLimitNotice());
        return chart;
    }
    // The symbols follow the current size and colours.
    if (Options.ShowCrossings) ClearCrossSymbols();
    // IBD bars need rows prepared only when IndivContents asks for them and ShownGroup holds.
    const bool bars = Options.IndivContents == icIBDprob && ShownGroup();
    if (bars) PrepareIBDRows();
    // The bar rows live for this drawing only, also when it fails.
    struct TRowsGuard {
        TView* View;
        ~TRowsGuard() {
            if (View) View->FreeIBDRows();
        }
    } rowsGuard{bars ? this : nullptr};

    canvas.Pen.Width = LineWidth;
    // With a fixed colour FrameColors is emptied, and DrawSelFrame then takes PlainFrameColor for
    // every unselected box.
    if (Options.IFixedColor)
        FrameColors.clear();
    else
        PrepareFrameColors();
    const TRect bounds{0, 0, ChartWidth, ChartHeight};
    for (int g = 0; g < GCount(); ++g) {
        // The crossing strip is drawn before the strip's boxes, so the boxes' lines can reach
        // symbols that are already placed.
        if (g > 0 && Options.ShowCrossings) DrawCrossStrip(canvas, g, bounds);
        DrawStripImages(canvas, g, framed, list, bounds);
    }
    return chart;
}

std::shared_ptr<TMetafile> TView::DrawChartFramed(TStringList& list) {
    // The framed images never stay in the cache, also when the drawing fails.
    struct TClearGuard {
        TView& View;
        ~TClearGuard() { View.ClearIndImages(); }
    } guard{*this};
    // Clearing first keeps unframed images cached by an earlier drawing from being reused as
    // framed ones.
    ClearIndImages();
    return DrawChart(true, list);
}

void TView::DrawSelFrame(int vpi, TCanvas& canvas) const {
    const TRect r = CalcIRect(vpi);
    if (r == TRect{}) return; // CalcIRect has shown the fault
    const bool selected = size_t(vpi) < ViewPop->Sel.size() && ViewPop->Sel[size_t(vpi)];
    const bool current = vpi == ViewPop->CurrentVPI;
    // Example: a selected member that is also current is framed in fuchsia, a selected one in blue
    // and the current one in red. Any other member takes its FrameColors entry, or PlainFrameColor
    // when `vpi` lies outside that table.
    TColor color = selected && current   ? clFuchsia
                   : selected            ? clBlue
                   : current             ? clRed
                   : Options.IFixedColor ? PlainFrameColor()
                                         : TableColor(FrameColors, vpi, PlainFrameColor());
    // The frame is twice the chart's line width, so it stands out from the box's own outline.
    canvas.Pen = {color, 2 * LineWidth};
    // A clear brush draws only the outline, so the box under it stays visible.
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(r);
}
