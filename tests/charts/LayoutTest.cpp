#include "ChartFixture.h"
#include "charts/MemberIndex.h"
#include "common/RandomPedigree.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"

#include <algorithm>
#include <functional>

namespace {

using Table = std::vector<std::vector<std::string>>;

class LayoutTest : public TChartFixture {
protected:
    /// Rows of `rows` followed by unrelated founders "Z1", "Z2", ... up to `total` rows.
    static std::vector<TPedRow> Padded(std::vector<TPedRow> rows, int total) {
        for (int i = 1; int(rows.size()) < total; ++i)
            rows.push_back({"Z" + std::to_string(i), "-", "-"});
        return rows;
    }

    /// A founder F crossed with P of strip 3 (P descends from A x B by two selfings).
    static std::vector<TPedRow> LateCrossRows() {
        return {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "C", "*SELF"},
                {"P", "D", "D"}, {"F", "-", "-"}, {"K", "F", "P"}};
    }
    /// Four founders; E and G of C x D, F of A x B, H of E x F: placed [A B C D], [F E G],
    /// [H].
    static std::vector<TPedRow> OrderingRows() {
        return Rows({"A", "B", "C", "D"},
                    {{"E", "C", "D"}, {"F", "A", "B"}, {"G", "C", "D"}, {"H", "E", "F"}});
    }
    static std::vector<std::string> LateCrossNames() { return {"A", "B", "C", "D", "P", "F", "K"}; }
};

// Hand-worked pedigrees through the whole layout: strips in final order and the crossings
// of each crossing strip.
TEST_F(LayoutTest, BuildLayoutOnHandWorkedPedigrees) {
    struct Case {
        std::string name;
        std::vector<TPedRow> rows;
        std::vector<std::string> members; // empty: the base population
        Table strips;
        Table crossings;
    } cases[] = {
        {"two founders and a child",
         {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}},
         {},
         {{"A", "B"}, {"C"}},
         {{}, {"A x B"}}},
        {"a child with one parent outside the population stands below its member parent",
         {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"O", "-", "-"}, {"E", "C", "O"}},
         {"A", "B", "C", "E"},
         {{"A", "B"}, {"C"}, {"E"}},
         {{}, {"A x B"}, {"C x O"}}},
        {"members whose parents are both outside are founders and get no symbol",
         {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "A", "B"}, {"E", "C", "D"}},
         {"C", "D", "E"},
         {{"C", "D"}, {"E"}},
         {{}, {"C x D"}}},
        {"a selfing chain through every one-parent type",
         {{"A", "-", "-"},
          {"B", "A", "*SELF"},
          {"C", "B", "B"},
          {"D", "C", "*DH"},
          {"E", "D", "*MUT"},
          {"F", "E", "*VP"}},
         {},
         {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}},
         {{}, {"A *SELF"}, {"B *SELF"}, {"C *DH"}, {"D *MUT"}, {"E *VP"}}},
        // H pulls its parent E with its sib G and E's parents C and D to the front, then
        // its parent F with A and B.
        {"families pull their parents to the front in the order they are met",
         OrderingRows(),
         {},
         {{"C", "D", "A", "B"}, {"E", "G", "F"}, {"H"}},
         {{}, {"C x D", "A x B"}, {"E x F"}}},
        // The compaction moves F down beside P; the ordering puts it first, as parent 1
        // of K.
        {"a late founder moves down next to its mate",
         LateCrossRows(),
         {},
         {{"A", "B"}, {"C"}, {"D"}, {"F", "P"}, {"K"}},
         {{}, {"A x B"}, {"C *SELF"}, {"D *SELF"}, {"F x P"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& base = BuildBase(c.rows);
        TViewPop& pop = c.members.empty() ? base : SubPop(base, c.members);
        TView& view = NewView(pop);
        view.BuildLayout();
        EXPECT_EQ(Strips(view), c.strips);
        EXPECT_EQ(CrossingStrips(view), c.crossings);
        EXPECT_EQ(view.CrossStrips[0], nullptr);
        ExpectConsistent(view, "after the layout");
        ClearData();
    }
}

// Compaction depends on the size of the whole data set, not on the population's.
TEST_F(LayoutTest, CompactionOnlyForDataSetsOfAtMost500Individuals) {
    struct Case {
        int total;
        Table strips;
    } cases[] = {
        {7, {{"A", "B"}, {"C"}, {"D"}, {"F", "P"}, {"K"}}},
        {500, {{"A", "B"}, {"C"}, {"D"}, {"F", "P"}, {"K"}}},
        // Without compaction K pulls F, its parent 1, to the front of strip 0.
        {501, {{"F", "A", "B"}, {"C"}, {"D"}, {"P"}, {"K"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        TViewPop& base = BuildBase(Padded(LateCrossRows(), c.total));
        TView& view = NewView(SubPop(base, LateCrossNames()));
        view.BuildLayout();
        EXPECT_EQ(Strips(view), c.strips);
        EXPECT_EQ(CrossingStrips(view).back(), std::vector<std::string>{"F x P"});
        ClearData();
    }
}

// The founder stays in strip 0 after the placement and has moved after the compaction;
// VPIStrip and VPIPos follow the strips through every step.
TEST_F(LayoutTest, EveryStepKeepsThePositionsInStep) {
    TViewPop& base = BuildBase(LateCrossRows());
    TView& view = NewView(base);
    view.ClearStrips();
    view.PlaceGenerations();
    ExpectConsistent(view, "placed");
    EXPECT_EQ(Strips(view), (Table{{"A", "B", "F"}, {"C"}, {"D"}, {"P"}, {"K"}}));
    EXPECT_EQ(view.MaxICount, 3);
    view.CompactGenerations();
    ExpectConsistent(view, "compacted");
    EXPECT_EQ(Strips(view), (Table{{"A", "B"}, {"C"}, {"D"}, {"P", "F"}, {"K"}}));
    // MaxICount belongs to the placement.
    EXPECT_EQ(view.MaxICount, 3);
    view.OrderStrips();
    ExpectConsistent(view, "ordered");
    EXPECT_EQ(Strips(view), (Table{{"A", "B"}, {"C"}, {"D"}, {"F", "P"}, {"K"}}));
}

TEST_F(LayoutTest, TheFirstLayoutRecordsTheCrossingOrderOnce) {
    TViewPop& base = BuildBase(OrderingRows());
    auto crossList = [&] {
        std::vector<std::string> texts;
        for (size_t i = 0; i < base.CrossList.Items.size(); ++i) {
            texts.push_back(CrossingText(base.CrossList.Items[i].Crossing));
            EXPECT_EQ(base.CrossList.Items[i].Index, int(i));
        }
        return texts;
    };
    TView& first = NewView(base);
    first.BuildLayout();
    const std::vector<std::string> expected{"A x B", "C x D", "E x F"};
    EXPECT_EQ(crossList(), expected);
    // A second view, and the same view again, leave it as it is.
    NewView(base).BuildLayout();
    first.BuildLayout();
    EXPECT_EQ(crossList(), expected);
}

// A layout built again starts from empty strips and gives the same chart.
TEST_F(LayoutTest, BuildLayoutAgainStartsFromClearedStrips) {
    TViewPop& base = BuildBase(FamilyRows());
    TView& view = NewView(base);
    view.BuildLayout();
    const Table strips = Strips(view);
    const Table crossings = CrossingStrips(view);
    view.BuildLayout();
    EXPECT_EQ(Strips(view), strips);
    EXPECT_EQ(CrossingStrips(view), crossings);
    ExpectConsistent(view, "built twice");
}

// A crossing listed twice at its parent places its child twice: the layout stops with the
// message and leaves neither strips nor a half-recorded crossing order behind.
TEST_F(LayoutTest, AChildPlacedTwiceStopsTheLayoutAndLeavesNothing) {
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "A", "*SELF"}});
    TIndiv& a = Indiv[size_t(G("A"))];
    a.Crossings.push_back(a.Crossings[0]);
    TView& view = NewView(base);
    try {
        view.BuildLayout();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Error: individual B already placed");
    }
    EXPECT_EQ(view.GCount(), 0);
    EXPECT_TRUE(view.CrossStrips.empty());
    EXPECT_EQ(view.VPIStrip, std::vector<int32_t>(2, -1));
    EXPECT_EQ(base.CrossList.Count(), 0);
}

TEST_F(LayoutTest, CountFamiliesStartsANewFamilyAtEveryFounder) {
    // C and D are sibs of A x B, but founders of the sub-population; E and H are sibs of
    // C x D, I a child of D alone.
    TViewPop& base = BuildBase({{"A", "-", "-"},
                                {"B", "-", "-"},
                                {"C", "A", "B"},
                                {"D", "A", "B"},
                                {"E", "C", "D"},
                                {"H", "C", "D"},
                                {"I", "D", "*SELF"}});
    TView& view = NewView(SubPop(base, {"C", "D", "E", "H", "I"}));
    view.BuildLayout();
    ASSERT_EQ(Strips(view), (Table{{"C", "D"}, {"E", "H", "I"}}));
    struct Expect {
        int breaks, joins;
    } expected[] = {{1, 0}, {1, 1}};
    for (int g = 0; g < view.GCount(); ++g) {
        view.GS[size_t(g)].CountFamilies();
        EXPECT_EQ(view.GS[size_t(g)].FamilyBreaks, expected[g].breaks) << g;
        EXPECT_EQ(view.GS[size_t(g)].SibJoins, expected[g].joins) << g;
    }
}

// A family split by another one: the ordering moves the later sib, claimed first through
// its child, to the front; its sib behind it is then ordered alone, and the family between
// them still pulls its parents (the run never reaches into the ordered front).
TEST_F(LayoutTest, OrderingNeverReachesIntoTheOrderedFront) {
    TViewPop& base = BuildBase(
        Rows({"A", "B", "C", "D"},
             {{"Xa", "A", "B"}, {"Xb", "A", "B"}, {"Y", "C", "D"}, {"K", "Xb", "*SELF"}}));
    TView& view = NewView(base);
    view.ClearStrips();
    view.AddGenStrips(3);
    for (const auto& [name, g] : std::vector<std::pair<std::string, int>>{
             {"A", 0}, {"B", 0}, {"D", 0}, {"C", 0}, {"Xa", 1}, {"Y", 1}, {"Xb", 1}, {"K", 2}})
        view.AddVPInd(V(base, name), g, -1);
    view.OrderStrips();
    EXPECT_EQ(Strips(view), (Table{{"A", "B", "C", "D"}, {"Xb", "Xa", "Y"}, {"K"}}));
    ExpectConsistent(view, "ordered");
}

/// The ordering written plainly, as rotations of the strips: each run of sibs (the
/// maximal stretch around a position, not reaching into the ordered front) moves to the
/// end of the front after its parents were ordered.
Table ReferenceOrder(const TView& view) {
    const TViewPop& pop = *view.ViewPop;
    std::vector<std::vector<int32_t>> strips;
    for (const TGenStrip& s : view.GS)
        strips.push_back(s.VPIs);
    std::vector<int> stripOf(size_t(pop.VPICount()), -1), posOf(size_t(pop.VPICount()), -1);
    auto renumber = [&](size_t g) {
        for (size_t k = 0; k < strips[g].size(); ++k) {
            stripOf[size_t(strips[g][k])] = int(g);
            posOf[size_t(strips[g][k])] = int(k);
        }
    };
    for (size_t g = 0; g < strips.size(); ++g)
        renumber(g);
    auto crossing = [&](int32_t v) { return Indiv[size_t(pop.VPInd[size_t(v)])].Crossing; };
    std::vector<int> ordered(strips.size(), 0);
    std::function<void(int, int)> order = [&](int g, int p) {
        if (p < ordered[size_t(g)]) return;
        std::vector<int32_t>& s = strips[size_t(g)];
        const int32_t m = s[size_t(p)];
        const bool founder = pop.IsVPFounder(m);
        int b = p, e = p;
        if (!founder) {
            const TCrossing* x = crossing(m);
            for (int32_t parent : {x->Parent1, x->Parent2}) {
                const int v = pop.IndexOfIndiv(parent);
                if (v >= 0) order(stripOf[size_t(v)], posOf[size_t(v)]);
            }
            while (b - 1 >= ordered[size_t(g)] && crossing(s[size_t(b - 1)]) == x)
                --b;
            while (e + 1 < int(s.size()) && crossing(s[size_t(e + 1)]) == x)
                ++e;
        }
        std::rotate(s.begin() + ordered[size_t(g)], s.begin() + b, s.begin() + e + 1);
        ordered[size_t(g)] += e - b + 1;
        renumber(size_t(g));
    };
    for (int g = int(strips.size()) - 1; g >= 1; --g)
        while (ordered[size_t(g)] < int(strips[size_t(g)].size()))
            order(g, ordered[size_t(g)]);
    Table names;
    for (const auto& s : strips) {
        names.emplace_back();
        for (int32_t v : s)
            names.back().push_back(Indiv[size_t(pop.VPInd[size_t(v)])].Name);
    }
    return names;
}

// The member index answers as the population's own look-up, for a population that holds
// most of the data set (a table) and for small ones (a search), and so does the layout.
TEST_F(LayoutTest, TheMemberIndexOfLargeAndSmallPopulations) {
    TViewPop& base = BuildBase(RandomPedigree(2000, 5));
    std::vector<TViewPop*> pops = {&base};
    for (int every : {2, 15, 17, 400}) {
        std::vector<int32_t> members;
        for (int g = 0; g < IndivCount(); g += every)
            members.push_back(g);
        TViewPop& pop = base.Node->AddChild("Every " + std::to_string(every))->MakePopulation(-1);
        pop.AddVPInds(members);
        pops.push_back(&pop);
    }
    for (const TViewPop* pop : pops) {
        const TMemberIndex vpiOf(*pop);
        for (int g = -2; g <= IndivCount(); ++g)
            ASSERT_EQ(vpiOf(g), pop->IndexOfIndiv(g)) << pop->Node->Text << ", individual " << g;
        std::vector<uint8_t> founders;
        for (int v = 0; v < pop->VPICount(); ++v)
            founders.push_back(pop->IsVPFounder(v));
        EXPECT_EQ(vpiOf.Founders(*pop), founders) << pop->Node->Text;
    }
}

// Random pedigrees, with and without compaction: every member is placed one strip below
// the later of its member parents (at least one after compaction), and the ordering
// equals the plain rotations.
TEST_F(LayoutTest, RandomPedigreesKeepTheLayoutRules) {
    for (int size : {300, 800}) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(size) + " seed " + std::to_string(seed));
            TViewPop& base = BuildBase(RandomPedigree(size, seed));
            TView& view = NewView(base);
            const TMemberIndex vpiOf(base);
            auto laterParent = [&](int v) {
                const TCrossing* x = Indiv[size_t(base.VPInd[size_t(v)])].Crossing;
                if (!x) return -1;
                int later = -1;
                for (int32_t parent : {x->Parent1, x->Parent2})
                    if (vpiOf(parent) >= 0)
                        later = std::max(later, view.VPIStrip[size_t(vpiOf(parent))]);
                return later;
            };
            view.ClearStrips();
            view.PlaceGenerations();
            ExpectConsistent(view, "placed");
            for (int v = 0; v < base.VPICount(); ++v)
                EXPECT_EQ(view.VPIStrip[size_t(v)], laterParent(v) + 1) << NameOf(view, v);
            if (IndivCount() <= CompactLimit) view.CompactGenerations();
            ExpectConsistent(view, "compacted");
            const Table expected = ReferenceOrder(view);
            view.OrderStrips();
            ExpectConsistent(view, "ordered");
            EXPECT_EQ(Strips(view), expected);
            for (int v = 0; v < base.VPICount(); ++v)
                if (!base.IsVPFounder(v)) {
                    EXPECT_GT(view.VPIStrip[size_t(v)], laterParent(v));
                }
            ClearData();
        }
    }
}

TEST_F(LayoutTest, StripPrimitives) {
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}});
    TView& view = NewView(base);
    view.AddGenStrips(1);
    TGenStrip& strip = view.GS[0];
    EXPECT_EQ(strip.InsertVPI(-1, 0), -1);
    EXPECT_EQ(strip.ICount(), 0);
    EXPECT_EQ(strip.InsertVPI(2, 7), 0);  // beyond the end: appended
    EXPECT_EQ(strip.InsertVPI(0, -3), 1); // below 0: appended
    EXPECT_EQ(strip.InsertVPI(1, 1), 1);
    EXPECT_EQ(strip.VPIs, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(strip.IndCoord, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(strip.IndImages.size(), 3u);
    EXPECT_EQ(strip.Coord, -1);
    EXPECT_EQ(strip.IndexOf(0), 2);
    EXPECT_EQ(strip.IndexOf(5), -1);
    strip.IndImages[1] = std::make_shared<TMetafile>(3, 3);
    EXPECT_EQ(strip.RemoveAt(3), -1);
    EXPECT_EQ(strip.RemoveAt(-1), -1);
    EXPECT_EQ(strip.RemoveAt(1), 2);
    EXPECT_EQ(strip.VPIs, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(strip.IndImages[0], nullptr);
    EXPECT_EQ(strip.IndImages[1], nullptr);
    EXPECT_EQ(strip.RemoveAt(0), 1);
    EXPECT_EQ(strip.RemoveAt(0), 0);
    EXPECT_TRUE(strip.IndCoord.empty());

    TCrossStrip crossings;
    TCrossing* x = Indiv[size_t(G("C"))].Crossing;
    EXPECT_EQ(crossings.AddCrossing(nullptr, 0), -1);
    EXPECT_EQ(crossings.AddCrossing(x, 5), 0);
    EXPECT_EQ(crossings.AddCrossing(x, 0), 0);
    EXPECT_EQ(crossings.CCount(), 2);
    EXPECT_EQ(crossings.SymbolCoord, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(crossings.Coord, -1);
}

TEST_F(LayoutTest, PlacementAndRemovalRenumberAndCheckInOrder) {
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"B", "-", "-"}, {"C", "-", "-"}});
    TView& view = NewView(base);
    EXPECT_EQ(view.AddGenStrips(2), 2);
    view.AddVPInd(0, 0, -1);
    view.AddVPInd(1, 0, 0);
    view.AddVPInd(2, 0, 1);
    EXPECT_EQ(Strips(view), (Table{{"B", "C", "A"}, {}}));
    ExpectConsistent(view, "inserted");

    struct Case {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        // Each case breaks the later rules too, so only the first check can answer.
        {[&] { view.AddVPInd(3, 5, 9); }, "TView::AddVPInd : VPI not valid"},
        {[&] { view.AddVPInd(-1, 5, 9); }, "TView::AddVPInd : VPI not valid"},
        {[&] { view.AddVPInd(0, 5, 9); }, "TView::AddVPInd : VPI already placed"},
        {[&] { view.AddVPInd(0, 1, -1); }, "TView::AddVPInd : VPI already placed"},
        {[&] {
             view.RemoveIndIndex(0, 0);
             view.AddVPInd(1, 2, 9);
         },
         "TView::AddVPInd : G not valid"},
        {[&] { view.AddVPInd(1, 1, 1); }, "TViewPop::AddIndiv : GP not valid"},
        {[&] { view.AddVPInd(1, 1, -2); }, "TViewPop::AddIndiv : GP not valid"},
        {[&] { view.RemoveIndIndex(2, 7); }, "TViewPop::RemoveIndIndex : G not valid"},
        {[&] { view.RemoveIndIndex(-1, -1); }, "TViewPop::RemoveIndIndex : G not valid"},
        {[&] { view.RemoveIndIndex(0, 2); }, "TViewPop::RemoveIndIndex : GP not valid"},
        {[&] { view.RemoveIndIndex(0, -2); }, "TViewPop::RemoveIndIndex : GP not valid"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // B was removed by the G case; the failed calls changed nothing else.
    EXPECT_EQ(Strips(view), (Table{{"C", "A"}, {}}));
    ExpectConsistent(view, "after the errors");
    view.RemoveIndIndex(1, -1); // nothing
    view.RemoveIndIndex(0, 0);
    EXPECT_EQ(Strips(view), (Table{{"A"}, {}}));
    ExpectConsistent(view, "removed");
    view.ClearStrips();
    EXPECT_EQ(view.GCount(), 0);
    EXPECT_EQ(view.VPIStrip, std::vector<int32_t>(3, -1));
    EXPECT_EQ(view.VPIPos, std::vector<int32_t>(3, -1));
}

TEST_F(LayoutTest, MinGenerationGapCountsCrossesWithUnmarkedMembersOnly) {
    // F x P gives K; F selfed gives S; F x O (O outside) gives T.
    TViewPop& base = BuildBase({{"A", "-", "-"},
                                {"P", "A", "*SELF"},
                                {"F", "-", "-"},
                                {"O", "-", "-"},
                                {"K", "F", "P"},
                                {"S", "F", "*SELF"},
                                {"T", "F", "O"}});
    TViewPop& pop = SubPop(base, {"A", "P", "F", "K", "S", "T"});
    std::vector<int32_t> stripOf(size_t(pop.VPICount()), 0);
    stripOf[size_t(V(pop, "P"))] = 1;
    stripOf[size_t(V(pop, "K"))] = 5;
    stripOf[size_t(V(pop, "S"))] = 2;
    stripOf[size_t(V(pop, "T"))] = 1;
    pop.FounderMark.clear();
    EXPECT_EQ(pop.CalcMinGenerationGap(stripOf), 2147483647); // nothing marked yet
    ASSERT_TRUE(pop.MarkFounderFamilies(V(pop, "F")));
    EXPECT_EQ(Marked(pop, pop.FounderMark), (std::vector<std::string>{"F", "S", "T"}));
    EXPECT_EQ(pop.CalcMinGenerationGap(stripOf), 5);
    stripOf[size_t(V(pop, "F"))] = 3;
    EXPECT_EQ(pop.CalcMinGenerationGap(stripOf), 2);
    ASSERT_TRUE(pop.MarkFounderFamilies(V(pop, "A")));
    EXPECT_EQ(pop.CalcMinGenerationGap(stripOf), 4); // P to K: K's other parent F is unmarked
    ASSERT_TRUE(pop.MarkFounderFamilies(V(pop, "K")));
    EXPECT_EQ(pop.CalcMinGenerationGap(stripOf), 2147483647); // everybody marked
}

TEST_F(LayoutTest, CalcMaxNameWidthMeasuresThePlacedMembers) {
    TViewPop& base = BuildBase({{"A", "-", "-"}, {"Longer", "-", "-"}, {"Mid", "A", "Longer"}});
    TView& view = NewView(base);
    TCanvas canvas;
    canvas.Font.Height = -10; // 5 pixels a character with the fixed measurer
    EXPECT_EQ(view.CalcMaxNameWidth(canvas), 0);
    view.BuildLayout();
    EXPECT_EQ(view.CalcMaxNameWidth(canvas), 30);
    view.RemoveIndIndex(0, view.VPIPos[size_t(V(base, "Longer"))]);
    EXPECT_EQ(view.CalcMaxNameWidth(canvas), 15);
}

} // namespace
