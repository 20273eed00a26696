#pragma once

#include "charts/ChartClick.h"
#include "platform/Color.h"
#include "platform/Metafile.h"

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QWidget>

class QRegion;
class TView;

/// The chart page `ViewImage`: a widget of the zoomed page's size (the view's BitmapWidth
/// x BitmapHeight) that paints, when asked, only the part exposed: the page colour, the
/// view's chart metafile stretched onto the whole page, and, while the population is within
/// DrawLimit, the selection frames (TView::DrawSelFrame) of the members whose boxes meet the
/// exposed part, in member order, from the population's current marks. Its own coordinates
/// are page points, which TView::ScreenToChart takes as they are.
///
/// Rendered pieces of the chart (squares of PieceSize at the widget's device pixel ratio)
/// are kept until the page is built again, so that a click or a scroll back paints from
/// them; the frames are always painted on top. While the program is idle after a paint the
/// page renders ahead, a run of pieces at a time nearest to what is shown first, so that
/// scrolling only copies pieces: a page of at most PrefetchPixels all of its pieces, a
/// larger one those within the shown part's own width and height of it on every side (at
/// most AheadBytes of them). A paint never opens a message box and never lets an exception
/// out: a piece that cannot be made puts the page back into state 0 (page width 0) and
/// CannotDisplay is emitted once, after the paint.
///
/// Example:
///     view.CalcZoom();
///     if (page.Build(view)) ... // shown; otherwise CannotDisplay follows
///     ChartClickSelect(*view.ViewPop, hit, click);
///     page.RepaintFrames(frames);
class TChartPage : public QWidget {
    Q_OBJECT
public:
    /// The largest page side: what a widget can have, less the 20-pixel margin around it.
    static constexpr int DefaultMaxPageSide = QWIDGETSIZE_MAX - 20;
    /// Side of a rendered piece in page pixels.
    static constexpr int DefaultPieceSize = 128;
    /// The memory that kept pieces may take; the least recently painted go first.
    static constexpr int64_t PieceCacheBytes = int64_t(96) << 20;
    /// The memory of dropped pieces kept for new ones.
    static constexpr int64_t SpareBytes = int64_t(32) << 20;
    /// The largest page, in device pixels, whose pieces are all rendered ahead when idle.
    static constexpr double PrefetchPixels = 4 << 20;
    /// The most memory that the pieces around the shown part of a larger page may take.
    static constexpr int64_t AheadBytes = PieceCacheBytes / 2;

    explicit TChartPage(QWidget* parent = nullptr);
    ~TChartPage() override;

    /// Builds the page of `view` at its current zoom (CalcZoom done): the page takes the
    /// view's BitmapWidth x BitmapHeight and its chart metafile, drops the pieces of the
    /// page before and is repainted. False, with the page in state 0 and CannotDisplay
    /// queued, when a side exceeds MaxPageSide or a piece cannot be allocated; false and
    /// nothing queued when the view has no chart.
    bool Build(TView& view);
    /// Lets go of the view and its chart: state 0, size 0, no pieces.
    void Release();
    /// State 0: the page is to be built again; it keeps its view until then.
    void Invalidate();
    /// Width of the built page; 0 when it is to be built again.
    int PageWidth() const { return Width; }
    /// The view whose chart the page shows, or null.
    const TView* View() const { return ShownView; }

    /// Repaints the frames that a click changed: every visible one, or the listed members'.
    void RepaintFrames(const TClickFrames& frames);
    /// The part of the page that member `vpi`'s frame covers, pen included; empty for a
    /// member without a place in the strips, above DrawLimit or without a built page.
    QRect FrameArea(int vpi) const;

    /// The largest page side Build accepts.
    void SetMaxPageSide(int side) { MaxSide = side; }
    int MaxPageSide() const { return MaxSide; }
    /// Side of the rendered pieces; a new side drops the kept pieces.
    void SetPieceSize(int side);
    int PieceSize() const { return Piece; }

    /// Pages built, and renderings of chart pieces, since the page was made.
    int BuildCount() const { return Builds; }
    int RenderCount() const { return Renders; }
    /// Pieces kept now.
    int KeptPieces() const { return int(Pieces.size()); }
    /// Whether pieces are still to be rendered ahead.
    bool PrefetchPending() const { return PrefetchQueued; }

signals:
    /// The page could not be shown at its zoom; emitted after the paint or build that found
    /// it, once.
    void CannotDisplay();
    /// A mouse button was released at `point` of the page.
    void Clicked(QPoint point, TChartClick click);
    /// The mouse moved to `point` of the page, with or without a button held.
    void Hovered(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct TPiece {
        QImage Image;
        std::list<uint64_t>::iterator Use;
    };

    /// Drops the page: state 0, no pieces; the notice follows the current event.
    void Fail();
    void DropPieces();
    /// Drops the pieces when the device pixel ratio changed.
    void UsePieceRatio();
    /// Renders the missing pieces of columns c0..c1 and rows r0..r1 in one go.
    void RenderPieces(int c0, int c1, int r0, int r1);
    /// Paints the chart pieces that cover `exposed`, rendering the missing ones.
    void PaintChart(QPainter& painter, const QRect& exposed);
    /// The part of the page rendered ahead when idle, in pieces (columns x rows); empty
    /// when there is no built page.
    QRect AheadPieces() const;
    /// Queues the rendering of the next run of missing pieces.
    void QueuePrefetch();
    /// Renders the run of missing pieces of AheadPieces in the row nearest to what is
    /// shown; false when none is missing.
    bool PrefetchRow();
    /// Renders the chart's page rectangle `area` at the device pixel ratio into the top
    /// left of Scratch and gives the size in pixels; raises when the image cannot be
    /// allocated.
    QSize RenderArea(const QRect& area);
    /// Keeps the image of a dropped piece for a new piece, up to SpareBytes.
    void SparePiece(QImage image);
    /// An image for a piece of `pixels`: a spare one where there is one.
    QImage PieceImage(QSize pixels);
    void KeepPiece(uint64_t key, QImage image);
    void TrimPieces(size_t inUse);
    /// The frames of the members whose frames meet `exposed`.
    void PaintFrames(QPainter& painter, const QRect& exposed) const;
    /// The page's chart and view agree and the population is within DrawLimit.
    bool FramesShown() const;
    QRect PieceRect(int column, int row) const;

    TView* ShownView = nullptr;
    std::shared_ptr<const TMetafile> Chart;
    TColor PageColor = clWhite;
    int Width = 0;
    int Height = 0;
    int MaxSide = DefaultMaxPageSide;
    int Piece = DefaultPieceSize;
    double PieceRatio = 0;
    /// Every rendering goes into it; kept while the page lives.
    QImage Scratch;
    /// Images of dropped pieces of SpareSide x SpareSide pixels.
    std::vector<QImage> Spares;
    int SpareSide = 0;
    std::unordered_map<uint64_t, TPiece> Pieces;
    std::list<uint64_t> PieceUse; ///< most recently painted first
    int64_t PieceBytes = 0;
    bool NoticeQueued = false;
    bool PrefetchQueued = false;
    /// The part of the page painted last.
    QRect LastPainted;
    /// What the page shows, for rendering ahead: the visible part, else the part painted
    /// last.
    QRect Shown() const;
    int Builds = 0;
    int Renders = 0;
};
