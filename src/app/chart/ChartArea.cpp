#include "app/chart/ChartArea.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

TChartArea::TChartArea(QObject* parent) : QObject(parent) {
    PagePanel = new QFrame;
    PagePanel->setObjectName("PagePanel");
    PagePanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    PagePanel->setLineWidth(1);
    PagePanel->setAutoFillBackground(true);
    QPalette page = PagePanel->palette();
    page.setColor(QPalette::Window, Qt::white);
    PagePanel->setPalette(page);
    ViewImage = new QLabel(PagePanel);
    ViewImage->setObjectName("ViewImage");

    ViewScrollbox = new QScrollArea;
    ViewScrollbox->setObjectName("ViewScrollbox");
    QPalette silver = ViewScrollbox->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    ViewScrollbox->setPalette(silver);
    ViewScrollbox->setBackgroundRole(QPalette::Window);
    ViewScrollbox->setWidgetResizable(false);
    ViewScrollbox->setWidget(PagePanel);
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
    PageBitmap = QImage();
    PagePanel->resize(0, 0);
    ViewImage->resize(0, 0);
}

void TChartArea::MeasureScrollbox() {
    // The scroll box's width less its client width without scroll bars: its two frame edges.
    FrameMargin = 2 * ViewScrollbox->frameWidth();
    LastScrollboxWidth = ViewScrollbox->width();
    LastScrollboxHeight = ViewScrollbox->height();
    ViewScrollbox->horizontalScrollBar()->setTracking(false);
    ViewScrollbox->verticalScrollBar()->setTracking(false);
}
