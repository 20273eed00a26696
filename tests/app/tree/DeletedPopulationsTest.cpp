// Every way the window deletes populations while it shows one of them: at the moment they
// go, neither the individuals list nor the chart page holds any of them (ClearData's also
// finds the tree and the legend emptied), and the window laid out and painted afterwards
// holds only populations that exist.

#include "ChartWindowFixture.h"
#include "app/legend/LegendForm.h"
#include "app/list/IndivListModel.h"
#include "app/project/FileCommands.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "data/DataStore.h"

#include <functional>
#include <set>

#include <QItemSelectionModel>
#include <QTreeView>

namespace {

using TPopSet = std::set<const TViewPop*>;

/// The populations of the tree now.
TPopSet LivePopulations() {
    TPopSet pops;
    for (const TPopNode* node : PopTree.PreOrder())
        if (node->Population()) pops.insert(node->Population());
    return pops;
}

/// The populations of a node's subtree.
TPopSet SubtreePopulations(const TPopNode* top) {
    TPopSet pops;
    std::vector<const TPopNode*> stack{top};
    while (!stack.empty()) {
        const TPopNode* node = stack.back();
        stack.pop_back();
        if (node->Population()) pops.insert(node->Population());
        for (int i = 0; i < node->ChildCount(); ++i)
            stack.push_back(node->Child(i));
    }
    return pops;
}

enum class TPath { Close, Open, Import, DeleteShown, DeleteWithParent };
enum class TTab { List, Chart };

struct TDeletionCase {
    const char* Name;
    TPath Path;
    TTab Shown;
};

const TDeletionCase DeletionCases[] = {
    {"close the project, the list shown", TPath::Close, TTab::List},
    {"close the project, a chart shown", TPath::Close, TTab::Chart},
    {"open a project over it, the list shown", TPath::Open, TTab::List},
    {"open a project over it, a chart shown", TPath::Open, TTab::Chart},
    {"import over the project, the list shown", TPath::Import, TTab::List},
    {"import over the project, a chart shown", TPath::Import, TTab::Chart},
    {"delete the population whose list is shown", TPath::DeleteShown, TTab::List},
    {"delete the population whose chart is shown", TPath::DeleteShown, TTab::Chart},
    {"delete it with its parent, the list shown", TPath::DeleteWithParent, TTab::List},
    {"delete it with its parent, a chart shown", TPath::DeleteWithParent, TTab::Chart},
};

class DeletedPopulationsTest : public ChartWindowTest {
protected:
    void SetUp() override {
        ChartWindowTest::SetUp();
        Dir.Write("demo.abx", ReadFileBytes(SourcePath("examples/demo.abx")));
        // ClearData deletes every population.
        SavedClearPopulations = ClearDataHooks.ClearPopulations;
        ClearDataHooks.ClearPopulations = [this] {
            if (Form) {
                ExpectNoneHeld(LivePopulations());
                EXPECT_EQ(Probe(*Form).PopTreeItems().rowCount(), 0) << "the tree shows no node";
                EXPECT_EQ(Probe(*Form).LegendForm().Content().Options(), nullptr)
                    << "the legend closed";
                ++Deletions;
            }
            SavedClearPopulations();
        };
        // The tree's commands delete a subtree.
        QObject::connect(&Probe(*Form).PopTreeItems(), &QAbstractItemModel::rowsAboutToBeRemoved,
                         Form.get(), [this](const QModelIndex& parent, int first, int last) {
                             for (int row = first; row <= last; ++row) {
                                 const QModelIndex index =
                                     Probe(*Form).PopTreeItems().index(row, 0, parent);
                                 ExpectNoneHeld(SubtreePopulations(TPopTreeModel::Node(index)));
                             }
                             ++Deletions;
                         });
    }
    void TearDown() override {
        ChartWindowTest::TearDown();
        ClearDataHooks.ClearPopulations = SavedClearPopulations;
    }

    /// Neither the individuals list nor the chart page holds one of `going`.
    void ExpectNoneHeld(const TPopSet& going) const {
        EXPECT_FALSE(going.count(Probe(*Form).IndividualsList().Model().Population()))
            << "the list holds a population that goes";
        const TView* view = Page().View();
        EXPECT_FALSE(view && going.count(view->ViewPop)) << "the page holds a view that goes";
    }

    /// Whatever the window holds is a population of the tree.
    void ExpectOnlyLiveHeld() const {
        const TPopSet live = LivePopulations();
        const TViewPop* listed = Probe(*Form).IndividualsList().Model().Population();
        EXPECT_TRUE(!listed || live.count(listed)) << "the list";
        const TView* view = Page().View();
        EXPECT_TRUE(!view || live.count(view->ViewPop)) << "the chart page";
        EXPECT_TRUE(!CurrentViewPop || live.count(CurrentViewPop)) << "CurrentViewPop";
        EXPECT_TRUE(!ViewsSourcePop || live.count(ViewsSourcePop)) << "ViewsSourcePop";
    }

    QTreeView& TreeView() const { return NamedChild<QTreeView>(*Form, "PopTreeView"); }

    /// Create Subpop of the first `count` members of the population shown; the new one is
    /// shown.
    TViewPop& CreateSubpop(int count) {
        for (int v = 0; v < count; ++v)
            Pop().Sel[size_t(v)] = 1;
        Trigger(Probe(*Form).Actions().ToolsCreateSubpop);
        return Pop();
    }

    /// The demo with a sub-population "S" of 20 members (the views source) and its own of
    /// 5, "SS", shown on the tab `shown` (a chart: a view made for it), the legend open.
    void Prepare(TTab shown) {
        ImportDemo();
        Trigger(Probe(*Form).Actions().ToolsShowLegend);
        TViewPop& s = CreateSubpop(20);
        Trigger(Probe(*Form).Actions().PopViewsSource);
        ASSERT_EQ(ViewsSourcePop, &s);
        TViewPop& ss = CreateSubpop(5);
        ASSERT_EQ(ss.Node->Parent(), s.Node);
        if (shown == TTab::Chart) {
            Trigger(Probe(*Form).Actions().ToolsCreateView);
            ASSERT_NE(Page().View(), nullptr);
            ASSERT_EQ(Page().View()->ViewPop, &ss);
        } else {
            ClickTab(0);
            ASSERT_EQ(Probe(*Form).IndividualsList().Model().Population(), &ss);
        }
    }

    void Run(TPath path) {
        switch (path) {
        case TPath::Close:
            Dialogs.SetNextAnswer(TAnswer::No); // "Save project ?"
            Trigger(Probe(*Form).Actions().FileClear);
            break;
        case TPath::Open:
            Dialogs.SetNextAnswer(TAnswer::No); // "Save project ?"
            Dialogs.SetNextFileName(Dir.File("demo.abx"));
            Trigger(Probe(*Form).Actions().FileOpen);
            ASSERT_FALSE(PopTree.Empty());
            break;
        case TPath::Import:
            Dialogs.SetNextAnswer(TAnswer::Ok); // replace the data
            ImportDemo();
            break;
        case TPath::DeleteShown:
            Dialogs.SetNextAnswer(TAnswer::Yes);
            Trigger(Probe(*Form).Actions().PopDelete);
            break;
        case TPath::DeleteWithParent: {
            // The parent joins the selection; the shown population stays the focused one.
            TPopNode* shown = CurrentViewPop->Node;
            Probe(*Form).PopTreeView().SelectNode(shown->Parent());
            TreeView().selectionModel()->setCurrentIndex(Probe(*Form).PopTreeItems().IndexOf(shown),
                                                         QItemSelectionModel::Select |
                                                             QItemSelectionModel::Rows);
            Settle();
            ASSERT_EQ(CurrentViewPop->Node, shown);
            Dialogs.SetNextAnswer(TAnswer::Yes);
            Trigger(Probe(*Form).Actions().PopDelete);
            ASSERT_EQ(PopTree.Count(), 1);
            break;
        }
        }
    }

    int Deletions = 0;

private:
    std::function<void()> SavedClearPopulations;
};

TEST_P(DeletedPopulationsTest, NothingShowsAPopulationOnceItIsDeleted) {
    for (const TDeletionCase& c : DeletionCases) {
        SCOPED_TRACE(c.Name);
        Probe(*Form).FileCommands().CloseProject();
        Prepare(c.Shown);
        Deletions = 0;
        Run(c.Path);
        EXPECT_GE(Deletions, 1) << "populations went";
        EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front();
        // The window and the legend laid out and painted over what remains.
        Settle();
        EXPECT_FALSE(Form->grab().isNull());
        EXPECT_FALSE(Probe(*Form).LegendForm().grab().isNull());
        ExpectOnlyLiveHeld();
        Dialogs.Messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, DeletedPopulationsTest, ::testing::Values(0));

} // namespace
