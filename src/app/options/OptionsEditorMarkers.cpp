// The marker handlers of the view-options dialog: the linkage group and its IBD markers,
// and the marker list of the Markers page.

#include "app/options/OptionsEditor.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"

#include <algorithm>

namespace {

bool ValidGroup(int g) {
    return g >= 0 && g < LinkGrpCount();
}

} // namespace

void TOptionsEditor::LinkGrpCombxChange() {
    const int g = Controls.LinkGrpCombxIndex;
    if (!ValidGroup(g)) return;
    // The table has one entry per locus of the group it was made for; any other group
    // shows all its markers until some are chosen for it.
    if (g != MarkerTableGroup) {
        Options.IBDmrkSel.clear();
        Options.AllIBDmrk = true;
    }
    MarkerTableGroup = g;
}

void TOptionsEditor::SelectMrkbtnClick() {
    const int g = Controls.LinkGrpCombxIndex;
    if (!ValidGroup(g)) return;
    const size_t loci = size_t(LinkGrp[size_t(g)]->nLoci());
    const std::vector<uint8_t>& table = Options.IBDmrkSel;
    const bool haveTable = g == MarkerTableGroup && table.size() == loci;
    // The rows come from the options each time, so a cancelled choice leaves no trace.
    std::vector<bool> checks(loci, true);
    if (haveTable)
        for (size_t i = 0; i < loci; ++i)
            checks[i] = table[i] != 0;
    if (!SmallDialogs.EditIBDMarkers(g, checks)) return;
    checks.resize(loci, false);
    MarkerTableGroup = g;
    if (std::all_of(checks.begin(), checks.end(), [](bool c) { return c; })) {
        Options.AllIBDmrk = true;
        Options.IBDmrkSel.clear();
        return;
    }
    Options.AllIBDmrk = false;
    Options.IBDmrkSel.assign(loci, 0);
    for (size_t i = 0; i < loci; ++i)
        Options.IBDmrkSel[i] = checks[i] ? 1 : 0;
}

void TOptionsEditor::FillMarkerList() {
    TOptionsControls& c = Controls;
    c.MarkerLview.clear();
    c.MarkerLoci.clear();
    // The selection as a set over the loci: one look-up per row.
    std::vector<bool> selected(size_t(std::max(LocusCount, 0)), false);
    for (const int k : Options.MarkSel)
        if (k >= 0 && size_t(k) < selected.size()) selected[size_t(k)] = true;
    auto add = [&](const TLocus& locus, int global) {
        const bool known = locus.GroupIndex >= 0 && locus.GroupIndex < LinkGrpCount();
        c.MarkerLview.push_back(
            {{locus.Name, known ? LinkGrp[size_t(locus.GroupIndex)]->Name : std::string(),
              MapPositionText(locus.Position)},
             global >= 0 && size_t(global) < selected.size() && selected[size_t(global)]});
        c.MarkerLoci.push_back(global);
    };
    c.MarkerLview.reserve(selected.size());
    c.MarkerLoci.reserve(selected.size());
    if (!Options.MarkByName) {
        for (int k = 0; k < LocusCount; ++k)
            if (const TLocus* locus = LocusByIndex(k)) add(*locus, k);
    } else {
        for (const TLocus* locus : SortedLoci)
            if (locus && locus->GroupIndex >= 0 && locus->GroupIndex < LinkGrpCount())
                add(*locus, LocusIndex(*locus));
    }
    c.MarkerLviewCurrent = c.MarkerLview.empty() ? -1 : 0;
}

void TOptionsEditor::ReadMarkerSelection() {
    Options.MarkSel.clear();
    const TOptionsControls& c = Controls;
    for (size_t r = 0; r < c.MarkerLview.size() && r < c.MarkerLoci.size(); ++r)
        if (c.MarkerLview[r].Checked) Options.MarkSel.push_back(c.MarkerLoci[r]);
}

void TOptionsEditor::MrkPosRbtnClick() {
    ReadMarkerSelection();
    Options.MarkByName = Controls.MrkNameRbtn;
    FillMarkerList();
}

void TOptionsEditor::CheckAllMarkersbtnClick() {
    for (TCheckRow& row : Controls.MarkerLview)
        row.Checked = true;
}

void TOptionsEditor::ClearAllMarkersbtnClick() {
    for (TCheckRow& row : Controls.MarkerLview)
        row.Checked = false;
}
