#pragma once

#include "charts/ChartClick.h"
#include "platform/StringList.h"

#include <QObject>
#include <QPoint>

class QComboBox;
class QWidget;
class TChartArea;
class TDialogs;
class TView;
class TViewPop;

/// The chart of the shown view on screen: DrawCurrentView, which draws a view's chart once
/// and shows its page at the view's zoom, the zoom list `ZoomCombx`, and the handlers of the
/// chart area (resize, zoom choice, click, mouse move, focus leaving it). It works on the
/// chart area it is given and owns the zoom list; the window places ZoomBox() in its tool
/// bar and shows the information lines it is told.
///
/// Redraw protocol of every caller: put the page into state 0 (InvalidatePage), or drop the
/// view's ChartMetafile so that a new chart is drawn, then DrawCurrentView(*CurrentViewPop).
class TChartDisplay : public QObject {
    Q_OBJECT
public:
    TChartDisplay(TChartArea& area, TDialogs& dialogs, QObject* parent = nullptr);
    ~TChartDisplay() override;

    /// The zoom list, for the tool bar.
    QWidget* ZoomBox() const;

    /// Shows the current view of `pop` (its index valid). A view without a chart is laid
    /// out when needed and drawn, at zoom 1 and with the page in state 0. A page in state 0
    /// is then shown: the zoom list for the scroll box, the zoom snapped down to a listed
    /// value (so a new chart shows at the first entry), the page built and placed. A page
    /// that cannot be built shows "The chart cannot be displayed at this zoom level" and
    /// stays in state 0.
    void DrawCurrentView(TViewPop& pop);
    /// Puts the page into state 0: the next DrawCurrentView builds it again.
    void InvalidatePage();
    /// Lets go of the page's view: state 0, nothing shown.
    void ClearPage();

    /// The scroll box changed its size: with a shown chart, a new zoom list when the size
    /// differs from the one the list was made for (the zoom and the page stay), and the
    /// list's selection the current zoom (none when it is no longer listed).
    void ViewScrollboxResize();
    /// The user chose zoom list entry `index`: the page is built at that zoom, the scroll
    /// positions go to 0 and ZoomChosen follows. A choice that is no number is ignored.
    void ZoomCombxChange(int index);
    /// A mouse button was released at `point` of the page: ChartClickSelect on the box hit,
    /// the frames that changed repainted, and the information lines for the point when the
    /// selection changed.
    void ViewImageMouseUp(QPoint point, TChartClick click);
    /// The mouse moved to `point` of the page: the information lines for what lies there
    /// (none over empty page).
    void ViewImageMouseMove(QPoint point);
    /// The focus left the scroll box: no information lines.
    void ViewScrollboxExit();

signals:
    /// The information memo is to show `lines` (none: empty).
    void InfoChanged(const TStringList& lines);
    /// A zoom was chosen; the input focus goes to the tab strip.
    void ZoomChosen();

private:
    /// The view of CurrentViewPop whose chart is shown, or null.
    TView* ShownChart() const;
    void FillZoomList(const TView& view);

    TChartArea& Area;
    TDialogs& Dialogs;
    QComboBox* ZoomCombx;
    int LastScrollboxWidth = 0;
    int LastScrollboxHeight = 0;
};
