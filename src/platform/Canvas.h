#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Metafile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A drawing surface that records every call into a metafile, with the pen, brush and
/// font set on it at the time. Coordinates are pixels of the metafile. Text extents come
/// from the current text measurer (CurrentTextMeasure). A canvas made without a metafile
/// only measures text; its drawing calls record nothing.
///
/// Example:
///     auto image = std::make_shared<TMetafile>(100, 40);
///     TCanvas canvas(*image);
///     canvas.Brush.Color = clYellow;
///     canvas.Rectangle(0, 0, 100, 40);
///     canvas.TextOut(2, 2, "Name");
class TCanvas {
public:
    /// A canvas that measures text only.
    TCanvas() = default;
    /// A canvas recording into `target`, which must outlive it.
    explicit TCanvas(TMetafile& target) : Target(&target) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;
    /// The current position, set by MoveTo and LineTo.
    TPoint PenPos;

    void MoveTo(int x, int y) { PenPos = {x, y}; }
    /// A line in the pen from the current position to (x, y), which becomes current.
    void LineTo(int x, int y);
    /// Lines through the points; fewer than two points draw nothing.
    void Polyline(std::vector<TPoint> points);
    /// A closed polygon filled with the brush; fewer than two points draw nothing.
    void Polygon(std::vector<TPoint> points);
    /// Filled and outlined; the right and bottom edges are exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    /// Filled with the brush, no outline; right and bottom exclusive.
    void FillRect(const TRect& r);
    /// The ellipse inside the box, filled and outlined.
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    /// An arc of the ellipse inside the box (x1, y1, x2, y2), counter-clockwise from the
    /// radial through (x3, y3) to the radial through (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    /// The text with the top-left corner of its cell at (x, y), in the font's colour; a
    /// solid brush fills the cell behind it.
    void TextOut(int x, int y, const std::string& text);

    int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) const { return TextExtent(text).cy; }
    TSize TextExtent(const std::string& text) const;

    /// Draws the metafile 1:1 with its top-left corner at (x, y). The metafile is shared,
    /// not copied; a null metafile draws nothing.
    void Draw(int x, int y, std::shared_ptr<const TMetafile> metafile);
    /// Draws the metafile stretched onto the rectangle.
    void StretchDraw(const TRect& dest, std::shared_ptr<const TMetafile> metafile);

private:
    void UsePen();
    void UseBrush();
    void UseFont();
    void Add(TMetaRecord record);

    TMetafile* Target = nullptr;
    // What the target's records have selected so far (nothing at the start).
    std::optional<TPen> RecordedPen;
    std::optional<TBrush> RecordedBrush;
    std::optional<TFont> RecordedFont;
};
