/*
 * Draws a fixed test symbol into a new 20 x 20 metafile through a TCanvas and returns it shared.
 */
#include "common/SampleMetafiles.h"

#include "platform/Canvas.h"

std::shared_ptr<TMetafile> SampleSymbol() {
    auto symbol = std::make_shared<TMetafile>(20, 20);
    TCanvas c(*symbol);
    c.Pen.Width = 2;
    c.MoveTo(2, 2);
    c.LineTo(18, 18);
    c.Ellipse(1, 1, 19, 19);
    return symbol;
}
