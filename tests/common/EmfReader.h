#pragma once

// A small reader of enhanced-metafile bytes for tests, written from the published record
// layout independently of the writer: it splits the bytes into records and reads fields.

#include <cstdint>
#include <string>
#include <vector>

struct TEmfRecordView {
    uint32_t Type = 0;
    uint32_t Size = 0;
    size_t Offset = 0; ///< of the record's first byte in the file
};

class TEmfReader {
public:
    /// Splits the bytes into records; Error() tells what is wrong when they do not parse
    /// (a record size that is not a multiple of 4, runs past the end, or bytes after EOF).
    explicit TEmfReader(std::string bytes);

    const std::string& Error() const { return Problem; }
    const std::vector<TEmfRecordView>& Records() const { return List; }
    const std::string& Bytes() const { return Data; }

    uint32_t U32(size_t offset) const;
    int32_t I32(size_t offset) const { return int32_t(U32(offset)); }
    uint16_t U16(size_t offset) const;
    /// Field of a record: the 32-bit value `fieldOffset` bytes after its start.
    int32_t Field(const TEmfRecordView& r, size_t fieldOffset) const {
        return I32(r.Offset + fieldOffset);
    }
    /// UTF-16 text of `chars` units at the offset, as Latin-1 bytes ('?' above 0xFF).
    std::string Utf16(size_t offset, size_t chars) const;
    /// The same `chars` UTF-16 units as they are.
    std::u16string Utf16Units(size_t offset, size_t chars) const;

    /// The records of one type, in order.
    std::vector<TEmfRecordView> OfType(uint32_t type) const;
    /// The types of all records, in order.
    std::vector<uint32_t> Types() const;

private:
    std::string Data;
    std::vector<TEmfRecordView> List;
    std::string Problem;
};

// Record types used by the tests, from the format's documentation.
namespace emr {
constexpr uint32_t Header = 1, Polygon = 3, Polyline = 4, Eof = 14, SetBkMode = 18,
                   SetPolyFillMode = 19, SetTextAlign = 22, SetTextColor = 24, SetBkColor = 25,
                   MoveToEx = 27, SelectObject = 37, CreatePen = 38, CreateBrushIndirect = 39,
                   DeleteObject = 40, Ellipse = 42, Rectangle = 43, Arc = 45, LineTo = 54,
                   SetArcDirection = 57, ExtCreateFontIndirectW = 82, ExtTextOutW = 84,
                   ExtCreatePen = 95;
} // namespace emr
