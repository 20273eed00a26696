/*
 * Keeps the placement of members in a view's generation strips. VPIStrip and VPIPos map each VPI
 * to its strip and position and must stay in step with the strips' VPI lists, so every insertion
 * or removal renumbers the positions behind it. The view also caches a member index and a founder
 * table, which are rebuilt whenever the population's member count no longer matches the one they
 * were made for.
 */
#include "charts/View.h"

#include "charts/MemberIndex.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {
TViewPop* CheckedPopulation(TViewPop* population) {
    if (!population) throw Exception("ViewPop=NULL in TView::TView");
    return population;
}
} // namespace

// Members are initialised in declaration order and ViewPop comes after VPIStrip, so the null check
// has to run inside VPIStrip's initialiser, before VPICount is called.
TView::TView(TViewPop* population, std::string name, bool overview)
    : Name(std::move(name)), IsOverview(overview ? 1 : 0), HomologX(size_t(std::max(Ploidy, 0)), 0),
      VPIStrip(size_t(CheckedPopulation(population)->VPICount()), -1), VPIPos(VPIStrip.size(), -1),
      ViewPop(population) {
    if (overview) Options.SetOverviewDefaults();
}

int TView::AddGenStrips(int n) {
    for (int i = 0; i < n; ++i) {
        // Each strip gets a null crossing-strip entry, which keeps CrossStrips at GCount entries.
        GS.emplace_back(this);
        CrossStrips.emplace_back();
    }
    return GCount();
}

// Only positions from `from` on move after an insert or removal there: inserting at 2 into a strip
// of 5 rewrites the VPIPos of entries 2 to 5.
void TView::RenumberFrom(int g, int from) {
    const TGenStrip& strip = GS[size_t(g)];
    for (int k = from; k < strip.ICount(); ++k)
        VPIPos[size_t(strip.VPIs[size_t(k)])] = k;
}

void TView::AddVPInd(int vpi, int g, int gp) {
    if (vpi < 0 || vpi >= int(VPIStrip.size())) throw Exception("TView::AddVPInd : VPI not valid");
    if (VPIStrip[size_t(vpi)] != -1) throw Exception("TView::AddVPInd : VPI already placed");
    if (g < 0 || g >= GCount()) throw Exception("TView::AddVPInd : G not valid");
    TGenStrip& strip = GS[size_t(g)];
    if (gp == -1) gp = strip.ICount();
    // gp may equal ICount, which appends; all checks run before anything is changed.
    if (gp < 0 || gp > strip.ICount()) throw Exception("TViewPop::AddIndiv : GP not valid");
    strip.InsertVPI(vpi, gp);
    VPIStrip[size_t(vpi)] = g;
    // Renumbering from gp also sets the new member's own VPIPos.
    RenumberFrom(g, gp);
}

void TView::RemoveIndIndex(int g, int gp) {
    if (g < 0 || g >= GCount()) throw Exception("TViewPop::RemoveIndIndex : G not valid");
    if (gp == -1) return;
    TGenStrip& strip = GS[size_t(g)];
    if (gp < 0 || gp >= strip.ICount()) throw Exception("TViewPop::RemoveIndIndex : GP not valid");
    // The VPI is read before RemoveAt, which would otherwise shift another entry into position gp.
    const int32_t vpi = strip.VPIs[size_t(gp)];
    VPIStrip[size_t(vpi)] = -1;
    VPIPos[size_t(vpi)] = -1;
    strip.RemoveAt(gp);
    RenumberFrom(g, gp);
}

void TView::ClearStrips() {
    GS.clear();
    CrossStrips.clear();
    // Sized afresh: members are added to a population right after it is made, possibly
    // after its first view.
    VPIStrip.assign(size_t(ViewPop->VPICount()), -1);
    VPIPos.assign(VPIStrip.size(), -1);
}

bool TView::IsFounder(int vpi) const {
    // The table is used only while its size matches the current member count; otherwise the
    // population is asked directly.
    if (FounderTable.size() == size_t(ViewPop->VPICount()) && vpi >= 0 &&
        size_t(vpi) < FounderTable.size())
        return FounderTable[size_t(vpi)] != 0;
    return ViewPop->IsVPFounder(vpi);
}

void TView::TabulateFounders() {
    MemberVPIs = TMemberIndex(*ViewPop);
    MemberVPIsCount = ViewPop->VPICount();
    FounderTable = MemberVPIs.Founders(*ViewPop);
}

const TMemberIndex& TView::Members() {
    // MemberVPIsCount starts at -1, so the first call always tabulates.
    if (MemberVPIsCount != ViewPop->VPICount()) TabulateFounders();
    return MemberVPIs;
}
