#include "platform/qt/MetafilePlayer.h"

#include "platform/qt/QtFont.h"
#include "platform/qt/SmallImagePlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QStaticText>
#include <QTransform>

namespace {

/// Pixel (x, y) covers [x, x + 1) x [y, y + 1); lines and outlines run through its centre.
QPointF Centre(TPoint p) {
    return {p.x + 0.5, p.y + 0.5};
}

QRectF Area(const TRect& r) {
    return QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).normalized();
}

/// The path through the centres of the box's outer pixels.
QRectF Outline(const TRect& r) {
    QRectF area = Area(r);
    return area.adjusted(0.5, 0.5, -0.5, -0.5);
}

/// The pixel centres of the points, in `polygon` (whose memory is reused).
const QPolygonF& Points(const std::vector<TPoint>& points, QPolygonF& polygon) {
    polygon.resize(qsizetype(points.size()));
    for (size_t k = 0; k < points.size(); ++k)
        polygon[qsizetype(k)] = Centre(points[k]);
    return polygon;
}

/// The angle in degrees, counter-clockwise from three o'clock on screen, at which the
/// radial through `p` meets the ellipse inside `box` (as an angle of its parametrisation).
double EllipseAngle(const QRectF& box, TPoint p) {
    QPointF c = box.center();
    double rx = std::max(box.width() / 2, 1e-9), ry = std::max(box.height() / 2, 1e-9);
    QPointF q = Centre(p);
    return std::atan2(-(q.y() - c.y()) / ry, (q.x() - c.x()) / rx) * 180 / M_PI;
}

/// The pixels of an image that a painter draws on, where the player may set the pixels
/// of one-pixel lines itself: an image of 32 bits per pixel and ratio 1, painted on as it
/// is (source over, opaque, at most a rectangle clipping it).
struct TPixelTarget {
    uchar* Bits = nullptr;
    qsizetype BytesPerLine = 0;
    /// The pixels that may be set.
    QRect Clip;
};

std::optional<TPixelTarget> PixelTargetOf(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1 || painter.viewTransformEnabled())
        return std::nullopt;
    // The clip is read in the painter's coordinates: a whole-pixel move is undone exactly.
    const QTransform& world = painter.worldTransform();
    if (world.type() > QTransform::TxTranslate || world.dx() != std::round(world.dx()) ||
        world.dy() != std::round(world.dy()))
        return std::nullopt;
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() > 1) return std::nullopt;
        clip &= region.boundingRect().translated(int(world.dx()), int(world.dy()));
    }
    // The painter draws into the same memory, not shared while it paints.
    return TPixelTarget{const_cast<uchar*>(image->constBits()), image->bytesPerLine(), clip};
}

class TQtPlayer {
public:
    /// A player on `painter`; `visible` is the part of the device that can be drawn on, in
    /// device pixels.
    TQtPlayer(QPainter& painter, const QRectF& visible, TReplay replay)
        : P(painter), Visible(visible),
          Device(0, 0, painter.device()->width(), painter.device()->height()),
          DeviceRatio(painter.device()->devicePixelRatioF()), Quick(replay == TReplay::Quick),
          // Only pixels can be covered: a printer or a PDF keeps every drawing.
          Planning(replay == TReplay::Quick && DeviceRatio == 1 && painter.paintEngine() &&
                   painter.paintEngine()->type() == QPaintEngine::Raster) {
        if (Planning) Target = PixelTargetOf(painter);
    }
    ~TQtPlayer() { DrawLines(); }

    /// Plays the records through `transform`, starting from the default pen, brush and
    /// font, and leaves the caller's drawing state as it was. With a plan, its hidden
    /// records are left out and its one-pixel lines set pixel by pixel where it can.
    void Play(const TMetafile& metafile, const QTransform& transform, int depth,
              const TSmallImagePlan* plan = nullptr) {
        DrawLines();
        TState saved = State;
        QTransform savedTransform = Transform;
        int savedDepth = Depth;
        State = TState{};
        UseTransform(transform);
        Depth = depth;
        for (size_t k = 0; k < metafile.Records.size(); ++k) {
            if (plan && plan->Hidden(k)) continue;
            if (plan && Target && plan->Stroked(k))
                DrawPlanned(metafile.Records[k], *plan, k);
            else
                std::visit(*this, metafile.Records[k]);
        }
        DrawLines();
        State = saved;
        UseTransform(savedTransform);
        Depth = savedDepth;
    }

    void operator()(const TPenRecord& r) { State.Pen = r.Pen; }
    void operator()(const TBrushRecord& r) { State.Brush = r.Brush; }
    void operator()(const TFontRecord& r) {
        State.Font = r.Font;
        TQtFontKey key = QtFontKey(r.Font);
        auto found = Fonts.find(key);
        if (found == Fonts.end())
            found = Fonts.emplace(std::move(key), TFontCache(ToQFont(r.Font))).first;
        State.Cache = &found->second;
    }

    void operator()(const TLineRecord& r) {
        const QPointF from = Centre(r.From), to = Centre(r.To);
        if (!ShapeShows(QRectF(from, to).normalized())) return;
        if (!Quick) {
            SetLinePen();
            P.drawLine(from, to);
            return;
        }
        // Lines in the same pen go to the painter together, as one call: a box's marker
        // ticks are a run of them. The painter steps each line on its own all the same.
        if (!Lines.empty() && LinePen() != *PainterPen) DrawLines();
        SetLinePen();
        Lines.emplace_back(from, to);
    }
    void operator()(const TPolylineRecord& r) {
        DrawLines();
        const QPolygonF& polyline = Points(r.Points, Polygon);
        if (!ShapeShows(polyline.boundingRect())) return;
        SetLinePen();
        P.drawPolyline(polyline);
    }
    void operator()(const TPolygonRecord& r) {
        DrawLines();
        const QPolygonF& polygon = Points(r.Points, Polygon);
        const QRectF bounds = polygon.boundingRect();
        if (!ShapeShows(bounds)) return;
        SetLinePen();
        // A polygon whose bounds hold no pixel centre fills none: only its outline is drawn.
        const bool fills =
            State.Brush.Style == bsSolid && HoldsPixelCentre(Transform.mapRect(bounds));
        SetBrush(fills ? State.Brush : NoBrush);
        P.drawPolygon(polygon, Qt::OddEvenFill);
    }
    void operator()(const TRectangleRecord& r) {
        DrawLines();
        if (!ShapeShows(Area(r.Box))) return;
        // The fill covers the whole box; the outline runs through its outer pixels.
        Fill(Area(r.Box));
        SetLinePen();
        SetBrush(NoBrush);
        P.drawRect(Outline(r.Box));
    }
    void operator()(const TFillRectRecord& r) {
        DrawLines();
        Fill(Area(r.Box));
    }
    void operator()(const TEllipseRecord& r) {
        DrawLines();
        if (!ShapeShows(Area(r.Box))) return;
        SetLinePen();
        SetBrush(State.Brush);
        P.drawEllipse(Outline(r.Box));
    }
    void operator()(const TArcRecord& r) {
        DrawLines();
        if (!ShapeShows(Area(r.Box))) return;
        QRectF box = Outline(r.Box);
        double start = EllipseAngle(box, r.Start);
        double sweep = EllipseAngle(box, r.End) - start;
        while (sweep <= 0)
            sweep += 360; // counter-clockwise; equal radials: the whole ellipse
        QPainterPath path;
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        SetLinePen();
        SetBrush(NoBrush);
        P.drawPath(path);
    }
    void operator()(const TTextRecord& r) {
        DrawLines();
        if (!State.Cache) operator()(TFontRecord{State.Font});
        Fill(QRectF(r.Pos.x, r.Pos.y, r.Extent.cx, r.Extent.cy));
        // A text whose cell is less than a device pixel high is left out: at a small zoom a
        // chart has thousands of them, which would show as no more than a smudge.
        if (r.Extent.cy * std::abs(Transform.m22()) * DeviceRatio < 1) return;
        if (PainterFont != State.Cache) P.setFont(State.Cache->Font);
        PainterFont = State.Cache;
        SetPen({true, State.Font.Color & 0xFFFFFF, 0});
        if (State.Font.Style & fsUnderline) {
            // Static text loses its underline under a scaling transform.
            P.drawText(QPointF(r.Pos.x, r.Pos.y + State.Cache->Ascent), DisplayQText(r.Text));
            return;
        }
        // Laid out once per text and font in a replay: charts repeat their allele texts.
        auto found = State.Cache->Texts.find(r.Text);
        if (found == State.Cache->Texts.end()) {
            QStaticText text(DisplayQText(r.Text));
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            found = State.Cache->Texts.emplace(r.Text, std::move(text)).first;
        }
        // A static text is placed by the top of its line, the top of the text cell.
        P.drawStaticText(QPointF(r.Pos.x, r.Pos.y), found->second);
    }
    void operator()(const TDrawRecord& r) {
        const TMetafile* nested = NestedToPlay(r, Depth);
        if (!nested) return;
        QTransform local(double(r.Dest.Width()) / nested->Width, 0, 0,
                         double(r.Dest.Height()) / nested->Height, r.Dest.Left, r.Dest.Top);
        // A chart places thousands of images; those wholly outside the visible part of the
        // device are skipped (with a margin for pens and texts reaching over their edges).
        const QTransform toDevice = local * Transform;
        if (!toDevice.mapRect(QRectF(0, 0, nested->Width, nested->Height))
                 .adjusted(-NestedMargin, -NestedMargin, NestedMargin, NestedMargin)
                 .intersects(Visible))
            return;
        // A small image is planned: what later drawings of it paint over is left out.
        TSmallImagePlan* plan = nullptr;
        if (Planning && nested->Records.size() >= MinRecordsToPlan) {
            plan = &PlanOf(Depth + 1);
            if (!plan->Make(*nested, toDevice, Device)) plan = nullptr;
        }
        Play(*nested, toDevice, Depth + 1, plan);
    }

private:
    struct TFontCache {
        explicit TFontCache(const QFont& font) : Font(font), Ascent(QFontMetricsF(font).ascent()) {}
        QFont Font;
        double Ascent;
        std::unordered_map<std::string, QStaticText> Texts;
    };

    struct TState {
        TPen Pen;
        TBrush Brush;
        TFont Font;
        TFontCache* Cache = nullptr; ///< of Font, once a font record was played
    };

    /// What the painter's pen is: a line pen of a device width (none for width 0), or the
    /// colour of text.
    struct TPainterPen {
        bool Text = false;
        TColor Color = 0;
        double Width = 0;
        friend bool operator==(const TPainterPen&, const TPainterPen&) = default;
    };

    static constexpr TBrush NoBrush{bsClear, 0};
    static constexpr TPainterPen NoPen{false, 0, 0};
    /// Fewer records are drawn without a plan.
    static constexpr size_t MinRecordsToPlan = 8;
    /// Device pixels by which a nested metafile's drawing may reach beyond its box: half a
    /// pen and the rounding of its edges.
    static constexpr double NestedMargin = 4;

    void UseTransform(const QTransform& transform) {
        DrawLines();
        Transform = transform;
        P.setWorldTransform(transform);
        // Device pixels per metafile pixel, for the pen widths.
        Scale = std::sqrt(std::abs(transform.determinant()));
    }

    /// A cosmetic pen of the scaled width in whole pixels, at least one: a line of a pixel
    /// and a hair more would take the painter's slow path for wide pens and look the same.
    TPainterPen LinePen() const {
        return {false, State.Pen.Color & 0xFFFFFF, DevicePenWidth(State.Pen.Width, Scale)};
    }
    void SetLinePen() { SetPen(LinePen()); }

    /// Draws the lines gathered in the painter's pen.
    void DrawLines() {
        if (Lines.empty()) return;
        P.drawLines(Lines.data(), int(Lines.size()));
        Lines.clear();
    }

    /// The plan of the metafiles played at `depth`.
    TSmallImagePlan& PlanOf(int depth) {
        while (Plans.size() <= size_t(depth))
            Plans.push_back(std::make_unique<TSmallImagePlan>());
        return *Plans[size_t(depth)];
    }

    /// A line, polyline or polygon whose outline pixels the plan knows: the pixels are set
    /// in the pen's colour, after the fill the polygon may need.
    void DrawPlanned(const TMetaRecord& record, const TSmallImagePlan& plan, size_t k) {
        DrawLines();
        if (auto* r = std::get_if<TPolygonRecord>(&record); r && plan.Fills(k)) {
            const QPolygonF& polygon = Points(r->Points, Polygon);
            if (!ShapeShows(polygon.boundingRect())) return;
            SetPen(NoPen);
            SetBrush(State.Brush);
            P.drawPolygon(polygon, Qt::OddEvenFill);
        }
        const QRgb color = ToQColor(State.Pen.Color & 0xFFFFFF).rgb();
        const TSmallImagePlan::TPixel* pixels = plan.Pixels(k);
        for (int i = 0; i < plan.PixelCount(k); ++i) {
            const int x = pixels[i].X, y = pixels[i].Y;
            if (Target->Clip.contains(x, y))
                reinterpret_cast<QRgb*>(Target->Bits + y * Target->BytesPerLine)[x] = color;
        }
    }

    void SetPen(const TPainterPen& pen) {
        if (PainterPen == pen) return;
        PainterPen = pen;
        if (pen == NoPen) {
            P.setPen(Qt::NoPen);
            return;
        }
        if (pen.Text) {
            P.setPen(ToQColor(pen.Color));
            return;
        }
        QPen qpen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        qpen.setCosmetic(true);
        P.setPen(qpen);
    }

    void SetBrush(const TBrush& brush) {
        if (PainterBrush == brush) return;
        PainterBrush = brush;
        if (brush.Style == bsSolid)
            P.setBrush(ToQColor(brush.Color));
        else
            P.setBrush(Qt::NoBrush);
    }

    /// Fills the area with a solid brush; a clear brush fills nothing. An area that holds
    /// no device pixel's centre fills no pixel and is not handed to the painter: the bands of
    /// IBD bars at a small zoom are many thousands of such areas. Nor is one outside the
    /// visible part.
    void Fill(const QRectF& area) {
        if (State.Brush.Style != bsSolid) return;
        const QRectF device = Transform.mapRect(area);
        if (!HoldsPixelCentre(device) || !device.intersects(Visible)) return;
        P.fillRect(area, ToQColor(State.Brush.Color));
    }

    /// Whether a line or outline within `bounds` (logical coordinates) can reach the visible
    /// part of the device with the pen: a chart has thousands of connectors, which the
    /// painter would each clip away.
    bool ShapeShows(const QRectF& bounds) const {
        const double reach = DevicePenWidth(State.Pen.Width, Scale) / 2 + 2;
        return Transform.mapRect(bounds).adjusted(-reach, -reach, reach, reach).intersects(Visible);
    }

    /// Whether an area of the painter's logical coordinates holds the centre of a device
    /// pixel, by the rounding of the painter's own aliased fills.
    bool HoldsPixelCentre(const QRectF& a) const {
        auto round = [this](double v) { return std::floor(v * DeviceRatio + 0.5); };
        return round(a.left()) < round(a.right()) && round(a.top()) < round(a.bottom());
    }

    QPainter& P;
    QRectF Visible;
    /// The device's pixels.
    QRectF Device;
    /// The points of the polygon or polyline being drawn.
    QPolygonF Polygon;
    /// Device pixels per logical pixel of the painter's device.
    double DeviceRatio;
    std::map<TQtFontKey, TFontCache> Fonts;
    TState State;
    QTransform Transform;
    double Scale = 1;
    int Depth = 0;
    bool Quick;
    /// Whether small nested metafiles are planned: on pixels of ratio 1.
    bool Planning;
    /// Lines waiting to be drawn in the painter's pen.
    std::vector<QLineF> Lines;
    std::vector<std::unique_ptr<TSmallImagePlan>> Plans;
    std::optional<TPixelTarget> Target;
    // What the painter holds, so that nothing is set twice.
    std::optional<TPainterPen> PainterPen;
    std::optional<TBrush> PainterBrush;
    const TFontCache* PainterFont = nullptr;
};

} // namespace

void PlayMetafile(QPainter& painter, const TMetafile& metafile, const QRectF& target,
                  TReplay replay) {
    if (metafile.Width <= 0 || metafile.Height <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QTransform local(target.width() / metafile.Width, 0, 0, target.height() / metafile.Height,
                     target.left(), target.top());
    // The part of the device that can be drawn on: the device, within the clip if any.
    QRectF visible(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping())
        visible &= painter.worldTransform().mapRect(painter.clipBoundingRect());
    {
        TQtPlayer player(painter, visible, replay);
        player.Play(metafile, local * painter.worldTransform(), 0);
    }
    painter.restore();
}

void PlayMetafile(QPainter& painter, const TMetafile& metafile, double scale) {
    PlayMetafile(painter, metafile, QRectF(0, 0, metafile.Width * scale, metafile.Height * scale));
}
