#include "charts/ColorScale.h"

#include "charts/ColorHelpers.h"

void DrawColorScale(TCanvas& canvas, int width, int height, TColor low, TColor high,
                    TScaleExtent extent) {
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(0, 0, width, height);
    // The fraction's denominator is height - 2: with less there is no range to spread.
    if (height < 3) return;

    const int inset = extent == TScaleExtent::OverFrame ? 0 : 1;
    const int lastRow = height - 1 - inset;
    const int right = width - inset; // exclusive: columns 1 .. right - 1
    const long double span = height - 2;
    canvas.Brush.Style = bsSolid;
    for (int y = 1; y <= lastRow; ++y) {
        canvas.Brush.Color = InterpolateColor(low, high, float((height - 1 - y) / span));
        canvas.FillRect({1, y, right, y + 1});
    }
}
