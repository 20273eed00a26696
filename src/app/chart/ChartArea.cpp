/*
 * Owns the chart's scroll area: a scroll box holds a holder widget, which holds a framed panel,
 * which holds the page widget that renders a view. ShowPage builds the page for a view, sizes the
 * panel to it and centres it; CentrePage sizes the holder and places the panel whenever the page
 * or the scroll box changes size. Clicks, hovering and page messages are forwarded as the area's
 * own signals, and an event filter on the scroll box re-centres on resize and reports lost focus.
 */
#include "app/chart/ChartArea.h"

#include "app/chart/ChartPage.h"
#include "app/chart/PagePlacement.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "charts/View.h"
#include "platform/qt/QtFont.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

TChartArea::TChartArea(TDialogs& dialogs, QObject* parent) : QObject(parent), Dialogs(dialogs) {
    PageHolder = new QWidget;
    PageHolder->setObjectName("PageHolder");
    PagePanel = new QFrame(PageHolder);
    PagePanel->setObjectName("PagePanel");
    PagePanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    PagePanel->setLineWidth(1);
    PagePanel->setAutoFillBackground(true);
    QPalette page = PagePanel->palette();
    page.setColor(QPalette::Window, Qt::white);
    PagePanel->setPalette(page);
    // The page widget is a child of the panel, so moving the panel moves the page with it.
    ViewImage = new TChartPage(PagePanel);

    ViewScrollbox = new QScrollArea;
    ViewScrollbox->setObjectName("ViewScrollbox");
    QPalette silver = ViewScrollbox->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    ViewScrollbox->setPalette(silver);
    ViewScrollbox->setBackgroundRole(QPalette::Window);
    // With a widget that is not resized, the holder's size set in CentrePage decides the scroll
    // range.
    ViewScrollbox->setWidgetResizable(false);
    ViewScrollbox->setWidget(PageHolder);
    ViewScrollbox->installEventFilter(this);

    GuardedConnect(Dialogs, ViewImage, &TChartPage::Clicked, this,
                   [this](QPoint point, TChartClick click) { emit PageClicked(point, click); });
    GuardedConnect(Dialogs, ViewImage, &TChartPage::Hovered, this,
                   [this](QPoint point) { emit PageHovered(point); });
    GuardedConnect(Dialogs, ViewImage, &TChartPage::CannotDisplay, this,
                   [this] { Dialogs.ShowMessage(CannotDisplayText); });
    ClearPage();
}

// The scroll box belongs to the window's layout once placed there, which deletes it.
TChartArea::~TChartArea() = default;

QWidget* TChartArea::Widget() const {
    return ViewScrollbox;
}

void TChartArea::SetVisible(bool visible) {
    ViewScrollbox->setVisible(visible);
}

void TChartArea::ClearPage() {
    ViewImage->Release();
    PagePanel->resize(0, 0);
    PageHolder->resize(0, 0);
}

int TChartArea::PageWidth() const {
    return ViewImage->PageWidth();
}

void TChartArea::InvalidatePage() {
    ViewImage->Invalidate();
}

const TView* TChartArea::ShownView() const {
    return ViewImage->View();
}

bool TChartArea::ShowPage(TView& view) {
    // When the page cannot be built, the panel's colour, size and the scroll positions are left
    // unchanged.
    if (!ViewImage->Build(view)) return false;
    QPalette page = PagePanel->palette();
    page.setColor(QPalette::Window, ToQColor(view.Options.PageCol));
    PagePanel->setPalette(page);
    PagePanel->resize(ViewImage->size());
    ViewImage->move(0, 0);
    CentrePage();
    // A newly shown page starts scrolled to its top-left corner.
    ViewScrollbox->horizontalScrollBar()->setValue(0);
    ViewScrollbox->verticalScrollBar()->setValue(0);
    return true;
}

QSize TChartArea::UsableSize() const {
    return ViewScrollbox->contentsRect().size();
}

void TChartArea::CentrePage() {
    const QSize page = PagePanel->size();
    // An empty panel, as ClearPage leaves it, gets an empty holder, so nothing scrolls.
    if (page.isEmpty()) {
        PageHolder->resize(0, 0);
        return;
    }
    // A scroll bar that one direction needs takes its room from the other direction.
    const QSize box = UsableSize();
    const int barWidth = ViewScrollbox->verticalScrollBar()->sizeHint().width();
    const int barHeight = ViewScrollbox->horizontalScrollBar()->sizeHint().height();
    int usableWidth = box.width(), usableHeight = box.height();
    // Two passes settle how the bars affect each other: e.g. a page that overflows only in height
    // first loses a vertical bar's width from usableWidth, and the second pass then checks whether
    // the page's width plus margins still fits that narrower width, taking a horizontal bar's
    // height too if not.
    for (int pass = 0; pass < 2; ++pass) {
        const bool scrollsAcross = page.width() + 2 * PageMargin > usableWidth;
        const bool scrollsDown = page.height() + 2 * PageMargin > usableHeight;
        usableWidth = box.width() - (scrollsDown ? barWidth : 0);
        usableHeight = box.height() - (scrollsAcross ? barHeight : 0);
    }
    const TPagePlacement place = PlacePage(page.width(), page.height(), usableWidth, usableHeight);
    // The holder is the scrolled extent where the page does not fit, else the usable size.
    PageHolder->resize(std::max(place.ExtentWidth, usableWidth),
                       std::max(place.ExtentHeight, usableHeight));
    PagePanel->move(place.Left, place.Top);
}

void TChartArea::RepaintFrames(const TClickFrames& frames) {
    ViewImage->RepaintFrames(frames);
}

void TChartArea::MeasureScrollbox() {
    // The scroll box's width less its client width without scroll bars: its two frame edges.
    FrameMargin = 2 * ViewScrollbox->frameWidth();
    LastScrollboxWidth = ViewScrollbox->width();
    LastScrollboxHeight = ViewScrollbox->height();
    // Scrolling follows a scroll bar's thumb only when it is released, not while it is dragged.
    ViewScrollbox->horizontalScrollBar()->setTracking(false);
    ViewScrollbox->verticalScrollBar()->setTracking(false);
}

bool TChartArea::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other watched object get the default handling.
    if (watched != ViewScrollbox) return QObject::eventFilter(watched, event);
    // A resize changes the usable size, so the page is placed again before Resized is emitted.
    if (event->type() == QEvent::Resize) {
        RunGuarded(Dialogs, [this] {
            CentrePage();
            emit Resized();
        });
    } else if (event->type() == QEvent::FocusOut) {
        // The focus has moved already; a click on the page keeps it in the scroll box. When
        // no widget has it (the scroll box is being deleted), nothing is told.
        QWidget* now = QApplication::focusWidget();
        if (now && now != ViewScrollbox && !ViewScrollbox->isAncestorOf(now))
            RunGuarded(Dialogs, [this] { emit FocusLeft(); });
    }
    // The filter never consumes the event, so the scroll area still handles its own resize and
    // focus events.
    return QObject::eventFilter(watched, event);
}
