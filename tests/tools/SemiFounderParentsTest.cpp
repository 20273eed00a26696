/*
 * Tests the semi-founder helpers, where a semi-founder is a cross with one known and one unknown
 * parent. They check which individuals count as semi-founders and which prefix the new parent gets
 * for each parent convention. They also check how new names avoid taken names and reserved
 * symbols, the exact temporary file WriteSFparentsDataFile produces, and that this file reads back
 * with the new parents as unobserved founders. Each test builds or reads its data set in the
 * fixture's global store, which is reset around every test.
 */
#include "tools/SemiFounderParents.h"

#include "ToolFixture.h"
#include "data/DataFileWriter.h"
#include "data/TextHelpers.h"
#include "platform/StringList.h"

#include <sstream>

namespace {

// NewNames builds one TNewParentNames for the whole data set and lists the names for semi-founders
// in index order. Because of this, two semi-founders whose names would collide get different
// names.
class SemiFounderParentsTest : public TToolTest {
protected:
    // The new parents' names of the semi-founders, in pedigree order.
    static std::vector<std::string> NewNames() {
        TNewParentNames names(Base());
        std::vector<std::string> result;
        for (int i = 0; i < IndivCount(); ++i)
            if (IsSemiFounder(Base(), i)) result.push_back(names.For(i));
        return result;
    }
    // Writes the temporary file into a string, so a test can inspect it or read it back with Read.
    static std::string TempFileText() {
        std::ostringstream out;
        TLineSink lines(out);
        WriteSFparentsDataFile(lines, Base());
        return out.str();
    }
};

// A data set with every kind of semi-founder and a name that the first new name would
// repeat; MotherColumn 0.
const std::string TwoSidesText = R"(POPULATION = "Two sides"
UNKNOWN = - ?
PEDIGREE
Name Female Male Size
A - - 1
B - - -
sfF_C - - 3
C A - 4
D ? B 5
E A B 6
LINKAGEGROUP g1
MAP
L1 1.5
L2 20
LOCUS L1
ALLELENAMES x y
LOCUS L2
ALLELENAMES p
ALLELES L1
A x 1 y 0
C x 0 x 0
ALLELES L2
E p 2 p 0
)";

} // namespace

// With MotherColumn 0 a missing first parent gets "sfM_" and a missing second "sfF_". Column 1
// swaps these, and column 2 gives "sfP_" on both sides. The new name is always the prefix followed
// by the child's name.
TEST_F(SemiFounderParentsTest, PrefixFollowsTheMissingSideAndTheParentConvention) {
    struct TRow {
        int motherColumn;
        bool firstMissing;
        const char* prefix;
    };
    const TRow rows[] = {
        {0, true, "sfM_"},  {0, false, "sfF_"}, {1, true, "sfF_"},
        {1, false, "sfM_"}, {2, true, "sfP_"},  {2, false, "sfP_"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.motherColumn) + (row.firstMissing ? " first" : " second"));
        MotherColumn = row.motherColumn;
        EXPECT_EQ(row.prefix, NewParentPrefix(row.firstMissing));
        BuildPedigree(
            {{"P", "-", "-"}, {"A", row.firstMissing ? "-" : "P", row.firstMissing ? "P" : "-"}});
        EXPECT_EQ(std::vector<std::string>{std::string(row.prefix) + "A"}, NewNames());
    }
}

// Each taken name adds one underscore after the prefix letter: sfP_A taken gives sfP__A, and both
// taken gives sfP___A. The check is case-sensitive, so SFP_A does not block sfP_A.
TEST_F(SemiFounderParentsTest, TakenNamesGetOneMoreUnderscore) {
    struct TRow {
        const char* label;
        std::vector<TPedRow> rows;
        std::vector<std::string> expected;
    };
    const TRow rows[] = {
        {"free", {{"P", "-", "-"}, {"A", "-", "P"}}, {"sfP_A"}},
        {"sfP_A exists", {{"P", "-", "-"}, {"sfP_A", "-", "-"}, {"A", "-", "P"}}, {"sfP__A"}},
        {"sfP__A too",
         {{"P", "-", "-"}, {"sfP_A", "-", "-"}, {"sfP__A", "-", "-"}, {"A", "-", "P"}},
         {"sfP___A"}},
        {"case counts", {{"P", "-", "-"}, {"SFP_A", "-", "-"}, {"A", "-", "P"}}, {"sfP_A"}},
        // Both would be sfP__A: the second new name must differ from the first.
        {"two semi-founders",
         {{"P", "-", "-"}, {"sfP_A", "-", "-"}, {"A", "P", "-"}, {"_A", "P", "-"}},
         {"sfP__A", "sfP___A"}},
        // Full sibs of one one-parent cross each get their own parent.
        {"full sibs", {{"P", "-", "-"}, {"A1", "P", "-"}, {"A2", "P", "-"}}, {"sfP_A1", "sfP_A2"}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.label);
        BuildPedigree(row.rows);
        EXPECT_EQ(row.expected, NewNames());
    }
}

// A symbol listed under UNKNOWN counts as a taken name.
TEST_F(SemiFounderParentsTest, ANewNameIsNoReservedWord) {
    ASSERT_TRUE(Read("UNKNOWN = - sfP_A\nPEDIGREE\nName Parent1 Parent2\nP - -\nA P -\n"));
    EXPECT_EQ(std::vector<std::string>{"sfP__A"}, NewNames());
}

// Only A and B qualify. C has both parents, D and E have a crossing type as second parent, and P,
// Q and F are founders.
TEST_F(SemiFounderParentsTest, OnlyCrossesWithOneKnownParentAreSemiFounders) {
    BuildPedigree({{"P", "-", "-"},
                   {"Q", "-", "-"},
                   {"A", "P", "-"},
                   {"B", "-", "Q"},
                   {"C", "P", "Q"},
                   {"D", "P", "*SELF"},
                   {"E", "P", "*DH"},
                   {"F", "-", "-"}});
    std::vector<std::string> semiFounders;
    for (int i = 0; i < IndivCount(); ++i)
        if (IsSemiFounder(Base(), i)) semiFounders.push_back(Indiv[size_t(i)].Name);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), semiFounders);
    EXPECT_TRUE(HasSemiFounders(Base()));

    BuildPedigree({{"P", "-", "-"}, {"Q", "-", "-"}, {"C", "P", "Q"}});
    EXPECT_FALSE(HasSemiFounders(Base()));
}

// The return value of 2 counts the new parents sfF__C (because sfF_C is taken) and sfM_D. Each new
// parent line comes just before its child, with "-" parents and "-" Size. The ALLELES blocks list
// only the data set's own individuals, and unobserved ones are written as "-" with colour 0. The
// output uses tabs and CRLF, the header includes default NULLHOMOZ, CONFIRMEDNULL and PLOIDY, and
// map positions have two decimals.
TEST_F(SemiFounderParentsTest, WritesTheTemporaryDataFile) {
    ASSERT_TRUE(Read(TwoSidesText));
    ASSERT_EQ(0, MotherColumn);
    std::ostringstream out;
    TLineSink lines(out);
    EXPECT_EQ(2, WriteSFparentsDataFile(lines, Base()));
    const std::string expected = "POPULATION =\t\"Two sides\"\r\n"
                                 "UNKNOWN =\t-\t?\r\n"
                                 "NULLHOMOZ =\t$\r\n"
                                 "CONFIRMEDNULL =\tnull\r\n"
                                 "PLOIDY =\t2\r\n"
                                 "\r\n"
                                 "PEDIGREE\r\n"
                                 "Name\tFemale\tMale\tSize\r\n"
                                 "A\t-\t-\t1\r\n"
                                 "B\t-\t-\t-\r\n"
                                 "sfF_C\t-\t-\t3\r\n"
                                 "sfF__C\t-\t-\t-\r\n"
                                 "C\tA\tsfF__C\t4\r\n"
                                 "sfM_D\t-\t-\t-\r\n"
                                 "D\tsfM_D\tB\t5\r\n"
                                 "E\tA\tB\t6\r\n"
                                 "\r\n"
                                 "LINKAGEGROUP g1\r\n"
                                 "\r\n"
                                 "MAP\r\n"
                                 "L1\t1.50\r\n"
                                 "L2\t20.00\r\n"
                                 "\r\n"
                                 "LOCUS L1\r\n"
                                 "ALLELENAMES\tx\ty\r\n"
                                 "\r\n"
                                 "LOCUS L2\r\n"
                                 "ALLELENAMES\tp\r\n"
                                 "\r\n"
                                 "ALLELES L1 ; LG g1\r\n"
                                 "A\tx\t1\ty\t0\r\n"
                                 "B\t-\t0\t-\t0\r\n"
                                 "sfF_C\t-\t0\t-\t0\r\n"
                                 "C\tx\t0\tx\t0\r\n"
                                 "D\t-\t0\t-\t0\r\n"
                                 "E\t-\t0\t-\t0\r\n"
                                 "\r\n"
                                 "ALLELES L2 ; LG g1\r\n"
                                 "A\t-\t0\t-\t0\r\n"
                                 "B\t-\t0\t-\t0\r\n"
                                 "sfF_C\t-\t0\t-\t0\r\n"
                                 "C\t-\t0\t-\t0\r\n"
                                 "D\t-\t0\t-\t0\r\n"
                                 "E\tp\t2\tp\t0\r\n";
    EXPECT_EQ(expected, out.str());
    EXPECT_TRUE(lines.Good());
}

TEST_F(SemiFounderParentsTest, TheTemporaryFileReadsBackWithoutSemiFounders) {
    ASSERT_TRUE(Read(TwoSidesText));
    ASSERT_TRUE(Read(TempFileText(), "tempdata.tmp"));

    // The six individuals read in plus the two new parents.
    EXPECT_EQ(8, IndivCount());
    for (const char* name : {"sfF__C", "sfM_D"}) {
        SCOPED_TRACE(name);
        const int i = FindIndiv(name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(nullptr, Indiv[size_t(i)].Crossing);
        EXPECT_EQ("?", TraitValueText(0, i, "?"));
        for (const auto& locus : LinkGrp[0]->Loci)
            for (int h = 0; h < Ploidy; ++h)
                EXPECT_EQ(UnknownAllele, locus->GetAllele(i, h));
    }
    const TCrossing* c = Indiv[size_t(FindIndiv("C"))].Crossing;
    EXPECT_EQ(FindIndiv("A"), c->Parent1);
    EXPECT_EQ(FindIndiv("sfF__C"), c->Parent2);
    const TCrossing* d = Indiv[size_t(FindIndiv("D"))].Crossing;
    EXPECT_EQ(FindIndiv("sfM_D"), d->Parent1);
    EXPECT_FALSE(HasSemiFounders(Base()));

    EXPECT_EQ("Two sides", PopulationName);
    EXPECT_EQ((std::vector<std::string>{"-", "?"}), UnknownSymbols);
    EXPECT_EQ(0, MotherColumn);
    ASSERT_EQ(1, LinkGrpCount());
    ASSERT_EQ(2, LinkGrp[0]->nLoci());
    EXPECT_FLOAT_EQ(1.5f, LinkGrp[0]->Loci[0]->Position);
    EXPECT_FLOAT_EQ(20.0f, LinkGrp[0]->Loci[1]->Position);
    const TLocus& l1 = *LinkGrp[0]->Loci[0];
    // From the line "A x 1 y 0": homolog 1 holds y, allele index 1, and homolog 0 has colour code
    // 1.
    EXPECT_EQ(1, l1.GetAllele(FindIndiv("A"), 1));
    EXPECT_EQ(1, l1.GetColorCode(FindIndiv("A"), 0));
}

// MotherColumn is back at 2, so the new parent is "sfP_New one". Like every name with a blank it
// is quoted, and all four homologs survive the round trip.
TEST_F(SemiFounderParentsTest, KeepsPloidyAndQuotesNamesWithBlanks) {
    ASSERT_TRUE(Read("PLOIDY = 4\nPEDIGREE\nName Parent1 Parent2\n\"Old one\" - -\n"
                     "\"New one\" \"Old one\" -\n"
                     "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a\n"
                     "ALLELES m\n\"New one\" a 0 a 0 a 0 - 0\n"));
    const std::string text = TempFileText();
    EXPECT_NE(std::string::npos, text.find("PLOIDY =\t4\r\n"));
    EXPECT_NE(std::string::npos,
              text.find("\"sfP_New one\"\t-\t-\r\n\"New one\"\t\"Old one\"\t\"sfP_New one\"\r\n"));
    ASSERT_TRUE(Read(text, "tempdata.tmp"));
    EXPECT_EQ(4, Ploidy);
    EXPECT_GE(FindIndiv("sfP_New one"), 0);
    EXPECT_EQ(0, LinkGrp[0]->Loci[0]->GetAllele(FindIndiv("New one"), 2));
}

// Because the stream is bad before the first line, nothing is written and the sink reports
// failure.
TEST_F(SemiFounderParentsTest, AFailingStreamStopsTheWrite) {
    ASSERT_TRUE(Read(TwoSidesText));
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    TLineSink lines(out);
    WriteSFparentsDataFile(lines, Base());
    EXPECT_FALSE(lines.Good());
    EXPECT_EQ("", out.str());
}
