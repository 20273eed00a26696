#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include <QPointF>
#include <QtGlobal>

/// The device pixels that Qt's raster painter takes for a solid cosmetic pen one pixel wide
/// with round or square caps and no antialiasing: its fixed-point line stepping, with the
/// half-pixel caps of lines and open paths, the dropped and inserted pixels where segments
/// meet, and its keeping of the last drawn point over segments that take no pixel. It lets
/// the player know, without drawing, which pixels a thin line, outline or polygon edge
/// takes. Every point must lie inside the device (the painter then clips nothing).
///
/// Each call reports every pixel it takes through `pixel(x, y)`, which returns false to
/// stop early; the call then returns false.
class TAliasedStroke {
public:
    /// A line between two different points as QPainter::drawLine draws it, both ends
    /// capped.
    template <class F>
    bool Line(QPointF from, QPointF to, F&& pixel) {
        LastPixel = {NoPixel, NoPixel};
        return Segment(TEnd(from), TEnd(to), CapBegin | CapEnd, pixel);
    }

    /// A line from a point to itself: the pixel nearest to it.
    template <class F>
    static bool Point(QPointF at, F&& pixel) {
        return pixel(qRound(at.x()), qRound(at.y()));
    }

    /// The outline of the points as drawPolyline (`closing` false) or drawPolygon (true)
    /// strokes it. `points` are device points; a polyline whose last point is its first is
    /// closed as well.
    template <class F>
    bool Path(const QPointF* points, int count, bool closing, F&& pixel) {
        if (count <= 0) return true;
        const bool ends = count > 1 && points[0] == points[count - 1];
        const bool closed = closing || ends;
        TEnd p(points[0]);
        LastPixel = {NoPixel, NoPixel};
        LastDir = NoDirection;
        LastAxisAligned = false;
        int caps = closed ? NoCaps : CapBegin;
        // A closed outline goes on from its last segment.
        if (closed) LastPoint(TEnd(points[ends && count > 2 ? count - 2 : count - 1]), p);
        for (int k = 1; k < count; ++k) {
            const TEnd p2(points[k]);
            if (!closed && k == count - 1) caps |= CapEnd;
            bool drawn = true;
            if (!Segment(p, p2, caps, pixel, &drawn)) return false;
            // A short segment that took no pixel leaves the path at its start.
            if (drawn || k == 1 || k == count - 1) p = p2;
            caps = NoCaps;
        }
        if (closing) return Segment(p, TEnd(points[0]), NoCaps, pixel);
        return true;
    }

private:
    static constexpr int NoPixel = std::numeric_limits<int>::min();
    struct TPixel {
        int x = NoPixel, y = NoPixel;
        friend bool operator==(const TPixel&, const TPixel&) = default;
    };
    enum TDirection {
        NoDirection = 0,
        TopToBottom = 1,
        BottomToTop = 2,
        LeftToRight = 4,
        RightToLeft = 8,
        VerticalMask = 3,
        HorizontalMask = 12
    };
    enum TCaps { NoCaps = 0, CapBegin = 1, CapEnd = 2 };

    /// The 26.6 fixed-point value of a coordinate, truncated.
    static int64_t Fixed(double v) { return int64_t(int(v * 64.)); }
    /// A segment's end, as given and in fixed point.
    struct TEnd {
        explicit TEnd(QPointF p) : At(p), X(Fixed(p.x())), Y(Fixed(p.y())) {}
        QPointF At;
        int64_t X, Y;
    };
    /// Where along a pixel the stepping starts: its middle for a rising step.
    static int64_t Half(int64_t inc) { return inc > 0 ? 32 : 0; }
    /// A 16.16 quotient, truncated.
    static int64_t Divide(int64_t x, int64_t y) { return x * 65536 / y; }
    static int SwapCaps(int caps) { return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1); }

    /// The pixel at `major` along the axis stepped and `minor` across it.
    template <bool Vertical>
    static TPixel At(int64_t major, int64_t minor) {
        return Vertical ? TPixel{int(minor), int(major)} : TPixel{int(major), int(minor)};
    }

    /// The direction and last pixel of a path's closing segment, which the first segment
    /// continues from.
    void LastPoint(const TEnd& from, const TEnd& to) {
        LastPixel = {NoPixel, NoPixel};
        const int64_t x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
        const int64_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        if (dx < dy)
            LastOf<true>(y1, x1, y2, x2);
        else if (dx)
            LastOf<false>(x1, y1, x2, y2);
    }

    /// LastPoint of a segment from (a1, b1) to (a2, b2) in 26.6 fixed point, a along the
    /// axis stepped.
    template <bool Vertical>
    void LastOf(int64_t a1, int64_t b1, int64_t a2, int64_t b2) {
        const bool swapped = a1 > a2;
        if (swapped) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const int64_t a = (a1 + 32) >> 6, as = (a2 + 32) >> 6;
        if (a == as) return;
        const int64_t inc = Divide(b2 - b1, a2 - a1);
        const int64_t b = b1 * 1024 + ((((a * 64) + Half(inc) - a1) * inc) >> 6);
        if (swapped) {
            LastPixel = At<Vertical>(a, b >> 16);
            LastDir = Vertical ? BottomToTop : RightToLeft;
        } else {
            LastPixel = At<Vertical>(as - 1, (b + (as - a - 1) * inc) >> 16);
            LastDir = Vertical ? TopToBottom : LeftToRight;
        }
        LastAxisAligned = std::abs(inc) < (1 << 14);
    }

    /// One segment, stepped along its longer axis.
    template <class F>
    bool Segment(const TEnd& from, const TEnd& to, int caps, F&& pixel, bool* drawn = nullptr) {
        if (drawn)
            *drawn = std::abs(to.At.x() - from.At.x()) + std::abs(to.At.y() - from.At.y()) >= 1.0;
        const int64_t x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
        const int64_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        TPixel last = LastPixel;
        if (dx < dy) {
            if (!Step<true>(y1, x1, y2, x2, caps, pixel, drawn, last)) return false;
        } else if (!dx) {
            if (drawn) *drawn = true;
            return true;
        } else if (!Step<false>(x1, y1, x2, y2, caps, pixel, drawn, last)) {
            return false;
        }
        LastPixel = last;
        return true;
    }

    /// Steps a segment from (a1, b1) to (a2, b2) in 26.6 fixed point, a along the longer
    /// axis, one pixel per step; `last` gets its last pixel when it takes any.
    template <bool Vertical, class F>
    bool Step(int64_t a1, int64_t b1, int64_t a2, int64_t b2, int caps, F& pixel, bool* drawn,
              TPixel& last) {
        const TDirection forward = Vertical ? TopToBottom : LeftToRight;
        const TDirection backward = Vertical ? BottomToTop : RightToLeft;
        TDirection dir = forward;
        const bool swapped = a1 > a2;
        if (swapped) {
            std::swap(a1, a2);
            std::swap(b1, b2);
            caps = SwapCaps(caps);
            dir = backward;
        }
        if ((LastDir ^ (Vertical ? VerticalMask : HorizontalMask)) == dir)
            caps |= swapped ? CapEnd : CapBegin;
        // A cap reaches half a pixel further.
        const int64_t length = a2 - a1;
        if (caps & CapBegin) a1 -= 32;
        if (caps & CapEnd) a2 += 32;
        int64_t a = (a1 + 32) >> 6, as = (a2 + 32) >> 6;
        if ((caps & CapBegin) && (Vertical ? LastPixel.y : LastPixel.x) == a + 1) ++a;
        if (a == as) return true;
        // Stepped in 16.16 fixed point from the start, moved back with the cap.
        const int64_t inc = Divide(b2 - b1, length);
        int64_t b = b1 * 1024 - ((caps & CapBegin) ? inc >> 1 : 0);
        b += (((a * 64) + Half(inc) - a1) * inc) >> 6;
        TPixel first = At<Vertical>(a, b >> 16);
        last = At<Vertical>(as - 1, (b + (as - a - 1) * inc) >> 16);
        if (swapped) std::swap(first, last);
        const bool axisAligned = std::abs(inc) < (1 << 14);
        if (LastPixel.x > NoPixel) {
            if (first == LastPixel) {
                // The pixel drawn already is left out.
                if (swapped) {
                    --as;
                } else {
                    ++a;
                    b += inc;
                }
            } else if (LastDir != dir && Apart(first, axisAligned)) {
                // A pixel more closes the gap.
                if (swapped) {
                    ++as;
                } else {
                    --a;
                    b -= inc;
                }
            } else if (LastDir == dir && Skips(first)) {
                b += inc >> 1;
                const int minor = int((swapped ? b : b + (as - a - 1) * inc) >> 16);
                (Vertical ? last.x : last.y) = minor;
            }
        }
        LastDir = dir;
        LastAxisAligned = axisAligned;
        if (drawn) *drawn = true;
        do {
            const TPixel p = At<Vertical>(a, b >> 16);
            if (!pixel(p.x, p.y)) return false;
            b += inc;
        } while (++a < as);
        return true;
    }

    /// Whether a segment going on in the same direction starts two rows past the last pixel.
    bool Skips(TPixel first) const {
        return std::abs(LastPixel.x - first.x) <= 1 && std::abs(LastPixel.y - first.y) > 1;
    }

    /// Whether a segment starting at `first` leaves a gap after the last pixel drawn.
    bool Apart(TPixel first, bool axisAligned) const {
        return (axisAligned && LastAxisAligned && LastPixel.x != first.x &&
                LastPixel.y != first.y) ||
               std::abs(LastPixel.x - first.x) > 1 || std::abs(LastPixel.y - first.y) > 1;
    }

    TPixel LastPixel;
    int LastDir = NoDirection;
    bool LastAxisAligned = false;
};
