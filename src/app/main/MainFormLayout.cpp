// The components, menus and tool bar of the main window.

#include "app/chart/ChartArea.h"
#include "app/chart/ChartDisplay.h"
#include "app/list/IndivListView.h"
#include "app/main/ActionIcons.h"
#include "app/main/MainForm.h"
#include "app/main/SelectionPalette.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "app/view/ViewTabs.h"
#include "charts/Populations.h"
#include "charts/ProjectWindowSteps.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so creating and naming fit in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// A caption strip over a part of the left panel; `buddy` takes the focus for its "&" key.
QFrame* CaptionPanel(const char* name, const char* caption, QWidget* buddy) {
    auto* panel = Named(new QFrame, name);
    // This fixed 20-pixel height is the 20 that splitter1's first size adds to the tree's height.
    panel->setFixedHeight(20);
    auto* label = new QLabel(caption, panel);
    // The label's "&" key moves the focus to the buddy, e.g. Alt+P to the population tree.
    label->setBuddy(buddy);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->addWidget(label);
    return panel;
}

// Stacks the widgets without margins.
QWidget* Column(std::initializer_list<QWidget*> widgets) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return column;
}

} // namespace

// PopTreeModel wraps PopTree. The panel needs the model, and its widget is placed inside the
// splitter below.
void TMainForm::CreateComponents() {
    PopTreeModel = std::make_unique<TPopTreeModel>(PopTree);
    PopTreePanel = std::make_unique<TPopTreePanel>(*PopTreeModel, Dialogs);
    QWidget* popTreeView = PopTreePanel->Widget();
    QFrame* leftTopPanel = CaptionPanel("LeftTopPanel", "(Sub)&Populations", popTreeView);

    InfoMemo = Named(new QPlainTextEdit, "InfoMemo");
    InfoMemo->setReadOnly(true);
    InfoMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    InfoMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InfoMemo->setMinimumHeight(3);
    QFrame* leftMidPanel = CaptionPanel("LeftMidPanel", "Information", InfoMemo);

    // The tree keeps its height and the memo takes the rest; when the panel gets smaller
    // the memo shrinks to its minimum first, then the tree.
    auto* splitter1 = Named(new QSplitter(Qt::Vertical), "Splitter1");
    splitter1->setHandleWidth(3);
    splitter1->setChildrenCollapsible(false);
    splitter1->addWidget(Column({leftTopPanel, popTreeView}));
    splitter1->addWidget(Column({leftMidPanel, InfoMemo}));
    splitter1->setStretchFactor(0, 0);
    splitter1->setStretchFactor(1, 1);
    // The first pane starts at 228 = 20 (caption) + 208 (tree). The second is given 637, the
    // window's starting height, so the memo takes the remaining space.
    splitter1->setSizes({20 + 208, 637});

    auto* leftPanel = Named(new QFrame, "LeftPanel");
    // The left panel never shrinks below 26 pixels, however the splitter is dragged.
    leftPanel->setMinimumHeight(26);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(splitter1);

    MainTabctrl = new TViewTabs(Dialogs, this);

    MainListview = Named(new TIndivListView, "MainListview");
    MainListview->setRootIsDecorated(false);
    MainListview->setUniformRowHeights(true);
    MainListview->setItemsExpandable(false);
    MainListview->setSelectionBehavior(QAbstractItemView::SelectRows);
    MainListview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MainListview->setAllColumnsShowFocus(true);
    KeepSelectionVisible(MainListview);

    ChartArea = new TChartArea(Dialogs, this);
    Display = new TChartDisplay(*ChartArea, Dialogs, this);

    // The tab strip's page area holds the list or the chart, one at a time.
    auto* pageArea = Named(new QFrame, "MainTabctrlPage");
    pageArea->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* pages = new QVBoxLayout(pageArea);
    pages->setContentsMargins(2, 2, 2, 2);
    pages->addWidget(MainListview);
    // The list and the chart area share one layout. Which of them shows is decided elsewhere, by
    // hiding one, e.g. ChartArea->SetVisible(false).
    pages->addWidget(ChartArea->Widget());

    auto* mainPanel = Named(new QFrame, "MainPanel");
    auto* main = new QVBoxLayout(mainPanel);
    main->setContentsMargins(0, 2, 0, 0);
    main->setSpacing(0);
    main->addWidget(MainTabctrl->Widget());
    // Stretch 1 gives the page area all spare height, so the tab strip keeps its natural height.
    main->addWidget(pageArea, 1);

    auto* splitter2 = Named(new QSplitter(Qt::Horizontal), "Splitter2");
    splitter2->setHandleWidth(3);
    splitter2->setChildrenCollapsible(false);
    splitter2->addWidget(leftPanel);
    splitter2->addWidget(mainPanel);
    splitter2->setStretchFactor(0, 0);
    splitter2->setStretchFactor(1, 1);
    // The left panel starts 185 pixels wide and the main panel gets 637 = 822 − 185, matching the
    // window width set in the constructor.
    splitter2->setSizes({185, 822 - 185});
    setCentralWidget(splitter2);
}

// The menus hold the shared QAction objects, so one enabled state or shortcut covers every place
// an action appears. For example, PopExportPopData sits in both the Export and Population menus.
void TMainForm::CreateMenus() {
    menuBar()->setObjectName("MainMenu1");
    const TMainActions& a = MainActions;

    FileMenu = Named(menuBar()->addMenu("&File"), "FileMenu");
    FileMenu->addActions({a.FileOpen, a.FileSave, a.FileSaveAs});
    FileMenu->addSeparator();
    FileMenu->addAction(a.FileImport);
    FileMenu->addSeparator();
    FileMenu->addActions({a.FileClear, a.FileExit});

    ExportMenu = Named(menuBar()->addMenu("&Export"), "ExportMenu");
    ExportMenu->addActions({a.ChartCopy, a.ChartSaveAs});
    ExportMenu->addSeparator();
    ExportMenu->addActions({a.ListCopy, a.ListSaveAs});
    ExportMenu->addSeparator();
    ExportMenu->addActions({a.PopExportAllData, a.PopExportPopData});

    ToolsMenu = Named(menuBar()->addMenu("&Tools"), "ToolsMenu");
    ToolsMenu->addActions({a.ToolsCreateView, a.ToolsViewOptions});
    ToolsMenu->addSeparator();
    ToolsMenu->addActions({a.ToolsSelectRelatives, a.ToolsCreateSubpop});
    ToolsMenu->addSeparator();
    ToolsMenu->addAction(a.ToolsShowLegend);
    ToolsMenu->addSeparator();
    ToolsMenu->addActions({a.ToolsAddSFparents, a.ToolsImputeSFparentAlleles});

    HelpMenu = Named(menuBar()->addMenu("&Help"), "HelpMenu");
    HelpMenu->addActions({a.HelpManual, a.HelpAbout});

    // The population and view-tab menus are not on the menu bar. Parented to the window, they are
    // popped up by the tree's and the tab strip's requests.
    PopulationMenu = Named(new QMenu(this), "PopulationMenu");
    PopulationMenu->addActions({a.PopDelete, a.PopInfo});
    QMenu* sortMenu = Named(PopulationMenu->addMenu("Sort subpopulations ..."), "SortMenu");
    sortMenu->addActions({a.PopSortAlpha, a.PopSortOrig});
    PopulationMenu->addActions(
        {a.PopViewsSource, a.PopAddViews, a.PopExportPopData, a.PopCombinePops});

    ViewTabMenu = Named(new QMenu(this), "ViewTabMenu");
    ViewTabMenu->addActions(
        {a.ViewTabRename, a.ViewTabDelete, a.ViewTabCopyOptions, a.ViewTabPasteOptions});
}

void TMainForm::CreateToolBar() {
    const TMainActions& a = MainActions;
    QToolBar* toolBar1 = Named(addToolBar("ToolBar1"), "ToolBar1");
    toolBar1->setMovable(false);
    toolBar1->setFloatable(false);
    toolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Icons are set before the actions are placed on this icon-only bar.
    SetActionIcons(MainActions);
    toolBar1->addActions({a.FileOpen, a.FileSave, a.FileImport});
    toolBar1->addSeparator();
    toolBar1->addActions({a.ToolsCreateView, a.ToolsViewOptions});
    toolBar1->addSeparator();
    toolBar1->addActions({a.ToolsSelectRelatives, a.ToolsCreateSubpop});
    toolBar1->addSeparator();
    toolBar1->addAction(a.ToolsShowLegend);
    toolBar1->addSeparator();
    // The zoom label and box are plain widgets, not actions, so UpdateActions does not enable or
    // disable them.
    toolBar1->addWidget(new QLabel("Zoom(%) "));
    toolBar1->addWidget(Display->ZoomBox());
}
