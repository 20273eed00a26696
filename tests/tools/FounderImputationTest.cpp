/*
 * Tests imputing the alleles of founders that have a single child. The imputation works from that
 * child's observation and the possible alleles of the child's other parent, on diploid data with
 * linkage groups. The rule table drives ImputeFounderAlleles through each pairing of the child's
 * alleles with the other parent's set. It checks the founder's codes and colour codes, any change
 * to the child, the error log and whether the new allele name is appended. Further tests cover
 * which founders qualify, ploidy and name limits, deep pedigrees above the other parent, the error
 * line's text, and ImputeToNewDataFile writing the data and a log beside it.
 */
#include "tools/FounderImputation.h"

#include "ToolFixture.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "tools/PossibleAlleles.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FounderImputationTest : public TToolTest {
protected:
    // Signed codes, so that the negative values of the rule table (-1, -2, -3) compare directly.
    static std::vector<int> Codes(const TLocus& locus, const std::string& name) {
        const int i = FindIndiv(name);
        return {SignedAlleleCode(locus.GetAllele(i, 0)), SignedAlleleCode(locus.GetAllele(i, 1))};
    }
    static std::vector<int> Colors(const TLocus& locus, const std::string& name) {
        const int i = FindIndiv(name);
        return {locus.GetColorCode(i, 0), locus.GetColorCode(i, 1)};
    }
    // Imputes one founder with "999" as the new name and colour code 7 by default, and returns the
    // log lines that were written.
    static TStringList Impute(const std::string& founder, const std::string& text = "999",
                              uint8_t code = 7) {
        TStringList log;
        ImputeFounderAlleles(FindIndiv(founder), text, code, log);
        return log;
    }
};

constexpr int N = -3; // confirmed null
// The names a to f take codes 0 to 5, so appending "999" gives it code 6.
constexpr int K = 6;  // the new name "999" after the allele names a .. f

// One row of the rule table: the child C of F x M, the observation of M (which makes the
// set O of the other parent), and what F, C, the log and the allele names are afterwards.
// F's colour code is 7 when imputed; C's colour codes are 2 before.
struct TRuleRow {
    const char* rule;
    // The child's two observed allele codes before imputation.
    int c0, c1;
    // The observation of the other parent M.
    int m0, m1;
    // The codes PossibleAlleles gives for M, checked before imputing.
    std::vector<int> o;
    std::vector<int> founder;
    std::vector<int> child;
    std::vector<int> childColors;
    // Whether the log holds exactly ErrorLine.
    bool error;
    // Whether "999" is appended as a seventh name.
    bool appended;
};

// The error line every failing row expects: the child C, with the group and locus that the
// fixture's AddLocus creates.
const std::string ErrorLine = "error: ind=C\tLG=LG1\tlocus=L1";

} // namespace

// For example, in "a,b: known, a only" C is 3/1 and M is 1/4, so O is {1, 4}. M can have given 1,
// so F gave 3 and becomes 3 with the new name 6.
TEST_F(FounderImputationTest, FollowsTheRuleTable) {
    const std::vector<int> unknown = {-1, -1};
    const TRuleRow rows[] = {
        {"a,a: O opens with -1", 2, 2, -1, -1, {-1}, {2, K}, {2, 2}, {2, 2}, false, true},
        {"a,a: O holds -1", 2, 2, N, -1, {N, -1}, {2, K}, {2, 2}, {2, 2}, false, true},
        {"a,a: O holds a", 2, 2, 2, 4, {2, 4}, {2, K}, {2, 2}, {2, 2}, false, true},
        {"a,a: otherwise, known", 2, 2, 0, 1, {0, 1}, unknown, {2, 2}, {2, 2}, true, false},
        {"a,a: otherwise, null", 2, 2, N, 0, {N, 0}, unknown, {2, 2}, {2, 2}, true, false},
        {"a,b: known, a and b", 1, 3, 1, 3, {1, 3}, {1, 3}, {1, 3}, {2, 2}, false, false},
        {"a,b: known, a only", 3, 1, 1, 4, {1, 4}, {3, K}, {3, 1}, {2, 2}, false, true},
        {"a,b: known, b only", 1, 3, 3, 4, {3, 4}, {1, K}, {1, 3}, {2, 2}, false, true},
        {"a,b: known, neither", 1, 3, 0, 4, {0, 4}, unknown, {1, 3}, {2, 2}, true, false},
        {"a,b: opens with -1", 1, 3, -1, 0, {-1, 0}, {1, 3}, {1, 3}, {2, 2}, false, false},
        {"a,b: null and -1", 1, 3, N, -1, {N, -1}, {1, 3}, {1, 3}, {2, 2}, false, false},
        {"a,b: null, a", 1, 3, N, 1, {N, 1}, {3, K}, {1, 3}, {2, 2}, false, true},
        {"a,b: null, b not a", 1, 3, N, 3, {N, 3}, {1, K}, {1, 3}, {2, 2}, false, true},
        {"a,b: null, neither", 1, 3, N, 0, {N, 0}, unknown, {1, 3}, {2, 2}, true, false},
        {"-1,-1: any", -1, -1, 0, 1, {0, 1}, unknown, {-1, -1}, {2, 2}, false, false},
        {"-1,x: O holds x", -1, 2, 2, 4, {2, 4}, unknown, {-1, 2}, {2, 2}, false, false},
        {"-1,x: O does not hold x", 2, -1, 0, 1, {0, 1}, {2, K}, {2, -1}, {2, 2}, false, true},
        {"-2,-1: any", -2, -1, -1, -1, {-1}, unknown, {-2, -1}, {2, 2}, true, false},
        {"-2,-2: then -3,-3 unknown O", -2, -2, -1, -1, {-1}, {N, K}, {N, N}, {2, 2}, false, true},
        {"-2,-2: then -3,-3 known O", -2, -2, 0, 1, {0, 1}, unknown, {N, N}, {2, 2}, true, false},
        {"-2,x: known, x", -2, 2, 2, 4, {2, 4}, {N, 2}, {-2, 2}, {2, 2}, false, false},
        {"-2,x: known, not x", -2, 2, 0, 1, {0, 1}, unknown, {-2, 2}, {2, 2}, true, false},
        {"-2,x: opens with -1", -2, 2, -1, -1, {-1}, {N, 2}, {-2, 2}, {2, 2}, false, false},
        {"-2,x: holds -1", -2, 2, N, -1, {N, -1}, {N, 2}, {-2, 2}, {2, 2}, false, false},
        {"-2,x: holds x", -2, 2, N, 2, {N, 2}, {N, 2}, {-2, 2}, {2, 2}, false, false},
        {"-2,x: null, neither", -2, 2, N, 0, {N, 0}, {2, K}, {N, 2}, {7, 2}, false, true},
        {"-3,-1: known", N, -1, 0, 1, {0, 1}, {N, K}, {N, -1}, {2, 2}, false, true},
        {"-3,-1: not known", N, -1, -1, -1, {-1}, unknown, {N, -1}, {2, 2}, false, false},
        {"-3,-2: then -3,-3", N, -2, N, 0, {N, 0}, {N, K}, {N, N}, {2, 2}, false, true},
        {"-3,-3: not known", N, N, -1, -1, {-1}, {N, K}, {N, N}, {2, 2}, false, true},
        {"-3,-3: known", N, N, 0, 1, {0, 1}, unknown, {N, N}, {2, 2}, true, false},
        {"-3,x: known, x", N, 2, 2, 4, {2, 4}, {N, K}, {N, 2}, {2, 2}, false, true},
        {"-3,x: known, not x", N, 2, 0, 1, {0, 1}, unknown, {N, 2}, {2, 2}, true, false},
        {"-3,x: opens with -1", N, 2, -1, -1, {-1}, {N, 2}, {N, 2}, {2, 2}, false, false},
        {"-3,x: holds -1", N, 2, N, -1, {N, -1}, {N, 2}, {N, 2}, {2, 2}, false, false},
        {"-3,x: holds x", N, 2, N, 2, {N, 2}, {N, 2}, {N, 2}, {2, 2}, false, false},
        {"-3,x: null, neither", N, 2, N, 0, {N, 0}, {2, K}, {N, 2}, {2, 2}, false, true},
    };
    for (const TRuleRow& row : rows) {
        SCOPED_TRACE(row.rule);
        // Rebuilt for each row so that alleles, names and colours from one row do not carry into
        // the next.
        BuildPedigree({{"F", "-", "-"}, {"M", "-", "-"}, {"C", "F", "M"}});
        TLocus& locus = AddLocus({"a", "b", "c", "d", "e", "f"});
        Observe(locus, "M", row.m0, row.m1);
        // The child's alleles take colour code 2, the value childColors compares against
        // afterwards.
        Observe(locus, "C", row.c0, row.c1, 2);
        // The set O is checked first, so a row with a wrong O fails here rather than in the
        // imputation.
        EXPECT_EQ(row.o, PossibleAlleles(FindIndiv("M"), locus).Codes());

        const TStringList log = Impute("F");
        EXPECT_EQ(row.founder, Codes(locus, "F"));
        // Both of F's alleles get colour 7 when imputed, and stay 0 when F stays unknown.
        const uint8_t color = row.founder == unknown ? 0 : 7;
        EXPECT_EQ((std::vector<int>{color, color}), Colors(locus, "F"));
        EXPECT_EQ(row.child, Codes(locus, "C"));
        EXPECT_EQ(row.childColors, Colors(locus, "C"));
        EXPECT_EQ(row.error ? TStringList{ErrorLine} : TStringList{}, log);
        // An appended name raises the count from six to seven and becomes the last name; otherwise
        // "f" stays last.
        EXPECT_EQ(row.appended ? 7 : 6, locus.nAlleleNames());
        EXPECT_EQ(row.appended ? "999" : "f", locus.AlleleNames.back());
    }
}

TEST_F(FounderImputationTest, AnUnknownSecondParentLeavesTheTransmittedAlleleToTheFirst) {
    // X observed A/A gave O an A, whatever the unknown Y gave: nothing is imputed for F.
    BuildPedigree(
        {{"X", "-", "-"}, {"Y", "-", "-"}, {"O", "X", "Y"}, {"F", "-", "-"}, {"C", "F", "O"}});
    TLocus& locus = AddLocus({"A"});
    Observe(locus, "X", 0, 0);
    Observe(locus, "C", 0, -1);
    // X and Y each have one child too, so they are logged and treated before F, in pedigree order.
    EXPECT_EQ((TStringList{"Founder: X", "Founder: Y", "Founder: F"}),
              ImputeSingleChildFounders("999", 1));
    EXPECT_EQ((std::vector<int>{-1, -1}), Codes(locus, "F"));
    EXPECT_EQ(1, locus.nAlleleNames());
}

// X is a null homozygote, so O got a null from X. F then gave C its A and gets "999" as the other
// allele, code 1.
TEST_F(FounderImputationTest, ANullFirstParentAndAnUnknownSecondLeaveTheAlleleToTheFounder) {
    BuildPedigree(
        {{"X", "-", "-"}, {"Y", "-", "-"}, {"O", "X", "Y"}, {"F", "-", "-"}, {"C", "F", "O"}});
    TLocus& locus = AddLocus({"A"});
    Observe(locus, "X", N, N);
    Observe(locus, "C", 0, 0);
    EXPECT_EQ((TStringList{"Founder: X", "Founder: Y", "Founder: F"}),
              ImputeSingleChildFounders("999", 1));
    EXPECT_EQ((std::vector<int>{0, 1}), Codes(locus, "F"));
    EXPECT_EQ((std::vector<std::string>{"A", "999"}), locus.AlleleNames);
}

// Each parent is treated with the other still unknown, so both take the child's 0/1. No new name
// is needed, since both codes come from the child.
TEST_F(FounderImputationTest, BothParentsOfOneChildEndWithItsAlleles) {
    BuildPedigree({{"F1", "-", "-"}, {"F2", "-", "-"}, {"C", "F1", "F2"}});
    TLocus& locus = AddLocus({"3", "5"});
    Observe(locus, "C", 0, 1);
    EXPECT_EQ((TStringList{"Founder: F1", "Founder: F2"}), ImputeSingleChildFounders("999", 1));
    EXPECT_EQ((std::vector<int>{0, 1}), Codes(locus, "F1"));
    EXPECT_EQ((std::vector<int>{0, 1}), Codes(locus, "F2"));
    EXPECT_EQ(2, locus.nAlleleNames());
}

TEST_F(FounderImputationTest, OnlyFoundersWithOneChildAreTreated) {
    // G has two children, H one child from each of two crossings, P many; F and the
    // selfed founder Q have one child each.
    BuildPedigree({{"F", "-", "-"},
                   {"G", "-", "-"},
                   {"H", "-", "-"},
                   {"P", "-", "-"},
                   {"C", "F", "P"},
                   {"G1", "G", "P"},
                   {"G2", "G", "P"},
                   {"H1", "H", "P"},
                   {"H2", "P", "H"},
                   {"Q", "-", "-"},
                   {"S", "Q", "*SELF"}});
    TLocus& locus = AddLocus({"a", "b"});
    // Only S is observed, so Q, as S's two parents, can take its alleles.
    Observe(locus, "S", 0, 1);
    EXPECT_EQ((TStringList{"Founder: F", "Founder: Q"}), ImputeSingleChildFounders("999", 1));
    EXPECT_TRUE(IsSingleChildFounder(FindIndiv("F")));
    EXPECT_FALSE(IsSingleChildFounder(FindIndiv("G")));
    EXPECT_FALSE(IsSingleChildFounder(FindIndiv("H")));
    EXPECT_FALSE(IsSingleChildFounder(FindIndiv("C")));
    // The selfed founder is its own other parent, unknown before: it gets the child's alleles.
    EXPECT_EQ((std::vector<int>{0, 1}), Codes(locus, "Q"));
}

// Without any linkage group nothing is logged; with Ploidy 4 no founder is treated even though C
// is observed.
TEST_F(FounderImputationTest, OnlyDiploidDataWithLinkageGroupsAreImputed) {
    BuildPedigree({{"F", "-", "-"}, {"M", "-", "-"}, {"C", "F", "M"}});
    EXPECT_TRUE(ImputeSingleChildFounders("999", 1).empty());

    Ploidy = 4;
    BuildPedigree({{"F", "-", "-"}, {"M", "-", "-"}, {"C", "F", "M"}});
    TLocus& locus = AddLocus({"a"});
    Observe(locus, "C", 0, 0);
    EXPECT_TRUE(ImputeSingleChildFounders("999", 1).empty());
    EXPECT_EQ((std::vector<int>{-1, -1}), Codes(locus, "F"));
    EXPECT_EQ(1, locus.nAlleleNames());
}

// One allele of F is known already, so neither its codes nor its colour codes 4 change.
TEST_F(FounderImputationTest, AKnownAlleleOfTheFounderLeavesTheLocusAlone) {
    BuildPedigree({{"F", "-", "-"}, {"M", "-", "-"}, {"C", "F", "M"}});
    TLocus& locus = AddLocus({"3", "5"});
    Observe(locus, "F", 0, -1, 4);
    Observe(locus, "C", 0, 1);
    EXPECT_TRUE(Impute("F").empty());
    EXPECT_EQ((std::vector<int>{0, -1}), Codes(locus, "F"));
    EXPECT_EQ((std::vector<int>{4, 4}), Colors(locus, "F"));
}

// "999" already has code 1, so F gets 0/1 and the name count stays at three.
TEST_F(FounderImputationTest, AnExistingNameServesAsTheNonTransmittedAllele) {
    BuildPedigree({{"F", "-", "-"}, {"M", "-", "-"}, {"C", "F", "M"}});
    TLocus& locus = AddLocus({"3", "999", "5"});
    Observe(locus, "C", 0, 0);
    EXPECT_TRUE(Impute("F").empty());
    EXPECT_EQ((std::vector<int>{0, 1}), Codes(locus, "F"));
    EXPECT_EQ(3, locus.nAlleleNames());
}

// With 128 names the locus takes no further name, so the founder is logged as an error there. It
// stays unknown with colour 0, while a second locus in the same group is imputed.
TEST_F(FounderImputationTest, ALocusWith128NamesTakesNoNewName) {
    BuildPedigree({{"F", "-", "-"}, {"M", "-", "-"}, {"C", "F", "M"}});
    std::vector<std::string> names;
    for (int k = 0; k < 128; ++k)
        names.push_back("n" + std::to_string(k));
    TLocus& full = AddLocus(names);
    // A second locus in the same group, imputed as usual.
    LinkGrp[0]->Loci.push_back(std::make_unique<TLocus>(1, 0, "L2", 1.0f));
    // Raised by hand to match the locus pushed directly into the group.
    ++LocusCount;
    TLocus& other = *LinkGrp[0]->Loci.back();
    other.AlleleNames = {"a"};
    Observe(full, "C", 5, 5, 2);
    Observe(other, "C", 0, 0);

    EXPECT_EQ(TStringList{ErrorLine + "\ttoo many allele names"}, Impute("F"));
    EXPECT_EQ((std::vector<int>{-1, -1}), Codes(full, "F"));
    EXPECT_EQ((std::vector<int>{0, 0}), Colors(full, "F"));
    EXPECT_EQ(128, full.nAlleleNames());
    EXPECT_EQ((std::vector<int>{0, 1}), Codes(other, "F"));

    // A child's null homozygote is not changed either when the founder is not.
    Observe(full, "C", -2, 5, 2);
    // With M null and C -2/5 the table would change C to a null. Because F is not imputed here, C
    // keeps -2/5.
    Observe(full, "M", N, 0);
    EXPECT_EQ(TStringList{ErrorLine + "\ttoo many allele names"}, Impute("F"));
    EXPECT_EQ((std::vector<int>{-2, 5}), Codes(full, "C"));

    // The 128th name itself can be the non-transmitted allele.
    Observe(full, "C", 5, 5, 2);
    // M unknown again; naming the existing 128th name as the new one imputes F as 5/127 without an
    // error.
    Observe(full, "M", -1, -1);
    EXPECT_TRUE(Impute("F", "n127").empty());
    EXPECT_EQ((std::vector<int>{5, 127}), Codes(full, "F"));
}

TEST_F(FounderImputationTest, ALongSelfingChainAboveTheOtherParent) {
    // Twenty thousand selfing generations separate S0 from S20000, and S20000's possible alleles
    // stay S0's {0, 1}. C is 0/2, so F gave 2 and takes the new name, code 3.
    std::vector<TPedRow> rows = SelfingChainRows(20000);
    rows.push_back({"F", "-", "-"});
    rows.push_back({"C", "F", "S20000"});
    BuildPedigree(rows);
    TLocus& locus = AddLocus({"a", "b", "c"});
    Observe(locus, "S0", 0, 1);
    Observe(locus, "C", 0, 2);
    EXPECT_EQ((std::vector<int>{0, 1}), PossibleAlleles(FindIndiv("S20000"), locus).Codes());
    EXPECT_TRUE(Impute("F").empty());
    EXPECT_EQ((std::vector<int>{2, 3}), Codes(locus, "F"));
}

TEST_F(FounderImputationTest, AFullSibLineAboveTheOtherParent) {
    // Thirty full-sib generations from A0 (a/b) and B0 (c/d) leave A30 with {0, 1, 2, 3}. C is
    // a/e, so F gave e (4) and takes the new name, code 5.
    std::vector<TPedRow> rows = FullSibLineRows(30);
    rows.push_back({"F", "-", "-"});
    rows.push_back({"C", "F", "A30"});
    BuildPedigree(rows);
    TLocus& locus = AddLocus({"a", "b", "c", "d", "e"});
    Observe(locus, "A0", 0, 1);
    Observe(locus, "B0", 2, 3);
    Observe(locus, "C", 0, 4);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), PossibleAlleles(FindIndiv("A30"), locus).Codes());
    EXPECT_TRUE(Impute("F").empty());
    EXPECT_EQ((std::vector<int>{4, 5}), Codes(locus, "F"));
}

// Names with spaces are quoted in the data. The error line uses the child's full name and the
// names of the group and locus as read.
TEST_F(FounderImputationTest, ErrorLinesNameTheChildGroupAndLocus) {
    ASSERT_TRUE(Read("PEDIGREE\nName Parent1 Parent2\nF - -\n\"M x\" - -\n\"C y\" F \"M x\"\n"
                     "LINKAGEGROUP chr1\nMAP\nm1 0\nLOCUS m1\nALLELENAMES a b\n"
                     "ALLELES m1\n\"M x\" a 0 a 0\n\"C y\" b 0 b 0\n"));
    EXPECT_EQ("error: ind=C y\tLG=chr1\tlocus=m1",
              ImputeErrorLine(FindIndiv("C y"), *LinkGrp[0]->Loci[0]));
    // F and "M x" both have only C as their child. The error is logged while treating F, before "M
    // x" is treated.
    EXPECT_EQ((TStringList{"Founder: F", "error: ind=C y\tLG=chr1\tlocus=m1", "Founder: M x"}),
              ImputeSingleChildFounders("999", 1));
}

namespace {

// F's child C (F x M) at five loci: C 3/5 with M 3/3, C 3/5 with M 3/5, C 3/3 with M 5/5,
// F 3/unknown, and a locus whose names hold 999 already. G, H and P have no single child.
const std::string ImputeText = R"(PEDIGREE
Name Parent1 Parent2
F - -
M - -
G - -
H - -
P - -
C F M
D M P
G1 G P
G2 G P
H1 H P
H2 P H
LINKAGEGROUP g1
MAP
L1 0
L2 1
L3 2
L4 3
L5 4
LOCUS L1
ALLELENAMES 3 5
LOCUS L2
ALLELENAMES 3 5
LOCUS L3
ALLELENAMES 3 5
LOCUS L4
ALLELENAMES 3 5
LOCUS L5
ALLELENAMES 3 999 5
ALLELES L1
C 3 0 5 0
M 3 0 3 0
ALLELES L2
C 3 0 5 0
M 3 0 5 0
ALLELES L3
C 3 0 3 0
M 5 0 5 0
ALLELES L4
F 3 5 - 0
C 3 0 5 0
ALLELES L5
C 3 0 3 0
)";

} // namespace

// Per locus: L1 has M 3/3, so F gave 5 and gets 5/999. At L2 M holds both 3 and 5, so F gets 3/5.
// L3 conflicts and stays unknown. At L4 F already has 3 with colour 5. At L5 the existing 999 is
// used. Imputed colours are the 1 passed in.
TEST_F(FounderImputationTest, WritesTheImputedDataAndTheLog) {
    ASSERT_TRUE(Read(ImputeText));
    const std::string target = Dir.File("data_imputed.txt");
    const TImputationResult result = ImputeToNewDataFile(target, "999", 1);
    // M has two children, C and D, so F is the only founder logged.
    const TStringList log = {"Founder: F", "error: ind=C\tLG=g1\tlocus=L3"};
    EXPECT_EQ("", result.WriteError);
    EXPECT_EQ(log, result.Log);
    // The log takes a fixed name in the target's directory.
    EXPECT_EQ(Dir.File("Arbolux imputation.log"), result.LogPath);
    EXPECT_EQ("", result.LogError);
    EXPECT_EQ(log, LoadStringListFromFile(result.LogPath));
    // The log's lines end with CR LF on disk.
    EXPECT_EQ("Founder: F\r\nerror: ind=C\tLG=g1\tlocus=L3\r\n", ReadFileBytes(result.LogPath));

    ClearData();
    ASSERT_TRUE(ReadDataFile(target)) << LastReadError();
    const auto& loci = LinkGrp[0]->Loci;
    // Shows each of F's alleles as name/colour, with "-" for a code beyond the allele names.
    const auto alleles = [&](int l) {
        const TLocus& locus = *loci[size_t(l)];
        const int f = FindIndiv("F");
        std::vector<std::string> texts;
        for (int h = 0; h < 2; ++h) {
            const uint8_t a = locus.GetAllele(f, h);
            texts.push_back((a < locus.nAlleleNames() ? locus.AlleleNames[a] : "-") + "/" +
                            std::to_string(locus.GetColorCode(f, h)));
        }
        return texts;
    };
    EXPECT_EQ((std::vector<std::string>{"5/1", "999/1"}), alleles(0));
    EXPECT_EQ((std::vector<std::string>{"3", "5", "999"}), loci[0]->AlleleNames);
    EXPECT_EQ((std::vector<std::string>{"3/1", "5/1"}), alleles(1));
    EXPECT_EQ((std::vector<std::string>{"3", "5"}), loci[1]->AlleleNames);
    EXPECT_EQ((std::vector<std::string>{"-/0", "-/0"}), alleles(2));
    EXPECT_EQ((std::vector<std::string>{"3/5", "-/0"}), alleles(3));
    EXPECT_EQ((std::vector<std::string>{"3/1", "999/1"}), alleles(4));
    EXPECT_EQ((std::vector<std::string>{"3", "999", "5"}), loci[4]->AlleleNames);
}

TEST_F(FounderImputationTest, WithoutImputationsTheFileIsWrittenWithoutALog) {
    const std::string pedigree = "PEDIGREE\nName Parent1 Parent2\nF - -\nM - -\nC F M\n";
    const std::string markers = "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a\nALLELES m\n";
    // Two inputs with nothing to impute: tetraploid data, and a pedigree without linkage groups.
    const std::string texts[] = {"PLOIDY = 4\n" + pedigree + markers + "C a 0 a 0 a 0 a 0\n",
                                 pedigree};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Read(text));
        const std::string target = Dir.File("new.txt");
        // Removed first so that FileExists proves this run wrote the file.
        DeleteFile(target);
        const TImputationResult result = ImputeToNewDataFile(target, "999", 1);
        EXPECT_EQ("", result.WriteError);
        EXPECT_TRUE(result.Log.empty());
        EXPECT_EQ("", result.LogPath);
        EXPECT_TRUE(FileExists(target));
        EXPECT_FALSE(FileExists(Dir.File("Arbolux imputation.log")));
    }
}

TEST_F(FounderImputationTest, ANewFileThatCannotBeWrittenSavesNoLog) {
    ASSERT_TRUE(Read(ImputeText));
    // The atomic save's temporary name beside this target exceeds the name limit. The log is still
    // returned but not saved.
    const std::string target = Dir.File(std::string(246, 'n') + ".txt");
    const TImputationResult result = ImputeToNewDataFile(target, "999", 1);
    EXPECT_EQ("Cannot create file " + target, result.WriteError);
    EXPECT_EQ(2u, result.Log.size());
    EXPECT_EQ("", result.LogPath);
    EXPECT_FALSE(FileExists(Dir.File("Arbolux imputation.log")));
}

TEST_F(FounderImputationTest, ALogThatCannotBeSavedIsReported) {
    ASSERT_TRUE(Read(ImputeText));
    // A directory at the log's path makes saving the log fail, while the data file is still
    // written.
    fs::create_directory(Dir.File("Arbolux imputation.log"));
    const std::string target = Dir.File("new.txt");
    const TImputationResult result = ImputeToNewDataFile(target, "999", 1);
    EXPECT_EQ("", result.WriteError);
    EXPECT_EQ("Cannot write file " + Dir.File("Arbolux imputation.log"), result.LogError);
    EXPECT_EQ("", result.LogPath);
    EXPECT_TRUE(FileExists(target));
}

TEST_F(FounderImputationTest, TheImputedColourCodeCountsWhenTheDataStay) {
    ASSERT_TRUE(Read("PEDIGREE\nName Parent1 Parent2\nF - -\nM - -\nC F M\n"
                     "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a\n"
                     "ALLELES m\nC a 5 a 0\n"));
    // Codes 0 and 5 in the data give a count of 6, so an imputed code 3 leaves it; with no codes
    // the count is 1, and code 3 raises it to 4.
    EXPECT_EQ(6, ColorCodeCount);
    CountImputedColorCode(3);
    EXPECT_EQ(6, ColorCodeCount);

    ASSERT_TRUE(Read("PEDIGREE\nName Parent1 Parent2\nF - -\nM - -\nC F M\n"
                     "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a\n"
                     "ALLELES m\nC a a\n"));
    EXPECT_EQ(1, ColorCodeCount);
    CountImputedColorCode(3);
    EXPECT_EQ(4, ColorCodeCount);
}
