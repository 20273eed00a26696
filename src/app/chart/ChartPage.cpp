/*
 * Shows the view's chart metafile on a widget as square pieces of Piece logical pixels. Rendered
 * pieces are cached in Pieces under PieceKey, with PieceUse as a most-recently-painted list and
 * PieceBytes as their total size. Build validates the size and checks that one piece image can be
 * allocated before setting Width and Height; Width 0 is the "render again" state. A paint goes
 * paintEvent → PaintChart → RenderPieces → RenderArea: missing pieces are rendered in one replay
 * into Scratch and copied out, TrimPieces evicts the oldest pieces, and evicted images wait in
 * Spares for reuse. After each paint, QueuePrefetch renders pieces around the shown part through
 * the event loop, selection frames are overlaid each paint, and every failure goes through Fail,
 * which queues one CannotDisplay.
 */
#include "app/chart/ChartPage.h"

#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

namespace {

TChartClick ClickOf(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return {button == Qt::LeftButton, keys.testFlag(Qt::ControlModifier),
            keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier)};
}

/// An exposed region of more parts is painted as its bounding rectangle.
constexpr int MaxSeparateParts = 8;
/// Most pieces rendered ahead in one go.
constexpr int PrefetchRun = 16;
/// Most device pixels rendered in one go.
constexpr double MaxRenderPixels = 16 << 20;

// The column goes in the high 32 bits and the row in the low 32: column 3, row 5 gives
// 0x0000000300000005.
uint64_t PieceKey(int column, int row) {
    return uint64_t(uint32_t(column)) << 32 | uint32_t(row);
}

} // namespace

TChartPage::TChartPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ViewImage");
    setMouseTracking(true);
    // Qt does not clear the background first, so every branch of paintEvent fills what it is
    // given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(0, 0);
}

TChartPage::~TChartPage() = default;

bool TChartPage::Build(TView& view) {
    // Cleared first, so every false return below leaves state 0 with no stale pieces.
    DropPieces();
    Width = 0;
    ShownView = &view;
    // FramesShown later compares this pointer with the view's current metafile to notice that the
    // chart was redrawn.
    Chart = view.ChartMetafile;
    PageColor = view.Options.PageCol;
    // No chart returns false without Fail, so no CannotDisplay notice is queued.
    if (!Chart) return false;
    const int width = view.BitmapWidth, height = view.BitmapHeight;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        Fail();
        return false;
    }
    // A piece must be possible before anything is shown.
    const double ratio = devicePixelRatioF();
    // The piece side in device pixels: a Piece of 256 at ratio 1.5 gives 384.
    const int side = int(std::ceil(Piece * ratio));
    if (QImage(side, side, QImage::Format_RGB32).isNull()) {
        Fail();
        return false;
    }
    Width = width;
    Height = height;
    ++Builds;
    resize(width, height);
    update();
    return true;
}

void TChartPage::Release() {
    DropPieces();
    // Unlike Invalidate, Release also frees the scratch image and the spares.
    Scratch = QImage();
    Spares.clear();
    ShownView = nullptr;
    Chart.reset();
    Width = Height = 0;
    resize(0, 0);
}

void TChartPage::Invalidate() {
    // The view, the chart and the widget size stay; only the cached pieces go.
    Width = 0;
    DropPieces();
    update();
}

void TChartPage::SetPieceSize(int side) {
    // At least 1, so the divisions by Piece elsewhere never divide by zero.
    Piece = std::max(1, side);
    DropPieces();
    update();
}

void TChartPage::DropPieces() {
    for (auto& [key, piece] : Pieces)
        SparePiece(std::move(piece.Image));
    Pieces.clear();
    PieceUse.clear();
    PieceBytes = 0;
}

void TChartPage::SparePiece(QImage image) {
    // Only full square pieces of the current SpareSide are kept, within SpareBytes in total. Edge
    // pieces clipped by the page border are not square, so they are dropped.
    if (image.width() != image.height() || image.width() != SpareSide ||
        int64_t(Spares.size() + 1) * image.sizeInBytes() > SpareBytes)
        return;
    Spares.push_back(std::move(image));
}

QImage TChartPage::PieceImage(QSize pixels) {
    // Only the last spare is looked at; a size mismatch allocates a fresh image.
    if (Spares.empty() || Spares.back().size() != pixels)
        return QImage(pixels, QImage::Format_RGB32);
    QImage image = std::move(Spares.back());
    Spares.pop_back();
    return image;
}

void TChartPage::Fail() {
    Width = 0;
    DropPieces();
    // Any number of failures within one event yields a single signal. With this as the timer's
    // context, Qt drops the call if the page is destroyed first.
    if (NoticeQueued) return;
    NoticeQueued = true;
    QTimer::singleShot(0, this, [this] {
        NoticeQueued = false;
        emit CannotDisplay();
    });
}

bool TChartPage::FramesShown() const {
    return Width > 0 && ShownView && Chart && ShownView->ChartMetafile == Chart &&
           ShownView->ViewPop->VPICount() <= DrawLimit;
}

QRect TChartPage::FrameArea(int vpi) const {
    if (!FramesShown() || !ShownView->HasPlace(vpi) || Chart->Width <= 0 || Chart->Height <= 0)
        return {};
    const TRect box = ShownView->CalcIRect(vpi);
    // Scale from chart units to page pixels: a chart 4000 wide shown 1000 wide gives sx = 0.25.
    const double sx = double(Width) / Chart->Width, sy = double(Height) / Chart->Height;
    // The frame's pen, 2 x LineWidth and at least one device pixel, is centred on the box's
    // outline; a pixel more for rounding.
    const double pen = std::max(LineWidth * std::max(sx, sy), 1.0) + 2;
    const QRectF area(box.Left * sx - pen, box.Top * sy - pen,
                      (box.Right - box.Left) * sx + 2 * pen, (box.Bottom - box.Top) * sy + 2 * pen);
    // toAlignedRect rounds outward, and the result is clipped to the widget.
    return area.toAlignedRect() & rect();
}

void TChartPage::RepaintFrames(const TClickFrames& frames) {
    if (!frames.Changed || Width == 0) return;
    if (frames.All) {
        // All frames changed, so the whole page is asked to repaint.
        update(); // Qt paints only the visible part
        return;
    }
    for (int vpi : frames.VPIs) {
        const QRect area = FrameArea(vpi);
        if (!area.isEmpty()) update(area);
    }
}

QRect TChartPage::PieceRect(int column, int row) const {
    // Edge pieces are clipped to the page: a page 1000 wide with Piece 256 gives column 3 the span
    // 768..999, 232 wide.
    return QRect(column * Piece, row * Piece, Piece, Piece) & QRect(0, 0, Width, Height);
}

QSize TChartPage::RenderArea(const QRect& area) {
    const double ratio = devicePixelRatioF();
    const QSize pixels(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)));
    // One image, kept while the page lives, takes every rendering: fresh memory for each
    // would cost more than the rendering of a small part.
    if (Scratch.width() < pixels.width() || Scratch.height() < pixels.height() ||
        Scratch.devicePixelRatio() != ratio) {
        const QSize size =
            Scratch.devicePixelRatio() == ratio ? pixels.expandedTo(Scratch.size()) : pixels;
        Scratch = QImage();
        Scratch = QImage(size, QImage::Format_RGB32);
        if (Scratch.isNull()) throw Exception("A piece of the chart cannot be allocated");
        Scratch.setDevicePixelRatio(ratio);
    }
    QPainter painter(&Scratch);
    // Scratch may be larger than the area, so the clip and fill cover only the part the copies
    // read.
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    painter.fillRect(QRect(QPoint(0, 0), area.size()), ToQColor(PageColor));
    // The translation maps the area's top-left page point to the scratch origin.
    painter.translate(-area.left(), -area.top());
    // The clip lets the player skip the images outside the area.
    PlayMetafile(painter, *Chart, QRectF(0, 0, Width, Height));
    return pixels;
}

void TChartPage::KeepPiece(uint64_t key, QImage image) {
    const int64_t bytes = image.sizeInBytes();
    // The front of PieceUse is the most recently used piece. The stored list iterator lets
    // PaintChart move an entry to the front in constant time.
    PieceUse.push_front(key);
    Pieces[key] = TPiece{std::move(image), PieceUse.begin()};
    PieceBytes += bytes;
}

void TChartPage::TrimPieces(size_t inUse) {
    // The first inUse entries of PieceUse, the pieces just needed, are never evicted. The cache
    // can therefore exceed PieceCacheBytes when one exposure needs more.
    while (PieceBytes > PieceCacheBytes && PieceUse.size() > inUse) {
        auto found = Pieces.find(PieceUse.back());
        PieceBytes -= found->second.Image.sizeInBytes();
        SparePiece(std::move(found->second.Image));
        Pieces.erase(found);
        PieceUse.pop_back();
    }
}

void TChartPage::UsePieceRatio() {
    const double ratio = devicePixelRatioF();
    // A ratio change, such as a move to another screen, invalidates every piece's pixel size, so
    // all are dropped.
    if (ratio == PieceRatio) return;
    DropPieces();
    PieceRatio = ratio;
}

void TChartPage::RenderPieces(int c0, int c1, int r0, int r1) {
    // The missing pieces are rendered together, from one replay of the chart.
    QRect missing;
    // QRect |= yields the bounding rectangle, so pieces already cached inside it are rendered
    // again but not replaced.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!Pieces.count(PieceKey(c, r))) missing |= PieceRect(c, r);
    if (missing.isEmpty()) return;
    const double ratio = PieceRatio;
    const QSize rendered = RenderArea(missing);
    ++Renders;
    // Spares of another device side could never be reused, so they are cleared.
    if (const int side = int(std::ceil(Piece * ratio)); side != SpareSide) {
        Spares.clear();
        SpareSide = side;
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const QRect piece = PieceRect(c, r);
            if (!missing.contains(piece) || Pieces.count(PieceKey(c, r))) continue;
            // Example: with missing.left 512, piece.left 768 and ratio 2, the source starts at x
            // 512 and is ceil(256 x 2) = 512 wide, clipped to what was rendered.
            const QRect source = QRect(int((piece.left() - missing.left()) * ratio),
                                       int((piece.top() - missing.top()) * ratio),
                                       int(std::ceil(piece.width() * ratio)),
                                       int(std::ceil(piece.height() * ratio))) &
                                 QRect(QPoint(0, 0), rendered);
            // Copied into a spare piece where there is one: fresh memory costs more.
            QImage image = PieceImage(source.size());
            if (image.isNull()) throw Exception("A piece of the chart cannot be allocated");
            // Copied row by row at 4 bytes per Format_RGB32 pixel, because the two images' strides
            // differ.
            for (int y = 0; y < source.height(); ++y)
                std::memcpy(image.scanLine(y),
                            Scratch.constScanLine(source.top() + y) + source.left() * 4,
                            size_t(source.width()) * 4);
            // With the ratio set, drawImage draws the piece at its logical size.
            image.setDevicePixelRatio(ratio);
            KeepPiece(PieceKey(c, r), std::move(image));
        }
}

void TChartPage::PaintChart(QPainter& painter, const QRect& exposed) {
    UsePieceRatio();
    const QRect area = exposed & QRect(0, 0, Width, Height);
    if (area.isEmpty()) return;
    // An area spanning x 300..700 with Piece 256 gives columns 1..2.
    const int c0 = area.left() / Piece, c1 = area.right() / Piece;
    const int r0 = area.top() / Piece, r1 = area.bottom() / Piece;
    // A very large exposure (a grab of the whole page) goes a band of rows at a time.
    const double rowPixels = double(c1 - c0 + 1) * Piece * Piece * PieceRatio * PieceRatio;
    // Example: 10 columns of Piece 256 at ratio 2 give 2,621,440 device pixels per row, so the
    // band is int(16777216 / 2621440) = 6 rows.
    const int band = std::max(1, int(MaxRenderPixels / rowPixels));
    // Pieces reach beyond the part; other parts of the exposure keep what they got.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    for (int b0 = r0; b0 <= r1; b0 += band) {
        const int b1 = std::min(r1, b0 + band - 1);
        RenderPieces(c0, c1, b0, b1);
        for (int r = b0; r <= b1; ++r)
            for (int c = c0; c <= c1; ++c) {
                // RenderPieces has just filled every missing piece of the band, so at finds each
                // one.
                TPiece& piece = Pieces.at(PieceKey(c, r));
                // Moves the piece to the front of PieceUse, marking it as most recently painted.
                PieceUse.splice(PieceUse.begin(), PieceUse, piece.Use);
                painter.drawImage(PieceRect(c, r).topLeft(), piece.Image);
            }
        // Trimmed after each band, sparing that band's pieces, so a grab of the whole page does
        // not keep every piece.
        TrimPieces(size_t(b1 - b0 + 1) * size_t(c1 - c0 + 1));
    }
    painter.restore();
    // Kept for Shown, for when the widget reports no visible region.
    LastPainted = area;
}

QRect TChartPage::Shown() const {
    const QRect visible = visibleRegion().boundingRect() & QRect(0, 0, Width, Height);
    return visible.isEmpty() ? LastPainted : visible;
}

QRect TChartPage::AheadPieces() const {
    if (Width <= 0 || !Chart) return {};
    const double ratio = devicePixelRatioF();
    QRect ahead(0, 0, Width, Height);
    // A page within PrefetchPixels is prefetched whole; a larger page only around the shown part.
    if (double(Width) * Height * ratio * ratio > PrefetchPixels) {
        // The shown part and as much again on every side, less where memory is short.
        const QRect shown = Shown();
        if (shown.isEmpty()) return {};
        // Nine times the shown area (the shown part and its size again on each side) at 4 bytes
        // per pixel. If this is 4 x AheadBytes, share becomes 0.5 and each margin is half the
        // shown width and height.
        const double bytes = 9.0 * shown.width() * shown.height() * ratio * ratio * 4;
        const double share = std::min(1.0, std::sqrt(AheadBytes / bytes));
        const int dx = int(shown.width() * share), dy = int(shown.height() * share);
        ahead = shown.adjusted(-dx, -dy, dx, dy) & ahead;
    }
    // The result is in piece columns and rows, not pixels.
    return QRect(QPoint(ahead.left() / Piece, ahead.top() / Piece),
                 QPoint(ahead.right() / Piece, ahead.bottom() / Piece));
}

void TChartPage::QueuePrefetch() {
    // One prefetch is pending at most, and none is queued when nothing lies ahead.
    if (PrefetchQueued || AheadPieces().isEmpty()) return;
    PrefetchQueued = true;
    QTimer::singleShot(0, this, [this] {
        PrefetchQueued = false;
        try {
            // Each run re-queues the next through the event loop, so input is handled between
            // runs. The chain stops when no piece is missing, and an exception puts the page into
            // state 0 via Fail.
            if (PrefetchRow()) QueuePrefetch();
        } catch (...) {
            Fail();
        }
    });
}

bool TChartPage::PrefetchRow() {
    const QRect ahead = AheadPieces();
    if (ahead.isEmpty()) return false;
    UsePieceRatio();
    // The row with a missing piece nearest to what is shown.
    const int centre = std::clamp(Shown().center().y() / Piece, ahead.top(), ahead.bottom());
    for (int d = 0; d < ahead.height(); ++d)
        for (int r : {centre - d, centre + d}) {
            if (r < ahead.top() || r > ahead.bottom() || (d == 0 && r != centre)) continue;
            for (int c = ahead.left(); c <= ahead.right(); ++c) {
                if (Pieces.count(PieceKey(c, r))) continue;
                // A run of missing pieces, a few at a time so that the program stays quick.
                int last = c;
                // A run extends over at most PrefetchRun adjacent missing pieces of the same row.
                while (last + 1 <= ahead.right() && last + 1 - c < PrefetchRun &&
                       !Pieces.count(PieceKey(last + 1, r)))
                    ++last;
                RenderPieces(c, last, r, r);
                // The pieces ahead stay; the least recently painted others go first.
                TrimPieces(size_t(ahead.width()) * size_t(ahead.height()));
                return true;
            }
        }
    return false;
}

void TChartPage::PaintFrames(QPainter& painter, const QRect& exposed) const {
    if (!FramesShown()) return;
    // The frames are drawn in chart units into an overlay the size of the chart, then replayed at
    // page scale like the chart itself.
    TMetafile overlay(Chart->Width, Chart->Height);
    TCanvas canvas(overlay);
    bool any = false;
    for (int vpi = 0; vpi < ShownView->ViewPop->VPICount(); ++vpi) {
        const QRect area = FrameArea(vpi);
        // Only frames that touch the exposed part are drawn.
        if (area.isEmpty() || !area.intersects(exposed)) continue;
        ShownView->DrawSelFrame(vpi, canvas);
        any = true;
    }
    if (!any) return;
    painter.save();
    painter.setClipRect(exposed);
    PlayMetafile(painter, overlay, QRectF(0, 0, Width, Height));
    painter.restore();
}

void TChartPage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    try {
        // In state 0, or without a chart, the exposure is filled with the page colour.
        if (Width == 0 || !Chart) {
            painter.fillRect(exposed, ToQColor(PageColor));
            return;
        }
        // A few separate parts (the boxes of a click) are painted one by one.
        const QRegion& region = event->region();
        // With more than MaxSeparateParts rectangles, the bounding rectangle is painted once
        // instead.
        if (region.rectCount() > MaxSeparateParts) {
            PaintChart(painter, exposed);
            PaintFrames(painter, exposed);
            QueuePrefetch();
            return;
        }
        for (const QRect& part : region) {
            PaintChart(painter, part);
            PaintFrames(painter, part);
        }
        QueuePrefetch();
    } catch (...) {
        // Nothing leaves a paint: the page goes back to state 0 and says so afterwards.
        painter.fillRect(exposed, ToQColor(PageColor));
        Fail();
    }
}

void TChartPage::mouseReleaseEvent(QMouseEvent* event) {
    // Every button release emits; the click records whether it was the left button and which
    // modifiers were held.
    emit Clicked(event->position().toPoint(), ClickOf(event->button(), event->modifiers()));
}

void TChartPage::mouseMoveEvent(QMouseEvent* event) {
    emit Hovered(event->position().toPoint());
}
