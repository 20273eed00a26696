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

uint64_t PieceKey(int column, int row) {
    return uint64_t(uint32_t(column)) << 32 | uint32_t(row);
}

} // namespace

TChartPage::TChartPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ViewImage");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(0, 0);
}

TChartPage::~TChartPage() = default;

bool TChartPage::Build(TView& view) {
    DropPieces();
    Width = 0;
    ShownView = &view;
    Chart = view.ChartMetafile;
    PageColor = view.Options.PageCol;
    if (!Chart) return false;
    const int width = view.BitmapWidth, height = view.BitmapHeight;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        Fail();
        return false;
    }
    // A piece must be possible before anything is shown.
    const double ratio = devicePixelRatioF();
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
    ShownView = nullptr;
    Chart.reset();
    Width = Height = 0;
    resize(0, 0);
}

void TChartPage::Invalidate() {
    Width = 0;
    DropPieces();
    update();
}

void TChartPage::SetPieceSize(int side) {
    Piece = std::max(1, side);
    DropPieces();
    update();
}

void TChartPage::DropPieces() {
    Pieces.clear();
    PieceUse.clear();
    PieceBytes = 0;
}

void TChartPage::Fail() {
    Width = 0;
    DropPieces();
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
    const double sx = double(Width) / Chart->Width, sy = double(Height) / Chart->Height;
    // The frame's pen, 2 x LineWidth and at least one device pixel, is centred on the box's
    // outline; a pixel more for rounding.
    const double pen = std::max(LineWidth * std::max(sx, sy), 1.0) + 2;
    const QRectF area(box.Left * sx - pen, box.Top * sy - pen,
                      (box.Right - box.Left) * sx + 2 * pen, (box.Bottom - box.Top) * sy + 2 * pen);
    return area.toAlignedRect() & rect();
}

void TChartPage::RepaintFrames(const TClickFrames& frames) {
    if (!frames.Changed || Width == 0) return;
    if (frames.All) {
        update(); // Qt paints only the visible part
        return;
    }
    for (int vpi : frames.VPIs) {
        const QRect area = FrameArea(vpi);
        if (!area.isEmpty()) update(area);
    }
}

QRect TChartPage::PieceRect(int column, int row) const {
    return QRect(column * Piece, row * Piece, Piece, Piece) & QRect(0, 0, Width, Height);
}

QImage TChartPage::RenderArea(const QRect& area) const {
    const double ratio = devicePixelRatioF();
    QImage image(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)),
                 QImage::Format_RGB32);
    if (image.isNull()) throw Exception("A piece of the chart cannot be allocated");
    image.setDevicePixelRatio(ratio);
    image.fill(ToQColor(PageColor));
    QPainter painter(&image);
    painter.translate(-area.left(), -area.top());
    // The clip lets the player skip the images outside the area.
    painter.setClipRect(area);
    PlayMetafile(painter, *Chart, QRectF(0, 0, Width, Height));
    return image;
}

void TChartPage::KeepPiece(uint64_t key, QImage image) {
    const int64_t bytes = image.sizeInBytes();
    PieceUse.push_front(key);
    Pieces[key] = TPiece{std::move(image), PieceUse.begin()};
    PieceBytes += bytes;
}

void TChartPage::TrimPieces(size_t inUse) {
    while (PieceBytes > PieceCacheBytes && PieceUse.size() > inUse) {
        auto found = Pieces.find(PieceUse.back());
        PieceBytes -= found->second.Image.sizeInBytes();
        Pieces.erase(found);
        PieceUse.pop_back();
    }
}

void TChartPage::PaintChart(QPainter& painter, const QRect& exposed) {
    const double ratio = devicePixelRatioF();
    if (ratio != PieceRatio) {
        DropPieces();
        PieceRatio = ratio;
    }
    const QRect area = exposed & QRect(0, 0, Width, Height);
    if (area.isEmpty()) return;
    const int c0 = area.left() / Piece, c1 = area.right() / Piece;
    const int r0 = area.top() / Piece, r1 = area.bottom() / Piece;

    // The missing pieces are rendered together, from one replay of the chart.
    QRect missing;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!Pieces.count(PieceKey(c, r))) missing |= PieceRect(c, r);
    if (!missing.isEmpty()) {
        const QImage rendered = RenderArea(missing);
        ++Renders;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const QRect piece = PieceRect(c, r);
                if (!missing.contains(piece) || Pieces.count(PieceKey(c, r))) continue;
                const QRect source(
                    (piece.left() - missing.left()) * ratio, (piece.top() - missing.top()) * ratio,
                    std::ceil(piece.width() * ratio), std::ceil(piece.height() * ratio));
                QImage image = rendered.copy(source);
                if (image.isNull()) throw Exception("A piece of the chart cannot be allocated");
                image.setDevicePixelRatio(ratio);
                KeepPiece(PieceKey(c, r), std::move(image));
            }
    }

    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            TPiece& piece = Pieces.at(PieceKey(c, r));
            PieceUse.splice(PieceUse.begin(), PieceUse, piece.Use);
            painter.drawImage(PieceRect(c, r).topLeft(), piece.Image);
        }
    TrimPieces(size_t(r1 - r0 + 1) * size_t(c1 - c0 + 1));
}

void TChartPage::PaintFrames(QPainter& painter, const QRect& exposed) const {
    if (!FramesShown()) return;
    TMetafile overlay(Chart->Width, Chart->Height);
    TCanvas canvas(overlay);
    bool any = false;
    for (int vpi = 0; vpi < ShownView->ViewPop->VPICount(); ++vpi) {
        const QRect area = FrameArea(vpi);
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
        if (Width == 0 || !Chart) {
            painter.fillRect(exposed, ToQColor(PageColor));
            return;
        }
        // A few separate parts (the boxes of a click) are painted one by one.
        const QRegion& region = event->region();
        if (region.rectCount() > MaxSeparateParts) {
            PaintChart(painter, exposed);
            PaintFrames(painter, exposed);
            return;
        }
        for (const QRect& part : region) {
            PaintChart(painter, part);
            PaintFrames(painter, part);
        }
    } catch (...) {
        // Nothing leaves a paint: the page goes back to state 0 and says so afterwards.
        painter.fillRect(exposed, ToQColor(PageColor));
        Fail();
    }
}

void TChartPage::mouseReleaseEvent(QMouseEvent* event) {
    emit Clicked(event->position().toPoint(), ClickOf(event->button(), event->modifiers()));
}

void TChartPage::mouseMoveEvent(QMouseEvent* event) {
    emit Hovered(event->position().toPoint());
}
