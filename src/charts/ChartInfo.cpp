/*
 * Builds the info memo lines for a chart hit. A member box gives its name, parents and chosen
 * trait values; a crossing symbol gives its type, parents and children.
 */
#include "charts/ChartInfo.h"

#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"

namespace {

std::string NameOf(int32_t g) {
    // An index outside the data set gives "?".
    return g >= 0 && g < IndivCount() ? Indiv[size_t(g)].Name : std::string("?");
}

/// The parent lines of a crossing: two captioned lines for a cross, one "Parent : " line
/// for the other types.
void AddParentLines(TStringList& lines, const TCrossing& crossing) {
    if (crossing.Type == ctCross) {
        lines.push_back(ParentCaption(0, "parent") + ": " + NameOf(crossing.Parent1));
        lines.push_back(ParentCaption(1, "parent") + ": " + NameOf(crossing.Parent2));
    } else {
        lines.push_back("Parent : " + NameOf(crossing.Parent1));
    }
}

void AddMemberLines(TStringList& lines, const TView& view, int vpi) {
    const TViewPop& pop = *view.ViewPop;
    // VPInd maps a member index to its index in the data set.
    const int g = pop.VPInd[size_t(vpi)];
    const TIndiv& indiv = Indiv[size_t(g)];
    const TViewOptions& o = view.Options;
    std::string name = indiv.Name;
    if (o.InfoSelected) {
        // Members beyond Sel's length count as not selected.
        const bool selected = size_t(vpi) < pop.Sel.size() && pop.Sel[size_t(vpi)];
        name += selected ? " (selected)" : " (not selected)";
    }
    lines.push_back(name);
    if (o.InfoParents) {
        if (!indiv.Crossing)
            lines.push_back("Founder");
        else
            AddParentLines(lines, *indiv.Crossing);
    }
    lines.push_back("");
    // Traits beyond InfoTraits' length are not shown.
    for (int t = 0; t < TraitCount(); ++t)
        if (size_t(t) < o.InfoTraits.size() && o.InfoTraits[size_t(t)])
            lines.push_back(IndivDatum[size_t(t)].Name + ": " +
                            TraitValueText(t, g, MissingValueText()));
}

void AddCrossingLines(TStringList& lines, const TCrossing& crossing) {
    // A type outside CrossTypeNames gives an empty line.
    lines.push_back(crossing.Type >= 0 && crossing.Type < CrossTypeCount
                        ? CrossTypeNames[size_t(crossing.Type)]
                        : std::string());
    AddParentLines(lines, crossing);
    lines.push_back("Offspring:");
    for (int32_t child : crossing.Children)
        lines.push_back(NameOf(child));
}

} // namespace

TStringList ChartInfoLines(const TView& view, const THitResult& hit) {
    TStringList lines;
    // A negative Strip means the hit found nothing.
    if (hit.Strip < 0) return lines;
    if (hit.VPI >= 0) {
        // A member takes precedence over a crossing, and a VPI past the population gives no lines.
        if (hit.VPI < view.ViewPop->VPICount()) AddMemberLines(lines, view, hit.VPI);
    } else if (hit.Crossing) {
        AddCrossingLines(lines, *hit.Crossing);
    }
    return lines;
}
