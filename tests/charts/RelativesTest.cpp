/*
 * These tests cover the relatives walks of a population: SelectAncestors, SelectProgeny and
 * SelectSibs. They also cover how RecordSelectionChange and SelectRelatives turn selection changes
 * into script lines. Selection lives in the population's Sel vector, indexed by member position; V
 * maps a name to that position and Selected lists the marked names. Sub-populations built with
 * SubPop check that walks only mark members and do not pass through individuals outside the
 * population. The last test compares the walks, on random pedigrees, with plain recursive versions
 * that follow every path.
 */
#include "PopulationFixture.h"
#include "common/RandomPedigree.h"

#include <random>

namespace {

class RelativesTest : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        // The base population over FamilyRows is rebuilt for each test, so selections and scripts
        // never carry over between tests.
        Base = &BuildBase(FamilyRows());
    }

    TViewPop* Base = nullptr;
};

TEST_F(RelativesTest, Ancestors) {
    const std::vector<std::string> all;
    struct Case {
        std::vector<std::string> members; // empty: the base population
        std::string base;
        int generations, line;
        std::vector<std::string> selected;
    } cases[] = {
        {all, "F", 1, 2, {"D", "E"}},
        {all, "F", 2, 2, {"A", "B", "C", "D", "E"}},
        {all, "F", 2, 0, {"A", "D"}},      // parent 1 links only, at every generation
        {all, "F", 2, 1, {"A", "E"}},      // E is parent 2 of F, A parent 2 of E
        {all, "K", 3, 1, {"B", "D", "G"}}, // doubled haploid and selfing on any line
        {all, "K", 3, 0, {"A", "D", "G"}},
        {all, "I", 2, 0, {"D", "F"}},
        {all, "I", 2, 1, {"D", "G"}},
        {all, "L", 2, 1, {"B", "D"}},
        {all, "J", 1000, 2, {"A", "B", "C", "D", "E", "F", "H"}},
        {all, "A", 3, 2, {}},
        {all, "F", 0, 2, {}},
        {all, "F", -1, 2, {}},
        // Parent 1 of F (D) is outside: line 0 selects nothing although E is a member.
        {{"A", "C", "E", "F"}, "F", 2, 0, {}},
        {{"A", "C", "E", "F"}, "F", 2, 2, {"A", "C", "E"}},
        {{"A", "C", "E", "F"}, "F", 2, 1, {"A", "E"}},
    };
    for (const Case& c : cases) {
        TViewPop& pop = c.members.empty() ? *Base : SubPop(*Base, c.members);
        pop.ClearSelection();
        // The last argument is the value written into Sel, so 1 selects.
        pop.SelectAncestors(V(pop, c.base), c.generations, c.line, 1);
        // The base individual itself is never in the expected lists, so the walk marks only
        // relatives.
        EXPECT_EQ(Selected(pop), c.selected) << c.base << " " << c.generations << " " << c.line;
    }
}

TEST_F(RelativesTest, Progeny) {
    const std::vector<std::string> all;
    struct Case {
        std::vector<std::string> members;
        std::string base;
        int generations, line;
        bool progParents;
        std::vector<std::string> selected;
    } cases[] = {
        {all, "D", 1, 2, false, {"F", "G", "H", "L"}},
        {all, "D", 1, 0, false, {"F", "G"}},      // D is parent 1 of F; G is a selfing
        {all, "D", 1, 1, false, {"G", "H", "L"}}, // D is parent 2 of H and L
        // At the next generation only the children's crossings as parent 2 count.
        {all, "D", 2, 1, false, {"G", "H", "I", "K", "L"}},
        {all, "D", 2, 0, false, {"F", "G", "I", "K"}},
        {all, "A", 1, 2, false, {"D", "D2", "E", "L", "U"}},
        {all, "A", 1, 0, false, {"D", "D2", "L", "U"}},
        {all, "A", 1, 1, false, {"E"}},
        // Progeny parents at every generation; the backcross L = A x D marks A itself.
        {all, "A", 2, 2, true, {"A", "B", "C", "D", "D2", "E", "F", "G", "H", "L", "U"}},
        {all, "G", 2, 2, true, {"F", "I", "K"}},
        {all, "B", 1, 2, false, {"D", "D2", "V"}},
        {all, "B", 1, 0, false, {}},
        {all, "D", 0, 2, true, {}},
        {{"A", "C", "E", "L"}, "A", 1, 2, true, {"C", "E", "L"}},
        {{"A", "C", "E", "L"}, "A", 3, 0, false, {"L"}},
    };
    for (const Case& c : cases) {
        TViewPop& pop = c.members.empty() ? *Base : SubPop(*Base, c.members);
        pop.ClearSelection();
        // With progParents set, the other parents of the crossings walked are marked as well,
        // which is how A itself can be marked.
        pop.SelectProgeny(V(pop, c.base), c.generations, c.line, 1, c.progParents);
        EXPECT_EQ(Selected(pop), c.selected) << c.base << " " << c.generations << " " << c.line;
    }
}

TEST_F(RelativesTest, SibsAndDeselection) {
    struct Case {
        std::vector<std::string> members;
        std::string base;
        std::vector<std::string> selected;
    } cases[] = {
        {{}, "D", {"D", "D2"}},
        {{}, "A", {}},
        {{}, "U", {"U"}},
        {{"D", "F"}, "D", {"D"}},
    };
    for (const Case& c : cases) {
        TViewPop& pop = c.members.empty() ? *Base : SubPop(*Base, c.members);
        pop.ClearSelection();
        pop.SelectSibs(V(pop, c.base), 1);
        EXPECT_EQ(Selected(pop), c.selected) << c.base;
    }
    // Everything is selected first, so that walking with value 0 shows which members are
    // deselected.
    std::fill(Base->Sel.begin(), Base->Sel.end(), 1);
    Base->SelectAncestors(V(*Base, "F"), 2, 2, 0);
    Base->SelectProgeny(V(*Base, "F"), 1, 2, 0, false);
    EXPECT_EQ(Selected(*Base),
              (std::vector<std::string>{"D2", "F", "G", "H", "K", "L", "Q R", "U", "V"}));
    // These indices are -1 and one past the last member. No result is checked, so the calls only
    // have to return without touching memory outside Sel.
    Base->SelectSibs(-1, 1);
    Base->SelectAncestors(-1, 2, 2, 1);
    Base->SelectProgeny(Base->VPICount(), 2, 2, 1, true);
}

TEST_F(RelativesTest, RecordSelectionChange) {
    struct Case {
        std::vector<std::string> before, after;
        std::string member; // "" for -1
        TStringList lines;
    } cases[] = {
        {{}, {"D"}, "D", {}},
        {{}, {"D", "A"}, "D", {"2 1 A D"}},
        {{"A"}, {"A"}, "", {}},
        {{"A", "B"}, {"A"}, "D", {"1 0 B"}},
        {{"D", "B"}, {"B", "E"}, "D", {"1 1 E"}},
        {{}, {"D"}, "", {"1 1 D"}},
        {{"A", "B", "C"}, {"C", "F"}, "F", {"2 0 A B"}},
        {{"A", "B"}, {"D"}, "", {"2 0 A B", "1 1 D"}},
    };
    for (const Case& c : cases) {
        Base->ClearSelection();
        // SelSnapshot holds global individual numbers and is sorted, as GetSelected is expected to
        // return them.
        Base->SelSnapshot = Globals(c.before);
        std::sort(Base->SelSnapshot.begin(), Base->SelSnapshot.end());
        Select(*Base, c.after);

        // Each recorded line is the count, then 1 to select or 0 to deselect, then the names. With
        // no member given (-1), deselections are written before selections.
        Base->RecordSelectionChange(c.member.empty() ? -1 : V(*Base, c.member));
        TStringList lines;
        for (const TSelScriptLine& line : Base->SelScript.Lines)
            lines.push_back(line.GetText(false));
        EXPECT_EQ(lines, c.lines) << c.member;
        // Recording also moves the snapshot up to the current selection, so the next change is
        // measured from here.
        EXPECT_EQ(Base->SelSnapshot, Base->GetSelected()) << c.member;
    }
}

TEST_F(RelativesTest, SelectRelativesRecordsAndSetsTheBase) {
    Select(*Base, {"E"}); // by hand
    // The selection made by hand before the call is recorded first, as "1 1 E", and then the
    // relatives line.
    ASSERT_TRUE(Base->SelectRelatives(V(*Base, "D"), 1, 0, 2, true, false, false));
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"A", "B", "D", "E"}));
    TStringList lines;
    Base->SelScript.Write(false, lines);
    EXPECT_EQ(lines, (TStringList{"SelLines 2", "1 1 E", "0 1 D 1 0 0 0 2"}));
    EXPECT_EQ(Base->SelSnapshot, Globals({"A", "B", "D", "E"}));

    // Deselecting relatives deselects the base too, as replaying the line does.
    ASSERT_TRUE(Base->SelectRelatives(V(*Base, "D"), 0, 1, 7, false, true, false));
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"A", "B", "E"}));
    EXPECT_EQ(Base->SelScript.Lines.back().GetText(false), "0 0 D 0 1 1 0 2");
    EXPECT_EQ(Base->SelScript.Count(), 3);

    // An index of -1 is refused, and no line is added to the script.
    EXPECT_FALSE(Base->SelectRelatives(-1, 1, 1, 2, true, false, false));
    EXPECT_EQ(Base->SelScript.Count(), 3);
}

// The relatives walks visit each member once; the plain recursion below follows every path
// as the rules are stated. Both must mark the same members.
void RecursiveAncestors(TViewPop& pop, int v, int n, int line, uint8_t value) {
    // A member outside range, a non-positive depth or a member without a crossing ends this path.
    if (v < 0 || v >= pop.VPICount() || n <= 0) return;
    const TCrossing* x = Indiv[size_t(pop.VPInd[size_t(v)])].Crossing;
    if (!x) return;
    const int p1 = pop.IndexOfIndiv(x->Parent1), p2 = pop.IndexOfIndiv(x->Parent2);
    // When both parents are the same member, as with selfing or a doubled haploid, that parent is
    // followed once, whatever the line.
    if (p1 >= 0 && p1 == p2) {
        pop.Sel[size_t(p2)] = value;
        RecursiveAncestors(pop, p2, n - 1, line, value);
        return;
    }
    if (p1 >= 0 && line != 1) {
        pop.Sel[size_t(p1)] = value;
        RecursiveAncestors(pop, p1, n - 1, line, value);
    }
    if (p2 >= 0 && line != 0) {
        pop.Sel[size_t(p2)] = value;
        RecursiveAncestors(pop, p2, n - 1, line, value);
    }
}

void RecursiveProgeny(TViewPop& pop, int v, int n, int line, uint8_t value, bool progParents) {
    if (n <= 0 || v < 0 || v >= pop.VPICount()) return;
    for (const TCrossing* x : Indiv[size_t(pop.VPInd[size_t(v)])].Crossings) {
        const int p1 = pop.IndexOfIndiv(x->Parent1), p2 = pop.IndexOfIndiv(x->Parent2);
        // Only crossings in which v takes part on the chosen line are followed.
        if (!((v == p1 && line != 1) || (v == p2 && line != 0))) continue;
        bool memberChild = false;
        for (int32_t child : x->Children) {
            const int c = pop.IndexOfIndiv(child);
            if (c < 0) continue;
            memberChild = true;
            pop.Sel[size_t(c)] = value;
            RecursiveProgeny(pop, c, n - 1, line, value, progParents);
        }
        // Co-parents are marked only when the crossing has at least one member child.
        if (progParents && memberChild) {
            if (p1 >= 0 && p1 != v) pop.Sel[size_t(p1)] = value;
            if (p2 >= 0 && p2 != v) pop.Sel[size_t(p2)] = value;
        }
    }
}

// Marks every member reached upward that has no parent among the members; p2 != p1 stops a selfing
// from being walked twice.
void RecursiveFounderAncestors(TViewPop& pop, int v, std::vector<uint8_t>& marks) {
    const TCrossing* x = Indiv[size_t(pop.VPInd[size_t(v)])].Crossing;
    const int p1 = x ? pop.IndexOfIndiv(x->Parent1) : -1;
    const int p2 = x ? pop.IndexOfIndiv(x->Parent2) : -1;
    if (p1 < 0 && p2 < 0) {
        marks[size_t(v)] = 1;
        return;
    }
    if (p1 >= 0) RecursiveFounderAncestors(pop, p1, marks);
    if (p2 >= 0 && p2 != p1) RecursiveFounderAncestors(pop, p2, marks);
}

TEST_F(RelativesTest, WalksMarkWhatFollowingEveryPathMarks) {
    // The fixed seed makes every run draw the same members and trials.
    std::mt19937 random(11);
    auto below = [&](int n) { return int(random() % uint32_t(n)); };
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        BuildPedigree(RandomPedigree(300, seed));
        TViewPop pop;
        std::vector<int32_t> members;
        for (int g = 0; g < IndivCount(); ++g)
            if (seed == 1 || below(10) < 8) members.push_back(g);
        pop.AddVPInds(members);
        for (int trial = 0; trial < 150; ++trial) {
            const int v = below(pop.VPICount());
            // Depth ranges from 0 to 5, so the no-generation case is drawn too.
            const int n = below(6), line = below(3);
            const bool progParents = below(2) == 1;
            const uint8_t value = uint8_t(below(2));
            std::vector<uint8_t> start(size_t(pop.VPICount()));
            for (uint8_t& s : start)
                s = uint8_t(below(2));

            // Both runs start from the same random selection, since marks that are already set or
            // cleared affect the comparison.
            pop.Sel = start;
            pop.SelectAncestors(v, n, line, value);
            pop.SelectProgeny(v, n, line, value, progParents);
            const std::vector<uint8_t> walked = pop.Sel;
            pop.Sel = start;
            RecursiveAncestors(pop, v, n, line, value);
            RecursiveProgeny(pop, v, n, line, value, progParents);
            ASSERT_EQ(walked, pop.Sel) << "seed " << seed << " trial " << trial;

            std::vector<uint8_t> marks(size_t(pop.VPICount()), 0);
            RecursiveFounderAncestors(pop, v, marks);
            // FounderMark is cleared and sized to the members before the walk, to match the zeroed
            // reference marks.
            pop.FounderMark.assign(size_t(pop.VPICount()), 0);
            pop.MarkFounderAncestors(v);
            ASSERT_EQ(pop.FounderMark, marks) << "seed " << seed << " trial " << trial;
        }
    }
}

} // namespace
