/*
 * Tests TPopTree and TPopNode: tree order and ownership, population numbering, and deletion that
 * also clears the global pointers to deleted populations. Further tests cover deleting a very deep
 * tree on a small thread stack, ClearData, the one-root rule and MakePopulation replacing a
 * population. Others cover stable child sorting, positions kept through random edits,
 * CollectSelectedNodes and CompareOrigOrder. PopTree, CurrentViewPop, ViewsSourcePop and NextPopNr
 * are globals shared by all tests, so a test that builds twice must call ClearData in between.
 */
#include "PopulationFixture.h"
#include "common/RecordingHost.h"
#include "platform/Exception.h"

#include <functional>
#include <pthread.h>
#include <random>

namespace {

class PopTreeTest : public TPopulationFixture {
protected:
    static std::vector<std::string> PreOrderTexts() {
        std::vector<std::string> texts;
        for (TPopNode* node : PopTree.PreOrder())
            texts.push_back(node->Text);
        return texts;
    }

    /// Root "Pop" with children Pop-1 (child Pop-1-1) and Pop-2, each with a population.
    void BuildTree() {
        BuildBase(FamilyRows());
        TPopNode* root = PopTree.Root();
        // MakePopulation(-1) takes the next free number, so in creation order Pop-1 gets 1,
        // Pop-1-1 gets 2 and Pop-2 gets 3.
        Sub1 = &SubPopAt(root->AddChild("Pop-1"), {"A", "B", "D"});
        Sub11 = &SubPopAt(Sub1->Node->AddChild("Pop-1-1"), {"D"});
        Sub2 = &SubPopAt(root->AddChild("Pop-2"), {"C"});
    }

    static TViewPop& SubPopAt(TPopNode* node, const std::vector<std::string>& names) {
        TViewPop& pop = node->MakePopulation(-1);
        pop.AddVPInds(Globals(names));
        pop.AddView("&Overview", true);
        return pop;
    }

    TViewPop* Sub1 = nullptr;
    TViewPop* Sub11 = nullptr;
    TViewPop* Sub2 = nullptr;
};

TEST_F(PopTreeTest, NodesInOrderOwnTheirPopulations) {
    BuildTree();
    EXPECT_EQ(PreOrderTexts(), (std::vector<std::string>{"Pop", "Pop-1", "Pop-1-1", "Pop-2"}));
    // Count counts every node of the tree, the root included.
    EXPECT_EQ(PopTree.Count(), 4);
    TPopNode* root = PopTree.Root();
    EXPECT_EQ(root->Parent(), nullptr);
    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Child(1)->Text, "Pop-2");
    EXPECT_EQ(root->Child(1)->Index(), 1);
    EXPECT_EQ(root->Child(1)->Parent(), root);
    EXPECT_EQ(Sub11->Node->Parent(), Sub1->Node);
    EXPECT_EQ(Sub1->Node->Population(), Sub1);
    EXPECT_EQ(Sub1->PopNr, 1);
    EXPECT_EQ(Sub11->PopNr, 2);
    EXPECT_EQ(Sub2->PopNr, 3);
}

TEST_F(PopTreeTest, DeletingANodeDestroysItsSubtreeAndThePointersToIt) {
    struct Case {
        std::string deleted;
        std::vector<std::string> remaining;
        bool currentCleared, sourceCleared;
    } cases[] = {
        // CurrentViewPop is Pop-1-1, ViewsSourcePop is Pop-2 in every case.
        {"Pop-1", {"Pop", "Pop-2"}, true, false},
        {"Pop-1-1", {"Pop", "Pop-1", "Pop-2"}, true, false},
        {"Pop-2", {"Pop", "Pop-1", "Pop-1-1"}, false, true},
        {"Pop", {}, true, true},
    };
    for (const Case& c : cases) {
        BuildTree();
        CurrentViewPop = Sub11;
        ViewsSourcePop = Sub2;
        TPopNode* node = nullptr;
        for (TPopNode* n : PopTree.PreOrder())
            if (n->Text == c.deleted) node = n;
        ASSERT_NE(node, nullptr);
        PopTree.DeleteNode(node);
        EXPECT_EQ(PreOrderTexts(), c.remaining) << c.deleted;
        EXPECT_EQ(CurrentViewPop == nullptr, c.currentCleared) << c.deleted;
        EXPECT_EQ(ViewsSourcePop == nullptr, c.sourceCleared) << c.deleted;
        // Clears the tree so the next case's BuildTree can add a root again.
        ClearData();
    }
}

/// Runs `work` on a thread with a stack of `bytes`; false when the thread cannot start.
bool RunOnSmallStack(size_t bytes, std::function<void()> work) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, bytes);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create needs.
    // Its argument points at work in this frame.
    auto body = [](void* arg) -> void* {
        (*static_cast<std::function<void()>*>(arg))();
        return nullptr;
    };
    const bool started = pthread_create(&thread, &attr, body, &work) == 0;
    pthread_attr_destroy(&attr);
    // Joining before returning keeps work alive for the whole run. When the thread cannot be
    // started, nothing has run and false is returned.
    if (started) pthread_join(thread, nullptr);
    return started;
}

TEST_F(PopTreeTest, ADeepTreeIsDeletedWithoutRecursingPerLevel) {
    // 20,000 levels: a deletion that recursed once per level would need megabytes of stack.
    BuildBase(FamilyRows());
    TPopNode* node = PopTree.Root();
    for (int level = 0; level < 20000; ++level)
        SubPopAt(node = node->AddChild("Level"), {"A"});
    // The deepest population is current, so the deletion must also clear this pointer.
    CurrentViewPop = node->Population();
    ASSERT_TRUE(RunOnSmallStack(256 * 1024, [] {
        // Removes the whole chain below the root, then the root itself, inside a 256 KiB stack.
        PopTree.DeleteNode(PopTree.Root()->Child(0));
        PopTree.Clear();
    }));
    EXPECT_TRUE(PopTree.Empty());
    EXPECT_EQ(CurrentViewPop, nullptr);
}

TEST_F(PopTreeTest, ClearDataDeletesTheTreeAndResetsThePopulationGlobals) {
    for (int runMode : {RunModeBatch, RunModeInteractive}) {
        TRecordingHost host;
        RunMode = runMode;
        BuildTree();
        CurrentViewPop = Sub1;
        ViewsSourcePop = Sub2;
        CopiedViewOptions = std::make_unique<TViewOptions>();
        ClearData();
        EXPECT_TRUE(PopTree.Empty());
        EXPECT_EQ(PopTree.Count(), 0);
        // The population counter starts again at 0, so the next base population gets 0.
        EXPECT_EQ(NextPopNr, 0);
        EXPECT_EQ(CurrentViewPop, nullptr);
        EXPECT_EQ(ViewsSourcePop, nullptr);
        EXPECT_EQ(CopiedViewOptions, nullptr);
    }
}

TEST_F(PopTreeTest, OneRootOnly) {
    PopTree.AddRoot("Pop");
    try {
        PopTree.AddRoot("Other");
        // Reached only when the second AddRoot returns instead of throwing.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "TPopTree::AddRoot : tree not empty");
    }
    // The refused call left the first root in place.
    EXPECT_EQ(PopTree.Root()->Text, "Pop");
    PopTree.Clear();
    EXPECT_TRUE(PopTree.Empty());
    EXPECT_EQ(PopTree.AddRoot("New")->Text, "New");
}

TEST_F(PopTreeTest, MakePopulationReplacesTheNodesPopulation) {
    BuildPedigree(FamilyRows());
    TPopNode* root = PopTree.AddRoot("Pop");
    TViewPop& first = root->MakePopulation(-1);
    CurrentViewPop = &first;
    // Giving the node a second population drops the first, clears CurrentViewPop that pointed at
    // it, and links the new one back to the node.
    TViewPop& second = root->MakePopulation(7);
    EXPECT_EQ(CurrentViewPop, nullptr);
    EXPECT_EQ(root->Population(), &second);
    EXPECT_EQ(second.Node, root);
    // An explicit number 7 moves the counter to one past it, 8.
    EXPECT_EQ(NextPopNr, 8);
}

TEST_F(PopTreeTest, SortingChildrenIsStableAndOneLevelDeep) {
    BuildBase(FamilyRows());
    TPopNode* root = PopTree.Root();
    for (const char* text : {"c", "a", "b2", "b1", "b3"})
        root->AddChild(text);
    TPopNode* a = root->Child(1);
    for (const char* text : {"z", "y"})
        a->AddChild(text);
    // By the first letter only: the three b's tie and keep their order.
    auto byFirstLetter = [](const TPopNode& x, const TPopNode& y) {
        return int(x.Text[0]) - int(y.Text[0]);
    };
    // The result lists, for each new position, the child's old index: a was 1, b2 2, b1 3, b3 4
    // and c 0.
    EXPECT_EQ(root->SortChildren(byFirstLetter), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(PreOrderTexts(),
              (std::vector<std::string>{"Pop", "a", "z", "y", "b2", "b1", "b3", "c"}));
    EXPECT_EQ(root->Child(0), a);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_EQ(root->Child(3)->Index(), 3);
    // Child 4 is now c, which has no children, so its sort returns an empty vector.
    EXPECT_TRUE(PopTree.Root()->Child(4)->SortChildren(byFirstLetter).empty());
}

TEST_F(PopTreeTest, EveryNodeKnowsItsPositionThroughAppendsSortsAndDeletions) {
    BuildBase(FamilyRows());
    TPopNode* root = PopTree.Root();
    std::mt19937 random(3);
    // Checks for every node that the parent's child at the node's Index is the node itself, and
    // that the root reports index 0.
    auto expectPositions = [&](const std::string& after) {
        for (TPopNode* node : PopTree.PreOrder()) {
            const TPopNode* parent = node->Parent();
            const int index = node->Index();
            if (!parent) {
                EXPECT_EQ(index, 0) << after;
                continue;
            }
            ASSERT_LT(index, parent->ChildCount()) << after;
            EXPECT_EQ(parent->Child(index), node) << after << ", node " << node->Text;
        }
    };
    for (int step = 0; step < 200; ++step) {
        // The pre-order list is taken anew each step, since a deletion in the previous step may
        // have freed nodes.
        std::vector<TPopNode*> nodes = PopTree.PreOrder();
        TPopNode* node = nodes[random() % nodes.size()];
        switch (random() % 4) {
        case 0:
        case 1:
            node->AddChild(std::to_string(random() % 10));
            break;
        case 2:
            node->SortChildren(
                [](const TPopNode& a, const TPopNode& b) { return a.Text.compare(b.Text); });
            break;
        default:
            // The root is never deleted, so the tree never becomes empty.
            if (node != root) PopTree.DeleteNode(node);
        }
        expectPositions("step " + std::to_string(step));
    }
}

TEST_F(PopTreeTest, CollectSelectedNodesInPreOrder) {
    BuildTree();
    TPopNode* root = PopTree.Root();
    struct Case {
        std::vector<TPopNode*> selected;
        TPopNode* from;
        std::vector<std::string> collected;
    };
    const Case cases[] = {
        {{}, root, {}},
        {{Sub2->Node, Sub11->Node, root}, root, {"Pop", "Pop-1-1", "Pop-2"}},
        {{Sub2->Node, Sub11->Node, root}, Sub1->Node, {"Pop-1-1"}},
        {{Sub1->Node}, Sub1->Node, {"Pop-1"}},
        {{Sub2->Node}, nullptr, {}},
    };
    for (const Case& c : cases) {
        // The list starts with root, which must survive, so the call has to append. The comparison
        // skips that first entry.
        std::vector<TPopNode*> list{root}; // appended to, not replaced
        CollectSelectedNodes(list, c.from, TNodeSet(c.selected.begin(), c.selected.end()));
        std::vector<std::string> texts;
        for (size_t i = 1; i < list.size(); ++i)
            texts.push_back(list[i]->Text);
        EXPECT_EQ(texts, c.collected);
    }
}

TEST_F(PopTreeTest, OriginalOrderIsThePopulationNumber) {
    BuildTree();
    TPopNode* root = PopTree.Root();
    TPopNode* late = root->AddChild("Late");
    // A number next to the int maximum, compared with the root's 0, would overflow if the
    // comparison subtracted.
    late->MakePopulation(2147483646);
    TPopNode* bare = root->AddChild("Bare"); // no population
    EXPECT_LT(CompareOrigOrder(*Sub1->Node, *Sub2->Node), 0);
    EXPECT_GT(CompareOrigOrder(*Sub2->Node, *Sub1->Node), 0);
    EXPECT_EQ(CompareOrigOrder(*Sub2->Node, *Sub2->Node), 0);
    EXPECT_LT(CompareOrigOrder(*root, *late), 0) << "no overflow from far-apart numbers";
    EXPECT_GT(CompareOrigOrder(*late, *root), 0);
    // A node without a population sorts before the base population.
    EXPECT_LT(CompareOrigOrder(*bare, *root), 0);
    EXPECT_GT(CompareOrigOrder(*root, *bare), 0);

    // A reverse-text sort first scrambles the children, so the final order can only come from the
    // population numbers.
    root->SortChildren(
        [](const TPopNode& a, const TPopNode& b) { return b.Text < a.Text ? -1 : 1; });
    // By number: Bare (none), Pop-1 (1), Pop-2 (3) and Late. Pop-1-1 stays under Pop-1.
    root->SortChildren(CompareOrigOrder);
    EXPECT_EQ(PreOrderTexts(),
              (std::vector<std::string>{"Pop", "Bare", "Pop-1", "Pop-1-1", "Pop-2", "Late"}));
}

TEST_F(PopTreeTest, NewNodesShowFlagImageZero) {
    // Both the root and a child start with image index 0.
    EXPECT_EQ(PopTree.AddRoot("Pop")->ImageIndex, 0);
    EXPECT_EQ(PopTree.Root()->AddChild("Sub")->ImageIndex, 0);
    EXPECT_GT(NoFlagImage, 4);
}

} // namespace
