/*
 * Keeps the zoom list and the chart area in step with the current view. DrawCurrentView draws a
 * view's chart at most once, then, while the page is in state 0, rebuilds the zoom list for the
 * scroll box's usable size, snaps the zoom and shows the page. The resize, zoom, click and hover
 * handlers either lead back into that path or run the view's hit test and emit InfoChanged. Two
 * pieces of state are shared: the page state held by TChartArea (width 0 means build again) and
 * the scroll box size the zoom list was last made for.
 */
#include "app/chart/ChartDisplay.h"

#include "app/chart/ChartArea.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "charts/ChartInfo.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "platform/qt/QtFont.h"

#include <exception>
#include <new>

#include <QComboBox>

namespace {

/// The integer of a zoom list entry; false when the text is no number.
bool ZoomValue(const QString& text, int& zoom) {
    // "150" sets zoom to 150; "abc" returns false and leaves zoom untouched.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) zoom = value;
    return ok;
}

} // namespace

TChartDisplay::TChartDisplay(TChartArea& area, TDialogs& dialogs, QObject* parent)
    : QObject(parent), Area(area), Dialogs(dialogs) {
    ZoomCombx = new QComboBox;
    ZoomCombx->setObjectName("ZoomCombx");
    ZoomCombx->setEditable(false);
    ZoomCombx->setFixedWidth(58);
    // Only the user's choice counts; filling the list chooses nothing.
    GuardedConnect(dialogs, ZoomCombx, &QComboBox::activated, this,
                   [this](int index) { ZoomCombxChange(index); });
}

// The zoom list belongs to the tool bar once placed there, which deletes it.
TChartDisplay::~TChartDisplay() = default;

QWidget* TChartDisplay::ZoomBox() const {
    return ZoomCombx;
}

TView* TChartDisplay::ShownChart() const {
    return CurrentChart();
}

void TChartDisplay::FillZoomList(const TView& view) {
    QStringList items;
    for (const std::string& entry : view.ZoomList)
        items << QString::fromStdString(entry);
    ZoomCombx->clear();
    ZoomCombx->addItems(items);
}

void TChartDisplay::DrawCurrentView(TViewPop& pop) {
    // CurrentView must be a valid index into Views; it is not checked.
    TView& view = *pop.Views[size_t(pop.CurrentView)];
    // A chart is drawn only while the view has no metafile. Zoom is reset to 1 and the page put
    // into state 0, so the snap below starts from the smallest zoom.
    if (!view.ChartMetafile) {
        if (!view.LayoutValid) view.Recalculate();
        TStringList drawn; // the boxes' rectangles, not used on screen
        view.ChartMetafile = view.DrawChart(false, drawn);
        view.Zoom = 1;
        Area.InvalidatePage();
    }
    // A page already built for this same view returns here. A redraw therefore needs
    // InvalidatePage or a dropped metafile first.
    if (Area.PageWidth() != 0 && Area.ShownView() == &view) return;

    // The size is recorded so that ViewScrollboxResize rebuilds the list only when the box really
    // changed size.
    const QSize usable = Area.UsableSize();
    LastScrollboxWidth = usable.width();
    LastScrollboxHeight = usable.height();
    view.MakeZoomList(usable.width(), usable.height());
    FillZoomList(view);
    const int entry = view.FindZoomIndexBelow();
    view.Zoom = std::stoi(view.ZoomList[size_t(entry)]);
    view.CalcZoom();
    // setCurrentIndex does not emit activated, so this line cannot re-enter ZoomCombxChange.
    ZoomCombx->setCurrentIndex(entry);
    try {
        Area.ShowPage(view); // a page that cannot be built tells so itself
    } catch (const std::exception&) {
        // ShowPage reports its own false result. Only an exception reaches this branch, which puts
        // the page back into state 0 and shows the same message.
        Area.InvalidatePage();
        Dialogs.ShowMessage(TChartArea::CannotDisplayText);
    }
}

void TChartDisplay::InvalidatePage() {
    Area.InvalidatePage();
}

void TChartDisplay::ClearPage() {
    Area.ClearPage();
}

void TChartDisplay::ViewScrollboxResize() {
    TView* view = ShownChart();
    if (!view) return;
    const QSize usable = Area.UsableSize();
    // Only the list is rebuilt here; view->Zoom and the built page stay as they were.
    if (usable.width() != LastScrollboxWidth || usable.height() != LastScrollboxHeight) {
        LastScrollboxWidth = usable.width();
        LastScrollboxHeight = usable.height();
        view->MakeZoomList(usable.width(), usable.height());
        FillZoomList(*view);
    }
    ZoomCombx->setCurrentIndex(view->FindZoomIndex());
}

void TChartDisplay::ZoomCombxChange(int index) {
    TView* view = ShownChart();
    // The bounds check covers an index that no longer matches the list.
    if (!view || index < 0 || index >= ZoomCombx->count()) return;
    // ZoomValue writes straight into view->Zoom. A non-numeric entry returns before the page is
    // touched.
    if (!ZoomValue(ZoomCombx->itemText(index), view->Zoom)) return;
    // Without this, DrawCurrentView would take its early return, because the page is already built
    // for this view.
    Area.InvalidatePage();
    DrawCurrentView(*CurrentViewPop);
    emit ZoomChosen();
}

void TChartDisplay::ViewImageMouseUp(QPoint point, TChartClick click) {
    TView* view = ShownChart();
    // A click while the page shows a different view, or no view, is ignored.
    if (!view || Area.ShownView() != view) return;
    const TPoint at = view->ScreenToChart(point.x(), point.y());
    const THitResult hit = view->HitTest(at.x, at.y);
    const TClickFrames frames = ChartClickSelect(*CurrentViewPop, hit, click);
    // An unchanged selection repaints nothing and keeps the information lines.
    if (!frames.Changed) return;
    Area.RepaintFrames(frames);
    emit InfoChanged(ChartInfoLines(*view, hit));
}

void TChartDisplay::ViewImageMouseMove(QPoint point) {
    TView* view = ShownChart();
    // Hovering a page that shows no view, or another view, clears the information lines.
    if (!view || Area.ShownView() != view) {
        emit InfoChanged({});
        return;
    }
    const TPoint at = view->ScreenToChart(point.x(), point.y());
    emit InfoChanged(ChartInfoLines(*view, view->HitTest(at.x, at.y)));
}

void TChartDisplay::ViewScrollboxExit() {
    emit InfoChanged({});
}
