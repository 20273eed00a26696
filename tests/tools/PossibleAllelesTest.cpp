/*
 * Tests the possible-allele sets of individuals at one locus, held as signed codes in which bytes
 * 255, 254 and 253 become -1, -2 and -3 and other bytes stay as they are. PossibleAlleles derives
 * one individual's set from its own observation or else from its parents, reading the locus as it
 * is at the moment of the call. TPossibleAlleles also reads afresh on each call. TLocusAlleleSets
 * instead keeps sets from Start until Forget or the next Start. The last test checks that the kept
 * sets equal the sets found one by one, with -2 counted as -3.
 */
#include "tools/PossibleAlleles.h"

#include "RandomImputationData.h"
#include "ToolFixture.h"

namespace {

class PossibleAllelesTest : public TToolTest {};

// A pedigree, the observations of some of its individuals at one locus (signed codes) and
// the set expected for one of them.
struct TCase {
    const char* label;
    std::vector<TPedRow> rows;
    std::vector<std::tuple<std::string, int, int>> observed;
    std::string of;
    std::vector<int> expected;
};

} // namespace

// The class depends on the smallest code: at least 0 is Known, -1 opens with unknown, and -2 or -3
// opens with null. Codes() returns the codes sorted in ascending order.
TEST(AlleleSetTest, ClassifiesBySmallestCode) {
    EXPECT_TRUE(TAlleleSet({0, 5}).Known());
    EXPECT_TRUE(TAlleleSet({-1, 5}).OpensWithUnknown());
    EXPECT_TRUE(TAlleleSet({-3, -1}).OpensWithNull());
    EXPECT_TRUE(TAlleleSet({-2}).OpensWithNull());
    EXPECT_EQ(-3, TAlleleSet({127, -3}).Smallest());
    EXPECT_EQ((std::vector<int>{-3, -1, 0, 127, 252}), TAlleleSet({252, 127, 0, -1, -3}).Codes());
    EXPECT_FALSE(TAlleleSet({-1}).HoldsOtherThanUnknown());
    EXPECT_TRUE(TAlleleSet({-1, 2}).HoldsOtherThanUnknown());
    EXPECT_TRUE(TAlleleSet().Empty());
    EXPECT_EQ(-1, SignedAlleleCode(255));
    EXPECT_EQ(-3, SignedAlleleCode(253));
    EXPECT_EQ(127, SignedAlleleCode(127));
    EXPECT_EQ(254, AlleleByte(-2));
}

// An individual's own observation gives its two codes, and a lone -2 reads as -3. An unobserved
// founder, or a cross with an unknown parent, holds -1. Selfing, doubled haploid, mutation and
// propagation take the parent's set. A two-parent cross takes the union of both parents' sets, and
// an unknown second parent adds -1.
TEST_F(PossibleAllelesTest, FromOwnObservationOrParents) {
    const TCase cases[] = {
        {"own observation, unknown homolog as -1", {{"X", "-", "-"}}, {{"X", 2, -1}}, "X", {-1, 2}},
        {"own observation", {{"X", "-", "-"}}, {{"X", 3, 1}}, "X", {1, 3}},
        {"-2 read as -3", {{"X", "-", "-"}}, {{"X", -2, -2}}, "X", {-3}},
        {"-2 with an allele", {{"X", "-", "-"}}, {{"X", -2, 1}}, "X", {-3, 1}},
        {"-2 with unknown", {{"X", "-", "-"}}, {{"X", -2, -1}}, "X", {-3, -1}},
        {"-2 after -3 stays", {{"X", "-", "-"}}, {{"X", -3, -2}}, "X", {-3, -2}},
        {"no crossing", {{"X", "-", "-"}}, {}, "X", {-1}},
        {"unknown first parent", {{"P", "-", "-"}, {"X", "-", "P"}}, {{"P", 0, 0}}, "X", {-1}},
        {"cross with unknown second parent",
         {{"P", "-", "-"}, {"X", "P", "-"}},
         {{"P", 0, 0}},
         "X",
         {-1}},
        {"selfing", {{"P", "-", "-"}, {"X", "P", "*SELF"}}, {{"P", 0, 1}}, "X", {0, 1}},
        {"doubled haploid", {{"P", "-", "-"}, {"X", "P", "*DH"}}, {{"P", 0, 1}}, "X", {0, 1}},
        {"mutation", {{"P", "-", "-"}, {"X", "P", "*MUT"}}, {{"P", 4, -1}}, "X", {-1, 4}},
        {"propagation", {{"P", "-", "-"}, {"X", "P", "*VP"}}, {{"P", -3, -3}}, "X", {-3}},
        {"first parent holds -1",
         {{"P", "-", "-"}, {"Q", "-", "-"}, {"X", "P", "Q"}},
         {{"P", 0, -1}, {"Q", 1, 1}},
         "X",
         {-1, 0}},
        {"union",
         {{"P", "-", "-"}, {"Q", "-", "-"}, {"X", "P", "Q"}},
         {{"P", 0, 1}, {"Q", 2, 2}},
         "X",
         {0, 1, 2}},
        {"union with a null",
         {{"P", "-", "-"}, {"Q", "-", "-"}, {"X", "P", "Q"}},
         {{"P", 0, 1}, {"Q", -3, -3}},
         "X",
         {-3, 0, 1}},
        // X observed A/A, Y unknown: O = X x Y may carry A or anything.
        {"unknown second parent adds -1",
         {{"X", "-", "-"}, {"Y", "-", "-"}, {"O", "X", "Y"}},
         {{"X", 0, 0}},
         "O",
         {-1, 0}},
        // X observed null/null, Y unknown.
        {"null first parent, unknown second",
         {{"X", "-", "-"}, {"Y", "-", "-"}, {"O", "X", "Y"}},
         {{"X", -3, -3}},
         "O",
         {-3, -1}},
        {"grandparents through an unobserved cross",
         {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "-", "-"}, {"P", "A", "B"}, {"X", "P", "C"}},
         {{"A", 0, 1}, {"B", 2, 2}, {"C", 3, 3}},
         "X",
         {0, 1, 2, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        BuildPedigree(c.rows);
        // Five allele names make codes 0 to 4 valid for every case.
        TLocus& locus = AddLocus({"a", "b", "c", "d", "e"});
        for (const auto& [name, h0, h1] : c.observed)
            Observe(locus, name, h0, h1);
        EXPECT_EQ(c.expected, PossibleAlleles(FindIndiv(c.of), locus).Codes());
    }
}

// The second query reflects Q's new observation, going from {-1, 0} to {0, 1}, so nothing is
// cached between calls.
TEST_F(PossibleAllelesTest, EachEvaluationSeesTheLocusAsItIsNow) {
    BuildPedigree({{"P", "-", "-"}, {"Q", "-", "-"}, {"X", "P", "Q"}});
    TLocus& locus = AddLocus({"a", "b"});
    Observe(locus, "P", 0, 0);
    TPossibleAlleles sets;
    EXPECT_EQ((std::vector<int>{-1, 0}), sets.Of(FindIndiv("X"), locus).Codes());
    Observe(locus, "Q", 1, 1);
    EXPECT_EQ((std::vector<int>{0, 1}), sets.Of(FindIndiv("X"), locus).Codes());
}

// Kept sets replace -2 with -3 for X, Y and Z alike, whereas PossibleAlleles still gives Z both -3
// and -2.
TEST_F(PossibleAllelesTest, KeptSetsCountANullHomozygoteAsConfirmedNull) {
    BuildPedigree({{"X", "-", "-"}, {"Y", "-", "-"}, {"Z", "X", "Y"}});
    TLocus& locus = AddLocus({"a", "b"});
    Observe(locus, "X", -3, -2);
    Observe(locus, "Y", -2, 1);
    TLocusAlleleSets sets;
    sets.Start(locus);
    EXPECT_EQ((std::vector<int>{-3}), sets.Of(FindIndiv("X")).Codes());
    EXPECT_EQ((std::vector<int>{-3, 1}), sets.Of(FindIndiv("Y")).Codes());
    EXPECT_EQ((std::vector<int>{-3, 1}), sets.Of(FindIndiv("Z")).Codes());
    EXPECT_EQ((std::vector<int>{-3, -2, 1}), PossibleAlleles(FindIndiv("Z"), locus).Codes());
}

// Once found, a set is reused: F's new observation is not seen until Forget(F), and X keeps {0}
// after P changes until Start runs again.
TEST_F(PossibleAllelesTest, KeptSetsLastUntilForgottenOrTheNextLocus) {
    BuildPedigree({{"F", "-", "-"}, {"P", "-", "-"}, {"X", "P", "*SELF"}});
    TLocus& locus = AddLocus({"a", "b"});
    Observe(locus, "P", 0, 0);
    TLocusAlleleSets sets;
    sets.Start(locus);
    EXPECT_EQ((std::vector<int>{-1}), sets.Of(FindIndiv("F")).Codes());
    EXPECT_EQ((std::vector<int>{0}), sets.Of(FindIndiv("X")).Codes());

    // A founder's change counts once it is forgotten; the rest is kept.
    Observe(locus, "F", 1, 1);
    Observe(locus, "P", 1, 1);
    EXPECT_EQ((std::vector<int>{-1}), sets.Of(FindIndiv("F")).Codes());
    sets.Forget(FindIndiv("F"));
    EXPECT_EQ((std::vector<int>{1}), sets.Of(FindIndiv("F")).Codes());
    EXPECT_EQ((std::vector<int>{0}), sets.Of(FindIndiv("X")).Codes());

    sets.Start(locus);
    EXPECT_EQ((std::vector<int>{1}), sets.Of(FindIndiv("X")).Codes());
}

TEST_F(PossibleAllelesTest, KeptSetsAreTheSetsFoundOneByOne) {
    // On random data sets, at every locus, in reverse order so that the kept sets of the
    // descendants are found first.
    size_t compared = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(Read(RandomImputationInput(seed, 60).Text));
        TLocusAlleleSets sets;
        for (const auto& group : LinkGrp)
            for (const auto& locus : group->Loci) {
                sets.Start(*locus);
                // Going from the last index down queries descendants before their ancestors, so
                // the kept sets of descendants are found before those they depend on.
                for (int i = IndivCount() - 1; i >= 0; --i) {
                    TAlleleSet expected = PossibleAlleles(i, *locus);
                    // This mirrors the rule of kept sets that a null homozygote counts as a
                    // confirmed null.
                    if (expected.Holds(-2)) {
                        expected.Remove(-2);
                        expected.Add(-3);
                    }
                    ASSERT_EQ(expected.Codes(), sets.Of(i).Codes()) << Indiv[size_t(i)].Name;
                    ++compared;
                }
            }
    }
    EXPECT_GT(compared, 15000u);
}
