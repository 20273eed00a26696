#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Encodes enhanced-metafile records (little-endian, each a multiple of four bytes) into a
/// byte buffer. Rectangles are passed as the drawing calls take them; bounds rectangles
/// are inclusive, as the format stores them. The caller keeps track of objects and state.
class TEmfRecords {
public:
    // Stock objects, selected with the high bit set.
    static constexpr uint32_t WhiteBrush = 0x80000000;
    static constexpr uint32_t NullBrush = 0x80000005;
    static constexpr uint32_t BlackPen = 0x80000007;
    static constexpr uint32_t NullPen = 0x80000008;
    static constexpr uint32_t SystemFont = 0x8000000D;

    static constexpr uint32_t BkTransparent = 1;
    static constexpr uint32_t BkOpaque = 2;

    /// Starts the buffer with a header record; Finish fills in its totals.
    /// `bounds` is in pixels, `frame` in 1/100 mm, both inclusive; the reference device
    /// is `devicePixels` pixels on `deviceMicrometres` micrometres each way.
    void Header(const TRect& bounds, const TRect& frame, int devicePixels, int deviceMicrometres);
    /// Adds the end-of-file record, completes the header and returns the bytes.
    std::string Finish();

    void SetArcDirectionCounterClockwise();
    void SetPolyFillModeAlternate();
    void SetTextAlignTopLeft();
    void SetBkMode(uint32_t mode);
    void SetBkColor(TColor color);
    void SetTextColor(TColor color);

    /// A pen of `width` device units: a cosmetic pen (one unit wide by definition) for
    /// widths up to 1, a solid geometric pen with round ends and joins for wider ones.
    void CreatePen(uint32_t handle, TColor color, int width);
    void CreateBrush(uint32_t handle, TColor color);
    void CreateFont(uint32_t handle, const TFont& font, int height);
    void SelectObject(uint32_t handle);
    void DeleteObject(uint32_t handle);

    void MoveTo(TPoint p);
    void LineTo(TPoint p);
    void Polyline(const std::vector<TPoint>& points);
    void Polygon(const std::vector<TPoint>& points);
    void Rectangle(const TRect& box);
    void Ellipse(const TRect& box);
    void Arc(const TRect& box, TPoint start, TPoint end);
    /// The shown text (UTF-16) at `pos` (top-left alignment) with its inclusive `bounds`,
    /// the advances `dx` (one per UTF-16 unit) and the page-to-1/100 mm scale `scale`.
    /// With `opaque` the cell rectangle is filled with the background colour first.
    void TextOut(TPoint pos, std::u16string_view text, const std::vector<int>& dx,
                 const TRect& bounds, float scale, bool opaque);

private:
    size_t Begin(uint32_t type);
    void End(size_t start);
    void U32(uint32_t v);
    void I32(int32_t v) { U32(uint32_t(v)); }
    void U16(uint16_t v);
    void U8(uint8_t v) { Bytes.push_back(char(v)); }
    void Point(TPoint p);
    void Rect(const TRect& r);
    void PolyRecord(uint32_t type, const std::vector<TPoint>& points);
    void Simple(uint32_t type, uint32_t value);
    void PutU32At(size_t offset, uint32_t v);

    std::string Bytes;
    uint32_t RecordCount = 0;
    uint32_t MaxHandle = 0;
};
