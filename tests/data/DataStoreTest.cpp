/*
 * Tests the global data store: individuals and their name lookup, linkage groups with loci
 * numbered across groups, crossings kept as a doubly linked list and found by parents and type,
 * marker array sizes, and ClearData with its hooks and window steps. The fixture builds data by
 * setting the store's globals and calling its helpers directly, without the reader. It resets the
 * hooks and the data after each test, since every test works on the same global store.
 */
#include "data/DataStore.h"

#include "common/RecordingHost.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

class DataStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    // Hooks set by a test capture that test's locals by reference, so they are dropped before
    // ClearData runs again.
    void TearDown() override {
        ClearDataHooks = {};
        ClearData();
    }

    // Replaces all individuals at once and names them through NameIndiv, giving each the index of
    // its place in the list.
    static void MakeIndividuals(std::initializer_list<const char*> names) {
        Indiv.assign(names.size(), TIndiv());
        int i = 0;
        for (const char* n : names)
            NameIndiv(i++, n);
    }

    // Groups with the given numbers of loci, named G0.., loci L<g>_<k>.
    static void MakeGroups(std::initializer_list<int> lociPerGroup) {
        int g = 0;
        for (int n : lociPerGroup) {
            // AddLinkGrp takes the current LocusCount as the group's first locus, so LocusCount
            // has to grow after each group, before the next group is added.
            int gi = AddLinkGrp("G" + std::to_string(g));
            for (int k = 0; k < n; ++k)
                LinkGrp[size_t(gi)]->Loci.push_back(std::make_unique<TLocus>(
                    k, gi, "L" + std::to_string(g) + "_" + std::to_string(k), float(k)));
            LocusCount += n;
            ++g;
        }
    }
};

} // namespace

TEST_F(DataStoreTest, StartValuesAfterClearData) {
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_EQ(FirstCrossing, nullptr);
    EXPECT_EQ(LastCrossing, nullptr);
    EXPECT_EQ(CrossingCounter, 0);
    EXPECT_EQ(UnknownCount(), 0);
    EXPECT_EQ(LinkGrpCount(), 0);
    EXPECT_EQ(LocusCount, 0);
    EXPECT_EQ(TraitCount(), 0);
    EXPECT_EQ(NALLELES, 0);
    EXPECT_EQ(ColorCodeCount, 0);
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(CrossTypeIndicators[ctVegProp], "*VP");
    EXPECT_EQ(CrossTypeNames[ctVegProp], "Cloning");
}

// Each case sets its own unknown symbols before looking up a name among A, x, - and B.
TEST_F(DataStoreTest, FindIndivCases) {
    MakeIndividuals({"A", "x", "-", "B"});
    struct Case {
        std::vector<std::string> unknown;
        const char* name;
        int index;
    } cases[] = {
        {{"-"}, "A", 0},
        {{"-"}, "a", -1}, // names are case-sensitive
        {{"-"}, "-", -1}, // the unknown symbol is nobody
        {{"X"}, "x", -1}, // the upper-cased name is compared with the symbol
        {{"-"}, "x", 1},
        {{}, "-", 2}, // no unknown symbols (after ClearData): nothing to compare with
        {{"-"}, "C", -1},
        {{"-"}, "", -1},
    };
    for (const Case& c : cases) {
        UnknownSymbols = c.unknown;
        EXPECT_EQ(FindIndiv(c.name), c.index) << c.name;
    }
}

// Names are set from the highest index down, so finding index 1 shows that the lookup returns the
// lowest index, not the one named last.
TEST_F(DataStoreTest, FindIndivGivesTheLowestIndexOfARepeatedName) {
    Indiv.assign(3, TIndiv());
    NameIndiv(2, "P");
    NameIndiv(1, "P");
    NameIndiv(0, "Q");
    EXPECT_EQ(FindIndiv("P"), 1);
}

TEST_F(DataStoreTest, LocusLookUps) {
    // Group 0 holds loci 0 to 2; the empty group 1 and group 2 both start at 3, and group 2 holds
    // loci 3 and 4.
    MakeGroups({3, 0, 2});
    ASSERT_EQ(LocusCount, 5);
    EXPECT_EQ(LinkGrp[1]->FirstLocus, 3);
    EXPECT_EQ(LinkGrp[2]->FirstLocus, 3);
    struct Case {
        int k;
        const char* name;
    } cases[] = {{-1, nullptr}, {0, "L0_0"}, {2, "L0_2"}, {3, "L2_0"}, {4, "L2_1"}, {5, nullptr}};
    for (const Case& c : cases) {
        TLocus* l = LocusByIndex(c.k);
        if (!c.name) {
            EXPECT_EQ(l, nullptr) << c.k;
        } else {
            ASSERT_NE(l, nullptr) << c.k;
            EXPECT_EQ(l->Name, c.name);
            EXPECT_EQ(LocusIndex(*l), c.k);
        }
    }
    // Two groups now share a name, and the locus in the earlier group is found; the lookup is
    // case-sensitive.
    LinkGrp[2]->Loci[1]->Name = "L0_1"; // a name used in two groups
    EXPECT_EQ(LocusByName("L0_1"), LinkGrp[0]->Loci[1].get());
    EXPECT_EQ(LocusByName("l0_1"), nullptr);
    EXPECT_EQ(LocusByName("none"), nullptr);
}

TEST_F(DataStoreTest, MarkerArraysAreSizedAndIndexedInSixtyFourBits) {
    MakeIndividuals({"A", "B", "C"});
    Ploidy = 4;
    NALLELES = 5;
    TLocus locus(0, 0, "L", 1.5f);
    // With 3 individuals and ploidy 4 there are 12 allele slots, each starting as UnknownAllele
    // with colour code 0.
    EXPECT_EQ(locus.Alleles.size(), 12u);
    EXPECT_EQ(locus.GetAllele(2, 3), UnknownAllele);
    EXPECT_EQ(locus.GetColorCode(2, 3), 0);
    locus.SetAllele(2, 1, 7);
    EXPECT_EQ(locus.AlleleRow(2)[1], 7);
    TIBDposition pos(0, 2.0f);
    // 3 individuals, 4 homologs and 5 alleles give 60 probabilities, and (1*4+2)*5+3 = 33 is the
    // slot of individual 1, homolog 2, allele 3.
    EXPECT_EQ(pos.Prob.size(), 60u);
    pos.SetProb(1, 2, 3, 99);
    EXPECT_EQ(pos.Prob[(1 * 4 + 2) * 5 + 3], 99);
    EXPECT_EQ(pos.ProbRow(1)[2 * 5 + 3], 99);
    // Both values are put back so that later code sees the store's usual ploidy and allele count.
    Ploidy = 2;
    NALLELES = 0;

    // 100000*8*2000 = 1.6e9 fits, while three factors of 2e9 overflow even 64 bits and a negative
    // count is refused; both cases throw.
    EXPECT_EQ(MarkerArraySize(100000, 8, 2000), 1600000000u);
    EXPECT_THROW(MarkerArraySize(2000000000, 2000000000, 2000000000), Exception);
    EXPECT_THROW(MarkerArraySize(-1, 2), Exception);
}

TEST_F(DataStoreTest, CrossingsFormAListInCreationOrder) {
    TCrossing* a = NewCrossing(0, 1, ctCross);
    TCrossing* b = NewCrossing(0, 0, ctSelfing);
    TCrossing* c = NewCrossing(0, 1, ctCross);
    EXPECT_EQ(FirstCrossing, a);
    EXPECT_EQ(LastCrossing, c);
    EXPECT_EQ(a->Next, b);
    EXPECT_EQ(c->Prev, b);
    EXPECT_EQ(a->Serial, 0);
    EXPECT_EQ(c->Serial, 2);
    EXPECT_FALSE(a->Visited);
    // Two crossings of 0 and 1 exist; the earlier one is found, and the parent order matters.
    EXPECT_EQ(FindCrossing(0, 1, ctCross), a); // the first of equal crossings
    EXPECT_EQ(FindCrossing(1, 0, ctCross), nullptr);
    EXPECT_EQ(FindCrossing(0, 0, ctDH), nullptr);
    // ClearData resets the serial counter, so the next crossing starts at 0 again.
    ClearData();
    TCrossing* d = NewCrossing(-1, -1, ctCross);
    EXPECT_EQ(d->Serial, 0);
    EXPECT_EQ(FirstCrossing, d);
    EXPECT_EQ(FindCrossing(0, 1, ctCross), nullptr);
}

TEST_F(DataStoreTest, ClearDataEmptiesEverythingAndCanRunTwice) {
    MakeIndividuals({"A", "B"});
    UnknownSymbols = {"-"};
    NewCrossing(0, 1, ctCross);
    MakeGroups({2});
    NALLELES = 3;
    ColorCodeCount = 4;
    IndivDatum.resize(1);
    IntTraits.push_back({1, 2});
    FounderAlleleOrder = {0, 1, 2};
    SortedLoci = {LinkGrp[0]->Loci[0].get()};
    DataName = "d";
    DataExt = ".txt";
    DataDir = "/x/";
    ProjectName = "p";
    ProjectSaved = false;
    MotherColumn = 1;
    Ploidy = 4;

    // Running the clear twice shows that clearing an already empty store is harmless.
    for (int round = 0; round < 2; ++round) {
        ClearData();
        EXPECT_EQ(IndivCount(), 0);
        EXPECT_EQ(FindIndiv("A"), -1);
        EXPECT_EQ(FirstCrossing, nullptr);
        EXPECT_EQ(LinkGrpCount(), 0);
        EXPECT_EQ(LocusCount, 0);
        EXPECT_EQ(NALLELES, 0);
        EXPECT_EQ(ColorCodeCount, 0);
        EXPECT_EQ(TraitCount(), 0);
        EXPECT_EQ(IntTraitCount(), 0);
        EXPECT_TRUE(FounderAlleleOrder.empty());
        EXPECT_TRUE(SortedLoci.empty());
        EXPECT_EQ(UnknownCount(), 0);
        EXPECT_EQ(DataName, "");
        EXPECT_EQ(DataExt, "");
        EXPECT_EQ(ProjectName, "");
        EXPECT_TRUE(ProjectSaved);
        // Left for the next read to set.
        EXPECT_EQ(DataDir, "/x/");
        EXPECT_EQ(MotherColumn, 1);
        EXPECT_EQ(Ploidy, 4);
    }
    // These values survive ClearData, so they are put back here by hand.
    MotherColumn = 2;
    Ploidy = 2;
}

TEST_F(DataStoreTest, ClearDataWindowStepsOnlyInRunModeTwo) {
    std::vector<std::string> order;
    ClearDataHooks.ClearPopulations = [&] { order.push_back("ClearPopulations"); };
    ClearDataHooks.ClearCopiedViewOptions = [&] { order.push_back("ClearCopiedViewOptions"); };
    {
        TRecordingHost host;
        ClearData();
        EXPECT_EQ(host.Calls, (std::vector<std::string>{"CloseLegendWindow", "HideListAndChart",
                                                        "ClearViewTabs", "ClearPopulationTree",
                                                        "Caption: Arbolux", "ClearViewTabs"}));
        // In batch mode the same ClearData must make no window calls at all.
        RunMode = RunModeBatch;
        host.Calls.clear();
        ClearData();
        EXPECT_TRUE(host.Calls.empty()); // batch mode touches no window
    }
    // The population steps run in both modes: populations point into the data.
    EXPECT_EQ(order, (std::vector<std::string>{"ClearPopulations", "ClearCopiedViewOptions",
                                               "ClearPopulations", "ClearCopiedViewOptions"}));
}

// A group added when LocusCount is 7 starts at locus 7 and holds no loci of its own.
TEST_F(DataStoreTest, AddLinkGrpNumbersGroupsAndTakesTheLocusCount) {
    EXPECT_EQ(AddLinkGrp("chr1"), 0);
    LocusCount = 7;
    EXPECT_EQ(AddLinkGrp("chr2"), 1);
    EXPECT_EQ(LinkGrp[1]->Index, 1);
    EXPECT_EQ(LinkGrp[1]->Name, "chr2");
    EXPECT_EQ(LinkGrp[1]->FirstLocus, 7);
    EXPECT_EQ(LinkGrp[1]->FirstIBDPos, 0);
    EXPECT_EQ(LinkGrp[1]->nLoci(), 0);
}

TEST_F(DataStoreTest, ManyCrossingsKeepTheirPlacesAndAreFoundByTheirParents) {
    // More than the first chunks of the store hold, and an index that grows many times.
    std::vector<TCrossing*> made;
    // The pair (k % 300, k / 300) differs for each k, so every crossing has its own parents and
    // type.
    for (int32_t k = 0; k < 70000; ++k)
        made.push_back(NewCrossing(k % 300, k / 300, k % 2 ? ctCross : ctSelfing));
    for (int32_t k = 0; k < 70000; ++k) {
        ASSERT_EQ(made[size_t(k)]->Serial, k);
        ASSERT_EQ(FindCrossing(k % 300, k / 300, k % 2 ? ctCross : ctSelfing), made[size_t(k)]);
    }
    // k = 0 is a selfing, so no crossing of 0 and 0 is of type ctCross.
    EXPECT_EQ(FindCrossing(0, 0, ctCross), nullptr);
    // Crossings with an unknown parent: the first one, found along the list.
    TCrossing* first = NewCrossing(-1, 5, ctCross);
    NewCrossing(-1, 5, ctCross);
    EXPECT_EQ(FindCrossing(-1, 5, ctCross), first);
    EXPECT_EQ(FindCrossing(-1, 6, ctCross), nullptr);
    int listed = 0;
    for (TCrossing* c = FirstCrossing; c; c = c->Next)
        ++listed;
    EXPECT_EQ(listed, 70002);
}

TEST_F(DataStoreTest, ANameIndexSetAtOnceAnswersFindIndiv) {
    MakeIndividuals({"A", "B"});
    // The names are set directly on Indiv, not through NameIndiv, so only the index given below
    // knows them.
    Indiv.assign(3, TIndiv());
    Indiv[0].Name = "Q";
    Indiv[1].Name = "R";
    Indiv[2].Name = "S";
    THashIndex index;
    for (int32_t k = 0; k < 3; ++k)
        index.Insert(THashIndex::Hash(Indiv[size_t(k)].Name), k, [](int32_t) { return false; });
    SetIndivNameIndex(std::move(index));
    UnknownSymbols = {"-"};
    EXPECT_EQ(FindIndiv("S"), 2);
    EXPECT_EQ(FindIndiv("Q"), 0);
    // The index given replaces the old one, so A, named before by MakeIndividuals, is no longer
    // found.
    EXPECT_EQ(FindIndiv("A"), -1); // the names made known before are forgotten
}
