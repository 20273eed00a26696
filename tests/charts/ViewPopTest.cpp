/*
 * Tests the population class TViewPop and its views on the fixture's FamilyRows pedigree. It
 * covers how population numbers come from the shared NextPopNr counter, sorted member insertion
 * and its errors, look-ups, and founder and semi-founder rules. It also covers founder marking,
 * adding individuals with their missing parents, selection, view deletion, and the clearing of
 * global population pointers on destruction. Most tests first build a base population with
 * BuildBase and then derive sub-populations from it with SubPop, so members are named by letter
 * rather than by index.
 */
#include "PopulationFixture.h"
#include "common/RandomPedigree.h"
#include "platform/Exception.h"

#include <random>

namespace {

class ViewPopTest : public TPopulationFixture {};

// The steps run in order because each one checks the counter left by the one before. A number of
// -1 takes the counter's value and advances it. An explicit number is kept and lifts the counter
// to number + 1 only when that is larger, so 3 after the counter reached 7 leaves it at 7. The
// default constructor gives -2 and leaves the counter alone.
TEST_F(ViewPopTest, NumbersComeFromTheCounterOrFromTheCaller) {
    BuildPedigree(FamilyRows());
    struct Step {
        int number; // -3: a population outside the tree
        int popNr;
        int nextPopNr;
    } steps[] = {
        {5, 5, 6}, {-1, 6, 7}, {3, 3, 7}, {-1, 7, 8}, {-3, -2, 8}, {8, 8, 9}, {0, 0, 9},
    };
    // The populations stay in the vector until the test ends, so none is destroyed between steps.
    std::vector<std::unique_ptr<TViewPop>> pops;
    for (const Step& s : steps) {
        pops.push_back(s.number == -3 ? std::make_unique<TViewPop>()
                                      : std::make_unique<TViewPop>(nullptr, s.number));
        EXPECT_EQ(pops.back()->PopNr, s.popNr) << s.number;
        EXPECT_EQ(NextPopNr, s.nextPopNr) << s.number;
    }
}

TEST_F(ViewPopTest, BasePopulationAfterClearData) {
    BuildPedigree(FamilyRows());
    NextPopNr = 4;
    // ClearData resets the counter to 0 even after it was set to 4, so the base built next gets
    // number 0 and leaves the counter at 1.
    ClearData();
    EXPECT_EQ(NextPopNr, 0);
    TViewPop& base = BuildBase(FamilyRows());
    EXPECT_EQ(base.PopNr, 0);
    EXPECT_EQ(NextPopNr, 1);
    // The base holds every individual in order: member i is individual i, list item i points at i
    // with previous position i, and nothing is selected.
    ASSERT_EQ(base.VPICount(), IndivCount());
    for (int i = 0; i < IndivCount(); ++i) {
        EXPECT_EQ(base.VPInd[size_t(i)], i);
        EXPECT_EQ(base.IndList.GetItem(i).VPI, i);
        EXPECT_EQ(base.IndList.GetItem(i).PrevPos, i);
        EXPECT_EQ(base.Sel[size_t(i)], 0);
    }
    // Building the base adds exactly one view: the current overview, with one -1 strip entry per
    // individual and a pointer back to the base. The base and the tree root also point at each
    // other.
    ASSERT_EQ(base.ViewCount(), 1);
    EXPECT_EQ(base.Views[0]->Name, "Overview");
    EXPECT_EQ(base.Views[0]->IsOverview, 1);
    EXPECT_EQ(base.Views[0]->ViewPop, &base);
    EXPECT_EQ(base.Views[0]->VPIStrip, std::vector<int32_t>(size_t(IndivCount()), -1));
    EXPECT_EQ(base.CurrentView, 0);
    EXPECT_EQ(base.CurrentVPI, -1);
    EXPECT_EQ(base.Ordering, 1);
    EXPECT_EQ(base.TraitSortDown.size(), size_t(TraitCount()));
    EXPECT_EQ(PopTree.Root()->Population(), &base);
    EXPECT_EQ(base.Node, PopTree.Root());
}

TEST_F(ViewPopTest, AddVPIndInsertsInOrderAndResetsListAndSelection) {
    BuildPedigree(FamilyRows());
    TViewPop pop;
    pop.AddVPInds({2, 9});
    // Stale selection and list values are set first to show that each insertion rebuilds both.
    pop.Sel = {1, 1};
    pop.IndList.Items = {{1, 5}, {0, 3}};
    // The return value is the insertion position that keeps VPInd sorted: 7 goes between 2 and 9
    // at position 1, 0 goes to the front, and 15 lands at position 4 after that.
    EXPECT_EQ(pop.AddVPInd(7), 1);
    EXPECT_EQ(pop.VPInd, (std::vector<int32_t>{2, 7, 9}));
    EXPECT_EQ(pop.Sel, (std::vector<uint8_t>{0, 0, 0}));
    ASSERT_EQ(pop.IndList.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pop.IndList.GetItem(i).VPI, i);
        EXPECT_EQ(pop.IndList.GetItem(i).PrevPos, i);
    }
    EXPECT_EQ(pop.AddVPInd(0), 0);
    EXPECT_EQ(pop.AddVPInd(15), 4);
    EXPECT_EQ(pop.VPInd, (std::vector<int32_t>{0, 2, 7, 9, 15}));
}

TEST_F(ViewPopTest, AddVPIndErrorsLeaveThePopulationUnchanged) {
    BuildPedigree(FamilyRows());
    struct Case {
        std::vector<int32_t> add;
        bool many; // AddVPInds instead of AddVPInd per index
        std::string message;
    } cases[] = {
        {{-1}, false, "TViewPop::AddVPInd : I not valid"},
        {{IndivCount()}, false, "TViewPop::AddVPInd : I not valid"},
        {{9}, false, "TViewPop::AddVPInd : Indiv[9] already in VPInd"},
        {{3, 9, 2}, true, "TViewPop::AddVPInd : Indiv[9] already in VPInd"},
        {{4, 5, 4}, true, "TViewPop::AddVPInd : Indiv[4] already in VPInd"},
        {{4, 99}, true, "TViewPop::AddVPInd : I not valid"},
    };
    // Each case starts from a fresh population holding 2 and 9 with only the first selected.
    // Indices are checked in the given order and the first problem is reported, so {3, 9, 2} names
    // 9. A failing AddVPInds inserts none of its indices, not even those before the bad one.
    for (const Case& c : cases) {
        TViewPop pop;
        pop.AddVPInds({2, 9});
        pop.Sel = {1, 0};
        try {
            if (c.many)
                pop.AddVPInds(c.add);
            else
                pop.AddVPInd(c.add[0]);
            // Reached only when nothing was thrown; the state checks below run either way.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
        EXPECT_EQ(pop.VPInd, (std::vector<int32_t>{2, 9})) << c.message;
        EXPECT_EQ(pop.Sel, (std::vector<uint8_t>{1, 0})) << c.message;
    }
}

TEST_F(ViewPopTest, LookUps) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& sub = SubPop(base, {"D", "F", "Q R"});
    EXPECT_EQ(sub.IndexOfIndiv(G("F")), 1);
    // Indices outside the population or out of range give -1 rather than throwing.
    EXPECT_EQ(sub.IndexOfIndiv(G("E")), -1);
    EXPECT_EQ(sub.IndexOfIndiv(-1), -1);
    EXPECT_EQ(sub.IndexOfIndiv(IndivCount()), -1);
    EXPECT_TRUE(sub.ContainsIndiv(G("D")));
    EXPECT_FALSE(sub.ContainsIndiv(G("A")));
    EXPECT_EQ(sub.IndexOfName("Q R"), 2);
    // Name look-up is case sensitive, and a name of an individual outside the sub-population, such
    // as A, is not found.
    EXPECT_EQ(sub.IndexOfName("f"), -1);
    EXPECT_EQ(sub.IndexOfName("A"), -1);
    EXPECT_EQ(sub.IndexOfName("nobody"), -1);
}

TEST_F(ViewPopTest, IndexOfNameFindsANameThatReadsAsTheUnknownSymbol) {
    TViewPop& base = BuildBase({{"a", "-", "-"}, {"x", "-", "-"}});
    UnknownSymbols = {"X"};
    // The name x is found at its own position although it equals the unknown symbol X apart from
    // case, while X itself finds nothing.
    EXPECT_EQ(base.IndexOfName("x"), 1);
    EXPECT_EQ(base.IndexOfName("X"), -1);
}

TEST_F(ViewPopTest, FounderAndSemiFounderCases) {
    TViewPop& base = BuildBase(FamilyRows());
    struct Case {
        std::vector<std::string> members;
        std::string member;
        bool founder, semiFounder;
    } cases[] = {
        {{"A", "E"}, "E", false, true},       // only parent 2 of the cross is a member
        {{"C", "E"}, "E", false, true},       // only parent 1
        {{"C", "A", "E"}, "E", false, false}, // both parents
        {{"E"}, "E", true, false},            // both parents outside
        {{"D", "G"}, "G", false, false},      // selfing of a member
        {{"G"}, "G", true, false},            // selfing of an outsider
        {{"G", "K"}, "K", false, false},      // doubled haploid of a member
        {{"K"}, "K", true, false},
        {{"A"}, "A", true, false},      // no parental crossing
        {{"A", "U"}, "U", false, true}, // second parent unknown
        {{"U"}, "U", true, false},
        {{"B", "V"}, "V", false, true}, // first parent unknown
    };
    // In these cases a member is a founder when none of its parents is in the population. It is a
    // semi-founder when only one parent of a two-parent cross is a member, or one parent is a
    // member and the other unknown. Selfing and doubled haploids of a member are neither.
    for (const Case& c : cases) {
        TViewPop& pop = SubPop(base, c.members);
        EXPECT_EQ(pop.IsVPFounder(V(pop, c.member)), c.founder) << c.member;
        EXPECT_EQ(pop.IsVPSemiFounder(V(pop, c.member)), c.semiFounder) << c.member;
    }
    // Both -1 and VPICount are out of range. The catch checks the exact message and rethrows so
    // EXPECT_THROW still sees the exception.
    for (int bad : {-1, base.VPICount()}) {
        EXPECT_THROW(
            {
                try {
                    base.IsVPFounder(bad);
                } catch (const Exception& e) {
                    EXPECT_EQ(e.Message, "TViewPop::IsVPFounder: invalid VPI");
                    throw;
                }
            },
            Exception);
        EXPECT_THROW(base.IsVPSemiFounder(bad), Exception);
    }
}

TEST_F(ViewPopTest, MarkFounderFamilies) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& pop = SubPop(base, {"C", "D", "E", "F", "H"});
    // C and D are the founders of this population; E descends from C alone.
    struct Case {
        std::string member;
        std::vector<std::string> marked;
    } cases[] = {
        {"C", {"C", "E"}},                // E's children also have the unmarked parent D
        {"F", {"C", "D", "E", "F", "H"}}, // both founders above: the whole population
        {"D", {"D"}},                     // D's crossings all have E, unmarked, as other parent
        {"E", {"C", "E"}},
        {"C", {"C", "E"}}, // visited flags of the earlier calls do not carry over
    };
    // Marking starts at the founders above the member and spreads to descendants whose parents in
    // the population are all marked. From C only E is added, since E's children also have the
    // unmarked D as a parent. From F both founders are above, so everything is marked. Each call
    // starts from a clean set of marks.
    for (const Case& c : cases) {
        EXPECT_TRUE(pop.MarkFounderFamilies(V(pop, c.member)));
        EXPECT_EQ(Marked(pop, pop.FounderMark), c.marked) << c.member;
    }
    // An out-of-range index returns false and clears the marks the previous call left.
    EXPECT_FALSE(pop.MarkFounderFamilies(-1));
    EXPECT_EQ(Marked(pop, pop.FounderMark), std::vector<std::string>{});
    EXPECT_FALSE(pop.MarkFounderFamilies(pop.VPICount()));
}

TEST_F(ViewPopTest, MarkFounderAncestorsMarksTheFoundersAbove) {
    TViewPop& base = BuildBase(FamilyRows());
    struct Case {
        std::vector<std::string> members;
        std::string member;
        std::vector<std::string> marked;
    } cases[] = {
        {{"A", "B", "C", "D", "E", "F", "G", "I"}, "I", {"A", "B", "C"}},
        {{"C", "D", "E", "F"}, "F", {"C", "D"}},
        {{"D", "G", "K"}, "K", {"D"}},
        {{"F"}, "F", {"F"}},
    };
    for (const Case& c : cases) {
        TViewPop& pop = SubPop(base, c.members);
        // Only founders are marked, not the path down to the member; a founder asked for itself
        // marks just itself.
        pop.MarkFounderAncestors(V(pop, c.member));
        EXPECT_EQ(Marked(pop, pop.FounderMark), c.marked) << c.member;
    }
}

TEST_F(ViewPopTest, AddIndividualsReturnCodes) {
    TViewPop& base = BuildBase(FamilyRows());
    struct Case {
        std::vector<std::string> other;
        bool addParents;
        int result;
        std::vector<std::string> members;
    } cases[] = {
        {{"A", "E"}, false, 0, {"A", "E"}},
        {{}, true, 0, {}},
        {{"A", "D"}, true, 1, {"A", "B", "D"}},
        // L's missing parent D is itself a semi-founder once added: B follows.
        {{"A", "L"}, true, 2, {"A", "B", "D", "L"}},
        // U's second parent is unknown and nothing can be added.
        {{"A", "U"}, true, MissingInt, {"A", "U"}},
        // C is added for E; U remains.
        {{"A", "E", "U"}, true, -1, {"A", "C", "E", "U"}},
        // A founder child of two outsiders gets nothing.
        {{"F"}, true, 0, {"F"}},
        // E is added for F; E's own parents C and A are both outside, so it is a founder.
        {{"D", "F"}, true, 1, {"D", "E", "F"}},
        // F is added for J = H x F and D for H = E x D; F = D x E then has both parents.
        {{"E", "H", "J"}, true, 2, {"D", "E", "F", "H", "J"}},
    };
    for (const Case& c : cases) {
        TViewPop& other = SubPop(base, c.other);
        TViewPop pop;
        // In these cases a positive result matches the number of parents added. -1 means some were
        // added but a member with an unknown parent is still a semi-founder. MissingInt means such
        // a member remains and nothing could be added. Without addParents, only the other
        // population's members are copied and the result is 0.
        EXPECT_EQ(pop.AddIndividuals(other, c.addParents), c.result);
        // An all-ones mask makes Marked list every member by name; the list check shows the
        // individual list is rebuilt to match the member count.
        EXPECT_EQ(Marked(pop, std::vector<uint8_t>(size_t(pop.VPICount()), 1)), c.members);
        EXPECT_EQ(pop.IndList.Count(), pop.VPICount());
    }
}

TEST_F(ViewPopTest, AddIndividualsRefusesMembersItHolds) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& other = SubPop(base, {"A", "E"});
    TViewPop pop;
    pop.AddVPInd(G("E"));
    // Adding a member the target already holds throws and leaves the target with its single
    // member.
    EXPECT_THROW(pop.AddIndividuals(other, true), Exception);
    EXPECT_EQ(pop.VPICount(), 1);
}

TEST_F(ViewPopTest, SelectionBasics) {
    TViewPop& base = BuildBase(FamilyRows());
    Select(base, {"F", "B"});
    EXPECT_EQ(base.GetSelected(), Globals({"B", "F"}));
    // Recording a change adds one script entry and two snapshots here; ClearSelection empties the
    // selection, script and snapshots together.
    base.RecordSelectionChange(-1);
    ASSERT_EQ(base.SelScript.Count(), 1);
    EXPECT_EQ(base.SelSnapshotCount(), 2);
    base.ClearSelection();
    EXPECT_TRUE(base.GetSelected().empty());
    EXPECT_EQ(base.SelScript.Count(), 0);
    EXPECT_EQ(base.SelSnapshotCount(), 0);

    // IsItemSelected reads the global CurrentViewPop, takes the item's first field as the member
    // index, and gives false out of range or when no population is current.
    CurrentViewPop = &base;
    base.Sel[3] = 1;
    EXPECT_TRUE(IsItemSelected({3, 0}));
    EXPECT_FALSE(IsItemSelected({2, 3}));
    EXPECT_FALSE(IsItemSelected({-1, 0}));
    EXPECT_FALSE(IsItemSelected({base.VPICount(), 0}));
    CurrentViewPop = nullptr;
    EXPECT_FALSE(IsItemSelected({3, 0}));
}

TEST_F(ViewPopTest, GetSelectedFindsEveryMarkAmongManyClearOnes) {
    BuildPedigree(RandomPedigree(1000, 4));
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
    std::mt19937 random(8);
    // Marks in the first, a middle and the last block, in the tail after the last whole
    // block, and at random, sparse and dense.
    const std::vector<std::vector<int>> patterns = {
        {}, {0}, {63}, {64}, {999}, {960, 961, 999}, {0, 500, 936, 959, 960, 998}};
    // The fixed patterns come first, then 20 random rounds. Each round clears the selection and
    // builds the expected list by scanning Sel directly, so any mark GetSelected skips, for
    // example at 960 after the last whole block of 64 among 1000 members, shows as a mismatch.
    for (size_t round = 0; round < patterns.size() + 20; ++round) {
        base.ClearSelection();
        std::vector<int32_t> expected;
        if (round < patterns.size()) {
            for (int v : patterns[round])
                base.Sel[size_t(v)] = 1;
        } else {
            // Shares cycle through 1, 31, 61 and 91 percent, so sparse and dense selections both
            // occur.
            const uint32_t share = 1 + uint32_t(round % 4) * 30;
            for (int v = 0; v < base.VPICount(); ++v)
                base.Sel[size_t(v)] = random() % 100 < share;
        }
        for (int v = 0; v < base.VPICount(); ++v)
            if (base.Sel[size_t(v)]) expected.push_back(base.VPInd[size_t(v)]);
        EXPECT_EQ(base.GetSelected(), expected) << "round " << round;
    }
}

TEST_F(ViewPopTest, DeleteViewIndexRules) {
    TViewPop& base = BuildBase(FamilyRows());
    struct Case {
        std::vector<std::string> views; // after the overview
        int current;
        std::string name;
        int count, currentAfter;
        std::vector<std::string> remaining;
    } cases[] = {
        {{"A", "B", "C"}, 3, "B", 3, 2, {"Overview", "A", "C"}},
        {{"A", "B", "C"}, 2, "B", 3, 1, {"Overview", "A", "C"}},
        {{"A", "B", "C"}, 1, "B", 3, 1, {"Overview", "A", "C"}},
        {{"A", "B", "C"}, 1, "A", 3, 0, {"Overview", "B", "C"}},
        {{"A", "B", "C"}, 0, "A", 3, 0, {"Overview", "B", "C"}},
        {{"A", "B", "C"}, -1, "C", 3, -1, {"Overview", "A", "B"}},
        {{"A", "B", "C"}, 2, "Overview", 4, 2, {"Overview", "A", "B", "C"}},
        {{"A", "B", "C"}, 2, "b", 4, 2, {"Overview", "A", "B", "C"}},
        {{"Overview", "A", "A"}, 3, "A", 3, 2, {"Overview", "Overview", "A"}},
        {{"Overview"}, 1, "Overview", 1, 0, {"Overview"}},
    };
    for (const Case& c : cases) {
        TViewPop& pop = SubPop(base, {"A"});
        pop.AddView("Overview", true);
        for (const std::string& name : c.views) {
            // AddView returns the new view count and makes the added view current, which the check
            // after the loop relies on.
            const int count = pop.AddView(name, false);
            EXPECT_EQ(count, pop.ViewCount());
        }
        EXPECT_EQ(pop.CurrentView, pop.ViewCount() - 1);
        pop.CurrentView = c.current;
        // DeleteView returns the count afterwards and removes only the first non-overview view
        // with exactly that name. The current index drops by one when it was at or after the
        // deleted view, so deleting B at 2 turns 3 into 2 and 2 into 1, while 1 stays 1 and -1
        // stays -1. Names in another case and the overview itself are never removed, but a plain
        // view named like the overview is.
        EXPECT_EQ(pop.DeleteView(c.name), c.count) << c.name;
        EXPECT_EQ(pop.CurrentView, c.currentAfter) << c.name;
        std::vector<std::string> names;
        for (const auto& view : pop.Views)
            names.push_back(view->Name);
        EXPECT_EQ(names, c.remaining) << c.name;
    }
}

TEST_F(ViewPopTest, AViewNeedsAPopulation) {
    try {
        // A view without a population throws with this message.
        TView view(nullptr, "X", false);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "ViewPop=NULL in TView::TView");
    }
}

TEST_F(ViewPopTest, DestroyingAPopulationClearsThePointersToIt) {
    TViewPop& base = BuildBase(FamilyRows());
    auto pop = std::make_unique<TViewPop>();
    CurrentViewPop = pop.get();
    ViewsSourcePop = pop.get();
    // Destroying a population clears the global CurrentViewPop and ViewsSourcePop only where they
    // point at it; a pointer to the base survives.
    pop.reset();
    EXPECT_EQ(CurrentViewPop, nullptr);
    EXPECT_EQ(ViewsSourcePop, nullptr);

    CurrentViewPop = &base;
    pop = std::make_unique<TViewPop>();
    ViewsSourcePop = pop.get();
    pop.reset();
    EXPECT_EQ(CurrentViewPop, &base);
    EXPECT_EQ(ViewsSourcePop, nullptr);
}

} // namespace
