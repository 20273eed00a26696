#include "charts/ChartGeometry.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"

std::shared_ptr<TMetafile> TView::MakeDrawLimitNotice() const {
    auto notice = std::make_shared<TMetafile>(ChartWidth, ChartHeight);
    TCanvas canvas(*notice);
    canvas.Font.PixelsPerInch = DrawPPI;
    canvas.Brush = {bsSolid, clWhite};
    canvas.FillRect({0, 0, ChartWidth + 1, ChartHeight + 1});
    // The page is measured in 12 points and written in 9: a blank line above the text and
    // room on its right.
    canvas.Font.Name = "Arial";
    canvas.Font.SetSize(9);
    canvas.Font.Style = 0;
    canvas.Font.Color = clBlack;
    const int t = canvas.TextHeight("A");
    const auto lines = DrawLimitNoticeLines();
    for (size_t k = 0; k < lines.size(); ++k)
        canvas.TextOut(Margin, Margin + int(k + 1) * t, lines[k]);
    return notice;
}
