/*
 * Drives the population commands through the PopTreeTest fixture. Populations are built through
 * the core, the window's steps are recorded as strings in Window.Calls, and each dialog answer is
 * queued on Dialogs before the command that asks it. The tests cover Create Subpop, the tree's
 * change event, Delete, Combine, the views source and Add Views, both sorts, Info, and running
 * with no project. Each one checks the tree's text lines, the focused and current population, the
 * ProjectSaved flag and the exact sequence of recorded window calls. ShowSteps gives the steps
 * that every switch of the shown population must end with.
 */
#include "ModelCheck.h"
#include "NamedChild.h"
#include "PopTreeFixture.h"
#include "TypeText.h"
#include "app/legend/LegendForm.h"
#include "app/main/MainActions.h"
#include "app/tools/ToolsCommands.h"
#include "app/tree/FlagImageList.h"
#include "charts/PopInfoLines.h"
#include "charts/ProjectFile.h"
#include "common/TempDir.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The tree's commands on populations made through the core, with the window's steps
// recorded and the questions answered by the test.

namespace {

class PopCommandsTest : public PopTreeTest {
protected:
    static TStringList Script(const TSelectionScript& script) {
        TStringList lines;
        // The script is written out as text lines, so its steps can be compared as strings.
        script.Write(false, lines);
        return lines;
    }

    /// Runs Info with `act` done on the shown dialog before Close is clicked; false when the
    /// dialog was not shown.
    bool RunInfo(const std::function<void(TInfoForm&)>& act = {}) {
        bool shown = false;
        // The timer fires inside PopInfoExecute's modal loop, so the lambda sees the dialog on
        // screen. Clicking Close ends that loop and hands control back here.
        QTimer::singleShot(0, Info.get(), [&] {
            shown = Info->isVisible();
            if (act) act(*Info);
            NamedChild<QPushButton>(*Info, "Closebtn").click();
        });
        Commands->PopInfoExecute();
        // A dialog that was not shown leaves the timer waiting: let it run now, harmlessly.
        QCoreApplication::processEvents();
        // If the dialog is not shown, shown stays false and the lambda only clicks Close on a
        // hidden dialog.
        return shown;
    }
    std::vector<std::string> SelMemoLines() {
        std::vector<std::string> lines;
        for (const QString& line :
             NamedChild<QPlainTextEdit>(*Info, "SelMemo").toPlainText().split('\n'))
            lines.push_back(line.toStdString());
        // Splitting text that ends in a newline leaves a trailing empty string. For "…Pop\n\n" the
        // split gives three parts, and dropping the last leaves the header line and one empty
        // line.
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }

    /// The steps PopTreeViewChange takes to show a population whose current view is `view`,
    /// without a commit.
    static std::vector<std::string> ShowSteps(int view) {
        // Tab 0 is the individuals list, so view v is tab v + 1. View 0 gives "SetTabIndex 1", and
        // a population with no current view (-1) lands on the list tab.
        return {"ClearIndividualsList", "FillViewTabs", "SetTabIndex " + std::to_string(view + 1),
                "MainTabctrlChange"};
    }
};

// Create Subpop

TEST_F(PopCommandsTest, SubpopNamesFollowTheParentsName) {
    // Subpop names are the parent's name plus a counter that is not reused. Pop-2 is deleted, so
    // Pop's next child is Pop-3. Pop-1's first child is Pop-1-1.
    StartOnPedigree();
    CreateSubpop({"A", "D"});
    Panel->SelectNode(PopTree.Root());
    CreateSubpop({"B"});
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  Pop-1", "  Pop-2"}));
    Click("Pop-2");
    // Yes answers the delete confirmation.
    Dialogs.SetNextAnswer(TAnswer::Yes);
    Commands->PopDeleteExecute();
    // With the focused node deleted, focus moves to its parent.
    EXPECT_EQ(FocusedText(), "Pop");
    CreateSubpop({"C"});
    Panel->SelectNode(NodeNamed("Pop-1"));
    CreateSubpop({"D"});
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  Pop-1", "    Pop-1-1", "  Pop-3"}));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(PopCommandsTest, SubpopOfHandSelectedMembersIsShown) {
    // The script's rules themselves are the core's; here: a snapshot, a deselection and a
    // hand selection reach the new population, which is then the one shown.
    StartOnPedigree();
    TModelCheck check(Model.get());
    TViewPop& base = *CurrentViewPop;
    Window.Tab = 1; // a chart tab: the list has nothing to commit
    // B and C are selected, a snapshot is recorded, C is deselected and H is selected, which
    // leaves B and H. The script gets one line for each of those three steps after its header.
    Mark(base, {"B", "C"});
    base.RecordSelectionChange(-1);
    Mark(base, {"C"}, 0);
    Mark(base, {"H"});
    Commands->ToolsCreateSubpopExecute();

    TViewPop& sub = PopNamed("Pop-1");
    EXPECT_EQ(CurrentViewPop, &sub);
    EXPECT_EQ(FocusedText(), "Pop-1");
    EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"Pop-1"});
    EXPECT_EQ(Members(sub), (std::vector<std::string>{"B", "H"}));
    EXPECT_EQ(Script(sub.DefScript), (TStringList{"SelLines 3", "2 1 B C", "1 0 C", "1 1 H"}));
    // A new sub-population has flag 0 and no flag image, so its tree node shows no decoration.
    EXPECT_EQ(sub.Node->ImageIndex, NoFlagImage);
    EXPECT_FALSE(Model->IndexOf(sub.Node).data(Qt::DecorationRole).isValid()) << "no flag shown";
    EXPECT_EQ(sub.Flag, 0);
    ASSERT_EQ(sub.ViewCount(), 1);
    EXPECT_EQ(sub.Views[0]->Name, "&Overview");
    EXPECT_EQ(sub.CurrentView, 0);
    EXPECT_FALSE(ProjectSaved);
    // One ClearIndividualsList comes first, then the show steps for view 0, the Overview.
    std::vector<std::string> calls{"ClearIndividualsList"};
    for (const std::string& step : ShowSteps(0))
        calls.push_back(step);
    EXPECT_EQ(Window.Calls, calls);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(PopCommandsTest, SubpopFromTheListTabTakesTheRowsSelectedThere) {
    StartOnPedigree();
    TViewPop& base = *CurrentViewPop;
    Window.Tab = 0;
    // OnCommit stands in for the list writing its selected rows; it runs at the commit step,
    // before the subpop reads the selection.
    Window.OnCommit = [&] { Mark(base, {"C", "G"}); }; // the rows the user selected
    Commands->ToolsCreateSubpopExecute();
    EXPECT_EQ(Members(PopNamed("Pop-1")), (std::vector<std::string>{"C", "G"}));
    ASSERT_GE(Window.Calls.size(), 2u);
    EXPECT_EQ(Window.Calls[0], "CommitListSelection");
    EXPECT_EQ(Window.Calls[1], "ClearIndividualsList");
    // The commit happens once, before the switch, so the new population's list never commits into
    // it.
    EXPECT_EQ(std::count(Window.Calls.begin(), Window.Calls.end(), "CommitListSelection"), 1)
        << "the new population is not committed from the old list";
}

TEST_F(PopCommandsTest, SubpopNeedsSelectedMembersAndAPopulation) {
    StartOnPedigree();
    Window.Tab = 0;
    // On the list tab with nothing selected, only the commit runs. The message is shown and
    // nothing else changes: LastSub stays 0, so the next subpop is still numbered 1.
    Commands->ToolsCreateSubpopExecute();
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"No individuals selected"});
    EXPECT_EQ(TreeLines(), std::vector<std::string>{"Pop"});
    EXPECT_EQ(PopTree.Root()->Population()->LastSub, 0);
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(Window.Calls, std::vector<std::string>{"CommitListSelection"})
        << "the list keeps showing the population";

    // The commands are dropped, the data cleared and a fresh window made. That leaves an empty
    // tree with no current population for the second refusal.
    Commands.reset();
    ClearData();
    MakeWindow();
    Dialogs.Messages.clear();
    Commands->ToolsCreateSubpopExecute();
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error: CurrentViewPop==NULL in CreateSubpop"});
    EXPECT_TRUE(PopTree.Empty());
}

// The tree's change event

TEST_F(PopCommandsTest, ShowingAnotherPopulation) {
    StartOnPedigree();
    TViewPop& sub = AddPop("Pop", "Sub", {"A", "B"});
    sub.AddView("Chart", false);
    struct Case {
        const char* name;
        int tab;
        int subView;
        std::vector<std::string> calls;
    };
    // Leaving the list tab commits first. Sub's view 1 shows as tab 2. From a chart tab there is
    // no commit, and with no current view the list tab is shown.
    const Case cases[] = {
        {"from the list tab",
         0,
         1,
         {"CommitListSelection", "ClearIndividualsList", "FillViewTabs", "SetTabIndex 2",
          "MainTabctrlChange"}},
        {"from a chart tab", 1, -1, ShowSteps(-1)},
        {"a current view out of range", 2, 5, ShowSteps(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel->SelectNode(PopTree.Root());
        Window.Tab = c.tab;
        Window.Calls.clear();
        sub.CurrentView = c.subView;
        Click("Sub");
        EXPECT_EQ(CurrentViewPop, &sub);
        EXPECT_EQ(Window.Calls, c.calls);
        // A current view of 5, past Sub's two views, is reset to -1; any other value is kept.
        EXPECT_EQ(sub.CurrentView, c.subView == 5 ? -1 : c.subView);
    }
    // The same population again from the list: nothing to commit.
    Window.Tab = 0;
    Window.Calls.clear();
    // A repeated change to the already-current population still runs the show steps, but without a
    // commit.
    Commands->PopTreeViewChange();
    EXPECT_EQ(Window.Calls, ShowSteps(-1));
}

// Delete

class PopDeleteTest : public PopCommandsTest {
protected:
    /// Pop with P1 (P11 with P111), P2 and P3.
    void SetUp() override {
        StartOnPedigree();
        AddPop("Pop", "P1", {"A", "B", "D"});
        AddPop("P1", "P11", {"A", "D"});
        AddPop("P11", "P111", {"D"});
        AddPop("Pop", "P2", {"C", "E"});
        AddPop("Pop", "P3", {"Q"});
    }
};

TEST_F(PopDeleteTest, Table) {
    const std::string single =
        "Deleting current population including any sub-populations; proceed?";
    const std::string multiple =
        "Deleting multiple populations including any sub-populations; proceed?";
    struct Case {
        const char* name;
        std::vector<std::string> clicked; ///< Ctrl-clicks after the first
        std::optional<TAnswer> answer;
        std::string message, question;
        std::vector<std::string> tree;
        std::string shown;
    };
    const std::vector<std::string> all = {"Pop", "  P1", "    P11", "      P111", "  P2", "  P3"};
    // A case's clicked list is a plain click on the first name followed by Ctrl-clicks, and the
    // last click is focused. The root anywhere in the selection refuses without asking. Clicking
    // P3 twice leaves it focused but unselected. After a deletion the focused node's parent is
    // shown: P111 gives P11, and P3 plus P11 gives P1. When P111 and P1 are deleted together, P1's
    // removal covers P111. Answering No changes nothing.
    const Case cases[] = {
        {"the root", {"Pop"}, {}, "Cannot delete base population", "", all, "Pop"},
        {"the root among others",
         {"P2", "Pop", "P1"},
         {},
         "Cannot delete base population",
         "",
         all,
         "P1"},
        {"the focused node not selected",
         {"P1", "P3", "P3"},
         {},
         "Current population must be part of the selection",
         "",
         all,
         "P3"},
        {"one node",
         {"P2"},
         TAnswer::Yes,
         "",
         single,
         {"Pop", "  P1", "    P11", "      P111", "  P3"},
         "Pop"},
        {"one deep node",
         {"P111"},
         TAnswer::Yes,
         "",
         single,
         {"Pop", "  P1", "    P11", "  P2", "  P3"},
         "P11"},
        {"a node with its own descendant",
         {"P111", "P1"},
         TAnswer::Yes,
         "",
         multiple,
         {"Pop", "  P2", "  P3"},
         "Pop"},
        {"two branches, focused below",
         {"P3", "P11"},
         TAnswer::Yes,
         "",
         multiple,
         {"Pop", "  P1", "  P2"},
         "P1"},
        {"answered No", {"P1", "P2"}, TAnswer::No, "", multiple, all, "P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from scratch: the commands are dropped, the data cleared and SetUp
        // rebuilt.
        Commands.reset();
        ClearData();
        SetUp();
        TModelCheck check(Model.get());
        ClickSelect(c.clicked);
        // Starting from saved lets a deletion show up as ProjectSaved turning false.
        ProjectSaved = true;
        Window.Calls.clear();
        if (c.answer) Dialogs.SetNextAnswer(*c.answer);
        Dialogs.Messages.clear();
        Dialogs.Questions.clear();
        Commands->PopDeleteExecute();
        EXPECT_EQ(Dialogs.Messages, c.message.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.message});
        EXPECT_EQ(Dialogs.Questions, c.question.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.question});
        EXPECT_EQ(TreeLines(), c.tree);
        EXPECT_EQ(FocusedText(), c.shown);
        // A case deleted something exactly when its tree differs from the full one.
        const bool deleted = c.tree != all;
        EXPECT_EQ(ProjectSaved, !deleted);
        if (deleted) {
            EXPECT_EQ(CurrentViewPop, &PopNamed(c.shown));
            EXPECT_EQ(SelectedTexts(), std::vector<std::string>{c.shown});
            // A deletion first releases the populations and then shows the new current one using
            // its own current view.
            std::vector<std::string> calls{"ReleasePopulations"};
            for (const std::string& step : ShowSteps(CurrentViewPop->CurrentView))
                calls.push_back(step);
            EXPECT_EQ(Window.Calls, calls);
        } else {
            EXPECT_TRUE(Window.Calls.empty());
        }
    }
}

TEST_F(PopDeleteTest, TheViewsSourceGoesWithItsPopulation) {
    ViewsSourcePop = &PopNamed("P111");
    ClickSelect({"P2"});
    Dialogs.SetNextAnswer(TAnswer::Yes);
    // Deleting P2 leaves the views source P111 in place.
    Commands->PopDeleteExecute();
    EXPECT_EQ(ViewsSourcePop, &PopNamed("P111"));
    ClickSelect({"P1"});
    Dialogs.SetNextAnswer(TAnswer::Yes);
    // P1's subtree includes P111, so the views source is cleared to null along with it.
    Commands->PopDeleteExecute();
    EXPECT_EQ(ViewsSourcePop, nullptr);
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  P3"}));
}

// Combine

class PopCombineTest : public PopCommandsTest {
protected:
    /// Pop with A (A1), C and the given further children.
    void Build(const std::vector<std::string>& more = {}) {
        StartOnPedigree();
        AddPop("Pop", "A", {"A", "B", "D"});
        AddPop("A", "A1", {"D"});
        AddPop("Pop", "C", {"C", "D", "E"});
        for (const std::string& text : more)
            AddPop("Pop", text, {"Q"});
    }
};

TEST_F(PopCombineTest, Refusals) {
    struct Case {
        std::vector<std::string> clicked;
        std::string message;
    };
    // The root in the selection, a single selection, and a focused node clicked off again each
    // refuse with a message. The tree, the window calls and the saved state stay as they were.
    const Case cases[] = {
        {{"C", "Pop"}, "Cannot combine with base population"},
        {{"Pop"}, "Cannot combine with base population"},
        {{"C"}, "At least 2 populations must be selected"},
        {{"A", "C", "C"}, "Current population must be part of the selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicked));
        Commands.reset();
        ClearData();
        Build();
        ClickSelect(c.clicked);
        Window.Calls.clear();
        Dialogs.Messages.clear();
        Commands->PopCombinePopsExecute();
        EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{c.message});
        EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  A", "    A1", "  C"}));
        EXPECT_TRUE(Window.Calls.empty());
        EXPECT_TRUE(ProjectSaved);
    }
}

TEST_F(PopCombineTest, MembersOnceNotesInSelectionOrderAndTheName) {
    // Existing children named Combination_1 and the lower-case combination_2 both count, so the
    // new population is Combination_3.
    Build({"Combination_1", "combination_2"});
    TModelCheck check(Model.get());
    ClickSelect({"C", "A1", "A"});
    // A chart tab means there is no list selection to commit.
    Window.Tab = 1;
    Window.Calls.clear();
    Commands->PopCombinePopsExecute();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(TreeLines(),
              (std::vector<std::string>{"Pop", "  A", "    A1", "  C", "  Combination_1",
                                        "  combination_2", "  Combination_3"}));
    TViewPop& combination = PopNamed("Combination_3");
    // D is in A, A1 and C but appears once, and members come in data order.
    EXPECT_EQ(Members(combination), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // The notes name the sources in click order: C, A1, A.
    EXPECT_EQ(combination.Notes,
              (TStringList{"This node combines all individuals from the following nodes:", "C",
                           "A1", "A"}));
    // The combination's script is a single step selecting all five members.
    EXPECT_EQ(Script(combination.DefScript), (TStringList{"SelLines 1", "5 1 A B C D E"}));
    EXPECT_EQ(combination.Node->ImageIndex, NoFlagImage);
    EXPECT_EQ(combination.Views[0]->Name, "&Overview");
    EXPECT_EQ(CurrentViewPop, &combination);
    EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"Combination_3"});
    EXPECT_FALSE(ProjectSaved);
    std::vector<std::string> calls{"ClearIndividualsList"};
    for (const std::string& step : ShowSteps(0))
        calls.push_back(step);
    EXPECT_EQ(Window.Calls, calls);
}

TEST_F(PopCombineTest, ASavedCombinationOpensWithItsMembers) {
    // Populations with their scripts, as Create Subpop makes them.
    StartOnPedigree();
    // The second subpop is made from the focused Pop-1, so it is Pop-1-1; the root is then focused
    // again for Pop-2.
    CreateSubpop({"A", "B", "D"});
    CreateSubpop({"D"});
    Panel->SelectNode(PopTree.Root());
    CreateSubpop({"C", "D", "E"});
    ClickSelect({"Pop-2", "Pop-1-1", "Pop-1"});
    Commands->PopCombinePopsExecute();
    const std::vector<std::string> tree = {"Pop", "  Pop-1", "    Pop-1-1", "  Pop-2",
                                           "  Combination_1"};
    EXPECT_EQ(TreeLines(), tree);
    const std::vector<std::string> members = Members(PopNamed("Combination_1"));
    EXPECT_EQ(members, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    TTempDir dir;
    SaveProject(dir.Path(), "combined");
    EXPECT_TRUE(ProjectSaved);

    // The model is emptied before the populations go, and it is reset once the project has been
    // read back, so it shows the reopened tree.
    Model->Clear();
    ClearPopulations();
    TPopTreeProjectSteps steps(*Model, *Panel);
    const TProjectOpenResult opened = OpenProject(dir.File("combined.abx"), false, steps);
    ASSERT_TRUE(opened.Opened);
    EXPECT_TRUE(opened.Skipped.empty());
    Model->Reset();
    EXPECT_EQ(TreeLines(), tree);
    // The reopened combination rebuilds the same members and notes from its saved script.
    EXPECT_EQ(Members(PopNamed("Combination_1")), members);
    EXPECT_EQ(PopNamed("Combination_1").Notes,
              (TStringList{"This node combines all individuals from the following nodes:", "Pop-2",
                           "Pop-1-1", "Pop-1"}));
}

TEST_F(PopCombineTest, TheListsSelectionIsKept) {
    Build();
    ClickSelect({"A", "C"});
    Window.Tab = 0; // the list tab
    TViewPop& c = PopNamed("C");
    // The list's rows D and E are written into C only at the commit. Combine commits first, so C
    // keeps them once the list is cleared.
    Window.OnCommit = [&] { Mark(c, {"D", "E"}); }; // selected in the list, not written yet
    Window.Calls.clear();
    Commands->PopCombinePopsExecute();
    EXPECT_EQ(Selected(c), (std::vector<std::string>{"D", "E"}));
    ASSERT_GE(Window.Calls.size(), 2u);
    EXPECT_EQ(Window.Calls[0], "CommitListSelection");
    EXPECT_EQ(Window.Calls[1], "ClearIndividualsList");
    EXPECT_EQ(CurrentViewPop, &PopNamed("Combination_1"));
}

// Views source and Add Views from source

class PopViewsTest : public PopCommandsTest {
protected:
    // Source's views are Overview, A and B, so Views[2] is B and Views[0] is the Overview. Target
    // holds Overview and A.
    void SetUp() override {
        StartOnPedigree();
        Source = &AddPop("Pop", "Source", {"A", "B", "D"});
        Source->AddView("A", false);
        Source->AddView("B", false);
        Source->Views[2]->Options.GenerDist = 37;
        Source->Views[0]->Options.GenerDist = 41;
        Target = &AddPop("Pop", "Target", {"C", "E"});
        Target->AddView("A", false);
    }
    static std::vector<std::string> ViewNames(const TViewPop& pop) {
        std::vector<std::string> names;
        for (const auto& view : pop.Views)
            names.push_back(view->Name);
        return names;
    }
    TViewPop* Source = nullptr;
    TViewPop* Target = nullptr;
};

TEST_F(PopViewsTest, SetAsViewsSourceThenAddViews) {
    Click("Source");
    ProjectSaved = true;
    // Setting the views source leaves the project saved.
    Commands->PopViewsSourceExecute();
    EXPECT_EQ(ViewsSourcePop, Source);
    EXPECT_TRUE(ProjectSaved);
    struct Case {
        int tab;
        int currentView;
        std::vector<std::string> calls;
    };
    // Each round trims Target back to two views. On tab 2 the current view stays 1. On the list
    // tab the last copy, index 3, becomes current while the list stays shown.
    const Case cases[] = {
        {2, 1, {"FillViewTabs", "SetTabIndex 2"}},
        {0, 3, {"FillViewTabs", "SetTabIndex 0"}}, // the last copy stays current
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        while (Target->ViewCount() > 2)
            Target->DeleteView(Target->Views.back()->Name);
        Click("Target");
        Window.Tab = c.tab;
        Window.Calls.clear();
        ProjectSaved = true;
        Commands->PopAddViewsExecute();
        // Non-overview views are copied in order. A clashes with Target's A and is renamed A_2. B
        // keeps its GenerDist of 37, and the Overview's 41 is not copied.
        EXPECT_EQ(ViewNames(*Target), (std::vector<std::string>{"&Overview", "A", "A_2", "B"}));
        EXPECT_EQ(Target->Views[3]->Options.GenerDist, 37);
        EXPECT_NE(Target->Views[0]->Options.GenerDist, 41) << "the overview is not copied";
        EXPECT_EQ(Target->CurrentView, c.currentView);
        EXPECT_EQ(Window.Calls, c.calls);
        EXPECT_EQ(Window.Tab, c.tab);
        EXPECT_FALSE(ProjectSaved);
    }
}

TEST_F(PopViewsTest, AddViewsIntoTheSourceItselfDoesNothing) {
    Click("Source");
    Commands->PopViewsSourceExecute();
    Window.Calls.clear();
    ProjectSaved = true;
    Commands->PopAddViewsExecute();
    // Adding views into the source itself, or with no source set, changes nothing and calls
    // nothing.
    EXPECT_EQ(ViewNames(*Source), (std::vector<std::string>{"&Overview", "A", "B"}));
    EXPECT_TRUE(Window.Calls.empty());
    EXPECT_TRUE(ProjectSaved);
    // Without a views source neither.
    ViewsSourcePop = nullptr;
    Click("Target");
    Window.Calls.clear();
    Commands->PopAddViewsExecute();
    EXPECT_EQ(ViewNames(*Target), (std::vector<std::string>{"&Overview", "A"}));
    EXPECT_TRUE(Window.Calls.empty());
}

TEST_F(PopViewsTest, PopupItemsEnabled) {
    QWidget owner;
    TMainActions actions(&owner, Dialogs);
    Commands->Attach(actions);
    struct Case {
        TViewPop* current;
        TViewPop* source;
        bool addViews, setSource;
    };
    // Add Views is on when a source exists that is not the current population, even with no
    // current population. Set as views source is on when a current population exists that is not
    // already the source.
    const Case cases[] = {
        {nullptr, nullptr, false, false}, {Target, nullptr, false, true},
        {Target, Target, false, false},   {Target, Source, true, true},
        {nullptr, Source, true, false},
    };
    for (const Case& c : cases) {
        TActionState state;
        state.ProjectOpen = true;
        state.CurrentPop = c.current;
        state.ViewsSource = c.source;
        actions.UpdateActions(state);
        EXPECT_EQ(actions.PopAddViews->isEnabled(), c.addViews);
        EXPECT_EQ(actions.PopViewsSource->isEnabled(), c.setSource);
        EXPECT_EQ(TPopCommands::AddViewsEnabled(state), c.addViews);
        EXPECT_EQ(TPopCommands::ViewsSourceEnabled(state), c.setSource);
    }
    // The commands behind the actions.
    Click("Target");
    // The action's trigger runs the same command as PopViewsSourceExecute.
    actions.UpdateActions(TActionState{.ProjectOpen = true, .CurrentPop = Target});
    actions.PopViewsSource->trigger();
    EXPECT_EQ(ViewsSourcePop, Target);
    actions.UpdateActions(TActionState{});
    // A default state has no project open, so Delete is off.
    EXPECT_FALSE(actions.PopDelete->isEnabled()) << "no project";
    // With only the population commands attached, Create Subpop stays off; it is enabled by the
    // tools commands, as the next test shows.
    EXPECT_FALSE(actions.ToolsCreateSubpop->isEnabled()) << "a Tools command";
}

TEST_F(PopCommandsTest, CreateSubpopIsAToolsCommand) {
    StartOnPedigree();
    QWidget owner;
    TMainActions actions(&owner, Dialogs);
    TLegendForm legend(&owner);
    TToolsCommands tools(legend);
    tools.SetPopCommands(Commands.get());
    tools.Attach(actions);
    Commands->Attach(actions);
    actions.UpdateActions(TActionState{});
    // Once the tools commands are attached, Create Subpop is enabled even without a project, and
    // it forwards to the population commands.
    ASSERT_TRUE(actions.ToolsCreateSubpop->isEnabled()) << "also without a project";
    Mark(*CurrentViewPop, {"A", "B"});
    actions.ToolsCreateSubpop->trigger();
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  Pop-1"}));
    EXPECT_EQ(Members(*CurrentViewPop), (std::vector<std::string>{"A", "B"}));
}

// Sorts

class PopSortTest : public PopCommandsTest {
protected:
    void SetUp() override {
        // A fixed default locale makes the case-ignoring comparison the same on every machine;
        // TearDown restores the old one.
        SavedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartOnPedigree();
        // Made in this order, so their numbers are in this order too.
        for (const char* text : {"beta", "Zulu", "alpha", "Alpha"})
            AddPop("Pop", text, {"A"});
        for (const char* text : {"z", "y"})
            AddPop("alpha", text, {"A"});
    }
    void TearDown() override { QLocale::setDefault(SavedLocale); }

    static std::vector<std::string> SectionNames() {
        std::vector<std::string> names;
        // The project file's "Name " lines follow the tree's order, so sorting also changes the
        // order in which sections are written.
        for (const std::string& line : ProjectFileLines(""))
            if (line.rfind("Name ", 0) == 0) names.push_back(line.substr(5));
        return names;
    }

    QLocale SavedLocale;
};

TEST_F(PopSortTest, AlphabeticallyCaseIgnoredFirstThenInTheOriginalOrder) {
    TModelCheck check(Model.get());
    Click("Pop");
    ProjectSaved = true;
    Commands->PopSortAlphaExecute();
    // Names are compared ignoring case, and ties keep their creation order, so alpha comes before
    // Alpha. Sorting Pop reorders only its children, which leaves z before y.
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  alpha", "    z", "    y", "  Alpha",
                                                     "  beta", "  Zulu"}))
        << "the grandchildren keep their order";
    EXPECT_EQ(SectionNames(),
              (std::vector<std::string>{"Pop", "alpha", "z", "y", "Alpha", "beta", "Zulu"}));
    EXPECT_EQ(FocusedText(), "Pop");
    Click("alpha");
    Commands->PopSortAlphaExecute();
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  alpha", "    y", "    z", "  Alpha",
                                                     "  beta", "  Zulu"}));

    Click("Pop");
    Commands->PopSortOrigExecute();
    // The original order is restored only among Pop's children; alpha's children keep the
    // alphabetical order from the earlier sort.
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Pop", "  beta", "  Zulu", "  alpha", "    y",
                                                     "    z", "  Alpha"}));
    EXPECT_EQ(SectionNames(),
              (std::vector<std::string>{"Pop", "beta", "Zulu", "alpha", "y", "z", "Alpha"}));
    // Neither sort marks the project unsaved.
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(FocusedText(), "Pop");
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// Info

class PopInfoTest : public PopCommandsTest {
protected:
    void SetUp() override { StartOnPedigree(); }
};

TEST_F(PopInfoTest, SelectionHistoryOfBaseRuleAndCombination) {
    TViewPop& base = *CurrentViewPop;
    ASSERT_TRUE(RunInfo());
    // The base population's memo has only its header and a blank line.
    EXPECT_EQ(SelMemoLines(),
              (std::vector<std::string>{"Selection information for (sub-)population Pop", ""}));

    ASSERT_TRUE(base.SelectRelatives(base.IndexOfIndiv(FindIndiv("E")), 1, 1, BothParentLines, true,
                                     false, true));
    Commands->ToolsCreateSubpopExecute();
    ASSERT_TRUE(RunInfo());
    // The subpop's memo names its parent and records the relative-selection rule that picked its
    // members.
    EXPECT_EQ(SelMemoLines(),
              (std::vector<std::string>{"Selection information for (sub-)population Pop-1", "",
                                        "Derived from (sub-)population Pop",
                                        "auto select Base individual=E Ancestors=1 Progeny=1 "
                                        "include progeny parents"}));

    Panel->SelectNode(PopTree.Root());
    // The base selection is cleared so that the next subpop holds only A and Q.
    base.ClearSelection();
    CreateSubpop({"A", "Q"});
    ClickSelect({"Pop-1", "Pop-2"});
    Commands->PopCombinePopsExecute();
    ASSERT_TRUE(RunInfo());
    // A combination records a single select line listing its members, derived from Pop rather than
    // from its sources.
    EXPECT_EQ(SelMemoLines(),
              (std::vector<std::string>{"Selection information for (sub-)population Combination_1",
                                        "", "Derived from (sub-)population Pop",
                                        "select A, C, Q, D, E, F, G"}));
    EXPECT_EQ(Members(*CurrentViewPop),
              (std::vector<std::string>{"A", "C", "Q", "D", "E", "F", "G"}))
        << "in the data's order";
}

TEST_F(PopInfoTest, NotesAreTakenOverOnlyWhenEdited) {
    TViewPop& pop = *CurrentViewPop;
    pop.Notes = {"Field 3", ""};
    // Closing without an edit leaves the notes and the saved state unchanged.
    ASSERT_TRUE(RunInfo([](TInfoForm& info) {
        EXPECT_EQ(info.Notes(), (TStringList{"Field 3", ""}));
    }));
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(pop.Notes, (TStringList{"Field 3", ""}));

    ASSERT_TRUE(RunInfo([](TInfoForm& info) {
        auto& memo = NamedChild<QPlainTextEdit>(info, "NotesMemo");
        memo.moveCursor(QTextCursor::End);
        TypeText(memo, QString::fromUtf8("Gr\xC3\xBCn"));
    }));
    // The typed text becomes a third line, and the edit marks the project unsaved.
    EXPECT_EQ(pop.Notes, (TStringList{"Field 3", "", "Gr\xC3\xBCn"}));
    EXPECT_FALSE(ProjectSaved);
}

TEST_F(PopInfoTest, FlagsAndTheNodesImage) {
    TViewPop& base = *CurrentViewPop;
    QSignalSpy changed(Model.get(), &QAbstractItemModel::dataChanged);
    struct Case {
        const char* name;
        int flagBefore, imageBefore;
        int chosen; ///< -2 none
        int flagAfter, imageAfter;
        bool saved;
    };
    // A flag is taken only when a different item is chosen, and then the node's image follows the
    // flag. On a new sub-population with no image, choosing 0 keeps it with no image, while
    // choosing 1 sets both. Flag 7 shows no item, and closing keeps it. Each taken flag unsaves
    // the project and emits one dataChanged.
    const Case cases[] = {
        {"a new flag", 0, 0, 2, 2, 2, false},
        {"the same flag chosen", 3, 3, 3, 3, 3, true},
        {"flag 0 on a new sub-population", 0, NoFlagImage, 0, 0, NoFlagImage, true},
        {"flag 1 on a new sub-population", 0, NoFlagImage, 1, 1, 1, false},
        {"a flag of 7 opened and closed", 7, 7, -2, 7, 7, true},
        {"a flag of 7, then 0 chosen", 7, 7, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base.Flag = c.flagBefore;
        base.Node->ImageIndex = c.imageBefore;
        ProjectSaved = true;
        changed.clear();
        int shownIndex = -3;
        ASSERT_TRUE(RunInfo([&](TInfoForm& info) {
            auto& flags = NamedChild<QComboBox>(info, "FlagCombx");
            shownIndex = flags.currentIndex();
            if (c.chosen != -2) flags.setCurrentIndex(c.chosen);
        }));
        // The combo shows the current flag only when it is a flag image index; otherwise it shows
        // no item.
        EXPECT_EQ(shownIndex, IsFlagImage(c.flagBefore) ? c.flagBefore : -1);
        EXPECT_EQ(base.Flag, c.flagAfter);
        EXPECT_EQ(base.Node->ImageIndex, c.imageAfter);
        EXPECT_EQ(ProjectSaved, c.saved);
        EXPECT_EQ(changed.count(), c.saved ? 0 : 1);
        const QVariant decoration = Model->IndexOf(base.Node).data(Qt::DecorationRole);
        // Image indices 0 to 4 decorate the node with that flag's image; any other index leaves no
        // decoration.
        if (IsFlagImage(c.imageAfter)) {
            EXPECT_EQ(decoration.value<QImage>(), FlagImage(c.imageAfter));
        } else {
            EXPECT_FALSE(decoration.isValid());
        }
    }
}

// No project

TEST_F(PopCommandsTest, WithoutAProjectEveryPopCommandDoesNothing) {
    // The window is made with no project, so the tree is empty and there is no current population.
    MakeWindow();
    ProjectSaved = true;
    const std::function<void()> commands[] = {
        [&] { Commands->PopDeleteExecute(); },      [&] { EXPECT_FALSE(RunInfo()); },
        [&] { Commands->PopViewsSourceExecute(); }, [&] { Commands->PopAddViewsExecute(); },
        [&] { Commands->PopSortAlphaExecute(); },   [&] { Commands->PopSortOrigExecute(); },
        [&] { Commands->PopCombinePopsExecute(); },
    };
    // Every command returns without a message, a question, a window call, a change to the saved
    // state or a views source, and Info is not shown.
    for (const auto& command : commands)
        command();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_TRUE(Window.Calls.empty());
    EXPECT_TRUE(PopTree.Empty());
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(ViewsSourcePop, nullptr);
}

} // namespace
