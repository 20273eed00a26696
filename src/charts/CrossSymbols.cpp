#include "charts/ChartArithmetic.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "data/DataModel.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

/// A new symbol of `size` x `size` pixels drawn by `draw`(canvas, w, h, c) with the pen
/// w := size / 10 (at least 1) in `line`, the brush solid in `page`, h := w / 2 and
/// c := size / 2.
template <class Draw>
std::shared_ptr<TMetafile> NewSymbol(int size, TColor line, TColor page, Draw draw) {
    auto symbol = std::make_shared<TMetafile>(size, size);
    TCanvas canvas(*symbol);
    canvas.Font.PixelsPerInch = DrawPPI;
    const int w = std::max(size / 10, 1);
    canvas.Pen = {line, w};
    canvas.Brush = {bsSolid, page};
    draw(canvas, w, w / 2, size / 2);
    return symbol;
}

/// The X of the cross and selfing symbols, its arms reaching c - h from the centre.
void DrawX(TCanvas& canvas, int h, int c) {
    const int d = TruncToInt((c - h) * 0.7071067811865475L);
    canvas.MoveTo(c - d, c - d);
    canvas.LineTo(c + d, c + d);
    canvas.MoveTo(c - d, c + d);
    canvas.LineTo(c + d, c - d);
}

/// The text of a crossing type's symbol.
const char* SymbolText(int type) {
    return type == ctDH ? "DH" : type == ctVegProp ? "VP" : "?";
}

} // namespace

std::shared_ptr<TMetafile> TView::MakeCrossSymbol(int size) const {
    return NewSymbol(size, Options.CrossCol, Options.PageCol,
                     [](TCanvas& canvas, int, int h, int c) { DrawX(canvas, h, c); });
}

std::shared_ptr<TMetafile> TView::MakeSelfSymbol(int size) const {
    return NewSymbol(size, Options.CrossCol, Options.PageCol,
                     [size](TCanvas& canvas, int, int h, int c) {
                         canvas.Ellipse(h, h, size - h, size - h);
                         DrawX(canvas, h, c);
                     });
}

std::shared_ptr<TMetafile> TView::MakeMutantSymbol(int size) const {
    return NewSymbol(
        size, Options.CrossCol, Options.PageCol, [size](TCanvas& canvas, int, int h, int) {
            const long double s = size, root3 = std::sqrt(3.0L);
            const int a = TruncToInt(s * 0.25L * (1 / root3 + 1));
            const int b = TruncToInt(s * 0.25L * (3 - root3));
            // A zig-zag from the bottom-left to the top-right corner, and the arrow head there.
            canvas.Polyline({{h, size - h}, {a, b}, {size - a, size - b}, {size - h, h}});
            canvas.Polyline({{TruncToInt(s - s * 0.125L * root3), TruncToInt(s * 0.125L)},
                             {size - h, h},
                             {size - h, TruncToInt(s * 0.25L)}});
        });
}

std::shared_ptr<TMetafile> TView::MakeTextSymbol(int size, int type) const {
    return NewSymbol(size, Options.CrossCol, Options.PageCol, [&](TCanvas& canvas, int, int, int) {
        const std::string text = SymbolText(type);
        canvas.Font.Name = "Arial";
        canvas.Font.Style = fsBold;
        canvas.Font.Color = Options.CrossCol;
        // As large as fits the symbol's width, and never below 1 pixel.
        canvas.Font.Height = -std::max(size, 1);
        while (canvas.TextWidth(text) > size && canvas.Font.Height < -1)
            ++canvas.Font.Height;
        const TSize extent = canvas.TextExtent(text);
        canvas.TextOut((size - extent.cx) / 2, (size - extent.cy) / 2, text);
    });
}

std::shared_ptr<TMetafile> TView::GetCrossSymbol(const TCrossing& crossing) {
    const int type = crossing.Type;
    const int slot = type >= 0 && type < CrossTypeCount ? type : CrossSymbolCount - 1;
    std::shared_ptr<TMetafile>& symbol = CrossSymbols[size_t(slot)];
    if (!symbol) {
        switch (slot) {
        case ctCross:
            symbol = MakeCrossSymbol(CrossSize);
            break;
        case ctSelfing:
            symbol = MakeSelfSymbol(CrossSize);
            break;
        case ctMutation:
            symbol = MakeMutantSymbol(CrossSize);
            break;
        default:
            symbol = MakeTextSymbol(CrossSize, type);
            break;
        }
    }
    return symbol;
}

void TView::ClearCrossSymbols() {
    for (auto& symbol : CrossSymbols)
        symbol.reset();
}
