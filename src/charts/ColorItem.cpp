/*
 * Paints one colour-list row in three passes over the same canvas: a white background, a
 * black-outlined swatch, then the text.
 */
#include "charts/ColorItem.h"

void DrawColorItem(TCanvas& canvas, TColor color, const std::string& text, const TRect& row,
                   std::optional<int> fontHeight) {
    canvas.Pen.Color = clWhite;
    canvas.Brush = {bsSolid, clWhite};
    canvas.Rectangle(row);

    canvas.Pen.Color = clBlack;
    canvas.Brush = {bsSolid, color};
    canvas.Rectangle(row.Left + 2, row.Top + 2, row.Left + 22, row.Bottom - 2);

    // The brush goes back to white after the swatch so the text's background is not painted in the
    // swatch colour.
    canvas.Brush = {bsSolid, clWhite};
    canvas.Font.Color = clBlack;
    if (fontHeight) canvas.Font.Height = *fontHeight;
    canvas.TextOut(row.Left + 25, row.Top, text);
}
