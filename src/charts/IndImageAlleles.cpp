/*
 * Writes allele text into an individual's box, one text row per shown locus. DrawMarkerRows
 * follows Options.MarkSel and colours each allele by its colour code. DrawIBDAlleles follows the
 * shown group's loci and writes each homolog's most probable founder allele, coloured by that
 * allele and set bold or italic by its probability. Both place the text through DrawAlleleText at
 * the homolog's column.
 */
#include "charts/BoxColors.h"
#include "charts/ChartArithmetic.h"
#include "charts/ColorHelpers.h"
#include "charts/MarkerLookups.h"
#include "charts/View.h"
#include "data/DataStore.h"
#include "platform/Canvas.h"

void TView::DrawAlleleText(TCanvas& canvas, int h, int64_t y, const std::string& text) const {
    if (h < 0 || size_t(h) >= HomologX.size()) return;
    int64_t x = HomologX[size_t(h)];
    // For a diploid, the first homolog's text is right-aligned in its column: with HomologWidth 40
    // and text 12 wide, it starts at x + 28.
    if (h == 0 && Ploidy == 2) x += HomologWidth - canvas.TextWidth(text);
    canvas.TextOut(ClampToInt(x), ClampToInt(y), text);
}

void TView::DrawMarkerRows(TCanvas& canvas, int g) const {
    ApplyFntAtt(Options.AlleleFont, canvas.Font);
    // The row height is measured once in the allele font and spaces every row.
    const int64_t rowHeight = canvas.TextHeight("$");
    for (size_t m = 0; m < Options.MarkSel.size(); ++m) {
        const TLocus* locus = LocusByIndex(Options.MarkSel[m]);
        if (!locus) continue;
        // The row follows the position in MarkSel, so a locus that is not found still leaves its
        // row blank.
        const int64_t y = DataTop + int64_t(m) * rowHeight;
        for (int h = 0; h < int(HomologX.size()); ++h) {
            const int code = ColorCodeAt(*locus, g, h);
            canvas.Font.Color = TableColor(Options.MarkCodeColors, code, DefaultMarkColor(code));
            DrawAlleleText(canvas, h, y, AlleleText(*locus, AlleleCodeAt(*locus, g, h)));
        }
    }
}

void TView::DrawIBDAlleles(TCanvas& canvas, int g) const {
    const TLinkGrp& group = *ShownGroup();
    ApplyFntAtt(Options.AlleleFont, canvas.Font);
    // Saved before the loop because the per-allele colours overwrite the font colour.
    const TColor plainColor = canvas.Font.Color;
    const int64_t rowHeight = canvas.TextHeight("$");
    // Counts only the shown loci, so hidden loci leave no gap, unlike the marker rows.
    int64_t row = 0;
    for (int i = 0; i < group.nLoci(); ++i) {
        const bool shown = Options.AllIBDmrk ||
                           (size_t(i) < Options.IBDmrkSel.size() && Options.IBDmrkSel[size_t(i)]);
        if (!shown) continue;
        const TLocus& locus = *group.Loci[size_t(i)];
        const TIBDposition* position = locus.IBDIndex >= 0 && locus.IBDIndex < group.nIBDPos()
                                           ? group.IBDPos[size_t(locus.IBDIndex)].get()
                                           : nullptr;
        const int64_t y = DataTop + row * rowHeight;
        for (int h = 0; h < int(HomologX.size()); ++h) {
            std::span<const uint8_t> bytes;
            if (position) bytes = ProbBytesAt(*position, g, h, NALLELES);
            if (bytes.empty()) {
                // No IBD data for this locus: the unknown symbol, plain.
                canvas.Font.Color = plainColor;
                // The style is reset because an earlier homolog may have left it bold or italic.
                canvas.Font.Style = 0;
                DrawAlleleText(canvas, h, y, MissingValueText());
                continue;
            }
            // The most probable founder allele: the first with the largest byte.
            int best = 0;
            // The strict comparison gives ties to the lowest allele index.
            for (size_t a = 1; a < bytes.size(); ++a)
                if (bytes[a] > bytes[size_t(best)]) best = int(a);
            const int64_t b = bytes[size_t(best)];
            // Thresholds in 1/10000, bytes in 1/240.
            canvas.Font.Color = FounderAlleleColor(Options, best);
            // With a scale of 240 and ProbBig 9000, text is bold when b >= 216 (216 × 10000 = 9000
            // × 240). With ProbSmall 2000, it is italic when b < 48.
            canvas.Font.Style = b * 10000 >= int64_t(Options.ProbBig) * IBDProbScale    ? fsBold
                                : b * 10000 < int64_t(Options.ProbSmall) * IBDProbScale ? fsItalic
                                                                                        : 0;
            DrawAlleleText(canvas, h, y, FounderAlleleText(locus, best));
        }
        ++row;
    }
}
