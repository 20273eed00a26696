/*
 * Tests the populations made by the create-subpopulation and combine-subpopulations commands. The
 * tests cover the names that NextSubpopName and CombinationName choose, and the members,
 * definition script, selection, notes and views that FillSubpop and FillCombination give a node
 * made by NewNode. One test checks that a combination comes back unchanged from a saved and
 * reopened project. Most cases clear the shared data store first and build a base population from
 * the fixture's family rows.
 */
#include "charts/NewPopulations.h"

#include "ProjectFixture.h"
#include "platform/Exception.h"

// The populations that Create Subpop and Combine subpops make.

namespace {

class NewPopulationsTest : public TProjectFixture {
protected:
    /// A new population under `parent` named `name`, as the commands make it.
    static TViewPop& NewNode(TPopNode& parent, const std::string& name) {
        // The node is added under the parent first. MakePopulation(-1) then builds its population,
        // which is what the Fill functions complete.
        TPopNode* node = parent.AddChild(name);
        node->ImageIndex = NoFlagImage;
        return node->MakePopulation(-1);
    }

    // Member names in VPInd order.
    static std::vector<std::string> Members(const TViewPop& pop) {
        std::vector<std::string> names;
        for (int32_t g : pop.VPInd)
            names.push_back(Indiv[size_t(g)].Name);
        return names;
    }

    // The script as its written text lines, which the cases compare.
    static TStringList ScriptText(const TSelectionScript& script) {
        TStringList lines;
        script.Write(false, lines);
        return lines;
    }
};

// Each call to NextSubpopName advances the population's LastSub counter, even when no node is
// made. Deleting Pop-2 therefore does not free its number: the next name is Pop-3 and LastSub is
// 3.
TEST_F(NewPopulationsTest, SubpopNamesCountOnAndAreNeverReused) {
    TViewPop& base = BuildBase(FamilyRows());
    const std::string first = NextSubpopName(base);
    TViewPop& pop1 = NewNode(*base.Node, first);
    const std::string second = NextSubpopName(base);
    NewNode(*base.Node, second);
    EXPECT_EQ(first, "Pop-1");
    EXPECT_EQ(second, "Pop-2");
    PopTree.DeleteNode(base.Node->Child(1));
    EXPECT_EQ(NextSubpopName(base), "Pop-3");
    // A subpopulation's names extend its own name with its own counter.
    EXPECT_EQ(NextSubpopName(pop1), "Pop-1-1");
    EXPECT_EQ(base.LastSub, 3);
    EXPECT_EQ(pop1.LastSub, 1);

    TViewPop loose;
    // A population without a node cannot name a subpopulation and throws.
    EXPECT_THROW(NextSubpopName(loose), Exception);
}

TEST_F(NewPopulationsTest, SubpopOfTheSelectedMembersWithTheSelectionHistory) {
    struct Case {
        const char* name;
        std::vector<std::string> snapshot; ///< selected and recorded before, if any
        std::vector<std::string> deselected, selected;
        TStringList script;
        std::vector<std::string> members;
    };
    // Each script line has a count, a 1 to select or 0 to deselect, and the names in sorted order.
    // In the second case, the recorded snapshot {A, E} is followed by deselecting E and selecting
    // G, which leaves A and G.
    const Case cases[] = {
        {"hand-selected only",
         {},
         {},
         {"D", "A", "F"},
         {"SelLines 1", "3 1 A D F"},
         {"A", "D", "F"}},
        {"with a deselection",
         {"A", "E"},
         {"E"},
         {"G"},
         {"SelLines 3", "2 1 A E", "1 0 E", "1 1 G"},
         {"A", "G"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearData();
        TViewPop& base = BuildBase(FamilyRows());
        Select(base, c.snapshot);
        // The snapshot enters the selection script only when one was made.
        if (!c.snapshot.empty()) base.RecordSelectionChange(-1);
        Select(base, c.deselected, 0);
        Select(base, c.selected);
        const std::vector<std::string> selectedBefore = Selected(base);

        TViewPop& sub = NewNode(*base.Node, NextSubpopName(base));
        FillSubpop(sub, base);
        EXPECT_EQ(Members(sub), c.members);
        EXPECT_EQ(ScriptText(sub.DefScript), c.script);
        // The origin's script and selection are left as they were.
        EXPECT_EQ(ScriptText(base.SelScript), c.script) << "the origin keeps its script";
        EXPECT_EQ(Selected(base), selectedBefore) << "and its selection";
        EXPECT_TRUE(Selected(sub).empty());
        ASSERT_EQ(sub.ViewCount(), 1);
        EXPECT_EQ(sub.Views[0]->Name, "&Overview");
        EXPECT_TRUE(sub.Views[0]->IsOverview);
        EXPECT_EQ(sub.CurrentView, 0);
        EXPECT_EQ(sub.Node->ImageIndex, NoFlagImage);

        // Replaying the script on the origin selects exactly the members.
        sub.DefScript.Apply(base);
        EXPECT_EQ(Selected(base), c.members);
    }
}

TEST_F(NewPopulationsTest, CombinationNamesTakeTheSmallestFreeNumber) {
    struct Case {
        std::vector<std::string> children;
        std::string name;
    };
    // The smallest free number from 1 is taken, and child names match case-insensitively, so
    // "COMBINATION_1" takes 1. "Combination_01" and "Combination_1 " (trailing space) do not take
    // 1. Other names are ignored.
    const Case cases[] = {
        {{}, "Combination_1"},
        {{"Combination_1", "combination_2"}, "Combination_3"},
        {{"COMBINATION_1"}, "Combination_2"},
        {{"Combination_2", "Pop-1"}, "Combination_1"},
        {{"Combination_01", "Combination_1 "}, "Combination_1"},
        {{"Combination_3", "Combination_1", "Combination_2"}, "Combination_4"},
    };
    for (const Case& c : cases) {
        ClearData();
        TPopNode* root = PopTree.AddRoot("Pop");
        for (const std::string& text : c.children)
            root->AddChild(text);
        EXPECT_EQ(CombinationName(*root), c.name) << ::testing::PrintToString(c.children);
    }
}

TEST_F(NewPopulationsTest, CombinationHoldsEveryMemberOnceInNodeOrder) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& a = SubPop(base, {"A", "D", "F"});
    a.Node->Text = "A";
    TViewPop& c = SubPop(base, {"F", "B", "Q R"});
    c.Node->Text = "C";

    TViewPop& combination = NewNode(*base.Node, CombinationName(*base.Node));
    // The nodes are given as C, then A. F belongs to both but appears once, and members follow the
    // individuals' order: A B D F "Q R".
    FillCombination(combination, {c.Node, a.Node});
    EXPECT_EQ(combination.Node->Text, "Combination_1");
    EXPECT_EQ(Members(combination), (std::vector<std::string>{"A", "B", "D", "F", "Q R"}));
    // The notes list the combined nodes in the order they were given.
    EXPECT_EQ(
        combination.Notes,
        (TStringList{"This node combines all individuals from the following nodes:", "C", "A"}));
    // "Q R" is quoted because it contains a space.
    EXPECT_EQ(ScriptText(combination.DefScript),
              (TStringList{"SelLines 1", "5 1 A B D F \"Q R\""}));
    EXPECT_TRUE(Selected(combination).empty());
    EXPECT_EQ(combination.SelScript.Count(), 0);
    EXPECT_EQ(combination.SelSnapshotCount(), 0);
    ASSERT_EQ(combination.ViewCount(), 1);
    EXPECT_EQ(combination.Views[0]->Name, "&Overview");
}

TEST_F(NewPopulationsTest, ACombinationComesBackFromASavedProject) {
    PlaceData(Dir);
    ReadFamilyData(Dir);
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Family"));
    TViewPop& left = Child(base, "Left", {"A", "C", "E"});
    TViewPop& right = Child(base, "Right", {"C", "G", "Q R"});
    ListLine(left, {"A", "C", "E"});
    ListLine(right, {"C", "G", "Q R"});
    TViewPop& combination = NewNode(*base.Node, CombinationName(*base.Node));
    FillCombination(combination, {right.Node, left.Node});
    const std::vector<std::string> members = Members(combination);
    EXPECT_EQ(members, (std::vector<std::string>{"A", "C", "E", "G", "Q R"}));
    const std::vector<TPopSnapshot> before = Snapshot();

    SaveProject(Dir.Path(), "combined");
    ClearData();
    // Reopens the saved file into the cleared store. Nothing may be skipped, and every population
    // must match its state before saving.
    const TProjectOpenResult result = Open(Dir.File("combined.abx"), true);
    ASSERT_TRUE(result.Opened);
    EXPECT_TRUE(result.Skipped.empty());
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(PopTree.Root()->ChildCount(), 3);
    // The combination was the third child, after Left and Right, and keeps its name and members.
    const TPopNode& back = *PopTree.Root()->Child(2);
    EXPECT_EQ(back.Text, "Combination_1");
    EXPECT_EQ(Members(*back.Population()), members);
}

} // namespace
