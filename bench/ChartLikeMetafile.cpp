/*
 * Builds a test metafile laid out like a pedigree chart. MakeChartLikeMetafile sizes the page from
 * the count and the resolution and places the slots in strips of PerStrip. For each slot it
 * records a fresh image with MakeImage. Above every even slot it draws the one symbol from
 * MakeSymbol, and it links each image to its symbol position with a line. MakeImage throws when
 * its record count differs from ChartLikeImageRecords, so changing its drawing steps means
 * updating that constant.
 */
#include "ChartLikeMetafile.h"

#include "platform/Canvas.h"
#include "platform/Exception.h"

#include <string>

namespace {
constexpr int PerStrip = 50;

std::shared_ptr<TMetafile> MakeImage(int index, int width, int height, int ppi) {
    auto image = std::make_shared<TMetafile>(width + 2, height + 2);
    TCanvas c(*image);
    c.Font.PixelsPerInch = ppi;
    c.Pen.Color = 0xA4A0A0;
    c.Brush.Color = 0x96FFFF;
    c.Rectangle(0, 0, width + 1, height + 1);
    c.Font.SetSize(9);
    c.TextOut(4, 2, "Indiv" + std::to_string(index));
    c.Font.SetSize(7);
    c.Font.Color = index % 2 ? clRed : clBlue;
    c.Brush.Style = bsClear;
    int row = c.TextHeight("$");
    for (int m = 0; m < 4; ++m) {
        c.TextOut(width / 4, height / 3 + m * row, std::string(1, char('A' + (index + m) % 4)));
        c.TextOut(width / 2 + 4, height / 3 + m * row, std::string(1, char('A' + m)));
    }
    c.Pen.Color = clBlack;
    for (int t = 0; t < 4; ++t) {
        int y = height / 3 + t * row;
        c.MoveTo(width / 2 - 3, y);
        c.LineTo(width / 2 + 3, y);
    }
    // The record count must match ChartLikeImageRecords exactly, since callers rely on each image
    // adding that many records.
    if (int(image->Records.size()) != ChartLikeImageRecords)
        throw Exception("MakeChartLikeMetafile : image has " +
                        std::to_string(image->Records.size()) + " records");
    return image;
}

std::shared_ptr<TMetafile> MakeSymbol(int size) {
    auto symbol = std::make_shared<TMetafile>(size, size);
    TCanvas c(*symbol);
    c.Pen.Width = size / 10;
    c.MoveTo(size / 5, size / 5);
    c.LineTo(size * 4 / 5, size * 4 / 5);
    c.MoveTo(size / 5, size * 4 / 5);
    c.LineTo(size * 4 / 5, size / 5);
    return symbol;
}
} // namespace

std::shared_ptr<TMetafile> MakeChartLikeMetafile(int count, int ppi) {
    const int width = ppi * 2 / 3, height = ppi / 2, gap = ppi / 6;
    const int symbolSize = ppi / 6, stripGap = symbolSize * 5, margin = ppi * 2 / 5;
    // Ceiling division: a count of 120 gives (120 + 49) / 50 = 3 strips, and a count of 0 gives
    // none.
    const int strips = (count + PerStrip - 1) / PerStrip;
    auto chart = std::make_shared<TMetafile>(2 * margin + PerStrip * (width + gap),
                                             2 * margin + strips * (height + stripGap));
    std::shared_ptr<TMetafile> symbol = MakeSymbol(symbolSize);
    TCanvas c(*chart);
    // Rounds the pen width to nearest: 96 ppi gives 159 / 127 = 1 and 600 ppi gives 663 / 127 = 5.
    c.Pen.Width = (ppi + 63) / 127;
    for (int i = 0; i < count; ++i) {
        int x = margin + (i % PerStrip) * (width + gap);
        // The extra stripGap leaves room above each image row for the symbol. At 96 ppi, slot 50
        // starts at y = 38 + 128 + 80 = 246.
        int y = margin + (i / PerStrip) * (height + stripGap) + stripGap;
        // The symbol is centred over the image, with its bottom edge half a strip gap above the
        // image's top.
        int sx = x + width / 2 - symbolSize / 2, sy = y - stripGap / 2 - symbolSize;
        if (i % 2 == 0) c.Draw(sx, sy, symbol);
        c.Draw(x, y, MakeImage(i, width, height, ppi));
        c.MoveTo(x + width / 2, y);
        c.LineTo(sx + symbolSize / 2, sy + symbolSize);
    }
    return chart;
}
