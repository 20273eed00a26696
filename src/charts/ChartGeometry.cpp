/*
 * Lays out a view's chart at DrawPPI. Recalculate builds the strips, or clears them when the
 * population exceeds DrawLimit, then calls CalcPositions and marks the layout valid. CalcPositions
 * sizes each member box through CalcIndSize and finds the strip whose boxes and gaps run longest.
 * It sizes the chart from that strip and lets CalcStrip spread every strip over the same length,
 * filling the crossing strip before each one. CalcIRect turns a strip and position into a box
 * rectangle, swapping the axes for left-to-right charts, and HasPlace tells silently whether a
 * member has a valid place. Sizes are worked out in 64 bits and clamped to int.
 */
#include "charts/ChartGeometry.h"

#include "charts/ChartArithmetic.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Host.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <unordered_map>

int LengthToPixels(int hundredthsOfMM) {
    // There are 2540 hundredths of a millimetre per inch, so 1000 (10 mm) at 600 pixels per inch
    // gives 600000 / 2540 = 236. The 64-bit product cannot overflow before the clamp.
    return ClampToInt(int64_t(hundredthsOfMM) * DrawPPI / 2540);
}

TCanvas MeasuringCanvas() {
    TCanvas canvas;
    canvas.Font.PixelsPerInch = DrawPPI;
    return canvas;
}

std::array<std::string, 3> DrawLimitNoticeLines() {
    return {"No images are drawn for populations",
            "with more than " + IntToStr(DrawLimit) + " individuals",
            "Change draw limit with command line option /DL=<number>"};
}

void ShowChartFault(const std::string& text) {
    if (THost* host = WindowHost()) host->ShowMessage(text);
}

void TView::Recalculate() {
    // Above DrawLimit there are no strips, and CalcPositions then sizes the chart to the notice
    // instead.
    if (ViewPop->VPICount() <= DrawLimit)
        BuildLayout();
    else
        ClearStrips();
    CalcPositions();
    LayoutValid = 1;
}

namespace {
/// The widest text that can stand in an allele column: "W", the allele names of `loci`,
/// and the symbols the images write for a missing or null allele.
template <class Loci>
int WidestAllele(const TCanvas& canvas, const Loci& loci) {
    // The width of "W" is the floor, so a column is never narrower than that letter even with no
    // loci.
    int widest = canvas.TextWidth("W");
    for (const std::string& symbol : {MissingValueText(), NullHomozSymbol, ConfirmedNullSymbol})
        widest = std::max(widest, canvas.TextWidth(symbol));
    for (const TLocus* locus : loci)
        for (const std::string& name : locus->AlleleNames)
            widest = std::max(widest, canvas.TextWidth(name));
    return widest;
}
} // namespace

void TView::CalcIndSize() {
    TCanvas canvas = MeasuringCanvas();
    ApplyFntAtt(Options.INameFont, canvas.Font);
    // Two spaces of padding are added to the widest name.
    INameWidth = canvas.TextWidth("  ") + CalcMaxNameWidth(canvas);
    const int nameText = canvas.TextHeight("  ");
    // With frames the name area is 1.5 text heights, truncated: a text height of 20 gives 30.
    INameHeight = Options.IndFrames ? TruncToInt(nameText * 1.5) : nameText;

    // A negative ploidy counts as 0, which leaves HomologX empty and every loop below idle.
    const int ploidy = std::max(Ploidy, 0);
    HomologX.assign(size_t(ploidy), 0);
    // The IBD contents need a valid linkage group index; without one, the branches below fall
    // through to markers or to names only.
    const bool groupShown = Options.LG >= 0 && Options.LG < LinkGrpCount();

    // Allele columns, `s` apart and `s` from the box edges when they are wider than the
    // name; otherwise centred under it.
    auto columns = [&](int s) {
        // There are ploidy columns and ploidy + 1 gaps. With ploidy 2, HomologWidth 30 and s 5
        // that gives 60 + 15 = 75.
        const int64_t w = int64_t(ploidy) * HomologWidth + int64_t(ploidy + 1) * s;
        int64_t left;
        if (INameWidth < w) {
            IndWidth = ClampToInt(w);
            left = s;
        } else {
            IndWidth = INameWidth;
            // The columns and their ploidy - 1 inner gaps are centred in the name width. With
            // IndWidth 100, ploidy 2, width 30 and s 5, left is (100 - 60 - 5) / 2 = 17, so the
            // columns start at 17 and 52.
            left = (IndWidth - int64_t(ploidy) * HomologWidth - int64_t(ploidy - 1) * s) / 2;
        }
        for (int h = 0; h < ploidy; ++h)
            HomologX[size_t(h)] = ClampToInt(left + int64_t(h) * (int64_t(HomologWidth) + s));
    };

    if (Options.IndivContents == icIBDprob && groupShown) {
        // One bar per homolog, a quarter bar apart and a quarter bar from the left edge.
        HomologWidth = LengthToPixels(Options.ProbWidthMM);
        // Each bar takes 5/4 of its width, which includes the quarter gap before it, and one more
        // quarter closes the right side. With ploidy 2 and bar 20 this gives 11 x 20 / 4 = 55,
        // with bars at 5 and 30.
        const int64_t w = (5 * int64_t(ploidy) + 1) * HomologWidth / 4;
        IndWidth = w > INameWidth ? ClampToInt(w) : INameWidth;
        for (int h = 0; h < ploidy; ++h)
            HomologX[size_t(h)] =
                ClampToInt(HomologWidth / 4 + (5 * int64_t(h) * HomologWidth) / 4);
        DataTop = INameHeight;
        DataHeight = LengthToPixels(Options.ProbHeighMM);
    } else if (Options.IndivContents == icIBDall && groupShown) {
        const TLinkGrp& group = *LinkGrp[size_t(Options.LG)];
        ApplyFntAtt(Options.AlleleFont, canvas.Font);
        canvas.Font.Style = fsBold;
        std::vector<const TLocus*> loci;
        for (const auto& locus : group.Loci)
            loci.push_back(locus.get());
        HomologWidth = WidestAllele(canvas, loci);
        columns(canvas.TextWidth(" "));
        DataTop = INameHeight;
        int rows = group.nLoci();
        // Only the group's selected markers count as rows; selection flags beyond IBDmrkSel's
        // length count as unselected.
        if (!Options.AllIBDmrk) {
            rows = 0;
            for (size_t i = 0; i < Options.IBDmrkSel.size() && i < size_t(group.nLoci()); ++i)
                if (Options.IBDmrkSel[i]) ++rows;
        }
        DataHeight = ClampToInt(int64_t(canvas.TextHeight("$")) * rows);
    } else if (Options.IndivContents == icMarkers && Options.MarkSelCount() > 0) {
        ApplyFntAtt(Options.AlleleFont, canvas.Font);
        std::vector<const TLocus*> loci;
        // Indices that LocusByIndex does not resolve add nothing to the width, but DataHeight
        // below still counts every selected marker.
        for (int32_t k : Options.MarkSel)
            if (const TLocus* locus = LocusByIndex(k)) loci.push_back(locus);
        HomologWidth = WidestAllele(canvas, loci);
        columns(canvas.TextWidth(" "));
        DataTop = INameHeight;
        DataHeight = ClampToInt(int64_t(canvas.TextHeight("$")) * Options.MarkSelCount());
    } else {
        HomologWidth = 0;
        DataTop = 0;
        DataHeight = 0;
        IndWidth = INameWidth;
        IndHeight = INameHeight;
        CrossSize = LengthToPixels(Options.CrossSizeMM);
        return;
    }
    // The box is the data area plus 1.5 name heights, truncated: names 30 and data 60 give 105.
    IndHeight = TruncToInt(INameHeight * 1.5 + DataHeight);
    CrossSize = LengthToPixels(Options.CrossSizeMM);
}

void TView::CalcPositions() {
    // The factor is 1 / 2.54, so the margin is one centimetre: 236 pixels at 600 pixels per inch.
    Margin = TruncToInt(DrawPPI * 0.3937007874015748);
    if (ViewPop->VPICount() > DrawLimit) {
        const TSize notice = CalcNoticeSize();
        ChartWidth = ClampToInt(2 * int64_t(Margin) + notice.cx);
        ChartHeight = ClampToInt(2 * int64_t(Margin) + notice.cy);
        return;
    }
    CalcIndSize();
    Members(); // the founder table of IsFounder, for members added since the layout
    if (GS.empty()) {
        // No member: an empty page of the two margins.
        ChartWidth = ChartHeight = ClampToInt(2 * int64_t(Margin));
        return;
    }

    const int fam = Options.BetwFamSpace, sib = Options.BetwSibSpace;
    // The strip length is in box units: ICount boxes, a family gap of fam percent of a box per
    // break, and a sib gap of sib percent of that per join. `unit` sets the floating type the
    // percentages are computed in.
    auto length = [&](const TGenStrip& s, auto unit) {
        return fam * unit(0.01) * s.FamilyBreaks + s.ICount() +
               fam * unit(0.0001) * sib * s.SibJoins;
    };
    double longest = -1;
    size_t longestStrip = 0;
    for (size_t g = 0; g < GS.size(); ++g) {
        GS[g].CountFamilies();
        const double len = length(GS[g], [](double u) { return u; });
        // Because the test is strict, the first of several equally long strips wins.
        if (len > longest) {
            longest = len;
            longestStrip = g;
        }
    }
    // The length is recomputed in long double for the size; the double pass only picks the strip.
    const long double len = length(GS[longestStrip], [](long double u) { return u; });

    const int64_t strips = GCount(), gap = int64_t(CrossSize) * Options.GenerDist;
    const int64_t margins = 2 * int64_t(Margin);
    const bool leftRight = Options.LeftRight;
    const int across = leftRight ? IndWidth : IndHeight, along = leftRight ? IndHeight : IndWidth;
    // Strips are stacked across, one box deep each, with CrossSize x GenerDist between neighbours.
    const int acrossSize = ClampToInt(margins + strips * across + (strips - 1) * gap);
    // For example, a length of 10.5 boxes of 100 pixels plus margins of 472 gives 1522.
    const int alongSize = TruncToInt(len * along + margins);
    ChartWidth = leftRight ? acrossSize : alongSize;
    ChartHeight = leftRight ? alongSize : acrossSize;

    for (int g = 0; g < GCount(); ++g) {
        // Strip g starts one margin in, plus one box and one gap for each earlier strip.
        GS[size_t(g)].Coord = ClampToInt((gap + across) * g + Margin);
        // Every strip is spread over the same full length, so shorter strips get wider gaps.
        CalcStrip(g, Margin, alongSize, along);
    }
}

void TView::CalcStrip(int g, int start, int length, int box) {
    if (g < 0 || g >= GCount()) return;
    TGenStrip& strip = GS[size_t(g)];
    // An empty strip is reported and its coordinates are left as they were.
    if (strip.ICount() == 0) {
        ShowChartFault("GS[g]->ICount==0 in CalcStrip");
        return;
    }
    const int breaks = strip.FamilyBreaks, joins = strip.SibJoins;
    const double fam = Options.BetwFamSpace, sib = Options.BetwSibSpace;

    // The family gap that spreads the strip over the chart with a family gap of room at
    // each end, never below the nominal gap of BetwFamSpace percent of a box.
    const int64_t free = int64_t(length) - 2 * int64_t(start) - int64_t(strip.ICount()) * box;
    // The free space is divided in family-gap units: the breaks, the joins weighted by sib
    // percent, and two end gaps, rounded half up. With length 1000, start 100 and 5 boxes of 100,
    // free is 300. With 1 break, 2 joins and sib 50 the divisor is 4, so famGap is 75.
    int64_t famGap = TruncToInt64(free / (sib * 0.01 * joins + breaks + 2) + 0.5);
    // The test is scaled by 100 to compare with the nominal gap of BetwFamSpace percent of a box.
    // With box 100 and BetwFamSpace 100, 7500 < 10001, so famGap becomes 100.
    if (famGap * 100 < int64_t(box) * Options.BetwFamSpace + 1)
        famGap = TruncToInt64(fam * 0.01 * box + 0.5);
    // The sib gap is truncated: 50 percent of 75 is 37.
    const int64_t sibGap = TruncToInt64(sib * 0.01 * famGap);
    // The boxes and inner gaps are centred in the free space. With 75 and 37, offset is (300 - 75
    // - 74) / 2 = 75, so one family gap is left at each end.
    const int64_t offset = (free - breaks * famGap - joins * sibGap) / 2;

    // A sib gap stands exactly between neighbours of one parental crossing, as the family
    // counts have it; population founders (all of strip 0) stand alone.
    struct TRun {
        TCrossing* Crossing;
        int First, Last;
    };
    std::vector<TRun> runs;
    std::unordered_map<const TCrossing*, size_t> runOf;
    const TViewPop& pop = *ViewPop;
    int64_t coord = 0;
    const TCrossing* previous = nullptr;
    for (int i = 0; i < strip.ICount(); ++i) {
        const int32_t v = strip.VPIs[size_t(i)];
        // Strip 0 and founders have no crossing, so they are always separated by a family gap.
        TCrossing* x =
            g == 0 || IsFounder(v) ? nullptr : Indiv[size_t(pop.VPInd[size_t(v)])].Crossing;
        if (i == 0)
            coord = start + offset;
        else
            coord += box + (x && x == previous ? sibGap : famGap);
        strip.IndCoord[size_t(i)] = ClampToInt(coord);
        if (x) {
            // A family split by other individuals keeps one run from its first to its last.
            auto [it, added] = runOf.try_emplace(x, runs.size());
            if (added)
                runs.push_back({x, i, i});
            else
                runs[it->second].Last = i;
        }
        previous = x;
    }
    // Strip 0 has no crossing strip before it.
    if (g == 0) return;

    // CrossStrips grows to GS's size; the entry for g is created when needed and cleared on every
    // pass.
    if (CrossStrips.size() < GS.size()) CrossStrips.resize(GS.size());
    std::unique_ptr<TCrossStrip>& crossStrip = CrossStrips[size_t(g)];
    if (!crossStrip) crossStrip = std::make_unique<TCrossStrip>();
    crossStrip->Clear();
    for (const TRun& run : runs) {
        crossStrip->AddCrossing(run.Crossing, -1);
        // The symbol is centred on the run, from the start of its first box to the end of its
        // last. With first 100, last 300, box 100 and CrossSize 20: (100 + 300 + 100 - 20) / 2 =
        // 240.
        crossStrip->SymbolCoord.back() =
            ClampToInt((int64_t(strip.IndCoord[size_t(run.First)]) +
                        strip.IndCoord[size_t(run.Last)] + box - CrossSize) /
                       2);
    }
    // The crossing strip sits half the inter-strip gap before its strip.
    crossStrip->Coord = ClampToInt(strip.Coord - (int64_t(Options.GenerDist) * CrossSize) / 2);
}

TSize TView::CalcNoticeSize() const {
    TCanvas canvas = MeasuringCanvas();
    canvas.Font.Name = "Arial";
    canvas.Font.SetSize(12);
    int width = 0;
    for (const std::string& line : DrawLimitNoticeLines())
        width = std::max(width, canvas.TextWidth(line));
    // The notice is as tall as three lines of "A".
    return {width, 3 * canvas.TextHeight("A")};
}

TRect TView::CalcIRect(int g, int i) const {
    // Invalid indices are reported and yield an empty rectangle.
    if (g < 0 || g >= GCount() || i < 0 || i >= GS[size_t(g)].ICount()) {
        ShowChartFault("G or I not valid in CalcIRect");
        return {};
    }
    const int64_t along = GS[size_t(g)].IndCoord[size_t(i)], across = GS[size_t(g)].Coord;
    // The box is not turned in left-to-right charts: only its place changes.
    const int64_t left = Options.LeftRight ? across : along;
    const int64_t top = Options.LeftRight ? along : across;
    // The rectangle is IndWidth + 1 by IndHeight + 1 pixels.
    return {ClampToInt(left), ClampToInt(top), ClampToInt(left + IndWidth + 1),
            ClampToInt(top + IndHeight + 1)};
}

TRect TView::CalcIRect(int vpi) const {
    if (vpi < 0 || vpi >= ViewPop->VPICount()) {
        ShowChartFault("VPI not valid in CalcIRect");
        return {};
    }
    // A member with no recorded strip goes through the invalid-index path, which reports and
    // returns empty.
    if (size_t(vpi) >= VPIStrip.size()) return CalcIRect(-1, -1);
    return CalcIRect(VPIStrip[size_t(vpi)], VPIPos[size_t(vpi)]);
}

bool TView::HasPlace(int vpi) const {
    // Unlike CalcIRect, these checks report nothing.
    if (vpi < 0 || vpi >= ViewPop->VPICount() || size_t(vpi) >= VPIStrip.size() ||
        size_t(vpi) >= VPIPos.size())
        return false;
    const int g = VPIStrip[size_t(vpi)], i = VPIPos[size_t(vpi)];
    return g >= 0 && g < GCount() && i >= 0 && i < GS[size_t(g)].ICount();
}
