/*
 * Tests TMainForm as built by the MainWindowTest fixture's MakeForm. They cover the empty state of
 * a new window, the resolution and directory globals it sets, its named child widgets and their
 * kinds, and the order of menus and tool bar entries. They also check each action's caption,
 * shortcut, category and hint, which actions start enabled, and what happens on the first showing.
 * Other tests cover the refusal to exit during a data file read and how ClearData and CloseProject
 * empty the window. Widgets are reached by object name through NamedChild and internals through
 * Probe. Much of the checked state is global (ProjectName, ProjectSaved, PopTree, DrawLimit), so
 * data is often loaded before a window is made.
 */
#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/list/IndivList.h"
#include "app/list/IndivListModel.h"
#include "app/main/QtHost.h"
#include "app/project/FileCommands.h"
#include "app/tree/PopTreeModel.h"
#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "common/PedigreeBuilder.h"
#include "common/TempDir.h"
#include "common/TestIsolation.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/qt/DeviceResolution.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QTreeView>

namespace {

// C has A and B as parents, while A and B have "-" in both parent fields. The project name lets a
// test see whether the window reset it.
void LoadSmallPedigree() {
    BuildPedigree({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
    ProjectName = "trial";
}

// The object names of a menu's or tool bar's actions, "-" for a separator.
std::vector<std::string> ActionNames(const QWidget* widget) {
    // Separators without a name become "-", while named ones such as MRUbreak keep their name.
    // Submenu entries become "menu " plus the submenu's object name. Any other unnamed action
    // becomes "widget".
    std::vector<std::string> names;
    for (const QAction* action : widget->actions()) {
        if (action->isSeparator() && action->objectName().isEmpty())
            names.push_back("-");
        else if (action->menu())
            names.push_back("menu " + action->menu()->objectName().toStdString());
        else if (action->objectName().isEmpty())
            names.push_back("widget");
        else
            names.push_back(action->objectName().toStdString());
    }
    return names;
}

} // namespace

// The data and the unsaved flag are set before the window is made, to show that making it frees
// the data and resets the project. After that there are no tabs, the list and chart are hidden,
// the tree and memo are empty, and the page has zero size. The project counts as saved with no
// name, and nothing was asked.
TEST_F(MainWindowTest, NewWindowShowsAnEmptyProject) {
    LoadSmallPedigree();
    ProjectSaved = false;
    TMainForm& form = MakeForm();

    EXPECT_EQ(form.windowTitle(), "Arbolux");
    EXPECT_EQ(NamedChild<QTabBar>(form, "MainTabctrl").count(), 0);
    EXPECT_TRUE(NamedChild<QTreeView>(form, "MainListview").isHidden());
    EXPECT_TRUE(NamedChild<QScrollArea>(form, "ViewScrollbox").isHidden());
    EXPECT_EQ(NamedChild<QTreeView>(form, "PopTreeView").model()->rowCount(), 0);
    EXPECT_TRUE(NamedChild<QPlainTextEdit>(form, "InfoMemo").toPlainText().isEmpty());
    EXPECT_EQ(NamedChild<QFrame>(form, "PagePanel").size(), QSize(0, 0));
    EXPECT_EQ(Probe(form).ChartPageWidth(), 0);
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(IndivCount(), 0) << "the data loaded before is freed";
    EXPECT_EQ(ProjectName, "");
    EXPECT_TRUE(Dialogs.Questions.empty()) << "nothing is asked";
    // The window installs its own host as the one returned by WindowHost.
    EXPECT_EQ(WindowHost(), &Probe(form).CoreHost());
    // The window starts at this fixed size.
    EXPECT_EQ(form.size(), QSize(822, 637));
}

TEST_F(MainWindowTest, NewWindowSetsTheResolutionAndTheDirectories) {
    TMainForm& form = MakeForm();
    // DrawPPI falls back to the screen's value when no printer resolution is found. LineWidth
    // rounds DrawPPI/127 to the nearest whole number: 96 gives 159/127 = 1, and 600 gives 663/127
    // = 5.
    EXPECT_EQ(ScreenPPI, QueryScreenPPI());
    const int printer = QueryPrinterPPI();
    EXPECT_EQ(DrawPPI, printer != 0 ? printer : ScreenPPI);
    EXPECT_EQ(LineWidth, (DrawPPI + 63) / 127);
    EXPECT_GT(LineWidth, 0);

    // ProgramDir ends with a separator, since the binary's name is appended to it directly.
    EXPECT_TRUE(FileExists(ProgramDir + "app_tests")) << ProgramDir;
    EXPECT_EQ(DataDir, ProgramDir);
    // The test main points TMP at the test's own directory, without a trailing "/".
    EXPECT_EQ(TempDir, TestCaseRoot() + "tmp/");
    // With no arguments given, the list holds only the program name.
    EXPECT_EQ(Probe(form).Arguments(), TStringList{"arbolux"});
}

TEST_F(MainWindowTest, ComponentsCarryTheirNames) {
    TMainForm& form = MakeForm();
    // Each component under its name, of its kind.
    const std::pair<const char*, const char*> components[] = {
        {"ToolBar1", "QToolBar"},
        {"ZoomCombx", "QComboBox"},
        {"LeftPanel", "QFrame"},
        {"LeftTopPanel", "QFrame"},
        {"PopTreeView", "QTreeView"},
        {"Splitter1", "QSplitter"},
        {"LeftMidPanel", "QFrame"},
        {"InfoMemo", "QPlainTextEdit"},
        {"Splitter2", "QSplitter"},
        {"MainPanel", "QFrame"},
        {"MainTabctrl", "QTabBar"},
        {"MainListview", "QTreeView"},
        {"ViewScrollbox", "QScrollArea"},
        {"PagePanel", "QFrame"},
        {"ViewImage", "TChartPage"},
        {"MainMenu1", "QMenuBar"},
        {"FileMenu", "QMenu"},
        {"PopulationMenu", "QMenu"},
        {"ViewTabMenu", "QMenu"},
        {"MRUbreak", "QAction"},
    };
    // inherits compares class names up the hierarchy, so a subclass of the listed kind also
    // passes.
    for (const auto& [name, kind] : components) {
        const QObject* object = form.findChild<QObject*>(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->inherits(kind))
            << name << " is a " << object->metaObject()->className();
    }
    // The menu bar found by name must be the window's own menuBar, not a separate one.
    EXPECT_EQ(form.findChild<QMenuBar*>("MainMenu1"), form.menuBar());
    EXPECT_EQ(form.findChild<QAction*>("MRUbreak"), Probe(form).MRUbreak());
    EXPECT_TRUE(NamedChild<QScrollArea>(form, "ViewScrollbox")
                    .isAncestorOf(&NamedChild<QFrame>(form, "PagePanel")));
    // Extended selection lets several populations be selected at once.
    EXPECT_TRUE(NamedChild<QTreeView>(form, "PopTreeView").selectionMode() ==
                QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(NamedChild<QTreeView>(form, "PopTreeView").indentation(), 19);
    EXPECT_FALSE(NamedChild<QComboBox>(form, "ZoomCombx").isEditable());
    // The captions' "&" keys focus the tree and the memo.
    const QLabel* populations = NamedChild<QFrame>(form, "LeftTopPanel").findChild<QLabel*>();
    ASSERT_NE(populations, nullptr);
    EXPECT_EQ(populations->text(), "(Sub)&Populations");
    // The buddy is what makes the "&P" key move focus to the population tree.
    EXPECT_EQ(populations->buddy(), &NamedChild<QTreeView>(form, "PopTreeView"));
    const QLabel* information = NamedChild<QFrame>(form, "LeftMidPanel").findChild<QLabel*>();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->text(), "Information");
    // The panel's width is checked after show, when the layout has set it.
    form.show();
    EXPECT_EQ(NamedChild<QFrame>(form, "LeftPanel").width(), 185);
}

TEST_F(MainWindowTest, MenusAndToolBarHoldTheirActionsInOrder) {
    TMainForm& form = MakeForm();
    using Names = std::vector<std::string>;
    // Each entry of the menu bar is a submenu, listed by object name.
    EXPECT_EQ(ActionNames(form.menuBar()),
              (Names{"menu FileMenu", "menu ExportMenu", "menu ToolsMenu", "menu HelpMenu"}));
    // MRUbreak closes the File menu's list; the recent items are added after it.
    EXPECT_EQ(ActionNames(&NamedChild<QMenu>(form, "FileMenu")),
              (Names{"FileOpen", "FileSave", "FileSaveAs", "-", "FileImport", "-", "FileClear",
                     "FileExit", "MRUbreak"}));
    EXPECT_EQ(ActionNames(&NamedChild<QMenu>(form, "ExportMenu")),
              (Names{"ChartCopy", "ChartSaveAs", "-", "ListCopy", "ListSaveAs", "-",
                     "PopExportAllData", "PopExportPopData"}));
    EXPECT_EQ(ActionNames(&NamedChild<QMenu>(form, "ToolsMenu")),
              (Names{"ToolsCreateView", "ToolsViewOptions", "-", "ToolsSelectRelatives",
                     "ToolsCreateSubpop", "-", "ToolsShowLegend", "-", "ToolsAddSFparents",
                     "ToolsImputeSFparentAlleles"}));
    EXPECT_EQ(ActionNames(&NamedChild<QMenu>(form, "HelpMenu")),
              (Names{"HelpManual", "HelpAbout"}));
    EXPECT_EQ(ActionNames(&NamedChild<QMenu>(form, "PopulationMenu")),
              (Names{"PopDelete", "PopInfo", "menu SortMenu", "PopViewsSource", "PopAddViews",
                     "PopExportPopData", "PopCombinePops"}));
    EXPECT_EQ(NamedChild<QMenu>(form, "SortMenu").title(), "Sort subpopulations ...");
    EXPECT_EQ(ActionNames(&NamedChild<QMenu>(form, "SortMenu")),
              (Names{"PopSortAlpha", "PopSortOrig"}));
    EXPECT_EQ(
        ActionNames(&NamedChild<QMenu>(form, "ViewTabMenu")),
        (Names{"ViewTabRename", "ViewTabDelete", "ViewTabCopyOptions", "ViewTabPasteOptions"}));
    // The two trailing entries are unnamed actions, which ActionNames reports as "widget".
    EXPECT_EQ(ActionNames(&NamedChild<QToolBar>(form, "ToolBar1")),
              (Names{"FileOpen", "FileSave", "FileImport", "-", "ToolsCreateView",
                     "ToolsViewOptions", "-", "ToolsSelectRelatives", "ToolsCreateSubpop", "-",
                     "ToolsShowLegend", "-", "widget", "widget"}));
    EXPECT_EQ(NamedChild<QMenu>(form, "FileMenu").title(), "&File");
    EXPECT_EQ(NamedChild<QMenu>(form, "ExportMenu").title(), "&Export");
    EXPECT_EQ(NamedChild<QMenu>(form, "ToolsMenu").title(), "&Tools");
    EXPECT_EQ(NamedChild<QMenu>(form, "HelpMenu").title(), "&Help");
}

// The table must list every action: the size check fails first if one is added or removed without
// the table being updated.
TEST_F(MainWindowTest, EveryActionHasItsCaptionShortcutCategoryAndHint) {
    struct Expected {
        const char *name, *caption, *shortcut, *category, *hint;
    };
    // clang-format off
    const Expected table[] = {
        {"FileOpen", "&Open project ...", "Ctrl+O", "File", "Open project ..."},
        {"FileSave", "&Save project", "Ctrl+S", "File", "Save project"},
        {"FileSaveAs", "Save project &as ...", "", "File", "Save project as ..."},
        {"FileImport", "&Import datafile ...", "", "File", "Import datafile ..."},
        {"FileClear", "Close project", "Ctrl+F4", "File", "Close project"},
        {"FileExit", "E&xit", "Alt+F4", "File", ""},
        {"FilePrint", "&Print...", "Ctrl+P", "File", ""},
        {"ChartCopy", "&Copy chart", "", "Chart", "Copy chart"},
        {"ChartSaveAs", "Chart Save as ...", "", "Chart", "Save Chart as *.emf file"},
        {"ListCopy", "Copy list", "", "List", ""},
        {"ListSaveAs", "Save list as ...", "", "List", ""},
        {"PopDelete", "Delete", "", "Pop", ""},
        {"PopInfo", "Info", "", "Pop", ""},
        {"PopViewsSource", "Set as Views source", "", "Pop", ""},
        {"PopAddViews", "Add Views from source", "", "Pop", ""},
        {"PopCombinePops", "Combine subpops", "", "Pop", ""},
        {"PopSortAlpha", "Alphabetically", "", "Pop", ""},
        {"PopSortOrig", "Original order", "", "Pop", ""},
        {"PopExportAllData", "Export full population data ...", "", "Pop", "Export sorted pedigree and marker data"},
        {"PopExportPopData", "Export subpopulation data ...", "", "Pop", ""},
        {"ViewTabRename", "Rename View ...", "", "ViewTab", ""},
        {"ViewTabDelete", "Delete View", "", "ViewTab", ""},
        {"ViewTabCopyOptions", "Copy View options", "", "ViewTab", ""},
        {"ViewTabPasteOptions", "Paste View options", "", "ViewTab", ""},
        {"ToolsCreateView", "Create &View", "", "Tools", "Create View"},
        {"ToolsViewOptions", "View &Options", "", "Tools", "View Options"},
        {"ToolsSelectRelatives", "Select &Relatives", "", "Tools", "Select Relatives"},
        {"ToolsCreateSubpop", "Create &Subpop", "", "Tools", "Create Subpopulation"},
        {"ToolsShowLegend", "Show &Legend", "", "Tools", "Show legend"},
        {"ToolsAddSFparents", "&Add semifounder parents", "", "Tools", ""},
        {"ToolsImputeSFparentAlleles", "&Impute missing founder alleles", "", "Tools", ""},
        {"HelpManual", "&Manual", "F1", "Help", ""},
        {"HelpAbout", "&About", "", "Help", ""},
    };
    // clang-format on
    TMainForm& form = MakeForm();
    // Checks the count before the loop, so the loop below covers every action.
    ASSERT_EQ(Probe(form).Actions().All().size(), std::size(table));
    for (const Expected& e : table) {
        const QAction* action = Probe(form).Actions().Find(e.name);
        ASSERT_NE(action, nullptr) << e.name;
        EXPECT_EQ(form.findChild<QAction*>(e.name), action) << e.name;
        EXPECT_EQ(action->text().toStdString(), e.caption) << e.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(e.shortcut)) << e.name;
        EXPECT_EQ(action->property("category").toString().toStdString(), e.category) << e.name;
        // An empty hint means the tooltip is not checked for that action.
        if (*e.hint) {
            EXPECT_EQ(action->toolTip().toStdString(), e.hint) << e.name;
        }
        // Shortcuts work without a menu, as for Print, which stands in none.
        EXPECT_TRUE(form.actions().contains(const_cast<QAction*>(action))) << e.name;
    }
}

// With no project loaded, only these are enabled, in the order of All(). FileSave, the view
// commands and the population commands stay off.
TEST_F(MainWindowTest, OnlyTheCommandsThatExistAreEnabled) {
    TMainForm& form = MakeForm();
    std::vector<std::string> enabled;
    for (const QAction* action : Probe(form).Actions().All())
        if (action->isEnabled()) enabled.push_back(action->objectName().toStdString());
    EXPECT_EQ(enabled,
              (std::vector<std::string>{"FileOpen", "FileImport", "FileClear", "FileExit",
                                        "FilePrint", "ChartCopy", "ChartSaveAs", "ListCopy",
                                        "ListSaveAs", "ToolsSelectRelatives", "ToolsCreateSubpop",
                                        "ToolsShowLegend", "ToolsAddSFparents",
                                        "ToolsImputeSFparentAlleles", "HelpManual", "HelpAbout"}));
}

// "/DL=500" sets DrawLimit and the project path is opened when the window is first shown.
// ClearData and a second showing then check that neither is done twice.
TEST_F(MainWindowTest, FirstShowingReadsTheDrawLimitAndOpensTheProjectArgument) {
    TTempDir dir;
    dir.Write("family.txt", ReadFileBytes(SourcePath("tests/charts/golden/projects/family.txt")));
    const std::string project = dir.Write(
        "family.abx", ReadFileBytes(SourcePath("tests/charts/golden/projects/family.abx")));
    TMainForm& form = MakeForm({"/DL=500", project});
    form.show();
    EXPECT_EQ(ProjectName, "family");
    ClearData();
    form.hide();
    form.show(); // only the first showing counts
    // DrawLimit is checked after the second showing, so it stays 500 rather than being read again.
    EXPECT_EQ(DrawLimit, 500);
    EXPECT_TRUE(PopTree.Empty()) << "not opened again";
    EXPECT_TRUE(Dialogs.Messages.empty());

    ASSERT_EQ(Probe(form).MRUItems().size(), 5u);
    const QList<QAction*> file = NamedChild<QMenu>(form, "FileMenu").actions();
    // The five recent items follow MRUbreak in the File menu, captioned "&1" to "&5".
    const qsizetype first = file.indexOf(Probe(form).MRUbreak()) + 1;
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(file.value(first + k), Probe(form).MRUItems()[size_t(k)]);
        EXPECT_EQ(Probe(form).MRUItems()[size_t(k)]->text(), "&" + QString::number(k + 1));
        EXPECT_FALSE(Probe(form).MRUItems()[size_t(k)]->isVisible()) << "until the File menu opens";
    }
    // The margin counts the scroll area's frame on both sides.
    EXPECT_EQ(Probe(form).ChartScrollbarMargin(),
              2 * NamedChild<QScrollArea>(form, "ViewScrollbox").frameWidth());
    // Without tracking, the chart scrolls only when a scroll bar is released.
    EXPECT_FALSE(
        NamedChild<QScrollArea>(form, "ViewScrollbox").horizontalScrollBar()->hasTracking());
    EXPECT_FALSE(NamedChild<QScrollArea>(form, "ViewScrollbox").verticalScrollBar()->hasTracking());
    // Puts back the value that the other tests rely on.
    DrawLimit = 1000;
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    TMainForm& form = MakeForm();
    form.show();
    Probe(form).Actions().FileExit->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainWindowTest, NeitherExitNorClosingWhileADataFileIsRead) {
    TMainForm& form = MakeForm();
    form.show();
    {
        // Holding the lock makes the window see a read in progress.
        TDataStoreLock reading; // what ReadDataFile holds while it runs
        Probe(form).UpdateActions();
        EXPECT_FALSE(Probe(form).Actions().FileExit->isEnabled());
        EXPECT_TRUE(Probe(form).Actions().HelpAbout->isEnabled());
        Probe(form).Actions().FileExit->setEnabled(true); // as if the update had not come yet
        Probe(form).Actions().FileExit->trigger();
        EXPECT_TRUE(form.isVisible());
        // close() is refused while the lock is held and returns false.
        EXPECT_FALSE(form.close());
        EXPECT_TRUE(form.isVisible());
    }
    // After the lock is released, an update enables Exit again and close() succeeds.
    Probe(form).UpdateActions();
    EXPECT_TRUE(Probe(form).Actions().FileExit->isEnabled());
    EXPECT_TRUE(form.close());
}

TEST_F(MainWindowTest, ClearDataEmptiesTheWindow) {
    TMainForm& form = MakeForm();
    form.show();
    NamedChild<QTabBar>(form, "MainTabctrl").addTab("&Individuals");
    NamedChild<QTabBar>(form, "MainTabctrl").addTab("View1");
    NamedChild<QTreeView>(form, "MainListview").show();
    NamedChild<QScrollArea>(form, "ViewScrollbox").show();
    form.setWindowTitle("Arbolux - trial");
    LoadSmallPedigree();
    // A node added straight to the tree's model gives ClearData a row to remove.
    Probe(form).PopTreeItems().AppendNode(nullptr, "Base", 0);
    ASSERT_EQ(NamedChild<QTreeView>(form, "PopTreeView").model()->rowCount(), 1);
    ProjectSaved = false;

    // ClearData works on globals, and the shown window follows: tabs, list, chart, tree, title and
    // the saved flag.
    ClearData();
    EXPECT_EQ(NamedChild<QTabBar>(form, "MainTabctrl").count(), 0);
    EXPECT_TRUE(NamedChild<QTreeView>(form, "MainListview").isHidden());
    EXPECT_TRUE(NamedChild<QScrollArea>(form, "ViewScrollbox").isHidden());
    EXPECT_EQ(NamedChild<QTreeView>(form, "PopTreeView").model()->rowCount(), 0);
    EXPECT_EQ(form.windowTitle(), "Arbolux");
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(IndivCount(), 0);
}

TEST_F(MainWindowTest, CloseProjectEmptiesTheListTheMemoAndThePage) {
    TMainForm& form = MakeForm();
    NamedChild<QPlainTextEdit>(form, "InfoMemo").setPlainText("A\nFounder");
    NamedChild<QFrame>(form, "PagePanel").resize(300, 200);
    LoadSmallPedigree();
    // The individuals list needs a current view population to fill.
    CurrentViewPop = &CreateRootPop(*PopTree.AddRoot("Pop"));
    Probe(form).IndividualsList().FillIndivList();
    const QTreeView& list = NamedChild<QTreeView>(form, "MainListview");
    ASSERT_EQ(list.model()->rowCount(), 3);
    Probe(form).FileCommands().CloseProject();
    EXPECT_TRUE(NamedChild<QPlainTextEdit>(form, "InfoMemo").toPlainText().isEmpty());
    EXPECT_EQ(NamedChild<QFrame>(form, "PagePanel").size(), QSize(0, 0));
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_EQ(list.model()->rowCount(), 0) << "the list shows no rows";
    // Closing removes the columns as well as the rows, and drops the model's population.
    EXPECT_EQ(list.model()->columnCount(), 0);
    EXPECT_EQ(Probe(form).IndividualsList().Model().Population(), nullptr);
    EXPECT_FALSE(list.isVisibleTo(&form));
}

// Uses an action table of its own, so only these two commands are attached.
TEST_F(MainWindowTest, AnExceptionInACommandIsShownAndGoesNoFurther) {
    // A table of actions of its own, so that only these commands are attached.
    QWidget owner;
    TMainActions actions(&owner, Dialogs);
    actions.Attach(actions.ChartCopy, [] { throw Exception("No chart to copy"); });
    // A throw that is not an Exception is still caught and shown, with an empty message.
    actions.Attach(actions.ListCopy, [] { throw 42; });
    EXPECT_TRUE(actions.ChartCopy->isEnabled());
    actions.ChartCopy->trigger();
    actions.ListCopy->trigger();
    // Both messages appear, so the first throw did not stop the second command.
    EXPECT_EQ(Dialogs.Messages, (std::vector<std::string>{"No chart to copy", ""}));
}

// When the window gets shorter, the memo shrinks first while the tree keeps its height. Once the
// memo reaches its minimum height, the tree gives up space.
TEST_F(MainWindowTest, ShrinkingTheLeftPanelShrinksTheMemoToItsMinimumThenTheTree) {
    TMainForm& form = MakeForm();
    form.show();
    QApplication::processEvents();
    const int treeHeight = NamedChild<QTreeView>(form, "PopTreeView").height();
    EXPECT_GT(NamedChild<QPlainTextEdit>(form, "InfoMemo").height(), 100);

    form.resize(822, 400); // the memo gets smaller, the tree keeps its height
    QApplication::processEvents();
    EXPECT_EQ(NamedChild<QTreeView>(form, "PopTreeView").height(), treeHeight);
    EXPECT_LT(NamedChild<QPlainTextEdit>(form, "InfoMemo").height(), 200);

    form.resize(822, 150); // no room left for both: the memo keeps its minimum
    QApplication::processEvents();
    EXPECT_LT(NamedChild<QTreeView>(form, "PopTreeView").height(), treeHeight);
    EXPECT_GE(NamedChild<QPlainTextEdit>(form, "InfoMemo").height(),
              NamedChild<QPlainTextEdit>(form, "InfoMemo").minimumHeight());
    EXPECT_TRUE(NamedChild<QPlainTextEdit>(form, "InfoMemo").isVisible());
}

TEST_F(MainWindowTest, AnAttachedActionIsEnabledWhenItsRuleHoldsAndNoReadBlocksIt) {
    QWidget owner;
    TMainActions actions(&owner, Dialogs);
    // ChartCopy is enabled by its rule, ViewTabShown, which these cases show holds for tab indexes
    // 1 and above.
    actions.Attach(
        actions.ChartCopy, [] {}, [](const TActionState& s) { return s.ViewTabShown(); });
    // FileImport has no rule, so only a read in progress disables it.
    actions.Attach(actions.FileImport, [] {}); // starts a read: refused during one
    struct Case {
        const char* name;
        int tab;
        bool reading;
        bool chartCopy, fileImport;
    } cases[] = {
        {"no tab", -1, false, false, true},
        {"list tab", 0, false, false, true},
        {"view tab", 1, false, true, true},
        {"view tab while reading", 2, true, true, false},
    };
    for (const Case& c : cases) {
        TActionState state;
        state.TabIndex = c.tab;
        state.Reading = c.reading;
        actions.UpdateActions(state);
        EXPECT_EQ(actions.ChartCopy->isEnabled(), c.chartCopy) << c.name;
        EXPECT_EQ(actions.FileImport->isEnabled(), c.fileImport) << c.name;
        // An action with nothing attached stays disabled in every case.
        EXPECT_FALSE(actions.ListCopy->isEnabled()) << c.name << ": nothing attached";
    }
}

TEST_F(MainWindowTest, TheActionStateIsReadFromTheWindowAndTheData) {
    TMainForm& form = MakeForm();
    // A fresh window has no data, no project, no tab (-1) and no current population.
    TActionState state = Probe(form).ActionState();
    EXPECT_FALSE(state.DataLoaded);
    EXPECT_FALSE(state.ProjectOpen);
    EXPECT_EQ(state.TabIndex, -1);
    EXPECT_EQ(state.CurrentPop, nullptr);

    LoadSmallPedigree();
    TPopNode* root = PopTree.AddRoot("trial");
    CurrentViewPop = &root->MakePopulation(0);
    NamedChild<QTabBar>(form, "MainTabctrl").addTab("&Individuals");
    NamedChild<QTabBar>(form, "MainTabctrl").addTab("Overview");
    // Tab 1 comes after the individuals tab, so it counts as a view tab.
    NamedChild<QTabBar>(form, "MainTabctrl").setCurrentIndex(1);
    state = Probe(form).ActionState();
    EXPECT_TRUE(state.DataLoaded);
    EXPECT_TRUE(state.ProjectOpen);
    EXPECT_EQ(state.CurrentPop, CurrentViewPop);
    EXPECT_TRUE(state.ViewTabShown());
    {
        // The Reading flag is read from the data store lock while it is held.
        TDataStoreLock reading;
        EXPECT_TRUE(Probe(form).ActionState().Reading);
    }
    Probe(form).FileCommands().CloseProject();
    // After CloseProject the state no longer reports an open project.
    EXPECT_FALSE(Probe(form).ActionState().ProjectOpen);
}
