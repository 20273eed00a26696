/*
 * Checks how the ALLELES blocks of a data file are read into the first locus of the first linkage
 * group: which allele index and colour code each homolog gets, how the global ColorCodeCount
 * grows, and which message each malformed line or block yields. Every test builds a whole file
 * around one block, reads it through Read, and then inspects the loaded store through L1() or
 * LinkGrp.
 */
#include "common/TempDir.h"
#include "data/DataFileTesting.h"

#include <gtest/gtest.h>

namespace {

class AllelesReaderTest : public ::testing::Test {
protected:
    // ClearData runs both before and after each test, so the globals filled by one read never
    // reach the next test.
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    // A diploid file with individuals I1, I2 and "Big tree" (indices 0, 1, 2), one locus L1
    // with the allele names A and B, and the ALLELES block `block`, then a second locus L2.
    std::string Read(const std::string& block, const std::string& second = "ALLELES L2\n") {
        // The block is appended right after the L1 header, whose trailing "; LG g1" is a comment.
        // The default second argument gives L2 an empty block, so every locus still has its block
        // in order.
        return ReadDataText(Dir, "UNKNOWN = - ?\nI1 - -\nI2 - -\n\"Big tree\" - -\n"
                                 "LINKAGEGROUP g1\nMAP\nL1 0\nL2 1\nLOCUS L1\nALLELENAMES A B\n"
                                 "LOCUS L2\nALLELENAMES A\nALLELES L1 ; LG g1\n" +
                                     block + second);
    }

    // Only valid after a read that returned no message, since it dereferences the first group's
    // first locus.
    static const TLocus& L1() { return *LinkGrp[0]->Loci[0]; }

    TTempDir Dir;
};

} // namespace

TEST_F(AllelesReaderTest, ObservationLines) {
    struct Case {
        std::string line;
        // The two homologs of individual 0, given both as allele indices into ALLELENAMES (A is 0,
        // B is 1) and as colour codes.
        std::vector<uint8_t> alleles, colors; // of I1
        // Expected to be the largest colour code in the file plus one: codes 3 and 0 give 4, and a
        // line with no codes gives 1.
        int colorCodeCount;
    } cases[] = {
        {"I1 A B", {0, 1}, {0, 0}, 1},
        {"I1 A 3 B 0", {0, 1}, {3, 0}, 4},
        {"I1 B 254 A 7", {1, 0}, {254, 7}, 255},
        // The unknown symbols, the NULLHOMOZ and the CONFIRMEDNULL symbol.
        {"I1 - $", {255, 254}, {0, 0}, 1},
        {"I1 ? 2 null 1", {255, 253}, {2, 1}, 3},
        {"I1 \"A\" B ; a comment", {0, 1}, {0, 0}, 1},
        // A colour code may follow a quoted allele without a blank.
        {"I1 \"A\"3 B 0", {0, 1}, {3, 0}, 4},
        {"  I1\tA\tB", {0, 1}, {0, 0}, 1},
        // Individuals may be left out: their alleles stay unknown.
        {"I2 A A", {255, 255}, {0, 0}, 1},
        {"; nobody", {255, 255}, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        // An empty string means the read succeeded; ASSERT stops the test before L1() can be
        // reached after a failed read.
        ASSERT_EQ(Read(c.line + "\n"), "") << c.line;
        // The first two entries hold I1's homologs. In the "I2 A A" case they stay 255, since only
        // I2 was given.
        EXPECT_EQ(std::vector<uint8_t>(L1().Alleles.begin(), L1().Alleles.begin() + 2), c.alleles)
            << c.line;
        EXPECT_EQ(std::vector<uint8_t>(L1().ColorCodes.begin(), L1().ColorCodes.begin() + 2),
                  c.colors)
            << c.line;
        EXPECT_EQ(int(ColorCodeCount), c.colorCodeCount) << c.line;
    }
}

TEST_F(AllelesReaderTest, QuotedIndividualNames) {
    ASSERT_EQ(Read("\"Big tree\" B A\nI2 A B\n"), "");
    // "Big tree" is index 2. Its line "B A" gives homolog 0 allele B (index 1) and homolog 1
    // allele A (index 0), so quoting lets a blank sit inside the name.
    EXPECT_EQ(L1().GetAllele(2, 0), 1);
    EXPECT_EQ(L1().GetAllele(2, 1), 0);
    EXPECT_EQ(L1().GetAllele(1, 1), 1);
}

TEST_F(AllelesReaderTest, ColorCodeCountIsTheLargestCodeOfAllBlocksPlusOne) {
    // L1 uses codes 5 and 0, and L2 uses 2 and 3. The largest over both blocks is 5, so the count
    // is 6.
    ASSERT_EQ(Read("I1 A 5 B 0\n", "ALLELES L2\nI1 A 2 A 3\n"), "");
    EXPECT_EQ(ColorCodeCount, 6);
    EXPECT_EQ(LinkGrp[0]->Loci[1]->GetColorCode(0, 1), 3);
}

TEST_F(AllelesReaderTest, Messages) {
    // The three prefixes tell apart a line whose item count is wrong, a single observation that
    // cannot be read, and a problem with the block as a whole.
    const std::string line = "Error reading ALLELES of individual 0: I1 in locus L1 in linkage "
                             "group g1:\n";
    const std::string observation = "Error reading allele observations of individual 0: I1 in "
                                    "locus L1 in linkage group g1:\n";
    const std::string block = "Error reading ALLELES of locus L1 in linkage group g1:\n";
    struct Case {
        std::string lines;
        std::string message;
    } cases[] = {
        {"I1 A B 3\n", line + "incorrect number of data"},
        {"I1 A\n", line + "incorrect number of data"},
        {"I1\n", line + "incorrect number of data"},
        {"I1 A 1 B 2 A\n", line + "incorrect number of data"},
        {"I1 A B 3 4\n", observation + "'B' is not a valid color code"},
        {"I1 A 255 B 0\n", observation + "'255' is not a valid color code"},
        {"I1 A -1 B 0\n", observation + "'-1' is not a valid color code"},
        {"I1 A 1.5 B 0\n", observation + "'1.5' is not a valid color code"},
        // Colour codes are words: a quote is part of them.
        {"I1 A \"3\" B 0\n", observation + "'\"3\"' is not a valid color code"},
        {"I1 a B\n", observation + "a does not occur in ALLELENAMES"},
        {"I1 A *DH\n", observation + "*DH is not an allowed allele name"},
        {"I1 A B\nI1 B B\n", block + "individual I1 occurs more than once"},
        {"I3 A B\n", block + "individual name I3 unknown"},
        {"big tree A B\n", block + "individual name big unknown"},
    };
    // Each case is a whole L1 block. With two homologs a line takes two items after the name, or
    // four when each allele carries a code, so lines with 0, 1, 3 or 5 items fail the count.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.lines), c.message) << c.lines;
    // The blocks come in locus order.
    EXPECT_EQ(ReadDataText(Dir, "I1 - -\nGROUP g\nMAP\nL1 0\nL2 1\nLOCUS L1\nALLELENAMES A\n"
                                "LOCUS L2\nALLELENAMES A\nALLELES L2\nI1 A A\nALLELES L1\n"),
              "Looking for 'ALLELES L1'\nbut found: 'ALLELES L2'");
    // The header is matched in its exact case, so a lowercase header does not stand for L1's
    // block.
    EXPECT_EQ(ReadDataText(Dir, "I1 - -\nGROUP g\nMAP\nL1 0\nLOCUS L1\nALLELENAMES A\n"
                                "alleles l1\n"),
              "Looking for 'ALLELES L1'\nbut found: 'alleles l1'");
    // The file ends after L1's block, so where the L2 header is expected only an empty line is
    // found.
    EXPECT_EQ(ReadDataText(Dir, "I1 - -\nGROUP g\nMAP\nL1 0\nL2 1\nLOCUS L1\nALLELENAMES A\n"
                                "LOCUS L2\nALLELENAMES A\nALLELES L1\nI1 A A\n"),
              "Looking for 'ALLELES L2'\nbut found: ''");
    // A quoted pedigree name may be a reserved word; in a block it still ends the block.
    EXPECT_EQ(ReadDataText(Dir, "I1 - -\n\"Map\" - -\nGROUP g\nMAP\nL1 0\nL2 1\nLOCUS L1\n"
                                "ALLELENAMES A\nLOCUS L2\nALLELENAMES A\nALLELES L1\nI1 A A\n"
                                "Map A A\nALLELES L2\n"),
              "Looking for 'ALLELES L2'\nbut found: 'Map A A'");
}
