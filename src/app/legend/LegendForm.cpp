/*
 * Builds the legend tool window in code and keeps its widgets in step with a TLegendContent. The
 * constructor makes five pages and adds them as tabs in the order Sheets is indexed by
 * TLegendPage. One page is a scrolling continuous-trait scale; the other four are owner-drawn
 * lists over count-only models. UpdateLegend, HideLegendPages and CloseLegend first change Legend,
 * then push it to the widgets through ShowContent or ShowPages. List rows are drawn on demand by
 * delegates that read Legend and ColumnWidths through the captured this. A change to either
 * therefore shows only after a row-count reset or a repaint.
 */
#include "app/legend/LegendForm.h"

#include "app/legend/RowCountModel.h"
#include "charts/LegendRows.h"
#include "platform/Metafile.h"
#include "platform/qt/MetafileBox.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <memory>

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// A caption strip over a list.
QLabel* Panel(const char* name, const char* caption) {
    // The minimum height keeps the strip visible even when its caption is empty.
    auto* panel = Named(new QLabel(caption), name);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setMinimumHeight(20);
    return panel;
}

// The widget on a white background.
void MakeWhite(QWidget* widget, QPalette::ColorRole role) {
    // Without auto-fill, the palette colour would not be painted.
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A picture of `width` x `height` recorded by `draw`.
template <class Draw>
std::shared_ptr<const TMetafile> Picture(int width, int height, Draw draw) {
    // The canvas lives only within this function, so recording has ended before the picture is
    // handed out. The shared pointer lets the box keep the picture afterwards.
    auto picture = std::make_shared<TMetafile>(width, height);
    TCanvas canvas(*picture);
    draw(canvas);
    return picture;
}

} // namespace

TLegendForm::TLegendForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("LegendForm");
    setWindowTitle("Legend");
    setFont(ToQFont(LegendFont()));
    resize(192, 374);

    PageControl1 = Named(new QTabWidget, "PageControl1");
    // One row of tabs that scrolls, like the main window's tab strip.
    PageControl1->setUsesScrollButtons(true);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setExpanding(false);

    // The panels start with TLegendContent's initial captions; ShowContent replaces them at the
    // end of construction.
    LGmapPanel = Panel("LGmapPanel", TLegendContent::FirstLGmapPanel);
    DiscrTraitPanel = Panel("DiscrTraitPanel", TLegendContent::FirstDiscrTraitPanel);
    // MakeList fills each model pointer through its reference parameter, so every row model is set
    // before ShowContent uses it.
    LGmapLbox = MakeList("LGmapLbox", LGmapRows, [this](TCanvas& c, int row, const TRect& r) {
        // The map and marker rows receive ColumnWidths to line up their columns, while the
        // IBD-colour and discrete-trait rows draw without it.
        DrawLGMapRow(c, Legend, ColumnWidths, row, r);
    });
    IBDColorListbox =
        MakeList("IBDColorListbox", IBDColorRows, [this](TCanvas& c, int row, const TRect& r) {
            DrawIBDColorRow(c, Legend, row, r);
        });
    MarkerLbox = MakeList("MarkerLbox", MarkerRows, [this](TCanvas& c, int row, const TRect& r) {
        DrawMarkerRow(c, Legend, ColumnWidths, row, r);
    });
    DiscrColListbox =
        MakeList("DiscrColListbox", DiscrColRows, [this](TCanvas& c, int row, const TRect& r) {
            DrawDiscreteTraitRow(c, Legend, row, r);
        });
    // Of the four lists, only this one's viewport is given an explicit white base.
    MakeWhite(DiscrColListbox->viewport(), QPalette::Base);

    // Tabs are added in Sheets index order, so tab p holds page TLegendPage(p). ShowPages depends
    // on this when it sets tab visibility.
    Sheets[lpContinuousTrait] = Named(MakeContinuousPage(), "ContinuousTraitColSheet");
    Sheets[lpLGMap] = Named(MakeListPage(LGmapPanel, LGmapLbox), "LGMapSheet");
    Sheets[lpIBDColors] = Named(MakeListPage(nullptr, IBDColorListbox), "IBDColSheet");
    Sheets[lpMarkers] = Named(MakeListPage(nullptr, MarkerLbox), "MarkerSheet");
    Sheets[lpDiscreteTrait] =
        Named(MakeListPage(DiscrTraitPanel, DiscrColListbox), "DiscreteTraitColSheet");
    // Two tabs share the caption "Trait colors"; Legend.Present decides which tabs appear.
    const char* captions[LegendPageCount] = {"Trait colors", "LG map", "IBD colors", "Markers",
                                             "Trait colors"};
    for (int p = 0; p < LegendPageCount; ++p)
        PageControl1->addTab(Sheets[size_t(p)], captions[p]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);

    // Pushes the initial content so the widgets match Legend from the start.
    ShowContent();
}

TLegendForm::~TLegendForm() = default;

QWidget* TLegendForm::MakeContinuousPage() {
    // These labels start with TLegendContent's initial texts, as the panels do.
    ContTraitLbl = Named(new QLabel(TLegendContent::FirstContTraitLbl), "ContTraitLbl");
    MaxVallbl = Named(new QLabel(TLegendContent::FirstMaxVallbl), "MaxVallbl");
    MinVallbl = Named(new QLabel(TLegendContent::FirstMinVallbl), "MinVallbl");
    ContColPaintBox = Named(new TMetafileBox, "ContColPaintBox");
    // The boxes are fixed to the sizes at which ShowContent records their pictures, so each
    // picture fills its box exactly.
    ContColPaintBox->setFixedSize(ScaleWidth, ScaleHeight);
    MVshape = Named(new TMetafileBox, "MVshape");
    MVshape->setFixedSize(ShapeWidth, ShapeHeight);
    LabelMV = Named(new QLabel("Missing values"), "LabelMV");

    auto* content = new QWidget;
    MakeWhite(content, QPalette::Window);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(5);
    // The trait name spans the top row. The scale spans rows 1 and 2, with the maximum label at
    // its top and the minimum at its bottom. The swatch and its caption follow below.
    grid->addWidget(ContTraitLbl, 0, 0, 1, 2);
    grid->addWidget(ContColPaintBox, 1, 0, 2, 1);
    grid->addWidget(MaxVallbl, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(MinVallbl, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(MVshape, 3, 0);
    grid->addWidget(LabelMV, 4, 0, 1, 2);
    // Row 3 is kept at least 25 pixels high, the swatch's 17 plus 8.
    grid->setRowMinimumHeight(3, ShapeHeight + 8);
    // Row 5 and column 1 take the spare space, keeping the content packed at the top left.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);

    ContColScrollBox = Named(new QScrollArea, "ContColScrollBox");
    // Widget-resizable makes the grid follow the viewport's size; scroll bars appear only when the
    // window is smaller than the grid.
    ContColScrollBox->setWidgetResizable(true);
    ContColScrollBox->setFrameShape(QFrame::NoFrame);
    MakeWhite(ContColScrollBox->viewport(), QPalette::Window);
    ContColScrollBox->setWidget(content);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ContColScrollBox);
    return page;
}

QWidget* TLegendForm::MakeListPage(QLabel* panel, QListView* list) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A null panel gives a page holding only the list, as the IBD-colour and marker pages do.
    if (panel) layout->addWidget(panel);
    layout->addWidget(list, 1);
    return page;
}

QListView* TLegendForm::MakeList(const char* name, TRowCountModel*& model, TDrawRow draw) {
    auto* list = Named(new QListView, name);
    // The model is parented to the list, so it is deleted with it. The caller's reference receives
    // it for later SetRowCount calls.
    model = new TRowCountModel(list);
    list->setModel(model);
    // The delegate keeps the draw function and gives each row RowHeight pixels. With uniform item
    // sizes, the view does not have to measure rows one by one.
    list->setItemDelegate(new TRecordedRowDelegate(std::move(draw), RowHeight, list));
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    // No selection and no editing: the lists only display.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

void TLegendForm::UpdateLegend(const TView* view) {
    Legend.UpdateLegend(view);
    ShowContent();
}

void TLegendForm::HideLegendPages() {
    Legend.HideLegendPages();
    ShowPages();
}

void TLegendForm::CalcLegendWidths() {
    // The free function of the same name does the measuring. Only the map and marker rows use
    // these widths, so only those two viewports are repainted; row counts stay as they are.
    ColumnWidths = ::CalcLegendWidths();
    LGmapLbox->viewport()->update();
    MarkerLbox->viewport()->update();
}

void TLegendForm::CloseLegend() {
    // The window is closed before Legend is reset. The refresh then runs on hidden widgets, so
    // they hold nothing of the closed project when next shown.
    close();
    Legend.CloseLegend();
    ShowContent();
}

void TLegendForm::ShowContent() {
    ContTraitLbl->setText(DisplayQText(Legend.ContTraitLbl));
    MaxVallbl->setText(DisplayQText(Legend.MaxVallbl));
    MinVallbl->setText(DisplayQText(Legend.MinVallbl));
    LGmapPanel->setText(DisplayQText(Legend.LGmapPanel));
    DiscrTraitPanel->setText(DisplayQText(Legend.DiscrTraitPanel));
    // Both pictures are recorded anew on every call from the current Legend.
    ContColPaintBox->SetPicture(Picture(ScaleWidth, ScaleHeight, [this](TCanvas& canvas) {
        DrawLegendScale(canvas, Legend, ScaleWidth, ScaleHeight);
    }));
    MVshape->SetPicture(Picture(ShapeWidth, ShapeHeight, [this](TCanvas& canvas) {
        DrawMissingValueShape(canvas, Legend, ShapeWidth, ShapeHeight);
    }));
    // SetRowCount resets its model even for an unchanged count, which makes each list redraw its
    // rows from the new content.
    LGmapRows->SetRowCount(Legend.LGmapCount);
    IBDColorRows->SetRowCount(Legend.IBDColorCount);
    MarkerRows->SetRowCount(Legend.MarkerCount);
    DiscrColRows->SetRowCount(Legend.DiscrColCount);
    ShowPages();
}

void TLegendForm::ShowPages() {
    for (int p = 0; p < LegendPageCount; ++p)
        PageControl1->setTabVisible(p, Legend.Present(TLegendPage(p)));
}
