/*
 * Tests the refusal texts of DeleteRefusal and CombineRefusal, and the nodes PlanDeletion removes
 * and the node it shows afterwards. SetUp builds one small tree and files every node under its
 * text in Nodes. Set and Node turn the names in each case table into nodes, so cases can be
 * written by name. Each loop labels its case with SCOPED_TRACE, so a failing expectation names the
 * selection and the focused node.
 */
#include "charts/PopDeletion.h"

#include "PopulationFixture.h"

// What Delete and Combine refuse, and what Delete removes and shows.

namespace {

// Keeps every node of the test tree in Nodes under its text; only Pop carries a population, since
// the children are added without MakePopulation.
class PopDeletionTest : public TPopulationFixture {
protected:
    /// Pop with P1 (P11 with P111), P2 and P3.
    void SetUp() override {
        // The fixture's SetUp installs the population hooks and clears the data, so it must run
        // before anything is built.
        TPopulationFixture::SetUp();
        BuildBase(FamilyRows());
        TPopNode* root = PopTree.Root();
        Nodes["Pop"] = root;
        Nodes["P1"] = root->AddChild("P1");
        Nodes["P11"] = Nodes["P1"]->AddChild("P11");
        Nodes["P111"] = Nodes["P11"]->AddChild("P111");
        Nodes["P2"] = root->AddChild("P2");
        Nodes["P3"] = root->AddChild("P3");
    }

    // Nodes.at throws std::out_of_range for a name not in the tree, so a mistyped case fails
    // loudly instead of selecting nothing.
    TNodeSet Set(const std::vector<std::string>& names) {
        TNodeSet set;
        for (const std::string& name : names)
            set.insert(Nodes.at(name));
        return set;
    }
    // An empty name stands for no focused node and becomes nullptr.
    TPopNode* Node(const std::string& name) { return name.empty() ? nullptr : Nodes.at(name); }

    std::map<std::string, TPopNode*> Nodes;
};

TEST_F(PopDeletionTest, Refusals) {
    struct Case {
        std::vector<std::string> selected;
        std::string focused;
        std::string deleteRefusal, combineRefusal;
    };
    // The root message wins over the focus message: the case {P1, Pop} focused on P2 expects it
    // although P2 is not selected.
    const std::string root = "Cannot delete base population";
    const std::string rootCombine = "Cannot combine with base population";
    const std::string focus = "Current population must be part of the selection";
    const std::string two = "At least 2 populations must be selected";
    // A single selected, focused node may be deleted but not combined. A selection holding both P1
    // and its descendant P111 is accepted by both.
    const Case cases[] = {
        {{"Pop"}, "Pop", root, rootCombine},
        {{"Pop", "P1", "P2"}, "P1", root, rootCombine},
        {{"P1", "Pop"}, "P2", root, rootCombine},
        {{"P1"}, "P2", focus, focus},
        {{"P1", "P2"}, "", focus, focus},
        {{}, "P1", focus, focus},
        {{"P1"}, "P1", "", two},
        {{"P1", "P111"}, "P111", "", ""},
        {{"P2", "P3"}, "P3", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.selected) + " focused " + c.focused);
        EXPECT_EQ(DeleteRefusal(PopTree, Node(c.focused), Set(c.selected)), c.deleteRefusal);
        EXPECT_EQ(CombineRefusal(PopTree, Node(c.focused), Set(c.selected)), c.combineRefusal);
    }
}

// Deleted holds only the topmost selected nodes, in tree order: for {P3, P111, P1}, P111 is
// dropped under P1 and P1 comes before P3. Shown is the parent of the deleted node that holds the
// focus; for {P1, P111} focused on P111 that is P1's parent, Pop.
TEST_F(PopDeletionTest, EverySelectedNodeGoesOnceAndTheTopmostParentIsShown) {
    struct Case {
        std::vector<std::string> selected;
        std::string focused;
        std::vector<std::string> deleted;
        std::string shown;
    };
    const Case cases[] = {
        {{"P2"}, "P2", {"P2"}, "Pop"},
        {{"P111"}, "P111", {"P111"}, "P11"},
        {{"P1", "P111"}, "P111", {"P1"}, "Pop"},
        {{"P11", "P2"}, "P11", {"P11", "P2"}, "P1"},
        {{"P11", "P2"}, "P2", {"P11", "P2"}, "Pop"},
        {{"P3", "P111", "P1"}, "P111", {"P1", "P3"}, "Pop"},
        {{"P111", "P11"}, "P111", {"P11"}, "P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.selected) + " focused " + c.focused);
        // Node(c.focused) is dereferenced, so every case here needs a non-empty focused name.
        const TDeletion deletion = PlanDeletion(PopTree, *Node(c.focused), Set(c.selected));
        std::vector<std::string> deleted;
        // Deleted nodes are compared by text, so the expected lists can be written as names.
        for (const TPopNode* node : deletion.Deleted)
            deleted.push_back(node->Text);
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(deletion.Shown, Node(c.shown));
    }
}

} // namespace
