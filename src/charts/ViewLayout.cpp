#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"

#include <algorithm>
#include <climits>

void TView::BuildLayout() {
    ClearStrips();
    TabulateFounders();
    // A population without members has no strip at all, not one empty strip.
    if (ViewPop->VPICount() == 0) return;
    const bool recordsCrossings = ViewPop->CrossList.Count() == 0;
    try {
        PlaceGenerations();
        if (IndivCount() <= CompactLimit) CompactGenerations();
        OrderStrips();
        BuildCrossStrips();
    } catch (...) {
        // A failed layout leaves no strips and no half-recorded crossing order.
        ClearStrips();
        MaxICount = 0;
        if (recordsCrossings) ViewPop->CrossList.Items.clear();
        throw;
    }
}

void TView::PlaceGenerations() {
    TViewPop& pop = *ViewPop;
    const TMemberIndex& vpiOf = Members();
    std::vector<TVPCrossItem>& crossList = pop.CrossList.Items;
    const bool fill = crossList.empty();

    AddGenStrips(1);
    for (int v = 0; v < pop.VPICount(); ++v)
        if (IsFounder(v)) AddVPInd(v, 0, -1);

    // Each pass places the children of the last strip's crossings into a new strip. A
    // crossing of two members is handled from the side of the parent placed later (and,
    // in one strip, further along), so it is handled once, when both parents stand.
    for (bool placed = true; placed;) {
        placed = false;
        const int last = GCount() - 1;
        for (int c = 0; c < GS[size_t(last)].ICount(); ++c) {
            const int32_t gm = pop.VPInd[size_t(GS[size_t(last)].VPIs[size_t(c)])];
            for (TCrossing* x : Indiv[size_t(gm)].Crossings) {
                const int vo = vpiOf(x->Parent1 == gm ? x->Parent2 : x->Parent1);
                if (vo != -1) {
                    const int so = VPIStrip[size_t(vo)];
                    if (so == -1 || so > last || (so == last && VPIPos[size_t(vo)] < c)) continue;
                }
                for (int32_t child : x->Children) {
                    const int vc = vpiOf(child);
                    if (vc < 0) continue;
                    if (VPIStrip[size_t(vc)] != -1)
                        throw Exception("Error: individual " + Indiv[size_t(child)].Name +
                                        " already placed");
                    if (!placed) AddGenStrips(1);
                    placed = true;
                    AddVPInd(vc, last + 1, -1);
                }
                if (fill && (crossList.empty() || crossList.back().Crossing != x))
                    crossList.push_back({x, int32_t(crossList.size())});
            }
        }
    }

    MaxICount = 0;
    for (const TGenStrip& strip : GS)
        MaxICount = std::max(MaxICount, strip.ICount());
}

void TView::CompactGenerations() {
    TViewPop& pop = *ViewPop;
    const TMemberIndex& vpiOf = Members();
    std::vector<uint8_t> done(size_t(pop.VPICount()), 0);

    // The smallest strip distance from strip i down to a member child of member m; 0 when
    // m has no member child. The scan stops once a distance of at most 1 is found.
    auto closestChild = [&](int m, int i) {
        int d = INT_MAX;
        const int32_t gm = pop.VPInd[size_t(m)];
        for (const TCrossing* x : Indiv[size_t(gm)].Crossings) {
            for (int32_t child : x->Children) {
                const int vc = vpiOf(child);
                if (vc < 0) continue;
                d = std::min(d, VPIStrip[size_t(vc)] - i);
                if (d <= 1) return d;
            }
        }
        return d == INT_MAX ? 0 : d;
    };

    for (int i = 0; i < GCount(); ++i) {
        for (int a = 0; a < GS[size_t(i)].ICount(); ++a) {
            const int m = GS[size_t(i)].VPIs[size_t(a)];
            if (done[size_t(m)]) continue;
            const int d = closestChild(m, i);
            if (d <= 1 && d != 0) continue;
            pop.MarkFounderFamilies(m);
            for (size_t v = 0; v < done.size(); ++v)
                if (pop.FounderMark[v]) done[v] = 1;
            const int c = pop.CalcMinGenerationGap(VPIStrip);
            if (c <= 1 || c == INT_MAX) continue;

            // Strips from the bottom up, so that no moved member is met again.
            for (int j = GCount() - 1; j >= 0; --j) {
                for (int k = 0; k < GS[size_t(j)].ICount();) {
                    const int v = GS[size_t(j)].VPIs[size_t(k)];
                    if (!pop.FounderMark[size_t(v)]) {
                        ++k;
                        continue;
                    }
                    RemoveIndIndex(j, k);
                    if (j + c - 1 >= GCount()) AddGenStrips(j + c - GCount());
                    AddVPInd(v, j + c - 1, -1);
                    if (j == i && k <= a) --a;
                }
            }
        }
    }
}

void TView::BuildCrossStrips() {
    const TViewPop& pop = *ViewPop;
    const TMemberIndex& vpiOf = Members();
    CrossStrips.clear();
    CrossStrips.resize(GS.size());
    for (size_t g = 1; g < GS.size(); ++g) {
        auto strip = std::make_unique<TCrossStrip>();
        const TCrossing* last = nullptr;
        for (int32_t v : GS[g].VPIs) {
            TCrossing* x = Indiv[size_t(pop.VPInd[size_t(v)])].Crossing;
            if (!x || x == last) continue;
            last = x;
            if (vpiOf(x->Parent1) >= 0 || vpiOf(x->Parent2) >= 0) strip->AddCrossing(x, -1);
        }
        CrossStrips[g] = std::move(strip);
    }
}

int TView::CalcMaxNameWidth(const TCanvas& canvas) const {
    int widest = 0;
    for (const TGenStrip& strip : GS)
        for (int32_t v : strip.VPIs)
            widest =
                std::max(widest, canvas.TextWidth(Indiv[size_t(ViewPop->VPInd[size_t(v)])].Name));
    return widest;
}
