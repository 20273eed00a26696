/*
 * Tests TPopNodeIndex, which looks up tree nodes by population number. FirstInPreOrder gives the
 * expected answer by walking the tree. A random tree with repeated numbers checks that a lookup
 * returns the first node in pre-order. A second test adds nodes to an index after it has been
 * built.
 */
#include "charts/PopNodeIndex.h"

#include "PopulationFixture.h"

#include <random>

namespace {

class PopNodeIndexTest : public TPopulationFixture {
protected:
    /// The first node in pre-order whose population has the number, by walking the tree.
    static TPopNode* FirstInPreOrder(int number) {
        // A plain linear walk, used as the reference answer; nodes without a population are
        // skipped.
        for (TPopNode* node : PopTree.PreOrder())
            if (node->Population() && node->Population()->PopNr == number) return node;
        return nullptr;
    }
};

TEST_F(PopNodeIndexTest, FindsTheFirstNodeInTreeOrderAlsoForRepeatedNumbers) {
    BuildBase(FamilyRows());
    // A fixed seed makes the random tree the same in every run.
    std::mt19937 random(11);
    std::vector<TPopNode*> nodes = {PopTree.Root()};
    for (int k = 0; k < 300; ++k) {
        // The parent is drawn from all nodes made so far, so the tree grows both deep and wide.
        TPopNode* parent = nodes[random() % nodes.size()];
        TPopNode* node = parent->AddChild("n");
        // About one node in eight gets no population. The others draw numbers 0 to 39, so many
        // numbers occur more than once.
        if (random() % 8) node->MakePopulation(int(random() % 40)); // numbers repeat
        nodes.push_back(node);
    }
    const TPopNodeIndex index(PopTree);
    // The range includes -1, 40 and 41, which no node carries, so a lookup that misses must give
    // nullptr.
    for (int number = -1; number <= 41; ++number) {
        EXPECT_EQ(index.FindNodeByPopId(number), FirstInPreOrder(number)) << number;
        EXPECT_EQ(index.Contains(number), FirstInPreOrder(number) != nullptr) << number;
    }
}

TEST_F(PopNodeIndexTest, AddedNodesAreFoundAndATakenNumberKeepsItsNode) {
    TViewPop& base = BuildBase(FamilyRows());
    // The index is built from the tree before the new nodes exist, so each one must be passed to
    // Add.
    TPopNodeIndex index(PopTree);
    TPopNode* first = base.Node->AddChild("first");
    first->MakePopulation(5);
    index.Add(*first);
    TPopNode* second = base.Node->AddChild("second");
    second->MakePopulation(5);
    // The second node with number 5 must not take over the entry of the first.
    index.Add(*second);
    TPopNode* bare = base.Node->AddChild("without population");
    // A node without a population may be added and changes no lookup checked below.
    index.Add(*bare);
    // The base population at the root carries number 0.
    EXPECT_EQ(index.FindNodeByPopId(0), base.Node);
    EXPECT_EQ(index.FindNodeByPopId(5), first);
    EXPECT_EQ(index.FindNodeByPopId(6), nullptr);
}

} // namespace
