/*
 * Fills a TLegendContent from one view: it resets to the start-up content, hides every page, and
 * then, unless there is no view or the population shows its individuals list, copies the view's
 * options and turns on the pages that the colouring and the individual contents call for, with
 * their labels, colours and row counts. The row drawing reads only this copy and these counts, so
 * the legend stays consistent with what was counted here even if the view changes later.
 */
#include "charts/LegendContent.h"

#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"

namespace {

// The value of individual `i` in numeric trait column `t`, "-" when there is none.
std::string ExtremeValueText(int t, int i) {
    if (i < 0 || i >= IndivCount()) return "-";
    return TraitValueText(t, i, "-");
}

} // namespace

void TLegendContent::UpdateLegend(const TView* view) {
    // A null view short-circuits before ViewPop is read; a view without a ViewPop counts as a view
    // to show.
    const bool listShown = !view || (view->ViewPop && view->ViewPop->CurrentView < 0);
    CloseLegend();
    // CloseLegend marks every page present, so HideLegendPages must follow it; if the list is
    // shown, the legend is left empty with no pages.
    HideLegendPages();
    if (listShown) return;
    Copy.emplace(view->Options);
    const TViewOptions& o = *Copy;

    // A ColorTrait outside the current trait table shows no trait page rather than indexing past
    // IndivDatum.
    if (!o.IFixedColor && o.ColorTrait >= 0 && o.ColorTrait < TraitCount()) {
        const TIndivDatum& trait = IndivDatum[size_t(o.ColorTrait)];
        if (trait.Type == ttInteger || trait.Type == ttReal) {
            Pages[lpContinuousTrait] = true;
            ContTraitLbl = "Trait: " + trait.Name;
            MVColor = o.MVCol;
            // MaxIndiv and MinIndiv pass through ExtremeValueText, so an index outside 0 ..
            // IndivCount()-1 shows "-".
            MaxVallbl = ExtremeValueText(o.ColorTrait, trait.MaxIndiv);
            MinVallbl = ExtremeValueText(o.ColorTrait, trait.MinIndiv);
            LowColor = o.LoCol;
            HighColor = o.HiCol;
        } else {
            Pages[lpDiscreteTrait] = true;
            DiscrTraitPanel = "Trait: " + trait.Name;
            MVColor = o.MVCol;
            // One extra row for "(missing value)" at row 0; for example, 3 trait colours give rows
            // 0 to 3, a count of 4.
            DiscrColCount = o.TraitColCount() + 1;
        }
    }

    if ((o.IndivContents == icIBDprob || o.IndivContents == icIBDall) && o.LG >= 0 &&
        o.LG < LinkGrpCount()) {
        const TLinkGrp& group = *LinkGrp[size_t(o.LG)];
        Pages[lpLGMap] = Pages[lpIBDColors] = true;
        LGmapPanel = "Linkage group " + group.Name;
        // "(start)" and "(end)" stand for IBD positions outside the span of the loci.
        if (group.nLoci() > 0 && group.nIBDPos() > 0) {
            // Both flags stay false, as CloseLegend left them, when the group has no loci or no
            // IBD positions; IBD positions 0 to 120 around loci 5 to 110 set both.
            HasStartRow = group.IBDPos.front()->Position < group.Loci.front()->Position;
            HasEndRow = group.IBDPos.back()->Position > group.Loci.back()->Position;
        }
        // For example, 10 loci with both boundary rows give 12 map rows.
        LGmapCount = group.nLoci() + int(HasStartRow) + int(HasEndRow);
        IBDColorCount = NALLELES;
    }

    if (o.IndivContents == icMarkers) {
        Pages[lpMarkers] = true;
        MarkerCount = o.MarkSelCount();
    }
}

void TLegendContent::HideLegendPages() {
    Pages.fill(false);
}

// Assigning a fresh object resets every field, the option copy included, and sets every page back
// to present.
void TLegendContent::CloseLegend() {
    *this = TLegendContent();
}
