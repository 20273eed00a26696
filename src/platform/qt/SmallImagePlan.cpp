#include "platform/qt/SmallImagePlan.h"

#include "platform/qt/AliasedStroke.h"

#include <cstdint>
#include <variant>

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace {

/// Device pixels by which the painter's fills may round a coordinate (its 26.6 fixed
/// point) and a margin more: a pixel counts as filled only when its centre is this far
/// inside, and as possibly filled unless it is this far outside.
constexpr double Slack = 1.0 / 32;
/// The largest area planned, in device pixels. A larger image takes many pixels per line,
/// which the painter steps faster, and hides little.
constexpr int MaxColumns = 32;
constexpr int MaxRows = 64;

/// Pixels are kept in 16 bits.
constexpr double MaxDevice = 32000;

/// The pixel holding a coordinate, for coordinates in a device.
int Floor(double v) {
    return int(std::floor(v));
}
int Ceil(double v) {
    return int(std::ceil(v));
}

} // namespace

/// Which device pixels the later drawings cover, as one bit per pixel of a small area.
class TSmallImagePlan::TCoverage {
public:
    void Reset(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Rows.assign(size_t(height), 0);
    }

    void Cover(int x, int y) {
        x -= Left;
        y -= Top;
        if (x >= 0 && x < Width && y >= 0 && y < int(Rows.size()))
            Rows[size_t(y)] |= uint64_t(1) << x;
    }
    /// The pixels of columns c0..c1 and rows r0..r1.
    void Cover(int c0, int c1, int r0, int r1) {
        c0 = std::max(c0 - Left, 0);
        c1 = std::min(c1 - Left, Width - 1);
        r0 = std::max(r0 - Top, 0);
        r1 = std::min(r1 - Top, int(Rows.size()) - 1);
        if (c1 < c0) return;
        for (int r = r0; r <= r1; ++r)
            Rows[size_t(r)] |= Mask(c0, c1);
    }

    /// Pixels outside the area are not covered.
    bool Covers(int x, int y) const {
        x -= Left;
        y -= Top;
        return x >= 0 && x < Width && y >= 0 && y < int(Rows.size()) &&
               (Rows[size_t(y)] >> x & 1) != 0;
    }
    bool Covers(int c0, int c1, int r0, int r1) const {
        if (c1 < c0 || r1 < r0) return true;
        if (c0 < Left || c1 >= Left + Width || r0 < Top || r1 >= Top + int(Rows.size()))
            return false;
        const uint64_t mask = Mask(c0 - Left, c1 - Left);
        for (int r = r0 - Top; r <= r1 - Top; ++r)
            if ((Rows[size_t(r)] & mask) != mask) return false;
        return true;
    }

private:
    static uint64_t Mask(int c0, int c1) {
        const uint64_t upTo = c1 >= 63 ? ~uint64_t(0) : (uint64_t(1) << (c1 + 1)) - 1;
        return upTo & ~((uint64_t(1) << c0) - 1);
    }

    int Left = 0, Top = 0, Width = 0;
    std::vector<uint64_t> Rows;
};

/// Goes through a nested metafile's records from the last to the first, gathering what
/// they cover and flagging what is covered already.
class TSmallImagePlan::TAnalysis {
public:
    TAnalysis(const QTransform& transform, const QRectF& device, TCoverage& covered,
              std::vector<QPointF>& points, std::vector<TPixel>& strokes)
        : M11(transform.m11()), M22(transform.m22()), Dx(transform.dx()), Dy(transform.dy()),
          Device(device), Covered(covered), Polygon(points), Strokes(strokes),
          OnePixelPen(std::sqrt(std::abs(transform.determinant()))) {}

    /// Plans the record, drawn with `pen` and `brush`, after the ones that come after it.
    void Plan(const TMetaRecord& record, const TPen& pen, const TBrush& brush, TRecord& plan) {
        const bool thin = DevicePenWidth(pen.Width, OnePixelPen) == 1;
        const bool solid = brush.Style == bsSolid;
        if (auto* r = std::get_if<TLineRecord>(&record)) {
            if (!thin) return;
            const QPointF a = Point(r->From), b = Point(r->To);
            if (!Inside(a) || !Inside(b)) return;
            TStrokeTest test = Start(plan);
            if (r->From == r->To)
                TAliasedStroke::Point(a, test);
            else
                TAliasedStroke().Line(a, b, test);
            plan.Hidden = Finish(test, plan);
        } else if (auto* r = std::get_if<TPolylineRecord>(&record)) {
            if (!thin || !Points(r->Points)) return;
            TStrokeTest test = Start(plan);
            TAliasedStroke().Path(Polygon.data(), int(Polygon.size()), false, test);
            plan.Hidden = Finish(test, plan);
        } else if (auto* r = std::get_if<TPolygonRecord>(&record)) {
            if (!thin || !Points(r->Points)) return;
            TStrokeTest test = Start(plan);
            TAliasedStroke().Path(Polygon.data(), int(Polygon.size()), true, test);
            const bool outlineHidden = Finish(test, plan);
            // The player fills a polygon whose bounds hold a pixel centre, before its
            // outline; the fill keeps to the pixels whose centres the bounds hold.
            plan.Fills = solid && HoldsPixelCentre(Bounds) &&
                         !Covered.Covers(Ceil(Bounds.left() - 0.5 - Slack),
                                         Floor(Bounds.right() - 0.5 + Slack),
                                         Ceil(Bounds.top() - 0.5 - Slack),
                                         Floor(Bounds.bottom() - 0.5 + Slack));
            plan.Hidden = outlineHidden && !plan.Fills;
        } else if (auto* r = std::get_if<TFillRectRecord>(&record)) {
            if (!solid) {
                plan.Hidden = true; // fills nothing
                return;
            }
            const QRectF area = Map(Area(r->Box));
            plan.Hidden = Covered.Covers(
                Floor(area.left() + 0.5 - Slack), Floor(area.right() + 0.5 + Slack) - 1,
                Floor(area.top() + 0.5 - Slack), Floor(area.bottom() + 0.5 + Slack) - 1);
            if (!plan.Hidden) CoverFill(area);
        } else if (auto* r = std::get_if<TRectangleRecord>(&record)) {
            if (solid) CoverFill(Map(Area(r->Box)));
        } else if (auto* r = std::get_if<TTextRecord>(&record)) {
            if (solid) CoverFill(Map(QRectF(r->Pos.x, r->Pos.y, r->Extent.cx, r->Extent.cy)));
        }
    }

private:
    /// Keeps each pixel of a drawing and covers it: the drawing is covered when every
    /// pixel was before (a pixel it takes twice was, the second time, but by then one
    /// that was not has been seen already).
    struct TStrokeTest {
        bool operator()(int x, int y) {
            Strokes.push_back({int16_t(x), int16_t(y)});
            if (!Coverage.Covers(x, y)) {
                Covered = false;
                Coverage.Cover(x, y);
            }
            return true;
        }
        TCoverage& Coverage;
        std::vector<TPixel>& Strokes;
        bool Covered = true;
    };

    TStrokeTest Start(TRecord& plan) {
        plan.First = int(Strokes.size());
        return TStrokeTest{Covered, Strokes};
    }
    /// Whether the drawing was covered; its pixels are the plan's.
    bool Finish(const TStrokeTest& test, TRecord& plan) {
        plan.Count = int(Strokes.size()) - plan.First;
        return test.Covered;
    }

    static QRectF Area(const TRect& r) {
        return QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).normalized();
    }

    /// The device point of a metafile pixel's centre, mapped as QTransform maps a point of
    /// a scaling: the painter draws through the same numbers.
    QPointF Point(TPoint p) const { return {M11 * (p.x + 0.5) + Dx, M22 * (p.y + 0.5) + Dy}; }
    /// As QTransform maps a rectangle of a scaling.
    QRectF Map(const QRectF& r) const {
        const double x0 = M11 * r.left() + Dx, x1 = M11 * r.right() + Dx;
        const double y0 = M22 * r.top() + Dy, y1 = M22 * r.bottom() + Dy;
        return QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)),
                      QPointF(std::max(x0, x1), std::max(y0, y1)));
    }

    bool Inside(QPointF p) const {
        return p.x() >= Device.left() && p.x() <= Device.right() && p.y() >= Device.top() &&
               p.y() <= Device.bottom();
    }

    /// The device points into Polygon, their bounds into Bounds; false when one lies
    /// outside the device, where the painter would clip the line.
    bool Points(const std::vector<TPoint>& points) {
        if (points.empty()) return false;
        Polygon.resize(points.size());
        double x0 = Device.right(), x1 = Device.left(), y0 = Device.bottom(), y1 = Device.top();
        for (size_t k = 0; k < points.size(); ++k) {
            const QPointF p = Point(points[k]);
            if (!Inside(p)) return false;
            Polygon[k] = p;
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        Bounds = QRectF(QPointF(x0, y0), QPointF(x1, y1));
        return true;
    }

    /// As the player decides whether to fill: by the painter's rounding of aliased fills.
    static bool HoldsPixelCentre(const QRectF& a) {
        auto round = [](double v) { return std::floor(v + 0.5); };
        return round(a.left()) < round(a.right()) && round(a.top()) < round(a.bottom());
    }

    /// The pixels whose centres a solid fill of `area` (device pixels) certainly holds.
    void CoverFill(const QRectF& area) {
        Covered.Cover(Floor(area.left() + 0.5 + Slack), Floor(area.right() + 0.5 - Slack) - 1,
                      Floor(area.top() + 0.5 + Slack), Floor(area.bottom() + 0.5 - Slack) - 1);
    }

    double M11, M22, Dx, Dy;
    QRectF Device;
    TCoverage& Covered;
    std::vector<QPointF>& Polygon;
    std::vector<TPixel>& Strokes;
    QRectF Bounds;
    double OnePixelPen;
};

TSmallImagePlan::TSmallImagePlan() = default;
TSmallImagePlan::~TSmallImagePlan() = default;

bool TSmallImagePlan::Make(const TMetafile& metafile, const QTransform& transform,
                           const QRectF& device) {
    if (transform.type() > QTransform::TxScale || device.width() > MaxDevice ||
        device.height() > MaxDevice)
        return false;
    const QRectF box = transform.mapRect(QRectF(0, 0, metafile.Width, metafile.Height));
    if (!box.intersects(device)) return false;
    // Drawings may reach a little beyond the metafile's box.
    const int left = Floor(std::max(box.left(), device.left())) - 2;
    const int top = Floor(std::max(box.top(), device.top())) - 2;
    const int width = Floor(std::min(box.right(), device.right())) + 3 - left;
    const int height = Floor(std::min(box.bottom(), device.bottom())) + 3 - top;
    if (width > MaxColumns || height > MaxRows) return false;

    // The pen and brush of each record, from the defaults a nested metafile starts with.
    const size_t count = metafile.Records.size();
    States.resize(count);
    TPen pen;
    TBrush brush;
    bool strokes = false;
    for (size_t k = 0; k < count; ++k) {
        const TMetaRecord& record = metafile.Records[k];
        if (auto* r = std::get_if<TPenRecord>(&record)) pen = r->Pen;
        if (auto* r = std::get_if<TBrushRecord>(&record)) brush = r->Brush;
        strokes = strokes || std::holds_alternative<TLineRecord>(record) ||
                  std::holds_alternative<TPolylineRecord>(record) ||
                  std::holds_alternative<TPolygonRecord>(record);
        States[k] = {pen, brush};
    }
    // Without lines there is nothing to gain.
    if (!strokes) return false;

    if (!Coverage) Coverage = std::make_unique<TCoverage>();
    Coverage->Reset(left, top, width, height);
    Records.assign(count, TRecord{});
    Strokes.clear();
    TAnalysis analysis(transform, device, *Coverage, Points, Strokes);
    for (size_t k = count; k-- > 0;)
        analysis.Plan(metafile.Records[k], States[k].first, States[k].second, Records[k]);
    return true;
}
