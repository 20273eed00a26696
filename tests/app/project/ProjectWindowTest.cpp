// Projects in the real main window: the population tree widget following the tree, the
// window's steps in their order, and damaged projects that leave nothing behind.

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/project/FileCommands.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectReader.h"
#include "common/ChainProject.h"
#include "common/DamagedProjects.h"
#include "common/RecordingSteps.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/StringList.h"

#include <filesystem>
#include <optional>

#include <QApplication>
#include <QTreeView>

namespace {

std::string GoldenPath(const std::string& name) {
    return SourcePath("tests/charts/golden/projects/" + name);
}

/// One row of the tree view, as a walk in pre-order meets it.
struct TShownItem {
    // Display text of the row's first column, read through the model's default data role.
    std::string Text;
    // 0 for a top-level row, and one more for each level below it.
    int Depth = 0;
    // HasChildren comes from the model, so it holds even for a collapsed row. The tests check
    // Expanded || !HasChildren, which counts a leaf as fully shown.
    bool HasChildren = false, Expanded = false;
    // The population node that TPopTreeModel::Node maps the row's index to. Tests compare it
    // pointer by pointer with PopTree.PreOrder().
    const TPopNode* Node = nullptr;
};

/// The rows of the tree view in pre-order, without recursion.
std::vector<TShownItem> ShownItems(const QTreeView& tree) {
    std::vector<TShownItem> items;
    const QAbstractItemModel& model = *tree.model();
    // An explicit stack of (index, depth) pairs takes the place of recursion, so walking a
    // 10000-level chain uses heap memory and not the call stack.
    std::vector<std::pair<QModelIndex, int>> pending;
    // Rows are pushed last to first so the first row is popped first. For a root with children A
    // and B, where A has child C, the pops give root, A, C, B.
    for (int i = model.rowCount() - 1; i >= 0; --i)
        pending.push_back({model.index(i, 0), 0});
    while (!pending.empty()) {
        const auto [index, depth] = pending.back();
        pending.pop_back();
        items.push_back({index.data().toString().toStdString(), depth, model.rowCount(index) > 0,
                         tree.isExpanded(index), TPopTreeModel::Node(index)});
        // Children are pushed in reverse, like the top-level rows, so each subtree is finished
        // before the next sibling comes off the stack.
        for (int c = model.rowCount(index) - 1; c >= 0; --c)
            pending.push_back({model.index(c, 0, index), depth + 1});
    }
    return items;
}

// Each test gets a freshly made main window that is already shown, plus a temporary directory for
// its files.
class ProjectWindowTest : public MainWindowTest {
protected:
    ProjectWindowTest() { MakeForm().show(); }
    ~ProjectWindowTest() override {
        // The recording steps that some tests install are locals of the test body, and the body
        // has already ended when this runs. The window is unhooked from them first, then ClearData
        // empties the data so the next test starts with none.
        if (Form) Probe(*Form).SetProjectSteps(nullptr);
        ClearData();
    }

    // The tree widget is found by its object name, so renaming it in the form breaks every test
    // here.
    QTreeView& TreeView() { return NamedChild<QTreeView>(*Form, "PopTreeView"); }
    int TopLevelRows() { return TreeView().model()->rowCount(); }

    /// The golden data file, and `project` as "family.abx" beside it (none: no project
    /// file); the project's path.
    std::string Place(const std::optional<std::string>& project) {
        // The data file is rewritten on every call, so a test that damaged or removed it earlier
        // still starts from the golden bytes.
        Dir.Write("family.txt", ReadFileBytes(GoldenPath("family.txt")));
        // Any older project is removed first, so a call with no project leaves no "family.abx"
        // behind. The returned path then names a file that does not exist.
        std::filesystem::remove(Dir.File("family.abx"));
        return project ? Dir.Write("family.abx", *project) : Dir.File("family.abx");
    }

    /// The window shows no project and holds no data.
    void ExpectEmptyWindow(const std::string& row) {
        // The row text is attached to each failure, so a loop over many cases shows which case
        // left something behind.
        EXPECT_EQ(IndivCount(), 0) << row;
        EXPECT_TRUE(PopTree.Empty()) << row;
        EXPECT_EQ(TopLevelRows(), 0) << row;
        EXPECT_EQ(CurrentViewPop, nullptr) << row;
        EXPECT_EQ(Form->windowTitle(), "Arbolux") << row;
        // An empty window counts as saved, so closing or opening afterwards asks no "Save project
        // ?" question.
        EXPECT_TRUE(ProjectSaved) << row;
        EXPECT_TRUE(Dialogs.Questions.empty()) << row;
    }

    TTempDir Dir;
};

const std::vector<std::string> GoldenTexts = {"All plants", "Line 7", "Sel", "Combined"};

TEST_F(ProjectWindowTest, TheGoldenProjectIsShownExpandedWithItsRootSelected) {
    const std::string path = Place(ReadFileBytes(GoldenPath("family.abx")));
    // The recorder is built around the window's own steps, so the open still happens while each
    // step call is logged by name.
    TRecordingSteps steps(&Probe(*Form).ProjectSteps());
    Probe(*Form).SetProjectSteps(&steps);
    ASSERT_TRUE(Probe(*Form).FileCommands().OpenProject(path, true));

    const std::vector<TShownItem> items = ShownItems(TreeView());
    std::vector<std::string> texts;
    for (const TShownItem& item : items) {
        texts.push_back(item.Text);
        // Every row that has children must be expanded once the open has finished.
        EXPECT_TRUE(item.Expanded || !item.HasChildren) << item.Text;
    }
    EXPECT_EQ(texts, GoldenTexts);
    ASSERT_EQ(items.size(), 4u);
    const std::vector<TPopNode*> nodes = PopTree.PreOrder();
    for (size_t k = 0; k < items.size(); ++k)
        EXPECT_EQ(items[k].Node, nodes[k]) << "each item holds its node";
    EXPECT_EQ((std::vector<int>{items[0].Depth, items[1].Depth, items[2].Depth, items[3].Depth}),
              (std::vector<int>{0, 1, 2, 1}));
    const QModelIndex root = TreeView().model()->index(0, 0);
    EXPECT_EQ(TreeView().currentIndex(), root);
    EXPECT_EQ(TreeView().selectionModel()->selectedRows(), QModelIndexList{root});
    // Selecting the root row also makes the root's population the one in view.
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
    EXPECT_TRUE(Dialogs.Messages.empty());

    // The base population is added as "Family" and shown on tab 1 before the project renames it
    // "All plants". Each section is then added under its parent in file order. Expanding comes
    // before selecting the root, which is the last step.
    EXPECT_EQ(steps.Calls, (std::vector<std::string>{
                               "SetParentCaptions",
                               "NodeAboutToBeAdded -",
                               "NodeAdded Family",
                               "NodeChanged Family",
                               "CalcTraitColWidths",
                               "FillViewTabs",
                               "SetTabIndex 1",
                               "MainTabctrlChange",
                               "NodeChanged All plants",
                               "NodeAboutToBeAdded All plants",
                               "NodeAdded Line 7",
                               "NodeChanged Line 7",
                               "NodeAboutToBeAdded Line 7",
                               "NodeAdded Sel",
                               "NodeChanged Sel",
                               "NodeAboutToBeAdded All plants",
                               "NodeAdded Combined",
                               "NodeChanged Combined",
                               "ExpandWholeTree",
                               "SelectRootNode",
                           }));
}

// Reading the data alone and then starting a project adds only the base population. There is no
// expanding or selecting step, unlike a project opened from a file.
TEST_F(ProjectWindowTest, StartProjectShowsTheBasePopulation) {
    Place(std::nullopt);
    ASSERT_TRUE(ReadDataFile(Dir.File("family.txt")));
    TRecordingSteps steps(&Probe(*Form).ProjectSteps());
    Probe(*Form).SetProjectSteps(&steps);
    StartProject(Probe(*Form).ProjectSteps());
    EXPECT_EQ(steps.Calls,
              (std::vector<std::string>{"NodeAboutToBeAdded -", "NodeAdded Family",
                                        "NodeChanged Family", "CalcTraitColWidths", "FillViewTabs",
                                        "SetTabIndex 1", "MainTabctrlChange"}));
    const std::vector<TShownItem> items = ShownItems(TreeView());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, "Family");
    EXPECT_EQ(items[0].Node, PopTree.Root());
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
}

// Every damaged project is tried in both modes: opening the project together with its data, and
// opening it on data that were already read.
TEST_F(ProjectWindowTest, ADamagedProjectLeavesNothingHalfLoaded) {
    const std::string golden = ReadFileBytes(GoldenPath("family.abx"));
    for (const bool loadData : {true, false}) {
        for (const TDamagedProject& c : FailingProjects()) {
            const std::string row = c.Name + (loadData ? ", with its data" : ", on the data read");
            const std::string path = Dir.File("family.abx");
            // With its data: the golden project is opened first, so the failed open must also
            // remove a project that was on show. The file is then overwritten with the damaged
            // text.
            if (loadData) {
                // A project shown before the open goes too.
                ASSERT_TRUE(Probe(*Form).FileCommands().OpenProject(Place(golden), true)) << row;
                Place(c.Edit(golden));
            } else {
                // As the tools and the import open a project on the data just read.
                Probe(*Form).FileCommands().CloseProject();
                // On the data read: the window is closed, the data are read, and the caption is
                // set as a project on that data would set it. The failure must then undo all
                // three.
                Place(c.Edit(golden));
                ASSERT_TRUE(ReadDataFile(Dir.File("family.txt"))) << row;
                Probe(*Form).SetCaption("Arbolux - family");
            }
            // The mark is set to unsaved and old messages are cleared, so the check can see the
            // failed open put back the saved mark and raise exactly one message.
            ProjectSaved = false;
            Dialogs.Messages.clear();

            EXPECT_FALSE(Probe(*Form).FileCommands().OpenProject(path, loadData)) << row;
            ExpectEmptyWindow(row);
            EXPECT_EQ(Dialogs.Messages,
                      std::vector<std::string>{OpenProjectErrorMessage(path, c.MessageFor(path))})
                << row;
        }
    }
}

// The project itself is sound but its data file is removed. The open fails in the data reader, and
// only the reader's message may appear, with no second message from the project open.
TEST_F(ProjectWindowTest, AProjectWhoseDataDoNotReadShowsOnlyTheReadersMessage) {
    const std::string path = Place(ReadFileBytes(GoldenPath("family.abx")));
    std::filesystem::remove(Dir.File("family.txt"));
    EXPECT_FALSE(Probe(*Form).FileCommands().OpenProject(path, true));
    ExpectEmptyWindow("no data file");
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // rfind with position 0 is a prefix test: it returns 0 only when the message begins with the
    // reader's text.
    EXPECT_EQ(Dialogs.Messages[0].rfind("Error reading file " + Dir.File("family.txt") + ":", 0),
              0u)
        << Dialogs.Messages[0];
}

TEST_F(ProjectWindowTest, SectionsLeftOutAreListedOnce) {
    const std::string path =
        Place(ReplaceFirst(ReadFileBytes(GoldenPath("family.abx")), "1 0 B\r\n", "1 0 Zed\r\n"));
    ASSERT_TRUE(Probe(*Form).FileCommands().OpenProject(path, true));
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{SkippedSectionsMessage(
                                    {{"Line 7", TSkipReason::ScriptUnreadable},
                                     {"Sel", TSkipReason::OriginAbsent}})});
    std::vector<std::string> texts;
    for (const TShownItem& item : ShownItems(TreeView()))
        texts.push_back(item.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"All plants", "Combined"}));
}

TEST_F(ProjectWindowTest, TenThousandNestedSectionsAreShownExpandedSavedAndClosed) {
    constexpr int Depth = 10000;
    Place(std::nullopt);
    // A chain of 10000 nested sections, where each section is the only child of the one before,
    // under the given header lines.
    const TStringList lines = ChainProjectLines(
        Depth, {"ArboluxFileVersion=10", "DataFile \"family.txt\"", "IBDAlleles 4"});
    const std::string path = Dir.Write("deep.abx", JoinLines(lines));
    ASSERT_TRUE(Probe(*Form).FileCommands().OpenProject(path, true));
    // Events are processed so the view lays out and paints the whole expanded chain before it is
    // inspected.
    QApplication::processEvents(); // laid out and painted

    const std::vector<TShownItem> items = ShownItems(TreeView());
    // One row for the base population and one for each of the 10000 sections. The last row is
    // "P10000" at depth 10000.
    ASSERT_EQ(items.size(), size_t(Depth + 1));
    EXPECT_EQ(items.back().Depth, Depth);
    EXPECT_EQ(items.back().Text, "P" + std::to_string(Depth));
    for (const TShownItem& item : items)
        ASSERT_TRUE(item.Expanded || !item.HasChildren) << item.Text;
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());

    // The mark is cleared so the save really writes. The file that comes back must equal the lines
    // it was opened from, line for line.
    ProjectSaved = false;
    SaveProject(Dir.Path(), "deep");
    EXPECT_EQ(LoadStringListFromFile(path), lines);
    // The save just made leaves the project saved, so closing asks nothing and returns true. The
    // window must then be empty.
    EXPECT_TRUE(Form->close());
    ExpectEmptyWindow("closed");
}

// The 250001 nodes are appended straight to the model, without any project file, to reach a depth
// no project test builds.
TEST_F(ProjectWindowTest, ATreeDeeperThanTheWidgetCanRecurseIsShownAndCleared) {
    // With an 8 MB stack the tree view's layout of expanded nodes overflowed below this
    // depth.
    constexpr int Depth = 250000;
    Place(std::nullopt);
    ASSERT_TRUE(ReadDataFile(Dir.File("family.txt")));
    TPopTreeModel& model = Probe(*Form).PopTreeItems();
    TPopNode* node = model.AppendNode(nullptr, "P0", 0);
    for (int k = 1; k <= Depth; ++k)
        node = model.AppendNode(node, "P" + std::to_string(k), 57);
    // ExpandAll is expected to stop at MaxExpandedLevels, which the loop below counts by following
    // first children while they are expanded.
    Probe(*Form).PopTreeView().ExpandAll();
    Probe(*Form).PopTreeView().SelectNode(node);
    QApplication::processEvents(); // laid out and painted
    // The deepest node can still be selected and focused, even though it lies below the last
    // expanded level.
    EXPECT_EQ(Probe(*Form).PopTreeView().FocusedNode(), node);
    int expanded = 0;
    for (QModelIndex index = model.index(0, 0); index.isValid() && TreeView().isExpanded(index);
         index = model.index(0, 0, index))
        ++expanded;
    EXPECT_EQ(expanded, TPopTreePanel::MaxExpandedLevels);

    // Closing the project must empty both the widget's model and the population tree, even after
    // this many levels.
    Probe(*Form).FileCommands().CloseProject();
    EXPECT_EQ(TopLevelRows(), 0);
    EXPECT_TRUE(PopTree.Empty());
}

} // namespace
