#pragma once

#include "platform/Metafile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QPointF>

class QRectF;
class QTransform;

/// The width in device pixels of the player's cosmetic pen for a pen of `width` metafile
/// pixels at `scale` device pixels per metafile pixel: whole pixels, at least one.
inline double DevicePenWidth(int width, double scale) {
    return std::max(1.0, std::round(std::max(width, 1) * scale));
}

/// How the player draws a small nested metafile (an individual's box) played through a
/// transform that scales and moves onto the pixels of a device of ratio 1: which records
/// later records of it paint over wholly, and which pixels its one-pixel lines take, so
/// that the player can leave out the first and set the second itself. At a small zoom a
/// box records dozens of IBD bands in a bar of a few pixels, which later bands, the marker
/// ticks and the bar's outline cover, and which the painter strokes at a high cost per
/// point whether they take a pixel or not.
///
/// Lines, polylines and polygon outlines in a one-pixel pen with every point inside the
/// device take the pixels of TAliasedStroke; a polygon's fill takes at most the pixels whose
/// centres its bounds hold. Solid fills of fill records, rectangles and text cells cover the
/// pixels whose centres they hold. A record is hidden when every pixel it may take is
/// covered by later ones; texts, rectangles, ellipses, arcs and nested metafiles never are.
/// A polygon in one colour needs no fill when its outline and later records cover every
/// pixel its fill may take.
///
/// Example:
///     TSmallImagePlan plan;
///     if (plan.Make(image, toDevice, device)) ... plan.Hidden(k), plan.Pixels(k) ...
class TSmallImagePlan {
public:
    /// A device pixel.
    struct TPixel {
        int16_t X, Y;
    };

    TSmallImagePlan();
    ~TSmallImagePlan();

    /// Plans `metafile` through `transform`; `device` is the device's pixel rectangle.
    /// False, with nothing planned, when the transform rotates, the metafile holds no line,
    /// polyline or polygon, or the pixels it may draw on (its box and two around) are more
    /// than 32 wide or 64 high.
    bool Make(const TMetafile& metafile, const QTransform& transform, const QRectF& device);

    /// Whether record `k` is covered by later ones.
    bool Hidden(size_t k) const { return Records[k].Hidden; }
    /// Whether the pixels of record `k`'s one-pixel line or outline are known.
    bool Stroked(size_t k) const { return Records[k].Count >= 0; }
    /// Those pixels, in the order the painter takes them.
    const TPixel* Pixels(size_t k) const { return Strokes.data() + Records[k].First; }
    int PixelCount(size_t k) const { return Records[k].Count; }
    /// Whether the fill of polygon record `k` may show.
    bool Fills(size_t k) const { return Records[k].Fills; }

private:
    struct TRecord {
        bool Hidden = false;
        bool Fills = true;
        int First = 0;
        int Count = -1;
    };
    class TCoverage;
    class TAnalysis;

    std::unique_ptr<TCoverage> Coverage;
    std::vector<std::pair<TPen, TBrush>> States;
    std::vector<QPointF> Points;
    std::vector<TRecord> Records;
    std::vector<TPixel> Strokes;
};
