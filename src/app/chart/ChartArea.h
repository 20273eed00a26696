#pragma once

#include "charts/ChartClick.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class QFrame;
class QScrollArea;
class QWidget;
class TChartPage;
class TDialogs;
class TView;

/// The chart side of the main window's tab page: the scroll box `ViewScrollbox`, in it the
/// page `PagePanel` with the chart page `ViewImage` (TChartPage) of the same size, and what
/// the window remembers of the page (its state, whose width 0 means "render again", and the
/// scroll box's measures). It owns its widgets; the window places Widget() in its layout and
/// listens to the signals. The page stands 10 pixels from an edge of the scroll box when it
/// and that margin on each side do not fit, else centred; the scroll box then scrolls over
/// the page and its margins.
///
/// Example (the display of a view, after CalcZoom):
///     if (area.ShowPage(view)) ...  // otherwise "The chart cannot be displayed ..." follows
class TChartArea : public QObject {
    Q_OBJECT
public:
    /// The message of a page that cannot be shown at its zoom.
    static constexpr const char* CannotDisplayText =
        "The chart cannot be displayed at this zoom level";

    /// `dialogs` shows CannotDisplayText when the page cannot be shown.
    explicit TChartArea(TDialogs& dialogs, QObject* parent = nullptr);
    ~TChartArea() override;

    /// The scroll box, for the window's layout.
    QWidget* Widget() const;

    /// Shows or hides the scroll box.
    void SetVisible(bool visible);

    /// Empties the page: it lets go of its view, nothing is rendered (width 0), page and
    /// image of size 0.
    void ClearPage();

    /// Width of the rendered page; 0 when the page is to be rendered again.
    int PageWidth() const;

    /// Puts the page into state 0 (to be rendered again) without letting go of its view.
    void InvalidatePage();

    /// The view whose chart the page shows, or null.
    const TView* ShownView() const;

    /// Shows `view`'s chart at its current zoom (TView::CalcZoom done): the page of
    /// BitmapWidth x BitmapHeight in the view's page colour, placed in the scroll box, both
    /// scroll positions 0. False when the page cannot be built; the page is then in state 0
    /// and CannotDisplayText is shown once, after the current event.
    bool ShowPage(TView& view);

    /// Places the page again for the scroll box's size; done on every resize of the box.
    void CentrePage();

    /// The scroll box's size less its frame: the area the zoom list is made for.
    QSize UsableSize() const;

    /// Repaints the selection frames that a click changed (ChartClickSelect).
    void RepaintFrames(const TClickFrames& frames);

    /// At the window's first showing: the scroll box's frame margin and size are noted, and
    /// the page moves when a scroll bar's thumb is released, not while it is dragged.
    void MeasureScrollbox();

    /// The scroll box's width less its client width without scroll bars.
    int ScrollbarMargin() const { return FrameMargin; }

signals:
    /// A mouse button was released on the page, at a page point.
    void PageClicked(QPoint point, TChartClick click);
    /// The mouse moved over the page, to a page point.
    void PageHovered(QPoint point);
    /// The scroll box changed its size; the page is placed again already.
    void Resized();
    /// The input focus went from the scroll box or its page to another widget.
    void FocusLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDialogs& Dialogs;
    QScrollArea* ViewScrollbox;
    QWidget* PageHolder;
    QFrame* PagePanel;
    TChartPage* ViewImage;

    int FrameMargin = 0;
    int LastScrollboxWidth = 0;
    int LastScrollboxHeight = 0;
};
