/*
 * Supplies the legend's font and measures its column widths. CalcLegendWidths measures every group
 * and locus name and the two extreme map positions in LegendFont on a fresh canvas, so the widths
 * match the text the row drawers write.
 */
#include "charts/LegendWidths.h"

#include "charts/ChartResolution.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/Canvas.h"

#include <algorithm>

TFont LegendFont() {
    TFont font;
    font.Name = "Arial";
    // A screen PPI of 0 or less falls back to 96.
    font.PixelsPerInch = ScreenPPI > 0 ? ScreenPPI : 96;
    font.Height = -11;
    return font;
}

TLegendWidths CalcLegendWidths() {
    TCanvas canvas;
    canvas.Font = LegendFont();
    TLegendWidths widths;
    // Starting from this width gives the name column a floor even when no group has loci.
    widths.LocusNameWidth = canvas.TextWidth("(Start)");
    // Both bounds start at 0, so 0 is always inside the range; for example, positions 5 to 120
    // give the range 0 to 120.
    double low = 0, high = 0;
    for (const auto& group : LinkGrp) {
        widths.GroupNameWidth = std::max(widths.GroupNameWidth, canvas.TextWidth(group->Name));
        // A group with IBD positions only has no loci, one with loci only no positions.
        if (NALLELES > 0 && group->nIBDPos() > 0) {
            low = std::min<double>(low, group->IBDPos.front()->Position);
            high = std::max<double>(high, group->IBDPos.back()->Position);
        }
        if (group->nLoci() > 0) {
            low = std::min<double>(low, group->Loci.front()->Position);
            high = std::max<double>(high, group->Loci.back()->Position);
            for (const auto& locus : group->Loci)
                widths.LocusNameWidth =
                    std::max(widths.LocusNameWidth, canvas.TextWidth(locus->Name));
        }
    }
    // The wider of the two extremes is kept, since a negative low can need more room than the
    // high.
    widths.PositionWidth =
        std::max(canvas.TextWidth(MapPositionText(low)), canvas.TextWidth(MapPositionText(high)));
    return widths;
}
