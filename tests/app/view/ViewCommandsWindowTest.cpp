/*
 * These parameterized tests on the chart-window fixture import the demo through the File menu,
 * then drive the view commands through the window's actions. Modal dialogs are answered from
 * zero-delay timers that find QApplication::activeModalWidget, check it and press its buttons, so
 * the triggering call returns once the dialog closes. SetViews rewrites the views of the
 * population Pop() returns and rebuilds the tabs. Tab 0 is the individuals list, tab 1 the
 * overview, and tab k+1 the view at index k. The checks compare view names, tab captions,
 * CurrentView, the drawn ChartMetafile, the legend's options, ProjectSaved and the messages
 * recorded by Dialogs.
 */
#include "ChartWindowFixture.h"
#include "app/legend/LegendForm.h"
#include "app/list/IndivListModel.h"
#include "app/list/IndivListView.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "app/view/RenameForm.h"
#include "charts/PopTree.h"
#include "data/DataStore.h"
#include "platform/qt/QtFont.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The view commands driven through their actions on the real main window, with the demo
// imported through the File menu: Create View, View Options, the view-tab menu and its right
// click, Rename through the rename dialog, Delete, and Copy and Paste of view options.

namespace {

/// The view-options dialog as a fake at the window's place for it: OK adds 1 mm to the
/// crossing size, Cancel changes nothing.
class TFakeOptionsEditor : public TViewOptionsEditor {
public:
    // Every call is counted. When Ok is false the method returns at once and leaves the options as
    // they were.
    bool EditViewOptions(TViewOptions& options) override {
        ++Calls;
        if (!Ok) return false;
        // CrossSizeMM is held in hundredths of a millimetre, so "4,5" is stored as 450 and 100
        // here is one millimetre.
        options.CrossSizeMM += 100;
        return true;
    }
    bool Ok = true;
    int Calls = 0;
};

class ViewCommandsWindowTest : public ChartWindowTest {
protected:
    // The window is told to drop the fake first, so it holds no pointer to this fixture's Editor
    // while the base fixture tears down.
    void TearDown() override {
        if (Form) Probe(*Form).SetViewOptionsEditor(nullptr);
        ChartWindowTest::TearDown();
    }

    std::string TabCaption(int index) const { return StoredText(Tabs().tabText(index)); }
    // This returns the captions of all tabs in order, the list tab first.
    std::vector<std::string> TabCaptions() const {
        std::vector<std::string> captions;
        for (int k = 0; k < Tabs().count(); ++k)
            captions.push_back(TabCaption(k));
        return captions;
    }
    // This returns Pop()'s view names in order, with the overview at index 0.
    static std::vector<std::string> ViewNames() {
        std::vector<std::string> names;
        for (const auto& view : Pop().Views)
            names.push_back(view->Name);
        return names;
    }

    /// The population shown gets user views of these names after its overview, made through
    /// the core, and the window shows tab `shown`.
    void SetViews(const std::vector<std::string>& names, int shown) {
        // The overview is shown while the other views go.
        Probe(*Form).RebuildTabs(1);
        // Only the overview at index 0 is kept; AddView(name, false) then appends each user view.
        Pop().Views.resize(1);
        for (const std::string& name : names)
            Pop().AddView(name, false);
        // The tab index follows the layout list, overview, views, so SetViews({"View1", "View3"},
        // 2) shows View1.
        Probe(*Form).RebuildTabs(shown);
        Settle();
    }

    /// Whether the view shown is at the first entry of its zoom list, the entry chosen in
    /// the zoom box.
    bool AtFirstZoomEntry() const {
        const TView& view = ShownView();
        // An empty zoom list gives false before std::stoi is reached.
        return !view.ZoomList.empty() && view.Zoom == std::stoi(view.ZoomList[0]) &&
               ZoomBox().currentIndex() == 0;
    }

    QMenu& TabMenu() const { return NamedChild<QMenu>(*Form, "ViewTabMenu"); }
    const TLegendContent& Legend() const { return Probe(*Form).LegendForm().Content(); }

    /// Runs Rename View with `text` typed into the rename dialog and the button `button`
    /// pressed; false when the dialog was not shown with the view's name selected.
    bool RenameThroughTheDialog(const std::string& text, const char* button = "OKBtn") {
        const std::string old = ShownView().Name;
        bool shown = false;
        // The rename command runs its dialog modally, so the answer comes from a timer firing
        // inside that loop. button is copied into the lambda; the rest is captured by reference,
        // which stays valid because the trigger returns only after the dialog closes.
        QTimer::singleShot(0, Form.get(), [&, button] {
            auto* form = qobject_cast<TRenameForm*>(QApplication::activeModalWidget());
            if (!form) return;
            QLineEdit& edit = NamedChild<QLineEdit>(*form, "RenameEd");
            // The dialog counts as shown only if it has the Rename title and the old name is both
            // in the edit and fully selected.
            shown = form->windowTitle() == "Rename" && StoredText(edit.text()) == old &&
                    StoredText(edit.selectedText()) == old;
            edit.setText(DisplayQText(text));
            NamedChild<QPushButton>(*form, button).click();
            // If the button left the dialog open, it is rejected so the modal loop ends and the
            // trigger returns.
            if (form->isVisible()) form->reject();
        });
        Probe(*Form).UpdateActions();
        EXPECT_TRUE(Probe(*Form).Actions().ViewTabRename->isEnabled());
        Probe(*Form).Actions().ViewTabRename->trigger();
        Settle();
        return shown;
    }

    TFakeOptionsEditor Editor;
};

TEST_P(ViewCommandsWindowTest, CreateViewAddsATabShowsItAndDeleteTakesItAway) {
    ImportDemo();
    // After the import there are the list tab and the overview tab.
    ASSERT_EQ(Tabs().count(), 2);
    EXPECT_FALSE(Probe(*Form).Actions().ViewTabDelete->isEnabled()) << "the overview stays";

    // The new view is appended and shown: tab 2 is view index 1.
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    ASSERT_EQ(Pop().Views.size(), 2u);
    EXPECT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().currentIndex(), 2);
    EXPECT_EQ(Pop().CurrentView, 1);
    EXPECT_EQ(TabCaption(2), Pop().Views[1]->Name);
    EXPECT_NE(ShownView().ChartMetafile, nullptr) << "the new view is drawn";
    EXPECT_FALSE(ProjectSaved);

    Trigger(Probe(*Form).Actions().ViewTabDelete);
    EXPECT_EQ(Pop().Views.size(), 1u);
    EXPECT_EQ(Tabs().count(), 2);
    // Deleting the only user view shows the overview, tab 1.
    EXPECT_EQ(Tabs().currentIndex(), 1);
}

TEST_P(ViewCommandsWindowTest, ViewOptionsEditsTheShownViewAndDrawsItAgain) {
    ImportDemo();
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    const auto before = ShownView().ChartMetafile;
    // The new view starts without markers, so the change to icMarkers shows.
    ASSERT_NE(ShownView().Options.IndivContents, icMarkers);

    bool shown = false;
    // No fake editor is installed here, so the real options dialog answers. The lambda acts only
    // on the dialog named OptionsForm.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || form->objectName() != "OptionsForm") return;
        shown = true;
        NamedChild<QRadioButton>(*form, "MarkRbtn").click();
        NamedChild<QPushButton>(*form, "OKbtn").click();
    });
    Trigger(Probe(*Form).Actions().ToolsViewOptions);
    ASSERT_TRUE(shown);
    EXPECT_EQ(ShownView().Options.IndivContents, icMarkers);
    // A new metafile pointer means the chart was drawn again.
    EXPECT_NE(ShownView().ChartMetafile, before) << "drawn again";
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_P(ViewCommandsWindowTest, TheOptionsDialogTakesCommaNumbersAndKeepsAnOutOfRangeOneOpen) {
    ImportDemo();
    // The overview has no options to edit, and the command shows no message for it.
    Trigger(Probe(*Form).Actions().ToolsViewOptions);
    EXPECT_TRUE(Dialogs.Messages.empty()) << "the overview: nothing";
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    ProjectSaved = true;
    const auto before = ShownView().ChartMetafile;

    // Out of range: the message, the dialog stays open on its page; Cancel changes nothing.
    bool stayed = false;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || form->objectName() != "OptionsForm") return;
        QLineEdit& size = NamedChild<QLineEdit>(*form, "CrossSizeEd");
        // 1000 is out of range for the crossing size. OK shows the message and leaves the dialog
        // open with the entry selected for retyping.
        size.setText("1000");
        NamedChild<QPushButton>(*form, "OKbtn").click();
        stayed = form->isVisible();
        EXPECT_EQ(size.selectedText(), "1000");
        // Cancel afterwards leaves the chart and ProjectSaved as they were.
        NamedChild<QPushButton>(*form, "Cancelbtn").click();
    });
    Trigger(Probe(*Form).Actions().ToolsViewOptions);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error in Other options:\nNumber out of range"});
    EXPECT_EQ(ShownView().ChartMetafile, before);
    EXPECT_TRUE(ProjectSaved);

    // "4,5" is read with either decimal separator and stored in hundredths of a millimetre.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || form->objectName() != "OptionsForm") return;
        NamedChild<QLineEdit>(*form, "CrossSizeEd").setText("4,5");
        NamedChild<QPushButton>(*form, "OKbtn").click();
    });
    Trigger(Probe(*Form).Actions().ToolsViewOptions);
    // 4,5 mm is read as 4.5 and stored as 450 hundredths.
    EXPECT_EQ(ShownView().Options.CrossSizeMM, 450);
    EXPECT_NE(ShownView().ChartMetafile, before) << "drawn again";
    EXPECT_FALSE(ProjectSaved);
}

TEST_P(ViewCommandsWindowTest, CopiedOptionsPasteIntoAnotherViewOfTheTabMenu) {
    ImportDemo();
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    // The first user view's GenerDist is changed and copied; the second user view, created after
    // it, starts with another value.
    ShownView().Options.GenerDist = 7;
    Trigger(Probe(*Form).Actions().ViewTabCopyOptions);
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    ASSERT_EQ(Pop().CurrentView, 2);
    ASSERT_NE(ShownView().Options.GenerDist, 7);
    Trigger(Probe(*Form).Actions().ViewTabPasteOptions);
    EXPECT_EQ(ShownView().Options.GenerDist, 7);
    // The tabs are the list, the overview and the two user views.
    EXPECT_EQ(Tabs().count(), 4);
}

// The smallest free number, names compared case-sensitively; from the list tab the rows
// selected there stay selected.
TEST_P(ViewCommandsWindowTest, CreateViewNamesTheViewAndShowsIt) {
    ImportDemo();
    // Names are compared whole and case-sensitively, and the smallest free number is taken. With
    // View1 and View3 that gives View2, and with View2 and View1 it gives View3. "view2" does not
    // use up 2, and "Overview1", "View 1" and "View01" do not use up 1.
    struct Case {
        std::vector<std::string> views;
        std::string name;
    } cases[] = {
        {{}, "View1"},
        {{"View1", "View3"}, "View2"},
        {{"View1", "view2"}, "View2"},
        {{"View2", "View1"}, "View3"},
        {{"Overview1", "View 1", "View01"}, "View1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on the overview with exactly its views.
        SetViews(c.views, 1);
        // The zoom is moved off the first entry, so the new view's first-entry check shows it
        // really gets that entry.
        ChooseZoom(EntryOf("200"));
        ProjectSaved = true;
        Trigger(Probe(*Form).Actions().ToolsCreateView);
        std::vector<std::string> names{"Overview"};
        names.insert(names.end(), c.views.begin(), c.views.end());
        names.push_back(c.name);
        EXPECT_EQ(ViewNames(), names);
        names.insert(names.begin(), "&Individuals");
        EXPECT_EQ(TabCaptions(), names);
        // The new view is last and shown. Its tab index equals ViewCount because the list tab
        // comes first.
        EXPECT_EQ(Pop().CurrentView, Pop().ViewCount() - 1);
        EXPECT_EQ(Tabs().currentIndex(), Pop().ViewCount());
        EXPECT_TRUE(Box().isVisible());
        ASSERT_NE(ShownView().ChartMetafile, nullptr) << "the new view is drawn";
        EXPECT_TRUE(AtFirstZoomEntry());
        EXPECT_FALSE(ProjectSaved);
    }
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_P(ViewCommandsWindowTest, CreateViewFromTheListTabKeepsItsSelectedRows) {
    ImportDemo();
    ClickTab(0);
    ASSERT_TRUE(List().isVisible());
    const std::vector<int> rows{2, 5, 9};
    // Ctrl clicks add rows 2, 5 and 9 to the list's selection.
    for (int row : rows) {
        const QRect rect = List().visualRect(List().model()->index(row, 0));
        QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }
    Settle();
    std::vector<int> members;
    // The rows are mapped to member indexes and sorted, the order in which the assertion compares
    // them with GetSelected.
    for (int row : rows)
        members.push_back(Probe(*Form).IndividualsList().Model().VPIOfRow(row));
    std::sort(members.begin(), members.end());
    ASSERT_EQ(Pop().GetSelected(), std::vector<int32_t>(members.begin(), members.end()));

    Trigger(Probe(*Form).Actions().ToolsCreateView);
    EXPECT_EQ(TabCaption(Tabs().currentIndex()), "View1");
    // Creating a view from the list tab leaves the population's selection as it was.
    EXPECT_EQ(Pop().GetSelected(), std::vector<int32_t>(members.begin(), members.end()));
    ClickTab(0);
    auto& list = static_cast<TIndivListView&>(List());
    // Each row is selected exactly when it was one of the clicked rows.
    for (int row = 0; row < List().model()->rowCount(); ++row)
        EXPECT_EQ(list.RowSelected(row), std::count(rows.begin(), rows.end(), row) == 1) << row;
}

// View Options through the editor at the window's place for the dialog: OK draws the view
// anew at its first zoom entry with the legend of the new options; Cancel, the overview and
// the list tab change nothing.
TEST_P(ViewCommandsWindowTest, ViewOptionsThroughTheEditor) {
    ImportDemo();
    Probe(*Form).SetViewOptionsEditor(&Editor);
    // View1 is Views[1], the view every case looks at, on tab 2.
    SetViews({"View1"}, 2);
    struct Case {
        const char* name;
        int tab;
        bool ok;
        int calls;
        bool changed;
    } cases[] = {
        {"OK", 2, true, 1, true},
        {"Cancel", 2, false, 1, false},
        {"the overview", 1, true, 0, false},
        {"the list tab with a view current", 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first puts View1 at zoom 200, so a redraw at its first entry can be told apart
        // from an untouched chart.
        ClickTab(2);
        ChooseZoom(EntryOf("200"));
        // Next the tab of the case is shown: 2 is View1, 1 the overview and 0 the list.
        ClickTab(c.tab);
        if (c.tab == 0) Pop().CurrentView = 1; // as views added from the list tab leave it
        if (c.tab >= 1) ChooseZoom(EntryOf("200"));
        const TView& view = *Pop().Views[1];
        const auto chart = view.ChartMetafile;
        const int crossSize = view.Options.CrossSizeMM;
        const int zoom = ShownView().Zoom;
        ProjectSaved = true;
        Editor.Ok = c.ok;
        Editor.Calls = 0;
        QAction* action = Probe(*Form).Actions().ToolsViewOptions;
        Probe(*Form).UpdateActions();
        // The action is enabled on the overview as well as on user views, yet on the overview the
        // editor is never called.
        EXPECT_EQ(action->isEnabled(), c.tab >= 1);
        action->setEnabled(true); // even so the command looks at what is shown
        action->trigger();
        Settle();
        EXPECT_EQ(Editor.Calls, c.calls);
        EXPECT_EQ(ProjectSaved, !c.changed);
        // OK adds the fake's one millimetre, while Cancel, the overview and the list tab leave the
        // size alone.
        EXPECT_EQ(view.Options.CrossSizeMM, crossSize + (c.changed ? 100 : 0));
        if (c.changed) {
            EXPECT_NE(view.ChartMetafile, chart);
            ASSERT_NE(view.ChartMetafile, nullptr);
            EXPECT_TRUE(AtFirstZoomEntry());
            ASSERT_NE(Legend().Options(), nullptr);
            EXPECT_EQ(Legend().Options()->CrossSizeMM, crossSize + 100) << "the legend updated";
        } else {
            EXPECT_EQ(view.ChartMetafile, chart);
            if (c.tab >= 1) {
                // Without a change, the shown view keeps the zoom chosen before the command.
                EXPECT_EQ(ShownView().Zoom, zoom);
            }
        }
    }
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// Only the right button on the selected tab of a user view opens the menu, at the point;
// its Paste item is enabled exactly while options are copied.
TEST_P(ViewCommandsWindowTest, TheTabMenuOpensOnTheSelectedUserTab) {
    ImportDemo();
    SetViews({"View1", "View2"}, 2);
    // selected is the tab shown before the click and clicked is the tab pressed. The menu opens
    // only when both are the same user view and the button is the right one.
    struct Case {
        const char* name;
        int selected, clicked;
        Qt::MouseButton button;
        bool opens;
    } cases[] = {
        {"the list tab", 0, 0, Qt::RightButton, false},
        {"the overview tab", 1, 1, Qt::RightButton, false},
        {"a user tab not selected", 3, 2, Qt::RightButton, false},
        {"a user tab not selected, from the overview", 1, 3, Qt::RightButton, false},
        {"the selected user tab, left button", 2, 2, Qt::LeftButton, false},
        {"the selected user tab", 2, 2, Qt::RightButton, true},
        {"the last tab", 3, 3, Qt::RightButton, true},
    };
    // The table runs twice, first before any copy and then after View1's options are copied, which
    // turns Paste on.
    for (const bool copied : {false, true}) {
        if (copied) {
            ClickTab(2);
            Trigger(Probe(*Form).Actions().ViewTabCopyOptions);
        }
        ASSERT_EQ(CopiedViewOptions != nullptr, copied);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (copied ? ", options copied" : ""));
            ClickTab(c.selected);
            ASSERT_EQ(Tabs().currentIndex(), c.selected);
            // The centre of the pressed tab is in tab-bar coordinates, and the menu's position is
            // compared with its global mapping.
            const QPoint point = Tabs().tabRect(c.clicked).center();
            QTest::mouseClick(&Tabs(), c.button, {}, point);
            Settle();
            EXPECT_EQ(Tabs().currentIndex(), c.selected) << "the click changes no tab";
            EXPECT_EQ(TabMenu().isVisible(), c.opens);
            if (!TabMenu().isVisible()) continue;
            EXPECT_EQ(TabMenu().pos(), Tabs().mapToGlobal(point));
            EXPECT_EQ(Probe(*Form).Actions().ViewTabPasteOptions->isEnabled(), copied);
            for (QAction* action :
                 {Probe(*Form).Actions().ViewTabRename, Probe(*Form).Actions().ViewTabDelete,
                  Probe(*Form).Actions().ViewTabCopyOptions})
                EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
            // The menu is closed before the next case, so isVisible reflects that case alone.
            TabMenu().hide();
            Settle();
        }
    }
    // No menu command ran, so the views are as SetViews made them.
    EXPECT_EQ(ViewNames(), (std::vector<std::string>{"Overview", "View1", "View2"}));
}

TEST_P(ViewCommandsWindowTest, RenameThroughTheRenameDialog) {
    ImportDemo();
    SetViews({"View1", "View3"}, 2);
    const std::string duplicate = "Duplicate View names not allowed";
    // Blanks are trimmed at both ends, and the last case also drops a leading tab and a trailing
    // DEL. Another view's name is refused case-sensitively, so "Overview" is refused but
    // "overview" allowed. Blank text changes nothing and shows no message, while typing the
    // current name still counts as a rename and marks the project changed.
    struct Case {
        std::string typed;
        std::string name, message;
        bool renamed;
    } cases[] = {
        {"View1", "View1", "", true},
        {"  View1 \t", "View1", "", true},
        {"View3", "View1", duplicate, false},
        {"Overview", "View1", duplicate, false},
        {"overview", "overview", "", true},
        {"", "View1", "", false},
        {" \t ", "View1", "", false},
        {"Say \"hi\"", "View1", "A view name cannot contain a double quote (\")", false},
        {"Two\nlines", "View1", "A view name cannot contain a line break", false}, // pasted
        {" Mine  ", "Mine", "", true},
        {"\tTwo words\x7f", "Two words", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts again from View1 as both the view's name and its tab caption, since the
        // case before may have renamed it.
        ShownView().Name = "View1";
        Tabs().setTabText(2, "View1");
        ProjectSaved = true;
        Dialogs.Messages.clear();
        EXPECT_TRUE(RenameThroughTheDialog(c.typed));
        EXPECT_EQ(ShownView().Name, c.name);
        EXPECT_EQ(Tabs().currentIndex(), 2);
        EXPECT_EQ(TabCaptions(),
                  (std::vector<std::string>{"&Individuals", "Overview", c.name, "View3"}));
        EXPECT_EQ(Dialogs.Messages, c.message.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.message});
        EXPECT_EQ(ProjectSaved, !c.renamed);
    }
    // Cancel keeps the name.
    ProjectSaved = true;
    // The last case left the name Two words, which Cancel keeps.
    EXPECT_TRUE(RenameThroughTheDialog("Other", "CancelBtn"));
    EXPECT_EQ(ShownView().Name, "Two words");
    EXPECT_EQ(TabCaption(2), "Two words");
    EXPECT_TRUE(ProjectSaved);
}

// The rename dialog: its caption, no border icons, its buttons; Enter presses O&K, Esc
// cancels.
TEST_P(ViewCommandsWindowTest, TheRenameDialogTakesEnterAndEsc) {
    ImportDemo();
    SetViews({"View1"}, 2);
    struct Case {
        Qt::Key key;
        std::string typed, name;
    } cases[] = {
        {Qt::Key_Return, "Typed", "Typed"},
        {Qt::Key_Escape, "Other", "Typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool shown = false;
        QTimer::singleShot(0, Form.get(), [&] {
            auto* form = qobject_cast<TRenameForm*>(QApplication::activeModalWidget());
            if (!form) return;
            shown = true;
            EXPECT_EQ(form->windowTitle(), "Rename");
            // None of the title-bar buttons are requested.
            EXPECT_FALSE(form->windowFlags() &
                         (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
            auto& ok = NamedChild<QPushButton>(*form, "OKBtn");
            auto& cancel = NamedChild<QPushButton>(*form, "CancelBtn");
            EXPECT_EQ(ok.text(), "O&K");
            EXPECT_TRUE(ok.isDefault());
            EXPECT_EQ(cancel.text(), "&Cancel");
            QLineEdit& edit = NamedChild<QLineEdit>(*form, "RenameEd");
            edit.setText(DisplayQText(c.typed));
            // Return presses the default OK button and Escape cancels, so the second case keeps
            // Typed from the first.
            QTest::keyClick(&edit, c.key);
            // A dialog left open would block the trigger, so it is reported as a failure and
            // rejected.
            if (form->isVisible()) {
                ADD_FAILURE() << "the key left the dialog open";
                form->reject();
            }
        });
        Trigger(Probe(*Form).Actions().ViewTabRename);
        EXPECT_TRUE(shown);
        EXPECT_EQ(ShownView().Name, c.name);
        EXPECT_EQ(TabCaption(2), c.name);
    }
}

// Delete takes the view shown away; the one left of it is shown.
TEST_P(ViewCommandsWindowTest, DeleteTheViewShown) {
    ImportDemo();
    // shown is the tab whose view is deleted, left the names afterwards, and tab the tab shown
    // afterwards, which in every case is shown - 1.
    struct Case {
        const char* name;
        std::vector<std::string> views;
        int shown;
        std::vector<std::string> left;
        int kept; ///< the index of the views left that stays the same object
        int tab;
    } cases[] = {
        {"the last user view", {"View1"}, 2, {"Overview"}, 0, 1},
        {"the last of three", {"View1", "View2", "View3"}, 4, {"Overview", "View1", "View2"}, 2, 3},
        {"a middle one", {"View1", "View2", "View3"}, 3, {"Overview", "View1", "View3"}, 2, 2},
        {"the first user view", {"View1", "View2"}, 2, {"Overview", "View2"}, 1, 1},
        {"the second of one name", {"View1", "View1"}, 3, {"Overview", "View1"}, 1, 2},
        {"the first of one name",
         {"View1", "View2", "View1"},
         2,
         {"Overview", "View2", "View1"},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetViews(c.views, c.shown);
        // The view that stays, identified by its place among the views before the delete.
        const int keptBefore = c.kept < c.shown - 1 ? c.kept : c.kept + 1;
        // Deleting tab shown removes Views[shown - 1], and the views after it move down one. In "a
        // middle one", shown 3 deletes View2 at index 2, so View3 at index 3 must end at index 2.
        // In "the first of one name", the second View1 must survive, which proves the shown view
        // is deleted rather than the first of its name.
        const TView* kept = Pop().Views[size_t(keptBefore)].get();
        ProjectSaved = true;
        Trigger(Probe(*Form).Actions().ViewTabDelete);
        EXPECT_EQ(ViewNames(), c.left);
        EXPECT_EQ(Pop().Views[size_t(c.kept)].get(), kept);
        EXPECT_EQ(Tabs().currentIndex(), c.tab);
        // The current view follows the tab, one less than its index.
        EXPECT_EQ(Pop().CurrentView, c.tab - 1);
        std::vector<std::string> captions = c.left;
        captions.insert(captions.begin(), "&Individuals");
        EXPECT_EQ(TabCaptions(), captions);
        EXPECT_TRUE(Box().isVisible());
        EXPECT_NE(ShownView().ChartMetafile, nullptr);
        EXPECT_FALSE(ProjectSaved);
    }
    // On the overview the menu's commands are off.
    Probe(*Form).UpdateActions();
    // The last case leaves the overview shown.
    EXPECT_FALSE(Probe(*Form).Actions().ViewTabDelete->isEnabled());
}

// The copy goes into a view of another population, which is drawn at its first zoom entry
// with the legend of the pasted options; the copy stays for another paste.
TEST_P(ViewCommandsWindowTest, PasteIntoAViewOfAnotherPopulation) {
    ImportDemo();
    SetViews({"View1", "View2"}, 2);
    // 700 is copied here and the view then changes to 300; the copy keeps 700, so it is separate
    // from the view's options.
    ShownView().Options.CrossSizeMM = 700;
    ProjectSaved = true;
    Trigger(Probe(*Form).Actions().ViewTabCopyOptions);
    ASSERT_NE(CopiedViewOptions, nullptr);
    EXPECT_EQ(CopiedViewOptions->CrossSizeMM, 700);
    EXPECT_TRUE(ProjectSaved) << "a copy changes nothing";
    ShownView().Options.CrossSizeMM = 300;
    EXPECT_EQ(CopiedViewOptions->CrossSizeMM, 700) << "a copy, not the view's options";

    // A sub-population of the first 20 members with an overview and a user view.
    TViewPop* base = CurrentViewPop;
    // A new child of the root gets its own population of base's first 20 members, an overview and
    // the user view Mine. Selecting it shows Mine.
    TPopNode* node = Probe(*Form).PopTreeItems().AppendNode(PopTree.Root(), "Other", NoFlagImage);
    TViewPop& other = node->MakePopulation(-1);
    other.AddVPInds(std::vector<int32_t>(base->VPInd.begin(), base->VPInd.begin() + 20));
    other.AddView("&Overview", true);
    other.AddView("Mine", false);
    Probe(*Form).PopTreeView().SelectNode(node);
    Settle();
    ASSERT_EQ(CurrentViewPop, &other);
    ASSERT_EQ(TabCaption(Tabs().currentIndex()), "Mine");
    // The zoom moves off the first entry only when EntryOf("200") returns an index above 0, the
    // first entry.
    if (EntryOf("200") > 0) ChooseZoom(EntryOf("200"));
    const auto chart = ShownView().ChartMetafile;
    ASSERT_NE(ShownView().Options.CrossSizeMM, 700);

    // Pasting redraws at the first zoom entry and sets the legend from the pasted options.
    Trigger(Probe(*Form).Actions().ViewTabPasteOptions);
    EXPECT_EQ(ShownView().Options.CrossSizeMM, 700);
    EXPECT_NE(ShownView().ChartMetafile, chart);
    EXPECT_NE(ShownView().ChartMetafile, nullptr);
    EXPECT_TRUE(AtFirstZoomEntry());
    ASSERT_NE(Legend().Options(), nullptr);
    EXPECT_EQ(Legend().Options()->CrossSizeMM, 700) << "the legend shows the pasted options";
    EXPECT_FALSE(ProjectSaved);
    ASSERT_NE(CopiedViewOptions, nullptr) << "the copy stays";

    // A second paste, into the other view of the first population.
    Probe(*Form).PopTreeView().SelectNode(base->Node);
    Settle();
    ASSERT_EQ(CurrentViewPop, base);
    // Tab 3 is View2 of the first population, while View1 at index 1 keeps its 300.
    ClickTab(3);
    Trigger(Probe(*Form).Actions().ViewTabPasteOptions);
    EXPECT_EQ(ShownView().Options.CrossSizeMM, 700);
    EXPECT_EQ(base->Views[1]->Options.CrossSizeMM, 300);
    EXPECT_EQ(Legend().Options()->CrossSizeMM, 700);

    // A copy on the overview's tab is not possible; the copy stays.
    ClickTab(1);
    Probe(*Form).UpdateActions();
    // On the overview's tab Copy is off, and the existing copy stays.
    EXPECT_FALSE(Probe(*Form).Actions().ViewTabCopyOptions->isEnabled());
    EXPECT_NE(CopiedViewOptions, nullptr);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// There is one parameter value, so each TEST_P runs once.
INSTANTIATE_TEST_SUITE_P(Printer, ViewCommandsWindowTest, ::testing::Values(600));

} // namespace
