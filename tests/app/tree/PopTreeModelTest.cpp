/*
 * Checks the population tree's item model against the tree behind it, each test building a
 * pedigree through the fixture and then nodes either straight on PopTree or through the model.
 * ModelLines reads the model back in the same indented pre-order form as TreeLines, so rows can be
 * compared with the expected tree. Signal spies count the insert, remove, change, layout and reset
 * notices, while the panel's view shows that focus, selection and expansion survive sorting and
 * resets. Where a project is opened, the model is cleared before the populations go, and reset
 * only after the reader has finished.
 */
#include "ModelCheck.h"
#include "PopTreeFixture.h"
#include "app/tree/FlagImageList.h"
#include "charts/ProjectFile.h"
#include "common/ChainProject.h"
#include "common/TempDir.h"
#include "platform/StringList.h"

#include <QSignalSpy>

// The population tree as an item model: its rows and data, and the notices of every change.

namespace {

using PopTreeModelTest = PopTreeTest;

/// The texts of the model's rows in pre-order, indented by two blanks per level.
std::vector<std::string> ModelLines(const QAbstractItemModel& model,
                                    const QModelIndex& parent = QModelIndex(), int depth = 0) {
    // Depth-first: each row is pushed before its children, so a root at depth 0 gives "Pop" and
    // its first child at depth 1 gives "  " plus its text.
    std::vector<std::string> lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines.push_back(std::string(size_t(2 * depth), ' ') +
                        index.data().toString().toStdString());
        for (const std::string& line : ModelLines(model, index, depth + 1))
            lines.push_back(line);
    }
    return lines;
}

// The first three nodes are built on the tree before MakeWindow, so the model starts over a tree
// that already has them.
TEST_F(PopTreeModelTest, RowsShowTheNodesWithTheirFlagImages) {
    BuildPedigree(Rows());
    TPopNode* root = PopTree.AddRoot("Pop");
    CreateRootPop(*root);
    TPopNode* line = root->AddChild("Line \xC3\xA9t\xC3\xA9"); // UTF-8
    // A single-byte text, which the expected rows show in its two-byte UTF-8 form.
    TPopNode* old = root->AddChild("Ann\xE9");                 // Windows-1252
    line->AddChild("Deep");
    line->ImageIndex = 3;
    old->ImageIndex = NoFlagImage;
    MakeWindow();
    TModelCheck check(Model.get());

    EXPECT_EQ(ModelLines(*Model), (std::vector<std::string>{"Pop", "  Line \xC3\xA9t\xC3\xA9",
                                                            "    Deep", "  Ann\xC3\xA9"}));
    const QModelIndex rootIndex = Model->index(0, 0);
    EXPECT_EQ(TPopTreeModel::Node(rootIndex), root);
    EXPECT_EQ(Model->IndexOf(line), Model->index(0, 0, rootIndex));
    EXPECT_EQ(Model->parent(Model->IndexOf(line)), rootIndex);
    EXPECT_EQ(Model->columnCount(), 1);
    // Nodes can be selected but not edited in place.
    EXPECT_EQ(Model->flags(rootIndex), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    EXPECT_FALSE(Model->flags(rootIndex) & Qt::ItemIsEditable);

    auto decoration = [&](TPopNode* node) { return Model->IndexOf(node).data(Qt::DecorationRole); };
    EXPECT_EQ(decoration(root).value<QImage>(), FlagImage(0));
    EXPECT_EQ(decoration(line).value<QImage>(), FlagImage(3));
    EXPECT_FALSE(decoration(old).isValid()) << "image 57 shows none";
    // There is one top-level row and one column, so any other row or column gives an invalid
    // index.
    EXPECT_FALSE(Model->index(1, 0).isValid());
    EXPECT_FALSE(Model->index(0, 1).isValid());
}

TEST_F(PopTreeModelTest, TheModelKnowsWhetherItsViewsMirrorTheTree) {
    BuildPedigree(Rows());
    MakeWindow();
    EXPECT_TRUE(Model->MirrorsTree()) << "an empty tree, shown as empty";
    TPopNode* root = Model->AppendNode(nullptr, "Pop", 0);
    CreateRootPop(*root);
    TPopNode* a = Model->AppendNode(root, "A", NoFlagImage);
    Model->AppendNode(a, "A-1", NoFlagImage);
    Model->AppendNode(root, "B", NoFlagImage);
    EXPECT_TRUE(Model->MirrorsTree()) << "every node announced";
    // The reader's notices.
    Model->NodeAboutToBeAdded(a);
    Model->NodeAdded(*a->AddChild("A-2"));
    EXPECT_TRUE(Model->MirrorsTree());
    Model->DeleteNode(a);
    EXPECT_TRUE(Model->MirrorsTree()) << "a subtree removed with its notice";

    // Added to the tree with no notice, so the model no longer mirrors it until Reset.
    root->AddChild("Unannounced");
    EXPECT_FALSE(Model->MirrorsTree());
    Model->Reset();
    EXPECT_TRUE(Model->MirrorsTree());
    Model->Clear();
    // After Clear the model shows nothing while the tree still holds its nodes; once PopTree is
    // cleared as well, the two agree again.
    EXPECT_FALSE(Model->MirrorsTree()) << "nothing shown of a tree that is there";
    PopTree.Clear();
    EXPECT_TRUE(Model->MirrorsTree());
}

TEST_F(PopTreeModelTest, EveryChangeComesWithItsNotices) {
    BuildPedigree(Rows());
    MakeWindow();
    TModelCheck check(Model.get());
    QSignalSpy inserted(Model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(Model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(Model.get(), &QAbstractItemModel::dataChanged);
    EXPECT_EQ(Model->rowCount(), 0);

    TPopNode* root = Model->AppendNode(nullptr, "Pop", 0);
    CreateRootPop(*root);
    ASSERT_EQ(inserted.count(), 1);
    // The root row is inserted under the invalid (top-level) parent.
    EXPECT_FALSE(inserted[0][0].value<QModelIndex>().isValid());
    TPopNode* a = Model->AppendNode(root, "A", NoFlagImage);
    TPopNode* b = Model->AppendNode(root, "B", NoFlagImage);
    Model->AppendNode(a, "A-1", NoFlagImage);
    // One insertion each for Pop, A, B and A-1, in that order; the third is B, at row 1 under the
    // root.
    ASSERT_EQ(inserted.count(), 4);
    EXPECT_EQ(inserted[2][0].value<QModelIndex>(), Model->IndexOf(root));
    EXPECT_EQ(inserted[2][1].toInt(), 1);
    EXPECT_EQ(inserted[3][0].value<QModelIndex>(), Model->IndexOf(a));
    EXPECT_EQ(b->ImageIndex, NoFlagImage);
    EXPECT_EQ(ModelLines(*Model), (std::vector<std::string>{"Pop", "  A", "    A-1", "  B"}));

    b->ImageIndex = 2;
    // Changing a node's field needs this call; it sends one dataChanged for that node's index.
    Model->NodeChanged(b);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>(), Model->IndexOf(b));

    // Removing A takes its child A-1 with it, in a single rowsRemoved at row 0 under the root.
    Model->DeleteNode(a);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<QModelIndex>(), Model->IndexOf(root));
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(ModelLines(*Model), (std::vector<std::string>{"Pop", "  B"}));
    // Deleting the root leaves both the tree and the model empty, with one more removal notice.
    Model->DeleteNode(root);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_TRUE(PopTree.Empty());
    EXPECT_EQ(Model->rowCount(), 0);
}

TEST_F(PopTreeModelTest, SortingReordersTheChildrenWithTheSelection) {
    BuildPedigree(Rows());
    MakeWindow();
    TModelCheck check(Model.get());
    TPopNode* root = Model->AppendNode(nullptr, "Pop", 0);
    for (const char* text : {"c", "a", "b"})
        Model->AppendNode(Model->AppendNode(root, text, NoFlagImage), std::string(text) + "1", 0);
    View().expandAll();
    Panel->SelectNode(NodeNamed("b1"));
    const QPersistentModelIndex b(Model->IndexOf(NodeNamed("b")));
    const QPersistentModelIndex b1(Model->IndexOf(NodeNamed("b1")));
    QSignalSpy layout(Model.get(), &QAbstractItemModel::layoutChanged);

    // The comparator returns a three-way result (negative, zero or positive), not a bool.
    Model->SortChildren(
        root, [](const TPopNode& x, const TPopNode& y) { return x.Text.compare(y.Text); });
    // One layoutChanged for the whole reorder, not a removal and insertion per row.
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(ModelLines(*Model),
              (std::vector<std::string>{"Pop", "  a", "    a1", "  b", "    b1", "  c", "    c1"}));
    // The persistent index of b follows it from row 2 (order c, a, b) to row 1.
    EXPECT_EQ(b.row(), 1);
    EXPECT_EQ(TPopTreeModel::Node(b), NodeNamed("b"));
    EXPECT_EQ(b1.parent(), QModelIndex(b));
    // Focus, selection and expansion stay on the same nodes after the rows move.
    EXPECT_EQ(Panel->FocusedNode(), NodeNamed("b1"));
    EXPECT_EQ(Panel->SelectedNodes(), std::vector<TPopNode*>{NodeNamed("b1")});
    EXPECT_TRUE(View().isExpanded(Model->IndexOf(NodeNamed("c"))));

    // One child or none: nothing to reorder.
    Model->SortChildren(NodeNamed("a"), CompareOrigOrder);
    Model->SortChildren(NodeNamed("a1"), CompareOrigOrder);
    EXPECT_EQ(layout.count(), 1);
}

TEST_F(PopTreeModelTest, EmptyFromClearUntilARootExists) {
    StartOnPedigree();
    TModelCheck check(Model.get());
    Model->AppendNode(PopTree.Root(), "Sub", NoFlagImage);
    QSignalSpy reset(Model.get(), &QAbstractItemModel::modelReset);
    Model->Clear();
    // Clear sends one modelReset, after which the root has no index.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(Model->rowCount(), 0);
    EXPECT_FALSE(Model->IndexOf(PopTree.Root()).isValid());
    // Changes while nothing is shown are not announced.
    Model->AppendNode(PopTree.Root(), "Unseen", NoFlagImage);
    Model->DeleteNode(NodeNamed("Sub"));
    EXPECT_EQ(Model->rowCount(), 0);
    Model->DeleteNode(PopTree.Root());

    // A new root makes the model show rows again.
    Model->AppendNode(nullptr, "New", 0);
    EXPECT_EQ(ModelLines(*Model), std::vector<std::string>{"New"});
}

TEST_F(PopTreeModelTest, ClearedBeforeTheTreeGoesAndResetAfterAnOpenedProject) {
    // The window clears the model in ClearPopulationTree, which ClearData calls before the
    // populations go; the project reader reports each node, and the model is reset after it.
    StartOnPedigree();
    TModelCheck check(Model.get());
    // CreateSubpop selects the node it makes, so the root is selected again to make Pop-2 its
    // sibling, while Pop-2-1 is made under Pop-2.
    CreateSubpop({"A", "D"});
    Panel->SelectNode(PopTree.Root());
    CreateSubpop({"E", "F", "G"});
    CreateSubpop({"F"});
    const std::vector<std::string> tree = TreeLines();
    EXPECT_EQ(tree, (std::vector<std::string>{"Pop", "  Pop-1", "  Pop-2", "    Pop-2-1"}));
    TTempDir dir;
    SaveProject(dir.Path(), "pop");

    // The model is cleared first, so it never shows nodes whose populations are gone.
    Model->Clear();
    ClearPopulations();
    EXPECT_EQ(Model->rowCount(), 0);
    QSignalSpy reset(Model.get(), &QAbstractItemModel::modelReset);
    TPopTreeProjectSteps steps(*Model, *Panel);
    ASSERT_TRUE(OpenProject(dir.File("pop.abx"), false, steps).Opened);
    // The rows already match before any reset, and the view's current index is the root.
    EXPECT_EQ(ModelLines(*Model), tree) << "the notices alone keep the model right";
    EXPECT_EQ(TPopTreeModel::Node(View().currentIndex()), PopTree.Root());
    EXPECT_TRUE(View().isExpanded(Model->IndexOf(NodeNamed("Pop-2"))));
    Window.Calls.clear();
    // TreeRebuilt resets the model once and puts focus and selection back on the root and
    // expansion back on Pop-2, with no call to the window.
    Commands->TreeRebuilt();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(ModelLines(*Model), tree);
    EXPECT_EQ(Panel->FocusedNode(), PopTree.Root()) << "the shown population's node again";
    EXPECT_EQ(Panel->SelectedNodes(), std::vector<TPopNode*>{PopTree.Root()});
    EXPECT_TRUE(View().isExpanded(Model->IndexOf(NodeNamed("Pop-2"))));
    EXPECT_TRUE(Window.Calls.empty()) << "shown already";
}

} // namespace

// Runs outside the anonymous namespace, so its test name is visible across the program.
TEST_F(PopTreeModelTest, TenThousandNestedSectionsOpenShownExpandedSavedAndClosed) {
    // A chain of populations, each made from the one before, read into the view and shown
    // wholly expanded; saving writes the same file, and closing empties the view.
    constexpr int Depth = 10000;
    StartOnPedigree();
    // The pedigree was built in memory: no data file, no IBD alleles.
    const TStringList lines =
        ChainProjectLines(Depth, {"ArboluxFileVersion=10", "DataFile \"\"", "IBDAlleles 0"});
    TTempDir dir;
    const std::string path = dir.Write("deep.abx", JoinLines(lines));

    Model->Clear();
    ClearPopulations();
    TPopTreeProjectSteps steps(*Model, *Panel);
    ASSERT_TRUE(OpenProject(path, false, steps).Opened);
    // Resets after the open, as TreeRebuilt does, before the count is checked: 10001 nodes for a
    // Depth of 10000.
    Model->Reset();
    EXPECT_EQ(PopTree.Count(), Depth + 1);
    Panel->ExpandAll();
    TPopNode* deepest = NodeNamed("P" + std::to_string(Depth));
    ASSERT_NE(deepest, nullptr);
    Panel->SelectNode(deepest);
    EXPECT_EQ(Panel->FocusedNode(), deepest);
    // ExpandAll has expanded every level, down to the deepest node's parent.
    EXPECT_TRUE(View().isExpanded(Model->IndexOf(deepest->Parent())));

    SaveProject(dir.Path(), "deep");
    // Saving the tree as read writes the same lines as the file it came from.
    EXPECT_EQ(LoadStringListFromFile(path), lines);
    // Same order as on opening: the model is cleared before ClearData removes the populations.
    Model->Clear();
    ClearData();
    EXPECT_EQ(Model->rowCount(), 0);
    EXPECT_TRUE(PopTree.Empty());
}
