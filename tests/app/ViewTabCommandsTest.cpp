#include "app/main/ViewTabCommands.h"

#include "DemoPageFixture.h"
#include "FakeDialogs.h"
#include "FakeSmallOptionDialogs.h"
#include "MainWindowFixture.h"
#include "RecordingViewWindow.h"
#include "app/list/ListCommands.h"
#include "app/main/MainActions.h"
#include "app/main/ViewToolsCommands.h"
#include "app/options/OptionsForm.h"
#include "app/options/OptionsFormEditor.h"
#include "charts/ViewCommands.h"
#include "platform/Files.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

// The view commands of the Tools category and the view-tab menu, and the list commands, on
// the demo through a recording window: which view they act on, what the window is asked to
// do, the tab menu's right click, and what reaches the clipboard and the list file.

namespace {

/// The view-options dialog as a fake: OK changes the crossing size, Cancel nothing.
class TFakeOptionsEditor : public TViewOptionsEditor {
public:
    bool EditViewOptions(TViewOptions& options) override {
        ++Calls;
        if (!Ok) return false;
        options.CrossSizeMM += 100;
        return true;
    }
    bool Ok = true;
    int Calls = 0;
};

class ViewTabCommandsTest : public DemoPageTest {
protected:
    void SetUp() override {
        DemoPageTest::SetUp();
        ProjectDir = Out.Path();
        CurrentViewPop = Base;
        for (const char* name : {"View1", "View3"}) {
            Base->AddView(name, false);
            Base->Views.back()->Recalculate();
        }
        ShowTab(2);
        ProjectSaved = true;
    }
    void TearDown() override {
        CopiedViewOptions.reset();
        ProjectDir.clear();
        DemoPageTest::TearDown();
    }

    /// The tabs of CurrentViewPop with tab `index` shown, its chart drawn.
    void ShowTab(int index) {
        Window.FillTabs();
        Window.ShowTab(index);
        Window.DrawCurrentView();
        Window.Calls.clear();
    }
    /// A tab strip on screen with the window's tabs.
    void ShowTabBar(QTabBar& bar) const {
        for (const std::string& caption : Window.Tabs)
            bar.addTab(QString::fromStdString(caption));
        bar.resize(600, 30);
        bar.show();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& view : CurrentViewPop->Views)
            names.push_back(view->Name);
        return names;
    }
    TView& Current() const { return *CurrentViewPop->Views[size_t(CurrentViewPop->CurrentView)]; }

    /// Renames through the dialog, which gets `text` typed and OK.
    void RenameTo(const std::string& text) {
        QTimer::singleShot(0, &Window.RenameForm(), [&] {
            auto* edit = Window.RenameForm().findChild<QLineEdit*>("RenameEd");
            ASSERT_TRUE(edit);
            edit->setText(QString::fromStdString(text));
            Window.RenameForm().accept();
        });
        Tabs.ViewTabRenameExecute();
    }

    TFakeDialogs Dialogs;
    TRecordingViewWindow Window{Dialogs};
    TFakeOptionsEditor Editor;
    TViewTabCommands Tabs{Dialogs, Window};
    TViewToolsCommands Tools{Window, &Editor};
    TTempDir Out;
};

TEST_F(ViewTabCommandsTest, CreateViewAddsTheNextNameAndShowsIt) {
    Base->Views[2]->Name = "view2"; // another case does not take View2
    ShowTab(0);
    Base->SelectSibs(Base->VPICount() - 1, 1);
    const std::vector<int32_t> selected = Base->GetSelected();
    ASSERT_FALSE(selected.empty());
    Tools.ToolsCreateViewExecute();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Overview", "View1", "view2", "View2"}));
    EXPECT_EQ(Window.Calls, std::vector<std::string>{"RebuildTabs 4"});
    EXPECT_EQ(Window.SelectedTabCaption(), "View2");
    EXPECT_EQ(Base->CurrentView, 3);
    EXPECT_EQ(Current().LayoutValid, 1);
    EXPECT_EQ(Base->GetSelected(), selected) << "the list's selection stays";
    EXPECT_FALSE(ProjectSaved);

    CurrentViewPop = nullptr;
    Window.Calls.clear();
    Tools.ToolsCreateViewExecute();
    EXPECT_TRUE(Window.Calls.empty());
}

TEST_F(ViewTabCommandsTest, ViewOptionsOkAppliesTheEditedOptions) {
    const int crossSize = Current().Options.CrossSizeMM;
    const auto chart = Current().ChartMetafile;
    Tools.ToolsViewOptionsExecute();
    EXPECT_EQ(Editor.Calls, 1);
    EXPECT_EQ(Current().Options.CrossSizeMM, crossSize + 100);
    EXPECT_NE(Current().ChartMetafile, chart);
    EXPECT_TRUE(Current().ChartMetafile);
    EXPECT_EQ(Window.Calls, (std::vector<std::string>{"DrawCurrentView", "UpdateLegend View1"}));
    EXPECT_FALSE(ProjectSaved);
}

TEST_F(ViewTabCommandsTest, ViewOptionsCancelChangesNothing) {
    Editor.Ok = false;
    const auto chart = Current().ChartMetafile;
    const int crossSize = Current().Options.CrossSizeMM;
    Tools.ToolsViewOptionsExecute();
    EXPECT_EQ(Editor.Calls, 1);
    EXPECT_EQ(Current().ChartMetafile, chart);
    EXPECT_EQ(Current().Options.CrossSizeMM, crossSize);
    EXPECT_TRUE(Window.Calls.empty());
    EXPECT_TRUE(ProjectSaved);
}

// View Options reaches the view-options dialog through its editor: OK applies what it
// holds, Cancel nothing.
TEST_F(ViewTabCommandsTest, ViewOptionsRunsTheOptionsDialog) {
    TFakeSmallOptionDialogs small;
    TOptionsForm form(Dialogs, small, nullptr);
    TOptionsFormEditor editor(form);
    TViewToolsCommands tools(Window, &editor);
    for (const char* button : {"Cancelbtn", "OKbtn"}) {
        SCOPED_TRACE(button);
        Window.Calls.clear();
        QTimer::singleShot(0, &form, [&] {
            ASSERT_TRUE(form.isVisible());
            auto* pushed = form.findChild<QPushButton*>(button);
            ASSERT_TRUE(pushed);
            pushed->click();
            if (form.isVisible()) form.reject();
        });
        tools.ToolsViewOptionsExecute();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(Window.Calls.size(), std::string(button) == "OKbtn" ? 2u : 0u);
        EXPECT_EQ(ProjectSaved, std::string(button) != "OKbtn");
    }
}

// The overview's options are not edited, nor a view whose tab is not shown: views added
// from the list tab leave the last of them current under the list.
TEST_F(ViewTabCommandsTest, ViewOptionsOnlyOnAShownUserView) {
    ShowTab(1);
    Tools.ToolsViewOptionsExecute();
    ShowTab(0);
    Base->CurrentView = 2;
    Tools.ToolsViewOptionsExecute();
    EXPECT_EQ(Editor.Calls, 0);
    TViewToolsCommands noEditor(Window, nullptr);
    ShowTab(2);
    noEditor.ToolsViewOptionsExecute();
    EXPECT_EQ(Editor.Calls, 0);
    EXPECT_TRUE(ProjectSaved);
}

TEST_F(ViewTabCommandsTest, TheActionsAndTheirRules) {
    QWidget owner;
    TMainActions actions(&owner, Dialogs);
    TViewToolsCommands noEditor(Window, nullptr);
    noEditor.Attach(actions);
    EXPECT_TRUE(actions.Attached(actions.ToolsCreateView));
    EXPECT_FALSE(actions.Attached(actions.ToolsViewOptions)) << "no dialog installed";
    Tools.Attach(actions);
    Tabs.Attach(actions);
    struct Case {
        int tab;
        bool copied;
        bool options, rename, paste;
    } cases[] = {
        {0, false, false, false, false}, {0, true, false, false, false},
        {1, true, true, false, false},   {2, false, true, true, false},
        {3, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.copied ? " copied" : ""));
        if (c.copied)
            CopiedViewOptions = std::make_unique<TViewOptions>(Base->Views[0]->Options);
        else
            CopiedViewOptions.reset();
        TActionState state;
        state.CurrentPop = Base;
        state.TabIndex = c.tab;
        actions.UpdateActions(state);
        EXPECT_TRUE(actions.ToolsCreateView->isEnabled());
        EXPECT_EQ(actions.ToolsViewOptions->isEnabled(), c.options);
        for (QAction* action :
             {actions.ViewTabRename, actions.ViewTabDelete, actions.ViewTabCopyOptions})
            EXPECT_EQ(action->isEnabled(), c.rename) << action->objectName().toStdString();
        EXPECT_EQ(actions.ViewTabPasteOptions->isEnabled(), c.paste);
    }
    TActionState none;
    actions.UpdateActions(none);
    EXPECT_FALSE(actions.ToolsCreateView->isEnabled());
}

// Only a right click on the selected tab of a user view opens the menu, at the point.
TEST_F(ViewTabCommandsTest, TheTabMenuOpensOnTheSelectedUserTab) {
    QTabBar bar;
    ShowTabBar(bar);
    Tabs.WatchTabBar(&bar);
    struct Case {
        const char* name;
        int selected, clicked;
        Qt::MouseButton button;
        bool opens;
    } cases[] = {
        {"the list tab", 0, 0, Qt::RightButton, false},
        {"the overview tab", 1, 1, Qt::RightButton, false},
        {"a user tab not selected", 1, 2, Qt::RightButton, false},
        {"the selected user tab, left button", 2, 2, Qt::LeftButton, false},
        {"the selected user tab", 2, 2, Qt::RightButton, true},
        {"the last tab", 3, 3, Qt::RightButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.setCurrentIndex(c.selected);
        ShowTab(c.selected);
        const QPoint point = bar.tabRect(c.clicked).center();
        QTest::mouseClick(&bar, c.button, {}, point);
        if (c.opens) {
            EXPECT_EQ(Window.Calls, std::vector<std::string>{"PopupViewTabMenu"});
            ASSERT_FALSE(Window.MenuPoints.empty());
            EXPECT_EQ(Window.MenuPoints.back(), bar.mapToGlobal(point));
        } else {
            EXPECT_TRUE(Window.Calls.empty());
        }
    }
}

// Commands that are gone leave the tab strip they watched.
TEST_F(ViewTabCommandsTest, TheTabStripOutlivesItsCommands) {
    QTabBar bar;
    ShowTabBar(bar);
    bar.setCurrentIndex(2);
    { TViewTabCommands(Dialogs, Window).WatchTabBar(&bar); }
    QTest::mouseClick(&bar, Qt::RightButton, {}, bar.tabRect(2).center());
    EXPECT_TRUE(Window.Calls.empty());
}

TEST_F(ViewTabCommandsTest, RenameRules) {
    struct Case {
        const char* text;
        std::string name, message;
    } cases[] = {
        {"View1", "View1", ""},
        {"  View1 \t", "View1", ""},
        {"View3", "View1", "Duplicate View names not allowed"},
        {"Overview", "View1", "Duplicate View names not allowed"},
        {"", "View1", ""},
        {"   ", "View1", ""},
        {"Say \"hi\"", "View1", "A view name cannot contain a double quote (\")"},
        {" Mine ", "Mine", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShowTab(2);
        Current().Name = "View1";
        Window.Tabs[2] = "View1";
        Dialogs.Messages.clear();
        RenameTo(c.text);
        EXPECT_EQ(Current().Name, c.name);
        EXPECT_EQ(Window.SelectedTabCaption(), c.name);
        EXPECT_EQ(Dialogs.Messages, c.message.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.message});
    }
    // Cancel keeps the name.
    QTimer::singleShot(0, &Window.RenameForm(), [&] { Window.RenameForm().reject(); });
    Tabs.ViewTabRenameExecute();
    EXPECT_EQ(Current().Name, "Mine");
}

TEST_F(ViewTabCommandsTest, DeleteTheViewShown) {
    // The last user view: the one left of it.
    ShowTab(3);
    Tabs.ViewTabDeleteExecute();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Overview", "View1"}));
    EXPECT_EQ(Window.Calls, std::vector<std::string>{"RebuildTabs 2"});
    EXPECT_FALSE(ProjectSaved);
    // The only user view: the overview.
    ShowTab(2);
    Tabs.ViewTabDeleteExecute();
    EXPECT_EQ(Names(), std::vector<std::string>{"Overview"});
    EXPECT_EQ(Window.SelectedTab(), 1);
    EXPECT_EQ(Base->CurrentView, 0);
    // The overview stays.
    Tabs.ViewTabDeleteExecute();
    EXPECT_EQ(Names(), std::vector<std::string>{"Overview"});
}

TEST_F(ViewTabCommandsTest, DeleteAMiddleViewAndOneOfTwoOfOneName) {
    Base->AddView("View1", false); // as only a hand-edited project has it
    ShowTab(4);
    const TView* first = Base->Views[1].get();
    Tabs.ViewTabDeleteExecute();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Overview", "View1", "View3"}));
    EXPECT_EQ(Base->Views[1].get(), first) << "the view shown goes";
    ShowTab(2);
    Tabs.ViewTabDeleteExecute();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Overview", "View3"}));
    EXPECT_EQ(Window.SelectedTabCaption(), "Overview");
}

// The copy goes into a view of another population, drawn at its first zoom entry with its
// legend, and stays for another paste.
TEST_F(ViewTabCommandsTest, CopyAndPasteIntoAnotherPopulation) {
    Current().Options.CrossSizeMM = 700;
    Tabs.ViewTabCopyOptionsExecute();
    ASSERT_TRUE(CopiedViewOptions);
    EXPECT_TRUE(ProjectSaved);
    Current().Options.CrossSizeMM = 300;
    EXPECT_EQ(CopiedViewOptions->CrossSizeMM, 700) << "a copy, not the view's options";

    TViewPop& other = Base->Node->AddChild("Other")->MakePopulation(1);
    for (int v = 0; v < 10; ++v)
        other.AddVPInd(Base->VPInd[size_t(v)]);
    other.AddView("Overview", true);
    other.AddView("Mine", false);
    other.Views.back()->Recalculate();
    CurrentViewPop = &other;
    ShowTab(2);
    const auto chart = Current().ChartMetafile;
    Tabs.ViewTabPasteOptionsExecute();
    EXPECT_EQ(Current().Options.CrossSizeMM, 700);
    EXPECT_NE(Current().ChartMetafile, chart);
    EXPECT_EQ(Window.Calls, (std::vector<std::string>{"DrawCurrentView", "UpdateLegend Mine"}));
    EXPECT_FALSE(ProjectSaved);
    ASSERT_TRUE(CopiedViewOptions);

    CurrentViewPop = Base;
    ShowTab(3);
    Tabs.ViewTabPasteOptionsExecute();
    EXPECT_EQ(Current().Options.CrossSizeMM, 700);
    // Copy from the overview's tab does nothing; the old copy is dropped only by a copy.
    ShowTab(1);
    Tabs.ViewTabCopyOptionsExecute();
    EXPECT_TRUE(CopiedViewOptions);
}

TEST_F(ViewTabCommandsTest, TheListGoesOnTheClipboardAndIntoAFile) {
    TListCommands list(Dialogs, Window);
    // A view tab: no list.
    QGuiApplication::clipboard()->setText("kept");
    list.ListCopyExecute();
    list.ListSaveAsExecute();
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<std::string>{"No list to export", "No list to export"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(Dialogs.SaveRequests.empty());

    ShowTab(0);
    Dialogs.Messages.clear();
    const TStringList lines = Base->ExportList(true);
    ASSERT_GT(lines.size(), 1u);
    std::string joined, crlf;
    for (const std::string& line : lines) {
        joined += (joined.empty() ? "" : "\n") + line;
        crlf += line + "\r\n";
    }
    list.ListCopyExecute();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), joined);

    Dialogs.SetNextFileName(Out.File("Demo-&Individuals"));
    list.ListSaveAsExecute();
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0],
              (TFileDialogRequest{Out.Path(), "Demo-&Individuals", ListFileFilter, 1}));
    EXPECT_EQ(ReadFileBytes(Out.File("Demo-&Individuals.txt")), crlf);
    EXPECT_TRUE(Dialogs.Messages.empty());

    // A directory that does not exist.
    Dialogs.SetNextFileName(Out.File("missing/list.txt"));
    list.ListSaveAsExecute();
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error saving file " + Out.File("missing/list.txt")});
    // Without a population.
    CurrentViewPop = nullptr;
    list.ListCopyExecute();
    EXPECT_EQ(Dialogs.Messages.back(), "No list to export");
}

} // namespace

namespace {

// The list file of a small data file of every crossing type and trait type with missing
// values: its header line, the parents and traits as the list shows them, CR LF.
TEST(ListFileTest, TheSavedListIsTheGoldenFile) {
    InstallPopulationHooks();
    ClearData();
    TTempDir out;
    // A copy: reading writes the marker cache beside the data file.
    const std::string data = ReadFileBytes(
        SourcePath("tests/tools/golden/export/base-traits-one-locus-group/input.txt"));
    ASSERT_FALSE(data.empty());
    ASSERT_TRUE(ReadDataFile(out.Write("input.txt", data))) << LastReadError();
    CurrentViewPop = &CreateRootPop(*PopTree.AddRoot("Trial"));
    TFakeDialogs dialogs;
    TRecordingViewWindow window(dialogs);
    window.FillTabs();
    window.ShowTab(0);
    TListCommands list(dialogs, window);
    dialogs.SetNextFileName(out.File("trial"));
    list.ListSaveAsExecute();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(ReadFileBytes(out.File("trial.txt")),
              ReadFileBytes(SourcePath("tests/app/golden/list-trial.txt")));
    ClearData();
}

} // namespace

namespace {

class ViewOptionsOnTheMainWindowTest : public MainWindowTest {};

// The View Options command on the view-options dialog that the main window makes: OK with a
// changed crossing size gives the view that size.
TEST_F(ViewOptionsOnTheMainWindowTest, TheWindowsOptionsDialogEditsTheView) {
    TMainForm& form = MakeForm();
    TTempDir dir;
    ASSERT_TRUE(ReadDataFile(dir.Write("demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")))))
        << LastReadError();
    CurrentViewPop = &CreateRootPop(*PopTree.AddRoot("Demo"));
    CreateView(*CurrentViewPop);
    TRecordingViewWindow window(Dialogs);
    window.FillTabs();
    window.ShowTab(2);
    TOptionsFormEditor editor(form.OptionsForm());
    TViewToolsCommands tools(window, &editor);
    QTimer::singleShot(0, &form.OptionsForm(), [&] {
        auto* size = form.OptionsForm().findChild<QLineEdit*>("CrossSizeEd");
        ASSERT_TRUE(size);
        size->setText("4");
        form.OptionsForm().findChild<QPushButton*>("OKbtn")->click();
        if (form.OptionsForm().isVisible()) form.OptionsForm().reject();
    });
    tools.ToolsViewOptionsExecute();
    EXPECT_EQ(CurrentViewPop->Views[1]->Options.CrossSizeMM, 400);
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"DrawCurrentView", "UpdateLegend View1"}));
    ClearData();
}

} // namespace
