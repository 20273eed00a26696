/*
 * Records each drawing call into the target metafile, preceded by a pen, brush or font record only
 * when that setting differs from the last one recorded for this target. The Recorded* members hold
 * what the target has selected so far, so records of one canvas form a single state stream that a
 * player replays in order. Without a target every drawing call returns before recording anything,
 * and text is still measured.
 */
#include "platform/Canvas.h"

#include "platform/TextMeasure.h"

#include <algorithm>
#include <utility>

void TCanvas::Add(TMetaRecord record) {
    Target->Records.push_back(std::move(record));
}

void TCanvas::UsePen() {
    // The recorded width is at least 1, so widths 0 and 1 record the same pen; the canvas's own
    // Pen keeps its width.
    TPen pen = Pen;
    pen.Width = std::max(pen.Width, 1);
    if (RecordedPen == pen) return;
    RecordedPen = pen;
    Add(TPenRecord{pen});
}

void TCanvas::UseBrush() {
    if (RecordedBrush == Brush) return;
    RecordedBrush = Brush;
    Add(TBrushRecord{Brush});
}

void TCanvas::UseFont() {
    if (RecordedFont == Font) return;
    RecordedFont = Font;
    Add(TFontRecord{Font});
}

void TCanvas::LineTo(int x, int y) {
    TPoint from = PenPos;
    // PenPos moves before the target check, so a measuring-only canvas still tracks the current
    // position for later LineTo calls.
    PenPos = {x, y};
    if (!Target) return;
    UsePen();
    Add(TLineRecord{from, PenPos});
}

void TCanvas::Polyline(std::vector<TPoint> points) {
    if (!Target || points.size() < 2) return;
    UsePen();
    Add(TPolylineRecord{std::move(points)});
}

void TCanvas::Polygon(std::vector<TPoint> points) {
    if (!Target || points.size() < 2) return;
    UsePen();
    UseBrush();
    Add(TPolygonRecord{std::move(points)});
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (!Target) return;
    UsePen();
    UseBrush();
    Add(TRectangleRecord{{left, top, right, bottom}});
}

void TCanvas::FillRect(const TRect& r) {
    if (!Target) return;
    UseBrush();
    Add(TFillRectRecord{r});
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (!Target) return;
    UsePen();
    UseBrush();
    Add(TEllipseRecord{{left, top, right, bottom}});
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (!Target) return;
    UsePen();
    Add(TArcRecord{{x1, y1, x2, y2}, {x3, y3}, {x4, y4}});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!Target) return;
    UseFont();
    UseBrush();
    // The extent is measured now with the current font and stored in the record, so later changes
    // to the font do not alter it.
    Add(TTextRecord{{x, y}, text, TextExtent(text)});
}

TSize TCanvas::TextExtent(const std::string& text) const {
    return CurrentTextMeasure().TextExtent(Font, text);
}

void TCanvas::Draw(int x, int y, std::shared_ptr<const TMetafile> metafile) {
    if (!metafile) return;
    // The destination takes the metafile's own size, e.g. a 100x40 metafile at (10, 5) gives {10,
    // 5, 110, 45}.
    TRect dest{x, y, x + metafile->Width, y + metafile->Height};
    StretchDraw(dest, std::move(metafile));
}

void TCanvas::StretchDraw(const TRect& dest, std::shared_ptr<const TMetafile> metafile) {
    // No pen, brush or font is selected first: the nested metafile carries its own records.
    if (!Target || !metafile) return;
    Add(TDrawRecord{std::move(metafile), dest});
}
