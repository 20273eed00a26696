#include "platform/EmfWriter.h"

#include "platform/AtomicFile.h"
#include "platform/DisplayText.h"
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
        for (TPoint p : points)
            mapped.push_back(Map(p));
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
        for (const TMetaRecord& record : metafile.Records)
            std::visit(*this, record);
        State = savedState;
        Mapping = savedMapping;
        Depth = savedDepth;
    }

    /// Selects stock objects and deletes the objects still alive.
    void Close() {
        Pens.Close(Out, TEmfRecords::BlackPen);
        Brushes.Close(Out, TEmfRecords::WhiteBrush);
        Fonts.Close(Out, TEmfRecords::SystemFont);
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
        // Advances of the shown text's UTF-16 units at the output scale, their sum
        // following the mapped text width.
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
        Out.TextOut(pos, DisplayText(r.Text), dx, {pos.x, pos.y, end.x - 1, end.y - 1}, TextScale,
                    State.Brush.Style == bsSolid);
    }
    void operator()(const TDrawRecord& r) {
        const TMetafile* nested = NestedToPlay(r, Depth);
        if (!nested) return;
        TRect dest = r.Dest;
        TMapping inner;
        inner.Sx = Mapping.Sx * dest.Width() / nested->Width;
        inner.Sy = Mapping.Sy * dest.Height() / nested->Height;
        inner.Dx = Mapping.Dx + Mapping.Sx * dest.Left;
        inner.Dy = Mapping.Dy + Mapping.Sy * dest.Top;
        Play(*nested, inner, Depth + 1);
    }

private:
    struct TState {
        TPen Pen;
        TBrush Brush;
        TFont Font;
    };

    /// One kind of object (pens, brushes or fonts): the one alive in the file and what the
    /// device context has selected of this kind.
    template <class T>
    struct TObjectKind {
        explicit TObjectKind(uint32_t firstHandle) : FirstHandle(firstHandle) {}

        /// Selects an object of `value`; creates it with `create`(handle) when the one alive
        /// differs, and then deletes the old one. Handles alternate between two slots, so
        /// that the new object is selected before the old one goes.
        template <class TCreate>
        void Select(TEmfRecords& out, const T& value, TCreate create) {
            if (Handle && Value == value) {
                if (Selected != TSelected::Own) out.SelectObject(Handle);
            } else {
                uint32_t handle = Handle == FirstHandle ? FirstHandle + 1 : FirstHandle;
                create(handle);
                out.SelectObject(handle);
                if (Handle) out.DeleteObject(Handle);
                Handle = handle;
                Value = value;
            }
            Selected = TSelected::Own;
        }

        /// Selects a stock object of this kind in place of the own one.
        void SelectStock(TEmfRecords& out, uint32_t stock) {
            if (Selected != TSelected::Null) out.SelectObject(stock);
            Selected = TSelected::Null;
        }

        /// Selects `stock` and deletes the own object, if there is one.
        void Close(TEmfRecords& out, uint32_t stock) {
            if (!Handle) return;
            out.SelectObject(stock);
            out.DeleteObject(Handle);
            Handle = 0;
            Selected = TSelected::Default;
        }

        /// What the device context has selected: its default, the own object or the
        /// stock object chosen by SelectStock.
        enum class TSelected { Default, Own, Null };

        uint32_t FirstHandle;
        uint32_t Handle = 0; ///< of the object alive, 0 for none
        T Value{};
        TSelected Selected = TSelected::Default;
    };

    void RealizePen() {
        TPen pen{State.Pen.Color & 0xFFFFFF, Mapping.Width(State.Pen.Width)};
        Pens.Select(Out, pen, [&](uint32_t h) { Out.CreatePen(h, pen.Color, pen.Width); });
    }

    void SelectNullPen() { Pens.SelectStock(Out, TEmfRecords::NullPen); }

    void RealizeBrush() {
        if (State.Brush.Style == bsClear) {
            Brushes.SelectStock(Out, TEmfRecords::NullBrush);
            return;
        }
        TColor color = State.Brush.Color & 0xFFFFFF;
        Brushes.Select(Out, color, [&](uint32_t h) { Out.CreateBrush(h, color); });
    }

    void RealizeFont() {
        TFont font = State.Font;
        font.Height = Mapping.FontHeight(font.Height);
        font.Color = 0; // colour and resolution are no part of the font object
        font.PixelsPerInch = 0;
        Fonts.Select(Out, font, [&](uint32_t h) { Out.CreateFont(h, font, font.Height); });
        TColor color = State.Font.Color & 0xFFFFFF;
        if (TextColor != color) Out.SetTextColor(color);
        TextColor = color;
    }

    void RealizeTextBackground() {
        uint32_t mode =
            State.Brush.Style == bsClear ? TEmfRecords::BkTransparent : TEmfRecords::BkOpaque;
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
    TObjectKind<TPen> Pens{1};
    TObjectKind<TColor> Brushes{3};
    TObjectKind<TFont> Fonts{5};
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
