#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

/// A pen: always solid; widths below 1 draw as 1.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    friend bool operator==(const TPen&, const TPen&) = default;
};

enum TBrushStyle { bsSolid, bsClear };

/// A brush: solid in its colour, or clear (shapes are not filled, text has no background).
struct TBrush {
    TBrushStyle Style = bsSolid;
    TColor Color = clWhite;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

class TMetafile;

// The drawing records. Every record that draws is preceded in its metafile by the pen,
// brush and font records it needs, so a metafile never depends on state left by another.

/// Selects the pen for the lines and outlines that follow.
struct TPenRecord {
    TPen Pen;
    friend bool operator==(const TPenRecord&, const TPenRecord&) = default;
};
/// Selects the brush for the fills and text backgrounds that follow.
struct TBrushRecord {
    TBrush Brush;
    friend bool operator==(const TBrushRecord&, const TBrushRecord&) = default;
};
/// Selects the font (with its colour) for the texts that follow.
struct TFontRecord {
    TFont Font;
    friend bool operator==(const TFontRecord&, const TFontRecord&) = default;
};
/// A straight line in the pen from one point to the other.
struct TLineRecord {
    TPoint From, To;
    friend bool operator==(const TLineRecord&, const TLineRecord&) = default;
};
/// Connected lines through at least two points.
struct TPolylineRecord {
    std::vector<TPoint> Points;
    friend bool operator==(const TPolylineRecord&, const TPolylineRecord&) = default;
};
/// A closed polygon, filled with the brush (alternate filling) and outlined with the pen.
struct TPolygonRecord {
    std::vector<TPoint> Points;
    friend bool operator==(const TPolygonRecord&, const TPolygonRecord&) = default;
};
/// A rectangle filled with the brush and outlined with the pen; right and bottom exclusive.
struct TRectangleRecord {
    TRect Box;
    friend bool operator==(const TRectangleRecord&, const TRectangleRecord&) = default;
};
/// A rectangle filled with the brush, without outline; right and bottom exclusive.
struct TFillRectRecord {
    TRect Box;
    friend bool operator==(const TFillRectRecord&, const TFillRectRecord&) = default;
};
/// The ellipse inside the box (right and bottom exclusive), filled and outlined.
struct TEllipseRecord {
    TRect Box;
    friend bool operator==(const TEllipseRecord&, const TEllipseRecord&) = default;
};
/// An arc of the ellipse inside the box, counter-clockwise from the radial through Start
/// to the radial through End; the whole ellipse when the two radials coincide.
struct TArcRecord {
    TRect Box;
    TPoint Start, End;
    friend bool operator==(const TArcRecord&, const TArcRecord&) = default;
};
/// A text whose cell has its top-left corner at Pos; Extent is its measured size, the
/// area that a solid brush fills behind it.
struct TTextRecord {
    TPoint Pos;
    std::string Text;
    TSize Extent;
    friend bool operator==(const TTextRecord&, const TTextRecord&) = default;
};
/// Another metafile stretched onto Dest (1:1 when Dest has the metafile's size). The
/// metafile is shared, not copied.
struct TDrawRecord {
    std::shared_ptr<const TMetafile> Metafile;
    TRect Dest;
    friend bool operator==(const TDrawRecord&, const TDrawRecord&) = default;
};

using TMetaRecord = std::variant<TPenRecord, TBrushRecord, TFontRecord, TLineRecord,
                                 TPolylineRecord, TPolygonRecord, TRectangleRecord, TFillRectRecord,
                                 TEllipseRecord, TArcRecord, TTextRecord, TDrawRecord>;

/// A recorded picture of Width x Height pixels: the list of drawing records that a canvas
/// made on it. Replayed on screen by the Qt side and written as an enhanced metafile.
class TMetafile {
public:
    TMetafile() = default;
    TMetafile(int width, int height) : Width(width), Height(height) {}

    int Width = 0;
    int Height = 0;
    std::vector<TMetaRecord> Records;
};

/// Deepest nesting of metafiles that players and writers follow; deeper drawings are
/// skipped, so that a metafile drawn into itself cannot recurse without end.
constexpr int MaxMetafileNesting = 32;

/// The metafile that a draw record met at nesting depth `depth` plays: null when it has
/// none, is empty, or lies beyond MaxMetafileNesting. Players and writers follow the same
/// rule, so the screen and the saved file show the same picture.
inline const TMetafile* NestedToPlay(const TDrawRecord& r, int depth) {
    const TMetafile* nested = r.Metafile.get();
    if (!nested || nested->Width <= 0 || nested->Height <= 0) return nullptr;
    return depth + 1 < MaxMetafileNesting ? nested : nullptr;
}
