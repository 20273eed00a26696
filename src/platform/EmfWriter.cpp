#include "platform/EmfWriter.h"

#include "platform/AtomicFile.h"
#include "platform/EmfRecords.h"
#include "platform/Exception.h"
#include "platform/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

/// Maps a nested metafile's pixels onto the output: x' = Dx + Sx x, y' = Dy + Sy y.
struct TMapping {
    double Sx = 1, Sy = 1, Dx = 0, Dy = 0;

    static int Clamp(double v) {
        v = std::round(v);
        if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        return int(v);
    }
    int X(int x) const { return Clamp(Dx + Sx * x); }
    int Y(int y) const { return Clamp(Dy + Sy * y); }
    TPoint Map(TPoint p) const { return {X(p.x), Y(p.y)}; }
    TRect Map(const TRect& r) const { return {X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)}; }
    std::vector<TPoint> Map(const std::vector<TPoint>& points) const {
        std::vector<TPoint> mapped;
        mapped.reserve(points.size());
        for (TPoint p : points) mapped.push_back(Map(p));
        return mapped;
    }
    int Width(int w) const { return std::max(1, Clamp(w * (std::abs(Sx) + std::abs(Sy)) / 2)); }
    /// A font height keeps its sign (character or cell height) and never becomes 0.
    int FontHeight(int h) const {
        int mapped = Clamp(h * std::abs(Sy));
        if (mapped == 0) mapped = h < 0 ? -1 : 1;
        return mapped;
    }
};

/// Turns the records of a metafile and its nested metafiles into EMF records, creating a
/// GDI object only when the selected one differs from what the next record needs.
class TEmfWriter {
public:
    TEmfWriter(TEmfRecords& out, float textScale) : Out(out), TextScale(textScale) {}

    /// Writes the records of `metafile` through `mapping`, starting from the default pen,
    /// brush and font, and leaves the caller's drawing state as it was.
    void Play(const TMetafile& metafile, const TMapping& mapping, int depth) {
        TState savedState = State;
        TMapping savedMapping = Mapping;
        int savedDepth = Depth;
        State = TState{};
        Mapping = mapping;
        Depth = depth;
        for (const TMetaRecord& record : metafile.Records) std::visit(*this, record);
        State = savedState;
        Mapping = savedMapping;
        Depth = savedDepth;
    }

    /// Selects stock objects and deletes the objects still alive.
    void Close() {
        if (PenHandle) {
            Out.SelectObject(TEmfRecords::BlackPen);
            Out.DeleteObject(PenHandle);
        }
        if (BrushHandle) {
            Out.SelectObject(TEmfRecords::WhiteBrush);
            Out.DeleteObject(BrushHandle);
        }
        if (FontHandle) {
            Out.SelectObject(TEmfRecords::SystemFont);
            Out.DeleteObject(FontHandle);
        }
    }

    void operator()(const TPenRecord& r) { State.Pen = r.Pen; }
    void operator()(const TBrushRecord& r) { State.Brush = r.Brush; }
    void operator()(const TFontRecord& r) { State.Font = r.Font; }

    void operator()(const TLineRecord& r) {
        RealizePen();
        Out.MoveTo(Mapping.Map(r.From));
        Out.LineTo(Mapping.Map(r.To));
    }
    void operator()(const TPolylineRecord& r) {
        RealizePen();
        Out.Polyline(Mapping.Map(r.Points));
    }
    void operator()(const TPolygonRecord& r) {
        RealizePen();
        RealizeBrush();
        Out.Polygon(Mapping.Map(r.Points));
    }
    void operator()(const TRectangleRecord& r) {
        RealizePen();
        RealizeBrush();
        Out.Rectangle(Mapping.Map(r.Box));
    }
    void operator()(const TFillRectRecord& r) {
        if (State.Brush.Style == bsClear) return;
        // A rectangle drawn with the null pen is one pixel smaller each way.
        SelectNullPen();
        RealizeBrush();
        TRect box = Mapping.Map(r.Box);
        Out.Rectangle({box.Left, box.Top, box.Right + 1, box.Bottom + 1});
    }
    void operator()(const TEllipseRecord& r) {
        RealizePen();
        RealizeBrush();
        Out.Ellipse(Mapping.Map(r.Box));
    }
    void operator()(const TArcRecord& r) {
        RealizePen();
        Out.Arc(Mapping.Map(r.Box), Mapping.Map(r.Start), Mapping.Map(r.End));
    }
    void operator()(const TTextRecord& r) {
        RealizeFont();
        RealizeTextBackground();
        // Advances at the output scale whose sum follows the mapped text width.
        std::vector<int> widths = CurrentTextMeasure().CharWidths(State.Font, r.Text);
        std::vector<int> dx(widths.size());
        int sum = 0, placed = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            sum += widths[i];
            int next = TMapping::Clamp(sum * Mapping.Sx);
            dx[i] = next - placed;
            placed = next;
        }
        TPoint pos = Mapping.Map(r.Pos);
        TPoint end = Mapping.Map(TPoint{r.Pos.x + r.Extent.cx, r.Pos.y + r.Extent.cy});
        Out.TextOut(pos, r.Text, dx, {pos.x, pos.y, end.x - 1, end.y - 1}, TextScale,
                    State.Brush.Style == bsSolid);
    }
    void operator()(const TDrawRecord& r) {
        const TMetafile* nested = r.Metafile.get();
        if (!nested || nested->Width <= 0 || nested->Height <= 0) return;
        if (Depth + 1 >= MaxMetafileNesting) return;
        TRect dest = r.Dest;
        TMapping inner;
        inner.Sx = Mapping.Sx * dest.Width() / nested->Width;
        inner.Sy = Mapping.Sy * dest.Height() / nested->Height;
        inner.Dx = Mapping.Dx + Mapping.Sx * dest.Left;
        inner.Dy = Mapping.Dy + Mapping.Sy * dest.Top;
        Play(*nested, inner, Depth + 1);
    }

private:
    /// What kind of object the device context has selected.
    enum class TSelected { Stock, Own, Null };

    struct TState {
        TPen Pen;
        TBrush Brush;
        TFont Font;
    };

    /// Handles alternate between two slots per kind, so that the new object can be
    /// selected before the old one is deleted.
    static uint32_t OtherSlot(uint32_t current, uint32_t first) {
        return current == first ? first + 1 : first;
    }

    void RealizePen() {
        TPen pen{State.Pen.Color & 0xFFFFFF, Mapping.Width(State.Pen.Width)};
        if (PenHandle && PenObject == pen) {
            if (PenSelected != TSelected::Own) Out.SelectObject(PenHandle);
            PenSelected = TSelected::Own;
            return;
        }
        uint32_t handle = OtherSlot(PenHandle, 1);
        Out.CreatePen(handle, pen.Color, pen.Width);
        Out.SelectObject(handle);
        if (PenHandle) Out.DeleteObject(PenHandle);
        PenHandle = handle;
        PenObject = pen;
        PenSelected = TSelected::Own;
    }

    void SelectNullPen() {
        if (PenSelected != TSelected::Null) Out.SelectObject(TEmfRecords::NullPen);
        PenSelected = TSelected::Null;
    }

    void RealizeBrush() {
        if (State.Brush.Style == bsClear) {
            if (BrushSelected != TSelected::Null) Out.SelectObject(TEmfRecords::NullBrush);
            BrushSelected = TSelected::Null;
            return;
        }
        TColor color = State.Brush.Color & 0xFFFFFF;
        if (BrushHandle && BrushColor == color) {
            if (BrushSelected != TSelected::Own) Out.SelectObject(BrushHandle);
            BrushSelected = TSelected::Own;
            return;
        }
        uint32_t handle = OtherSlot(BrushHandle, 3);
        Out.CreateBrush(handle, color);
        Out.SelectObject(handle);
        if (BrushHandle) Out.DeleteObject(BrushHandle);
        BrushHandle = handle;
        BrushColor = color;
        BrushSelected = TSelected::Own;
    }

    void RealizeFont() {
        TFont font = State.Font;
        font.Height = Mapping.FontHeight(font.Height);
        font.Color = 0; // the colour is text state, not part of the font object
        if (!FontHandle || !(FontObject == font)) {
            uint32_t handle = OtherSlot(FontHandle, 5);
            Out.CreateFont(handle, font, font.Height);
            Out.SelectObject(handle);
            if (FontHandle) Out.DeleteObject(FontHandle);
            FontHandle = handle;
            FontObject = font;
        }
        TColor color = State.Font.Color & 0xFFFFFF;
        if (TextColor != color) Out.SetTextColor(color);
        TextColor = color;
    }

    void RealizeTextBackground() {
        uint32_t mode = State.Brush.Style == bsClear ? TEmfRecords::BkTransparent
                                                     : TEmfRecords::BkOpaque;
        if (BkMode != mode) Out.SetBkMode(mode);
        BkMode = mode;
        if (mode == TEmfRecords::BkOpaque) {
            TColor color = State.Brush.Color & 0xFFFFFF;
            if (BkColor != color) Out.SetBkColor(color);
            BkColor = color;
        }
    }

    TEmfRecords& Out;
    float TextScale;
    TState State;
    TMapping Mapping;
    int Depth = 0;

    // What the device context has selected or set.
    uint32_t PenHandle = 0;
    TPen PenObject;
    TSelected PenSelected = TSelected::Stock;
    uint32_t BrushHandle = 0;
    TColor BrushColor = 0;
    TSelected BrushSelected = TSelected::Stock;
    uint32_t FontHandle = 0;
    TFont FontObject;
    std::optional<TColor> TextColor;
    std::optional<uint32_t> BkMode;
    std::optional<TColor> BkColor;
};

} // namespace

std::string MakeEmf(const TMetafile& metafile, int pixelsPerInch) {
    if (pixelsPerInch <= 0)
        throw Exception("MakeEmf : pixels per inch not valid (" + std::to_string(pixelsPerInch) +
                        ")");
    const double hundredthsPerPixel = 2540.0 / pixelsPerInch;
    TEmfRecords out;
    // Logical units are the device's pixels; a reference device of ten inches square at
    // this resolution makes players map the frame to exactly these pixels.
    out.Header({0, 0, metafile.Width - 1, metafile.Height - 1},
               {0, 0, int(std::lround(metafile.Width * hundredthsPerPixel)),
                int(std::lround(metafile.Height * hundredthsPerPixel))},
               10 * pixelsPerInch, 254000);
    out.SetArcDirectionCounterClockwise();
    out.SetPolyFillModeAlternate();
    out.SetTextAlignTopLeft();
    TEmfWriter writer(out, float(hundredthsPerPixel));
    writer.Play(metafile, TMapping{}, 0);
    writer.Close();
    return out.Finish();
}

bool WriteEmf(std::ostream& out, const TMetafile& metafile, int pixelsPerInch) {
    std::string bytes = MakeEmf(metafile, pixelsPerInch);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    return bool(out);
}

void SaveEmfToFile(const std::string& path, const TMetafile& metafile, int pixelsPerInch) {
    std::string bytes = MakeEmf(metafile, pixelsPerInch);
    WriteFileAtomically(path, [&](std::ostream& out) {
        out.write(bytes.data(), std::streamsize(bytes.size()));
        return bool(out);
    });
}
