// The population tree in the real main window: the demo imported and opened through the
// File menu, the tree's commands through their actions and its pop-up menu.

#include "NamedChild.h"
#include "TypeText.h"
#include "app/list/IndivList.h"
#include "app/list/IndivListModel.h"
#include "app/tree/InfoForm.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "charts/ProjectFile.h"
#include "project/FileCommandsFixture.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Each test runs against the real main window. The constructor copies the demo text and project
// files into the test's folder, so imports and opens work on those copies.
class PopTreeWindowTest : public FileCommandsTest {
protected:
    PopTreeWindowTest() {
        Dir.Write("demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
        Dir.Write("demo.abx", ReadFileBytes(SourcePath("examples/demo.abx")));
    }

    void ImportDemo() {
        Import(Dir.File("demo.txt"));
        // This refreshes the enabled state of the actions, which later triggers and isEnabled
        // checks depend on.
        Probe(*Form).UpdateActions();
        ASSERT_FALSE(PopTree.Empty());
    }

    QTreeView& Tree() { return NamedChild<QTreeView>(*Form, "PopTreeView"); }
    TPopTreeModel& Model() { return Probe(*Form).PopTreeItems(); }
    TPopTreePanel& Panel() { return Probe(*Form).PopTreeView(); }

    /// The rows the view shows, in pre-order, indented two spaces a level; every row with
    /// children is expanded.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        std::vector<std::pair<QModelIndex, int>> pending;
        // An explicit stack is used, and top-level rows are pushed last to first so the first row
        // is popped first. Children are pushed the same way, which yields pre-order: for a root
        // with children A and B, push B, push A, pop A and its subtree, then B.
        for (int r = Model().rowCount() - 1; r >= 0; --r)
            pending.push_back({Model().index(r, 0), 0});
        while (!pending.empty()) {
            const auto [index, depth] = pending.back();
            pending.pop_back();
            rows.push_back(std::string(2 * depth, ' ') + index.data().toString().toStdString());
            // Rows are listed from the model whether or not they are expanded, so this check is
            // what proves every row with children is open on screen.
            EXPECT_TRUE(Tree().isExpanded(index) || Model().rowCount(index) == 0) << rows.back();
            for (int c = Model().rowCount(index) - 1; c >= 0; --c)
                pending.push_back({Model().index(c, 0, index), depth + 1});
        }
        return rows;
    }

    /// The node texts of the tree in pre-order, indented as ShownRows.
    static std::vector<std::string> TreeRows() {
        std::vector<std::string> rows;
        for (const TPopNode* node : PopTree.PreOrder()) {
            int depth = 0;
            // Depth is the number of Parent links up to the root: 0 for the root and 1, two
            // spaces, for its children.
            for (const TPopNode* up = node->Parent(); up; up = up->Parent())
                ++depth;
            rows.push_back(std::string(2 * depth, ' ') + node->Text);
        }
        return rows;
    }

    /// The node shown by the view with the text `text`.
    static TPopNode* NodeNamed(const std::string& text) {
        for (TPopNode* node : PopTree.PreOrder())
            if (node->Text == text) return node;
        return nullptr;
    }

    /// Adds the node of `text` to the tree's selection, as a Ctrl click does.
    void AddToSelection(const std::string& text) {
        const QModelIndex index = Model().IndexOf(NodeNamed(text));
        ASSERT_TRUE(index.isValid()) << text;
        // Select with Rows adds the node to the current selection without clearing it and also
        // makes it the current index.
        Tree().selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select |
                                                            QItemSelectionModel::Rows);
    }

    /// The individuals list shows CurrentViewPop with the rows of these members selected;
    /// then Create Subpop runs from the Tools menu. The members' names.
    std::vector<std::string> CreateSubpopOfRows(const std::vector<int>& rows) {
        // The list is refilled from CurrentViewPop so its rows match the population shown now.
        Probe(*Form).IndividualsList().FillIndivList();
        QTreeView& list = NamedChild<QTreeView>(*Form, "MainListview");
        list.clearSelection();
        std::vector<std::string> names;
        for (int row : rows) {
            const QModelIndex index = list.model()->index(row, 0);
            list.selectionModel()->select(index,
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // The list row maps to a member index of the population, and VPInd turns that into an
            // index of Indiv.
            const int vpi = Probe(*Form).IndividualsList().Model().VPIOfRow(row);
            names.push_back(Indiv[CurrentViewPop->VPInd[vpi]].Name);
        }
        // The actions are refreshed from the new list selection before Create Subpop runs.
        Probe(*Form).UpdateActions();
        Actions().ToolsCreateSubpop->trigger();
        return names;
    }

    /// The names of a population's members.
    static std::vector<std::string> MemberNames(const TViewPop& pop) {
        std::vector<std::string> names;
        for (int vpi = 0; vpi < pop.VPICount(); ++vpi)
            names.push_back(Indiv[pop.VPInd[vpi]].Name);
        return names;
    }
};

TEST_F(PopTreeWindowTest, TheTreeIsShownAfterAnImportAndAfterAnOpen) {
    ImportDemo();
    EXPECT_EQ(ShownRows(), TreeRows());
    // Right after an import the tree holds only its root.
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(Tree().currentIndex(), Model().IndexOf(PopTree.Root()));
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());

    Dialogs.SetNextAnswer(TAnswer::No); // the new project is not saved
    // Clearing the project empties the model.
    ASSERT_TRUE(Files().FileClearExecute());
    EXPECT_EQ(Model().rowCount(), 0);
    // The file dialog of File Open is answered with the copied project.
    Dialogs.SetNextFileName(Dir.File("demo.abx"));
    Actions().FileOpen->trigger();
    ASSERT_GT(PopTree.Count(), 4);
    EXPECT_EQ(ShownRows(), TreeRows()) << "every node shown, expanded";
    EXPECT_EQ(Tree().currentIndex(), Model().IndexOf(PopTree.Root()));
    // After an open, the root alone is selected and current, and its population is shown.
    EXPECT_EQ(Tree().selectionModel()->selectedRows(),
              QModelIndexList{Model().IndexOf(PopTree.Root())});
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(PopTreeWindowTest, CreateSubpopMakesThePopulationOfTheListsSelection) {
    ImportDemo();
    const std::string base = PopTree.Root()->Text;
    // Rows 3, 5 and 8 of the root's list are used, and the new node is named after the root with
    // "-1" added.
    const std::vector<std::string> chosen = CreateSubpopOfRows({3, 5, 8});
    TPopNode* first = NodeNamed(base + "-1");
    ASSERT_NE(first, nullptr);
    std::vector<std::string> members = MemberNames(*first->Population());
    // Both lists are sorted, so the check does not depend on the order in which the population
    // holds its members.
    std::sort(members.begin(), members.end());
    std::vector<std::string> expected = chosen;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(members, expected);
    EXPECT_EQ(CurrentViewPop, first->Population());
    EXPECT_EQ(Panel().FocusedNode(), first);
    EXPECT_FALSE(ProjectSaved);
    // The new node is a child of the root, and creating it made it the current node.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{base, "  " + base + "-1"}));

    // From the new population: its child.
    CreateSubpopOfRows({0});
    // CurrentViewPop is now base-1, so row 0 is one of its members and the new node nests under it
    // as base-1-1.
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{base, "  " + base + "-1", "    " + base + "-1-1"}));

    // Nothing selected.
    CreateSubpopOfRows({});
    // With no rows selected, a message is shown and no node is made, so the count stays at the
    // root, -1 and -1-1.
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"No individuals selected"});
    EXPECT_EQ(PopTree.Count(), 3);
}

TEST_F(PopTreeWindowTest, ThePopupMenuOpensOnARightPressAndDeletes) {
    ImportDemo();
    const std::string base = PopTree.Root()->Text;
    CreateSubpopOfRows({1, 2});
    // Selecting the root again makes the second sub-population the sibling base-2 rather than a
    // child of base-1.
    Panel().SelectNode(PopTree.Root());
    CreateSubpopOfRows({4});
    ASSERT_EQ(PopTree.Count(), 3);

    // A right press on a node selects it and opens the menu, with the state of the shown
    // population.
    QMenu& menu = NamedChild<QMenu>(*Form, "PopulationMenu");
    // A press alone, without a release, is enough to select the node and open the menu.
    const QModelIndex first = Model().IndexOf(NodeNamed(base + "-1"));
    QTest::mousePress(Tree().viewport(), Qt::RightButton, {}, Tree().visualRect(first).center());
    EXPECT_EQ(CurrentViewPop, NodeNamed(base + "-1")->Population());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(Actions().PopDelete->isEnabled());
    EXPECT_TRUE(Actions().PopViewsSource->isEnabled());
    EXPECT_FALSE(Actions().PopAddViews->isEnabled()) << "no views source";
    menu.close();

    // No: nothing changes; Yes: the population goes, its parent is shown.
    Dialogs.SetNextAnswer(TAnswer::No);
    Actions().PopDelete->trigger();
    EXPECT_EQ(PopTree.Count(), 3);
    Dialogs.SetNextAnswer(TAnswer::Yes);
    Actions().PopDelete->trigger();
    // The No and the Yes both asked the same question, so it is recorded twice.
    EXPECT_EQ(Dialogs.Questions,
              std::vector<std::string>(
                  2, "Deleting current population including any sub-populations; proceed?"));
    // base-1 is gone and base-2 stays under the root.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{base, "  " + base + "-2"}));
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
    EXPECT_EQ(Panel().FocusedNode(), PopTree.Root());
}

TEST_F(PopTreeWindowTest, CombineJoinsTheSelectedPopulationsUnderTheRoot) {
    ImportDemo();
    const std::string base = PopTree.Root()->Text;
    CreateSubpopOfRows({1, 2});
    Panel().SelectNode(PopTree.Root());
    CreateSubpopOfRows({2, 6});
    // base-2 is selected first and base-1 added after it, so the selection order is base-2,
    // base-1, the order the notes keep.
    Panel().SelectNode(NodeNamed(base + "-2"));
    AddToSelection(base + "-1");
    Probe(*Form).UpdateActions();
    Actions().PopCombinePops->trigger();
    // The streamed text is evaluated only when the expectation fails, that is when Messages is not
    // empty, so Messages[0] exists whenever it is read.
    EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0];

    TPopNode* combined = NodeNamed("Combination_1");
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->Parent(), PopTree.Root());
    EXPECT_EQ(CurrentViewPop, combined->Population());
    const std::vector<std::string> two = MemberNames(*NodeNamed(base + "-2")->Population());
    std::vector<std::string> expected = MemberNames(*NodeNamed(base + "-1")->Population());
    // The expected members are base-1's, then each member of base-2 not already among them.
    for (const std::string& name : two)
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            expected.push_back(name);
    std::vector<std::string> members = MemberNames(*combined->Population());
    std::sort(members.begin(), members.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(members, expected) << "each member once";
    EXPECT_EQ(combined->Population()->Notes,
              (TStringList{"This node combines all individuals from the following nodes:",
                           base + "-2", base + "-1"}))
        << "in the order selected";
    // The combination is appended after the existing children of the root.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{base, "  " + base + "-1", "  " + base + "-2",
                                                     "  Combination_1"}));
}

// Sort subpopulations > Alphabetically from the population menu: case ignored first, then
// lower case first, in the C locale (LANG=C) as in any other.
TEST_F(PopTreeWindowTest, SortingAlphabeticallyIgnoresCaseInEveryLocale) {
    ImportDemo();
    const std::string base = PopTree.Root()->Text;
    const std::vector<std::string> names = {
        "Combination_1", "Combination_3", "combination_2", "beta", "Alpha", "alpha", "_x", "2b"};
    // Eight children of the root are made, one per name, each from row k of the root's list and
    // then renamed. NodeChanged lets the model show the new text.
    for (size_t k = 0; k < names.size(); ++k) {
        Panel().SelectNode(PopTree.Root());
        CreateSubpopOfRows({int(k)});
        TPopNode* node = NodeNamed(base + "-" + std::to_string(k + 1));
        ASSERT_NE(node, nullptr);
        node->Text = names[k];
        Model().NodeChanged(node);
    }
    // The default locale is saved here and restored at the end, so later tests see it unchanged.
    const QLocale saved;
    for (const char* locale : {"C", "en_US", "sv_SE", "tr_TR", "de_DE"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(locale));
        Panel().SelectNode(PopTree.Root());
        // Sorting back to the original order first makes each locale start from the creation
        // order, not from the previous locale's sorted result.
        Actions().PopSortOrig->trigger();
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(Actions().PopSortAlpha->isEnabled());
        Actions().PopSortAlpha->trigger();
        // Punctuation and digits sort before letters, and otherwise case is ignored. Names equal
        // but for case put the lower-case one first, as alpha before Alpha. So combination_2 falls
        // between Combination_1 and Combination_3.
        EXPECT_EQ(ShownRows(), (std::vector<std::string>{base, "  _x", "  2b", "  alpha", "  Alpha",
                                                         "  beta", "  Combination_1",
                                                         "  combination_2", "  Combination_3"}));
        EXPECT_EQ(ShownRows(), TreeRows());
    }
    QLocale::setDefault(saved);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(PopTreeWindowTest, InfoShowsTheHistoryAndTakesTheEditedNotes) {
    ImportDemo();
    ProjectSaved = true; // as after a save
    TInfoForm& info = Probe(*Form).PopInfoForm();
    bool shown = false;
    std::string history;
    // PopInfo runs the dialog modally and returns only when it closes. The checks and edits
    // therefore run from a zero-delay timer that fires inside the dialog's event loop.
    QTimer::singleShot(0, &info, [&] {
        shown = info.isVisible();
        history = NamedChild<QPlainTextEdit>(info, "SelMemo").toPlainText().toStdString();
        TypeText(NamedChild<QPlainTextEdit>(info, "NotesMemo"), "Checked\nby hand");
        NamedChild<QPushButton>(info, "Closebtn").click();
    });
    Actions().PopInfo->trigger();
    ASSERT_TRUE(shown);
    // rfind from position 0 returns 0 only when the history starts with this heading.
    EXPECT_EQ(
        history.rfind("Selection information for (sub-)population " + PopTree.Root()->Text, 0), 0u)
        << history;
    // The typed text is stored one line per entry.
    EXPECT_EQ(PopTree.Root()->Population()->Notes, (TStringList{"Checked", "by hand"}));
    // Taking the edited notes marks the project unsaved.
    EXPECT_FALSE(ProjectSaved);
}

} // namespace
