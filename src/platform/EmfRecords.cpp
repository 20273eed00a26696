#include "platform/EmfRecords.h"

#include "platform/DisplayText.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Record types of the enhanced-metafile format.
enum : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_EOF = 14,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ARC = 45,
    EMR_LINETO = 54,
    EMR_SETARCDIRECTION = 57,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_EXTCREATEPEN = 95,
};

// Pen styles.
constexpr uint32_t PS_SOLID = 0, PS_ENDCAP_ROUND = 0, PS_JOIN_ROUND = 0, PS_GEOMETRIC = 0x10000;

constexpr uint32_t HeaderSize = 108; // with both header extensions
using namespace std::literals;
// Program name and picture name, each null-terminated, then a closing null.
constexpr std::u16string_view Description = u"Arbolux\0Chart\0\0"sv;
static_assert(sizeof(float) == 4);
} // namespace

void TEmfRecords::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        Bytes.push_back(char((v >> (8 * i)) & 0xFF));
}

void TEmfRecords::U16(uint16_t v) {
    Bytes.push_back(char(v & 0xFF));
    Bytes.push_back(char(v >> 8));
}

void TEmfRecords::PutU32At(size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        Bytes[offset + i] = char((v >> (8 * i)) & 0xFF);
}

void TEmfRecords::Point(TPoint p) {
    I32(p.x);
    I32(p.y);
}

void TEmfRecords::Rect(const TRect& r) {
    I32(r.Left);
    I32(r.Top);
    I32(r.Right);
    I32(r.Bottom);
}

size_t TEmfRecords::Begin(uint32_t type) {
    size_t start = Bytes.size();
    U32(type);
    U32(0); // size, filled in by End
    return start;
}

void TEmfRecords::End(size_t start) {
    while ((Bytes.size() - start) % 4 != 0)
        Bytes.push_back('\0');
    PutU32At(start + 4, uint32_t(Bytes.size() - start));
    ++RecordCount;
}

void TEmfRecords::Simple(uint32_t type, uint32_t value) {
    size_t start = Begin(type);
    U32(value);
    End(start);
}

void TEmfRecords::Header(const TRect& bounds, const TRect& frame, int devicePixels,
                         int deviceMicrometres) {
    Bytes.clear();
    RecordCount = 0;
    MaxHandle = 0;
    size_t start = Begin(EMR_HEADER);
    Rect(bounds);
    Rect(frame);
    U32(0x464D4520); // " EMF"
    U32(0x00010000); // version
    U32(0);          // total bytes, set by Finish
    U32(0);          // total records, set by Finish
    U16(0);          // handles, set by Finish
    U16(0);          // reserved
    U32(uint32_t(Description.size()));
    U32(HeaderSize);
    U32(0); // palette entries
    I32(devicePixels);
    I32(devicePixels);
    I32(deviceMicrometres / 1000);
    I32(deviceMicrometres / 1000);
    U32(0); // no pixel format
    U32(0);
    U32(0); // no OpenGL
    I32(deviceMicrometres);
    I32(deviceMicrometres);
    for (char16_t c : Description)
        U16(uint16_t(c));
    End(start);
}

std::string TEmfRecords::Finish() {
    size_t start = Begin(EMR_EOF);
    U32(0);  // palette entries
    U32(16); // offset of the (empty) palette
    U32(20); // this record's size, repeated at its end
    End(start);
    PutU32At(48, uint32_t(Bytes.size()));
    PutU32At(52, RecordCount);
    uint32_t handles = MaxHandle + 1; // index 0 is reserved
    Bytes[56] = char(handles & 0xFF);
    Bytes[57] = char((handles >> 8) & 0xFF);
    return std::move(Bytes);
}

void TEmfRecords::SetArcDirectionCounterClockwise() {
    Simple(EMR_SETARCDIRECTION, 1);
}
void TEmfRecords::SetPolyFillModeAlternate() {
    Simple(EMR_SETPOLYFILLMODE, 1);
}
void TEmfRecords::SetTextAlignTopLeft() {
    Simple(EMR_SETTEXTALIGN, 0);
}
void TEmfRecords::SetBkMode(uint32_t mode) {
    Simple(EMR_SETBKMODE, mode);
}
void TEmfRecords::SetBkColor(TColor color) {
    Simple(EMR_SETBKCOLOR, color & 0xFFFFFF);
}
void TEmfRecords::SetTextColor(TColor color) {
    Simple(EMR_SETTEXTCOLOR, color & 0xFFFFFF);
}
void TEmfRecords::SelectObject(uint32_t handle) {
    Simple(EMR_SELECTOBJECT, handle);
}
void TEmfRecords::DeleteObject(uint32_t handle) {
    Simple(EMR_DELETEOBJECT, handle);
}

void TEmfRecords::CreatePen(uint32_t handle, TColor color, int width) {
    MaxHandle = std::max(MaxHandle, handle);
    if (width <= 1) {
        size_t start = Begin(EMR_CREATEPEN);
        U32(handle);
        U32(PS_SOLID);
        I32(width);
        I32(0);
        U32(color & 0xFFFFFF);
        End(start);
        return;
    }
    // A cosmetic pen is one unit wide whatever its width field says, so readers that keep
    // to that would draw every line thin: wider pens are geometric. Round ends and joins
    // are what the screen draws.
    size_t start = Begin(EMR_EXTCREATEPEN);
    U32(handle);
    for (int i = 0; i < 4; ++i)
        U32(0); // no brush bitmap: offsets and sizes of its header and bits
    U32(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND);
    U32(uint32_t(width));
    U32(0); // BS_SOLID
    U32(color & 0xFFFFFF);
    U32(0); // hatch
    U32(0); // no style entries
    End(start);
}

void TEmfRecords::CreateBrush(uint32_t handle, TColor color) {
    MaxHandle = std::max(MaxHandle, handle);
    size_t start = Begin(EMR_CREATEBRUSHINDIRECT);
    U32(handle);
    U32(0); // BS_SOLID
    U32(color & 0xFFFFFF);
    U32(0); // hatch
    End(start);
}

void TEmfRecords::CreateFont(uint32_t handle, const TFont& font, int height) {
    MaxHandle = std::max(MaxHandle, handle);
    size_t start = Begin(EMR_EXTCREATEFONTINDIRECTW);
    U32(handle);
    I32(height);
    I32(0); // width: the font's own
    I32(0); // escapement
    I32(0); // orientation
    I32((font.Style & fsBold) ? 700 : 400);
    U8((font.Style & fsItalic) ? 1 : 0);
    U8((font.Style & fsUnderline) ? 1 : 0);
    U8(0); // strike-out
    U8(1); // DEFAULT_CHARSET
    U8(0); // output precision
    U8(0); // clip precision
    U8(0); // quality
    U8(0); // pitch and family
    // The face name as shown: 32 UTF-16 units, null-terminated.
    const std::u16string face = DisplayText(font.Name);
    for (size_t i = 0; i < 32; ++i)
        U16(i < 31 && i < face.size() ? uint16_t(face[i]) : 0);
    End(start);
}

void TEmfRecords::MoveTo(TPoint p) {
    size_t start = Begin(EMR_MOVETOEX);
    Point(p);
    End(start);
}

void TEmfRecords::LineTo(TPoint p) {
    size_t start = Begin(EMR_LINETO);
    Point(p);
    End(start);
}

void TEmfRecords::PolyRecord(uint32_t type, const std::vector<TPoint>& points) {
    TRect bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                 std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (TPoint p : points) {
        bounds.Left = std::min(bounds.Left, p.x);
        bounds.Top = std::min(bounds.Top, p.y);
        bounds.Right = std::max(bounds.Right, p.x);
        bounds.Bottom = std::max(bounds.Bottom, p.y);
    }
    size_t start = Begin(type);
    Rect(bounds);
    U32(uint32_t(points.size()));
    for (TPoint p : points)
        Point(p);
    End(start);
}

void TEmfRecords::Polyline(const std::vector<TPoint>& points) {
    PolyRecord(EMR_POLYLINE, points);
}
void TEmfRecords::Polygon(const std::vector<TPoint>& points) {
    PolyRecord(EMR_POLYGON, points);
}

void TEmfRecords::Rectangle(const TRect& box) {
    size_t start = Begin(EMR_RECTANGLE);
    Rect(box);
    End(start);
}

void TEmfRecords::Ellipse(const TRect& box) {
    size_t start = Begin(EMR_ELLIPSE);
    Rect(box);
    End(start);
}

void TEmfRecords::Arc(const TRect& box, TPoint startPoint, TPoint endPoint) {
    size_t start = Begin(EMR_ARC);
    Rect(box);
    Point(startPoint);
    Point(endPoint);
    End(start);
}

void TEmfRecords::TextOut(TPoint pos, std::u16string_view text, const std::vector<int>& dx,
                          const TRect& bounds, float scale, bool opaque) {
    constexpr uint32_t FixedPart = 76; // header to the end of the text structure
    const uint32_t n = uint32_t(text.size());
    const uint32_t stringBytes = (2 * n + 3) / 4 * 4;
    size_t start = Begin(EMR_EXTTEXTOUTW);
    Rect(bounds);
    U32(1); // GM_COMPATIBLE
    uint32_t scaleBits;
    std::memcpy(&scaleBits, &scale, 4);
    U32(scaleBits);
    U32(scaleBits);
    Point(pos);
    U32(n);
    U32(FixedPart);
    if (opaque) {
        U32(0x0002); // ETO_OPAQUE: the cell, right and bottom exclusive
        Rect({bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1});
    } else {
        U32(0);
        Rect({0, 0, -1, -1});
    }
    U32(FixedPart + stringBytes); // offset of the advances
    for (char16_t c : text)
        U16(uint16_t(c));
    if (n % 2 != 0) U16(0);
    for (uint32_t i = 0; i < n; ++i)
        I32(i < dx.size() ? dx[i] : 0);
    End(start);
}
