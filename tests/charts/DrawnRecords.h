#pragma once

#include "platform/Canvas.h"
#include "platform/Metafile.h"

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

/// A drawing record of type R with the pen, brush and font in force when it was drawn.
template <class R>
struct TDrawn {
    R Record;
    TPen Pen;
    TBrush Brush;
    TFont Font;
};

/// Every record of type R of the metafile (not of nested ones), in order, each with the
/// drawing state that the records before it selected.
template <class R>
std::vector<TDrawn<R>> Drawn(const TMetafile& metafile) {
    std::vector<TDrawn<R>> drawn;
    TPen pen;
    TBrush brush;
    TFont font;
    for (const TMetaRecord& record : metafile.Records) {
        if (auto* p = std::get_if<TPenRecord>(&record)) pen = p->Pen;
        if (auto* b = std::get_if<TBrushRecord>(&record)) brush = b->Brush;
        if (auto* f = std::get_if<TFontRecord>(&record)) font = f->Font;
        if (auto* r = std::get_if<R>(&record)) drawn.push_back({*r, pen, brush, font});
    }
    return drawn;
}

/// The texts of the metafile, in order.
inline std::vector<std::string> Texts(const TMetafile& metafile) {
    std::vector<std::string> texts;
    for (const auto& t : Drawn<TTextRecord>(metafile))
        texts.push_back(t.Record.Text);
    return texts;
}

/// A line as "x1,y1-x2,y2 #RRGGBB/w": its end points and its pen (colour as 0x00BBGGRR hex).
inline std::string LineText(const TDrawn<TLineRecord>& line) {
    char colour[16];
    snprintf(colour, sizeof colour, "%06X", unsigned(line.Pen.Color));
    const TLineRecord& r = line.Record;
    return std::to_string(r.From.x) + "," + std::to_string(r.From.y) + "-" +
           std::to_string(r.To.x) + "," + std::to_string(r.To.y) + " " + colour + "/" +
           std::to_string(line.Pen.Width);
}

/// Every line of the metafile as LineText.
inline std::vector<std::string> LineTexts(const TMetafile& metafile) {
    std::vector<std::string> lines;
    for (const auto& line : Drawn<TLineRecord>(metafile))
        lines.push_back(LineText(line));
    return lines;
}
