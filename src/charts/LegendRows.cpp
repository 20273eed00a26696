/*
 * Draws the legend's list rows, its scale and its missing-value swatch from a TLegendContent. Each
 * row function checks the row against the count UpdateLegend stored and against the copied
 * options, then looks up the current data tables again with its own bounds checks, leaving the row
 * white when anything is missing. The map and marker rows align their columns with the widths from
 * CalcLegendWidths.
 */
#include "charts/LegendRows.h"

#include "charts/ColorItem.h"
#include "charts/ColorScale.h"
#include "charts/FounderAlleleRow.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"

namespace {

// The row filled white, in the legend's font.
void BlankRow(TCanvas& canvas, const TRect& rect) {
    // Setting the font here means every later TextWidth in the row measures in the legend's font.
    canvas.Font = LegendFont();
    canvas.Pen = {clWhite, 1};
    canvas.Brush = {bsSolid, clWhite};
    canvas.Rectangle(rect);
}

// The text with its right edge at `right`.
void RightAlignedText(TCanvas& canvas, int right, int top, const std::string& text) {
    // The text starts its own width left of `right`; for example, right 100 and a 30-pixel text
    // start at 70.
    canvas.TextOut(right - canvas.TextWidth(text), top, text);
}

// The group of the content's options, or null.
const TLinkGrp* ShownGroup(const TViewOptions& options) {
    // LG is checked again against the current group table, since the option copy can outlive the
    // table it was counted from.
    return options.LG >= 0 && options.LG < LinkGrpCount() ? LinkGrp[size_t(options.LG)].get()
                                                          : nullptr;
}

// A "(start)" or "(end)" row: the word and the IBD position in grey.
void BoundaryRow(TCanvas& canvas, const TRect& rect, const TLegendWidths& widths, const char* word,
                 float position) {
    // The boundary rows are grey, and their position column ends 5 pixels left of where a locus
    // row's position ends.
    canvas.Font.Color = clGray;
    canvas.TextOut(rect.Left, rect.Top, word);
    RightAlignedText(canvas, rect.Left + widths.LocusNameWidth + widths.PositionWidth, rect.Top,
                     MapPositionText(position));
}

// A colour row drawn by DrawColorItem in the legend's font; a blank row without an item.
void ColorRow(TCanvas& canvas, const std::optional<TColorItem>& item, const TRect& rect) {
    canvas.Font = LegendFont();
    if (item)
        DrawColorItem(canvas, item->Color, item->Text, rect, std::nullopt);
    else
        BlankRow(canvas, rect);
}

} // namespace

void DrawIBDColorRow(TCanvas& canvas, const TLegendContent& legend, int row, const TRect& rect) {
    const TViewOptions* options = legend.Options();
    std::optional<TColorItem> item;
    // Both the options copy and the stored count are required; a negative row or one at or beyond
    // IBDColorCount leaves the row white.
    if (options && row >= 0 && row < legend.IBDColorCount)
        item = FounderAlleleRow(options->IBDColors, row);
    ColorRow(canvas, item, rect);
}

void DrawDiscreteTraitRow(TCanvas& canvas, const TLegendContent& legend, int row,
                          const TRect& rect) {
    const TViewOptions* options = legend.Options();
    std::optional<TColorItem> item;
    // Row 0 is the missing value, so row r shows category r - 1; for example, row 3 shows category
    // 2.
    const int category = row - 1;
    if (!options || row < 0 || row >= legend.DiscrColCount) {
        // not a row of the content
    } else if (row == 0) {
        item = {MissingValueRowText, legend.MVColor};
    } else if (category < options->TraitColCount() && options->ColorTrait >= 0 &&
               options->ColorTrait < TraitCount()) {
        item = {CategoryText(IndivDatum[size_t(options->ColorTrait)], category),
                options->TraitColors[size_t(category)]};
    }
    ColorRow(canvas, item, rect);
}

void DrawLGMapRow(TCanvas& canvas, const TLegendContent& legend, const TLegendWidths& widths,
                  int row, const TRect& rect) {
    // Blanking first means each early return below leaves a white row.
    BlankRow(canvas, rect);
    const TViewOptions* options = legend.Options();
    if (!options || row < 0 || row >= legend.LGmapCount) return;
    const TLinkGrp* group = ShownGroup(*options);
    if (!group) return;
    // j is the locus index: with a start row, row 0 gives j = -1 and row 1 gives locus 0; without
    // one, row 0 is locus 0.
    const int j = row - int(legend.HasStartRow);
    if (j < 0) {
        // The start row is drawn only while the group still has IBD positions.
        if (group->nIBDPos() > 0)
            BoundaryRow(canvas, rect, widths, "(start)", group->IBDPos.front()->Position);
    } else if (j < group->nLoci()) {
        const TLocus& locus = *group->Loci[size_t(j)];
        const std::vector<uint8_t>& shown = options->IBDmrkSel;
        // An empty IBDmrkSel shows every locus in black; a locus beyond the end of a non-empty
        // IBDmrkSel is grey.
        const bool black = shown.empty() || (size_t(j) < shown.size() && shown[size_t(j)]);
        canvas.Font.Color = black ? clBlack : clGray;
        canvas.TextOut(rect.Left, rect.Top, locus.Name);
        RightAlignedText(canvas, rect.Left + widths.LocusNameWidth + widths.PositionWidth + 5,
                         rect.Top, MapPositionText(locus.Position));
    } else if (j == group->nLoci() && legend.HasEndRow && group->nIBDPos() > 0) {
        BoundaryRow(canvas, rect, widths, "(end)", group->IBDPos.back()->Position);
    }
}

void DrawMarkerRow(TCanvas& canvas, const TLegendContent& legend, const TLegendWidths& widths,
                   int row, const TRect& rect) {
    BlankRow(canvas, rect);
    const TViewOptions* options = legend.Options();
    // The row is also checked against the copy's MarkSelCount, so MarkSel is never indexed past
    // its count even if MarkerCount differs.
    if (!options || row < 0 || row >= legend.MarkerCount || row >= options->MarkSelCount()) return;
    const TLocus* locus = LocusByIndex(options->MarkSel[size_t(row)]);
    // A null locus leaves the row white.
    if (!locus) return;
    // A locus whose group index is outside the table shows its name and position but no group
    // name.
    const bool grouped = locus->GroupIndex >= 0 && locus->GroupIndex < LinkGrpCount();
    canvas.Font.Color = clBlack;
    canvas.TextOut(rect.Left, rect.Top, locus->Name);
    if (grouped)
        canvas.TextOut(rect.Left + widths.LocusNameWidth + 5, rect.Top,
                       LinkGrp[size_t(locus->GroupIndex)]->Name);
    // The position ends at the sum of the three widths plus 10, leaving a 5-pixel gap after each
    // earlier column.
    RightAlignedText(canvas,
                     rect.Left + widths.LocusNameWidth + widths.GroupNameWidth +
                         widths.PositionWidth + 10,
                     rect.Top, MapPositionText(locus->Position));
}

void DrawLegendScale(TCanvas& canvas, const TLegendContent& legend, int width, int height) {
    // Without options, or with the continuous page hidden, the scale area is left untouched.
    if (!legend.Options() || !legend.Present(lpContinuousTrait)) return;
    DrawColorScale(canvas, width, height, legend.LowColor, legend.HighColor,
                   TScaleExtent::InsideFrame);
}

void DrawMissingValueShape(TCanvas& canvas, const TLegendContent& legend, int width, int height) {
    // The swatch is drawn whatever the pages, in MVColor as UpdateLegend last set it.
    canvas.Pen = {clBlack, 1};
    canvas.Brush = {bsSolid, legend.MVColor};
    canvas.Rectangle(0, 0, width, height);
}
