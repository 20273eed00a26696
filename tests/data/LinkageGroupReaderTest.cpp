/*
 * Tests how ReadGroupsText reads the linkage-group part of a data file for a pedigree of two
 * individuals. It covers maps and positions, LOCUS and ALLELENAMES blocks, FOUNDERALLELES,
 * IBDPOSITIONS and the exact message for each error. Read sets the pedigree up again before each
 * text and passes the founder-allele count that the IBD rules compare with zero, so one test can
 * read many texts in turn. The results land in globals such as LinkGrp, LocusCount and
 * HasFounderAlleles, and each check inspects them right after the read that filled them. Further
 * tests cover AlleleIndex's codes for allele texts and the order that BuildSortedLoci gives.
 */
#include "common/TempDir.h"
#include "data/AlleleNames.h"
#include "data/LocusOrder.h"
#include "data/MarkerTesting.h"
#include "platform/NumberText.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class LinkageGroupReaderTest : public ::testing::Test {
protected:
    // Every test starts with a pedigree, even one that never calls Read.
    void SetUp() override { SetUpPedigree({"A", "B"}); }
    // ClearData empties the shared globals, so no groups or loci carry over to the next test.
    void TearDown() override { ClearData(); }

    // The loops below need each read to start afresh, and they check this: LinkGrpCount stays 1
    // from case to case. The alleles argument is the NALLELES value that the IBDPOSITIONS messages
    // test against zero.
    TGroupsRead Read(const std::string& text, int alleles = 0) {
        SetUpPedigree({"A", "B"}, 2, alleles);
        return ReadGroupsText(Dir, text);
    }

    // No bounds checks: the group and the index must exist in the last text read.
    static TLocus& Locus(int group, int index) {
        return *LinkGrp[size_t(group)]->Loci[size_t(index)];
    }

    // "name@position" of every locus of the group.
    static std::vector<std::string> Map(int group) {
        std::vector<std::string> map;
        for (const auto& locus : LinkGrp[size_t(group)]->Loci)
            map.push_back(locus->Name + "@" + FloatToStrF(locus->Position, ffGeneral, 7, 0));
        return map;
    }

    TTempDir Dir;
};

// n distinct allele names a0 a1 ...
std::string ManyNames(int n) {
    std::string names;
    for (int k = 0; k < n; ++k)
        names += " a" + std::to_string(k);
    return names;
}

} // namespace

TEST_F(LinkageGroupReaderTest, MapsGiveLociInOrderWithTheirPositions) {
    struct Case {
        std::string text;
        std::vector<std::string> map;
    } cases[] = {
        // Equal positions are allowed; further tokens and comments are ignored.
        {"LINKAGEGROUP g1 more words\nMAP extra\nM1 0.0\n\n; comment\nM2 0 x ; c\n"
         "LOCUS M1\nALLELENAMES a\nLOCUS M2\nALLELENAMES a\n",
         {"M1@0", "M2@0"}},
        // A quoted name keeps its blank; "," is a decimal separator; LOCUS needs no name.
        {"GROUP g1\nMAP\n\"my locus\" 12,5\nLOCUS\nALLELENAMES a\n", {"my locus@12.5"}},
        // In an unmapped group only the names are read.
        {"group unMapped\nmap\nX 7\nY\nZ abc\nlocus X\nallelenames a\nLOCUS Y\nALLELENAMES a\n"
         "LOCUS Z\nALLELENAMES a\n",
         {"X@0", "Y@1", "Z@2"}},
    };
    for (const Case& c : cases) {
        // The ALLELES line after each text ends the group section, and the reader hands that word
        // back in NextWord.
        const TGroupsRead read = Read(c.text + "ALLELES M1\n");
        ASSERT_EQ(read.Error, "") << c.text;
        EXPECT_EQ(read.NextWord, "ALLELES");
        ASSERT_EQ(LinkGrpCount(), 1);
        EXPECT_EQ(Map(0), c.map) << c.text;
        EXPECT_EQ(LocusCount, int(c.map.size()));
    }
}

TEST_F(LinkageGroupReaderTest, GroupsAndLociAreNumberedInFileOrder) {
    ASSERT_EQ(Read("LINKAGEGROUP g1\nMAP\nM1 1\nM2 2\nLOCUS M1\nALLELENAMES a b\nLOCUS M2\n"
                   "ALLELENAMES c\nGROUP g2\nMAP\nN1 0\nN2 3\nN3 4\nLOCUS N1\nALLELENAMES a\n"
                   "LOCUS N2\nALLELENAMES a\nLOCUS N3\nALLELENAMES a\n")
                  .Error,
              "");
    ASSERT_EQ(LinkGrpCount(), 2);
    EXPECT_EQ(LinkGrp[1]->Index, 1);
    EXPECT_EQ(LinkGrp[1]->Name, "g2");
    // g1 holds M1 and M2 at global indices 0 and 1, so g2 starts at 2 and N3, third in g2, is
    // global locus 4.
    EXPECT_EQ(LinkGrp[0]->FirstLocus, 0);
    EXPECT_EQ(LinkGrp[1]->FirstLocus, 2);
    EXPECT_EQ(LocusCount, 5);
    const TLocus& n3 = Locus(1, 2);
    EXPECT_EQ(n3.IndexInGroup, 2);
    EXPECT_EQ(n3.GroupIndex, 1);
    // IBDIndex is -1 when the text has no IBDPOSITIONS.
    EXPECT_EQ(n3.IBDIndex, -1);
    EXPECT_EQ(LocusIndex(n3), 4);
    EXPECT_EQ(LocusByIndex(4), &n3);
    EXPECT_EQ(Locus(0, 0).AlleleNames, (std::vector<std::string>{"a", "b"}));
    // Every individual's alleles are unknown, their colour codes 0, until ALLELES is read.
    EXPECT_EQ(n3.Alleles, std::vector<uint8_t>(4, UnknownAllele));
    EXPECT_EQ(n3.ColorCodes, std::vector<uint8_t>(4, 0));
    EXPECT_TRUE(n3.FounderAlleles.empty());
    EXPECT_FALSE(HasFounderAlleles);
}

TEST_F(LinkageGroupReaderTest, GroupsWithoutMapMayFollowEachOtherDirectly) {
    // A LINKAGEGROUP with no name after it makes a group named ""; none of the three groups has a
    // map, so no loci are counted.
    const TGroupsRead read = Read("GROUP a\nGROUP b\n\nLINKAGEGROUP\nALLELES x\n");
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.NextWord, "ALLELES");
    ASSERT_EQ(LinkGrpCount(), 3);
    EXPECT_EQ(LinkGrp[2]->Name, "");
    EXPECT_EQ(LocusCount, 0);
}

TEST_F(LinkageGroupReaderTest, AlleleNames) {
    struct Case {
        std::string names;
        std::vector<std::string> expected;
    } cases[] = {
        // Repeated names count once; the CONFIRMEDNULL symbol in any case is passed over.
        {"A B A null C NULL", {"A", "B", "C"}},
        {"\"a b\" c ; d e", {"a b", "c"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Read("GROUP g\nMAP\nM1 0\nLOCUS M1\nALLELENAMES " + c.names + "\n").Error, "")
            << c.names;
        EXPECT_EQ(Locus(0, 0).AlleleNames, c.expected) << c.names;
    }
    // ManyNames(128) gives a0 to a127; the trailing null is passed over, so the locus keeps just
    // MaxAlleleNames names and the read succeeds.
    ASSERT_EQ(Read("GROUP g\nMAP\nM1 0\nLOCUS M1\nALLELENAMES" + ManyNames(128) + " null\n").Error,
              "");
    EXPECT_EQ(Locus(0, 0).nAlleleNames(), MaxAlleleNames);
}

TEST_F(LinkageGroupReaderTest, Messages) {
    const std::string map = "GROUP g\nMAP\nM1 0\nM2 1\n";
    const std::string loci = "LOCUS M1\nALLELENAMES A B\nLOCUS M2\nALLELENAMES A B\n";
    // alleles is the NALLELES of the read; the IBDPOSITIONS rows depend on whether it is zero.
    struct Case {
        std::string text;
        int alleles;
        std::string message;
    } cases[] = {
        {"GROUP g\nMAP\nLOCUS M1\n", 0, "No loci in map of linkage group g"},
        {"GROUP g\nMAP\n", 0, "No loci in map of linkage group g"},
        {"GROUP g\nMAP\nM1 0\nM2 -1\n", 0,
         "Loci in map of linkage group g not in ascending order of position"},
        {"GROUP g\nMAP\nM1 x\n", 0, "Error in position of locus M1"},
        {"GROUP g\nMAP\nM1\nLOCUS M1\n", 0, "Error in position of locus M1"},
        {"GROUP g\nMAP\nM1 1e39\n", 0, "Error in position of locus M1"},
        {map + "LOCUS M1\nALLELENAMES A\nALLELES M1\n", 0,
         "'LOCUS' expected but 'ALLELES' found when expecting locus M2 in linkage group g"},
        {map + "LOCUS M1\nALLELENAMES A\n", 0,
         "'LOCUS' expected but end of file found when expecting locus M2 in linkage group g"},
        {map + "LOCUS M2\n", 0,
         "Found locus name 'M2' when expecting locus name 'M1' in linkage group g"},
        {map + "LOCUS m1\n", 0,
         "Found locus name 'm1' when expecting locus name 'M1' in linkage group g"},
        {map + "LOCUS M1\nALLELES A\n", 0, "ALLELENAMES not found in locus M1 in linkage group g"},
        {map + "LOCUS M1\n", 0, "ALLELENAMES not found in locus M1 in linkage group g"},
        {map + "LOCUS M1\nALLELENAMES A - B\n", 0,
         "Error reading ALLELENAMES in locus M1 in linkage group g:  - is not an allowed allele "
         "name"},
        {map + "LOCUS M1\nALLELENAMES $\n", 0,
         "Error reading ALLELENAMES in locus M1 in linkage group g:  $ is not an allowed allele "
         "name"},
        {map + "LOCUS M1\nALLELENAMES A Locus\n", 0,
         "Error reading ALLELENAMES in locus M1 in linkage group g:  Locus is not an allowed "
         "allele name"},
        {map + "LOCUS M1\nALLELENAMES *self\n", 0,
         "Error reading ALLELENAMES in locus M1 in linkage group g:  *self is not an allowed "
         "allele name"},
        {map + "LOCUS M1\nALLELENAMES" + ManyNames(129) + "\n", 0,
         "Too many (>128) ALLELENAMES in locus M1 in linkage group g"},
        // A reserved word further on is still found beyond the limit.
        {map + "LOCUS M1\nALLELENAMES" + ManyNames(200) + " MAP\n", 0,
         "Error reading ALLELENAMES in locus M1 in linkage group g:  MAP is not an allowed "
         "allele name"},
        // The all-or-none rules over groups.
        {map + loci + "GROUP h\nGROUP i\n", 0,
         "MAPs and Loci should occur in all linkage groups or in none"},
        {"GROUP h\n" + map + loci, 0,
         "MAPs and Loci should occur in all linkage groups or in none"},
        {map + loci + "IBDPOSITIONS 0\nGROUP h\nIBDPOSITIONS 0\n", 2,
         "MAPs and Loci should occur in all linkage groups or in none"},
        // IBDPOSITIONS.
        {map + loci, 2, "IBDPOSITIONS statement missing in linkage group g but NALLELES>0"},
        {"GROUP g\nGROUP h\n", 1,
         "IBDPOSITIONS statement missing in linkage group g but NALLELES>0"},
        {"GROUP g\nIBDPOSITIONS\n", 0,
         "IBDPOSITIONS statement found in linkage group g but NALLELES=0"},
        {"GROUP g\nIBDPOSITIONS 0 x\n", 2, "Error in IBDPOSITIONS of linkage group g"},
        {"GROUP g\nIBDPOSITIONS 0 1e40\n", 2, "Error in IBDPOSITIONS of linkage group g"},
        {"GROUP g\nIBDPOSITIONS 0 10 10\n", 2,
         "IBDPOSITIONS of linkage group g not in ascending order"},
        {"GROUP g\nIBDPOSITIONS 5 1\n", 2,
         "IBDPOSITIONS of linkage group g not in ascending order"},
    };
    // Each text must give exactly this message, including the two blanks after the colon in the
    // allele-name errors.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text, c.alleles).Error, c.message) << c.text;
}

TEST_F(LinkageGroupReaderTest, FounderAlleles) {
    // The codes are each name's index in AlleleNames, -1 for the unknown '-' and -3 for null, as
    // the first row shows.
    struct Case {
        std::string line;
        std::vector<int8_t> founderAlleles;
        std::vector<std::string> names;
        std::string message;
    } cases[] = {
        {"FOUNDERALLELES A - null", {0, -1, -3}, {"A", "B"}, ""},
        // A name missing from ALLELENAMES is added to the locus's names.
        {"founderalleles A X B ; comment", {0, 2, 1}, {"A", "B", "X"}, ""},
        {"FOUNDERALLELES A $ B", {}, {}, ":  $ is not an allowed allele name"},
        {"FOUNDERALLELES A Map B", {}, {}, ":  Map is not an allowed allele name"},
        {"FOUNDERALLELES A B", {}, {}, ": only 2 names read, but 3 expected"},
        {"FOUNDERALLELES", {}, {}, ": only 0 names read, but 3 expected"},
        {"FOUNDERALLELES A B A B", {}, {}, ": more than 3 alleles found"},
    };
    for (const Case& c : cases) {
        // NALLELES is 3, so each FOUNDERALLELES line must carry exactly three names; fewer or more
        // give the messages in the cases.
        const TGroupsRead read = Read(
            "GROUP g\nMAP\nM1 0\nLOCUS M1\nALLELENAMES A B\n" + c.line + "\nIBDPOSITIONS 0\n", 3);
        // An error case compares the full message: the shared prefix plus the tail given in the
        // row.
        if (!c.message.empty()) {
            EXPECT_EQ(read.Error,
                      "Error reading FOUNDERALLELES in locus M1 in linkage group g" + c.message)
                << c.line;
            continue;
        }
        ASSERT_EQ(read.Error, "") << c.line;
        EXPECT_EQ(Locus(0, 0).FounderAlleles, c.founderAlleles) << c.line;
        EXPECT_EQ(Locus(0, 0).AlleleNames, c.names) << c.line;
        EXPECT_TRUE(HasFounderAlleles);
    }
    // Without IBD data every founder-allele name is one too many.
    EXPECT_EQ(Read("GROUP g\nMAP\nM1 0\nLOCUS M1\nALLELENAMES A\nFOUNDERALLELES A\n").Error,
              "Error reading FOUNDERALLELES in locus M1 in linkage group g: more than 0 alleles "
              "found");
}

TEST_F(LinkageGroupReaderTest, FounderAllelesCountTowardsTheLimitOfAlleleNames) {
    // The founder-allele codes are signed bytes: a 129th name would wrap around.
    const std::string locus = "GROUP g\nMAP\nM1 0\nLOCUS M1\nALLELENAMES" + ManyNames(127);
    // 127 names plus new1 make 128, the limit; new1 gets code 127, the largest value a signed byte
    // holds.
    EXPECT_EQ(Read(locus + "\nFOUNDERALLELES a0 new1\nIBDPOSITIONS 0\n", 2).Error, "");
    EXPECT_EQ(Locus(0, 0).FounderAlleles, (std::vector<int8_t>{0, 127}));
    // Two new names would make 129, so the reader reports the ALLELENAMES limit rather than
    // storing a code that does not fit.
    EXPECT_EQ(Read(locus + "\nFOUNDERALLELES new1 new2\nIBDPOSITIONS 0\n", 2).Error,
              "Too many (>128) ALLELENAMES in locus M1 in linkage group g");
}

TEST_F(LinkageGroupReaderTest, FounderAllelesInAllLociOrInNone) {
    const std::string with = "ALLELENAMES A\nFOUNDERALLELES A\n";
    const std::string without = "ALLELENAMES A\n";
    auto file = [](const std::string& first, const std::string& second) {
        return "GROUP g\nMAP\nM1 0\nLOCUS M1\n" + first + "IBDPOSITIONS 0\nGROUP h\nMAP\nN1 0\n" +
               "LOCUS N1\n" + second + "IBDPOSITIONS 0\n";
    };
    EXPECT_EQ(Read(file(with, with), 1).Error, "");
    EXPECT_TRUE(HasFounderAlleles);
    EXPECT_EQ(Read(file(without, without), 1).Error, "");
    EXPECT_FALSE(HasFounderAlleles);
    // The two messages differ in wording, "in all loci" and "at all loci", depending on whether
    // the locus without FOUNDERALLELES comes after or before one that has it.
    EXPECT_EQ(Read(file(with, without), 1).Error,
              "FOUNDERALLELES should be present in all loci or in none");
    EXPECT_EQ(Read(file(without, with), 1).Error,
              "FOUNDERALLELES should be present at all loci or at none");
}

TEST_F(LinkageGroupReaderTest, IBDPositions) {
    // The second group lists no positions, which is allowed. The IBDPOSITION line that follows
    // ends the groups and comes back as NextWord.
    const TGroupsRead read = Read(
        "GROUP g\nIBDPOSITIONS 0 2,5 10 ; comment\n\nGROUP h\nIBDPOSITIONS\nIBDPOSITION 0\n", 3);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.NextWord, "IBDPOSITION");
    ASSERT_EQ(LinkGrp[0]->nIBDPos(), 3);
    // p is the second of the three positions, written "2,5" with a decimal comma.
    const TIBDposition& p = *LinkGrp[0]->IBDPos[1];
    EXPECT_FLOAT_EQ(p.Position, 2.5f);
    EXPECT_EQ(p.GroupIndex, 0);
    // Prob holds 12 zero bytes, 2 × 2 × 3, for the two individuals, the 2 passed to SetUpPedigree
    // and the 3 founder alleles.
    EXPECT_EQ(p.Prob, std::vector<uint8_t>(2 * 2 * 3, 0));
    EXPECT_EQ(LinkGrp[1]->nIBDPos(), 0);
}

// AlleleIndex gives the name's index in AlleleNames, -1 for an unknown symbol or an error, -2 for
// '$' when a null homozygote is allowed, and -3 for null. With mustExist false, a new name is
// appended to the locus.
TEST(AlleleIndex, CodesOfAlleleTexts) {
    SetUpPedigree({"A"});
    // Both "-" and "?" read as unknown.
    UnknownSymbols = {"-", "?"};
    AddLinkGrp("g");
    LinkGrp[0]->Loci.push_back(std::make_unique<TLocus>(0, 0, "M", 0.0f));
    LinkGrp[0]->Loci[0]->AlleleNames = {"a", "b"};
    struct Case {
        std::string text;
        bool mustExist, nullHomozAllowed;
        int code;
        std::string error;
    } cases[] = {
        {"b", true, true, 1, ""},
        {"?", true, true, -1, ""},
        {"$", true, true, -2, ""},
        {"$", false, false, -1, "$ is not an allowed allele name"},
        {"null", false, false, -3, ""},
        {"NULL", true, true, -1, "NULL does not occur in ALLELENAMES"},
        {"*vp", false, false, -1, "*vp is not an allowed allele name"},
        {"B", true, true, -1, "B does not occur in ALLELENAMES"},
        {"c", false, false, 2, ""},
        {"c", true, true, 2, ""},
    };
    for (const Case& c : cases) {
        // error starts out non-empty, so each case shows that AlleleIndex overwrites it, with ""
        // on success.
        std::string error = "left over";
        EXPECT_EQ(AlleleIndex(c.text, error, 0, 0, c.mustExist, c.nullHomozAllowed), c.code)
            << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // "c" was looked up twice but appended once; the second lookup found it at index 2.
    EXPECT_EQ(LinkGrp[0]->Loci[0]->AlleleNames, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(FindAlleleName("c", LinkGrp[0]->Loci[0]->AlleleNames), 2);
    // Names match case-sensitively: "C" is not "c".
    EXPECT_EQ(FindAlleleName("C", LinkGrp[0]->Loci[0]->AlleleNames), -1);
    ClearData();
}

TEST(LocusOrder, SortedLociByNameGroupAndPosition) {
    SetUpPedigree({"A"});
    // (group, name, position), in group and map order.
    struct LocusRow {
        int group;
        std::string name;
        float position;
    } rows[] = {{0, "b", 0}, {0, "a", 1}, {0, "a", 1},    {0, "ab", 2},
                {0, "a", 5}, {1, "a", 3}, {1, "\xE9", 4}, {1, "z", 5}};
    AddLinkGrp("g0");
    AddLinkGrp("g1");
    for (const LocusRow& s : rows) {
        auto& loci = LinkGrp[size_t(s.group)]->Loci;
        loci.push_back(std::make_unique<TLocus>(int(loci.size()), s.group, s.name, s.position));
    }
    // The loci were pushed directly rather than read, so group 1's first global index (after group
    // 0's five loci) and the total of eight are set by hand before BuildSortedLoci.
    LinkGrp[1]->FirstLocus = 5;
    LocusCount = 8;
    BuildSortedLoci();
    std::vector<std::string> order;
    for (const TLocus* locus : SortedLoci)
        order.push_back(locus->Name + "/" + std::to_string(locus->GroupIndex) + "/" +
                        std::to_string(locus->IndexInGroup));
    // Equal loci keep their map order; bytes above 0x7F sort after ASCII letters.
    EXPECT_EQ(order, (std::vector<std::string>{"a/0/1", "a/0/2", "a/0/4", "a/1/0", "ab/0/3",
                                               "b/0/0", "z/1/2", "\xE9/1/1"}));
    const TLocus& a1 = *LinkGrp[0]->Loci[1];
    const TLocus& a5 = *LinkGrp[0]->Loci[4];
    const TLocus& a1b = *LinkGrp[0]->Loci[2];
    const TLocus& a3 = *LinkGrp[1]->Loci[0];
    // CompareLoci returns -1, 0 or 1; two loci alike in name, group and position, the two "a" at
    // 1, compare as 0.
    EXPECT_EQ(CompareLoci(a1, a5), -1);
    EXPECT_EQ(CompareLoci(a5, a1), 1);
    EXPECT_EQ(CompareLoci(a1, a1b), 0);
    EXPECT_EQ(CompareLoci(a5, a3), -1); // group before position
    ClearData();
}
