/*
 * Tests how IBD probability blocks of a data file are read. Each IBDPOSITION line must match the
 * next position listed under IBDPOSITIONS and is followed by one line per individual of ploidy ×
 * allele probabilities. Read builds a two-individual file whose second block is always valid, so a
 * case varies only the first block. Bytes slices the first position's Prob vector to one
 * individual's row. The cases check scaling of each homolog to 240, the position and keyword
 * checks and the error messages.
 */
#include "common/TempDir.h"
#include "data/DataFileTesting.h"

#include <gtest/gtest.h>

namespace {

class IBDReaderTest : public ::testing::Test {
protected:
    // Data is cleared before each test too, so none read earlier leaks in.
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    // Individuals I1 and I2 and one group g without loci, with IBD positions 0 and 12.3456;
    // `first` is the first block's probability lines, the second block is complete.
    std::string Read(const std::string& first, int ploidy = 2, int alleles = 2,
                     const std::string& firstLine = "IBDPOSITION 0") {
        // A value of 1 everywhere is a valid line for any ploidy and allele count.
        const std::string values = " " + Values(ploidy * alleles);
        return ReadDataText(Dir, "PLOIDY = " + std::to_string(ploidy) +
                                     "\nNALLELES = " + std::to_string(alleles) +
                                     "\nPEDIGREE\nI1 - -\nI2 - -\nLINKAGEGROUP g\n"
                                     "IBDPOSITIONS 0 12.3456\n" +
                                     firstLine + "\n" + first + "IBDPOSITION 12.3456\nI2" + values +
                                     "\nI1" + values + "\n");
    }

    // n values 1.
    static std::string Values(int n) {
        std::string text;
        for (int k = 0; k < n; ++k)
            text += k ? " 1" : "1";
        return text;
    }

    // The bytes of individual i at the first position.
    static std::vector<uint8_t> Bytes(int i) {
        const TIBDposition& p = *LinkGrp[0]->IBDPos[0];
        const size_t row = size_t(Ploidy) * size_t(NALLELES);
        // Individual i's bytes are the i-th run of Ploidy × NALLELES bytes, homolog by homolog, in
        // pedigree order.
        return std::vector<uint8_t>(p.Prob.begin() + std::ptrdiff_t(row * size_t(i)),
                                    p.Prob.begin() + std::ptrdiff_t(row * size_t(i + 1)));
    }

    TTempDir Dir;
};

} // namespace

TEST_F(IBDReaderTest, EachHomologIsScaledToItsSum) {
    struct Case {
        int ploidy, alleles;
        std::string values;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {2, 2, "1 0 0.5 0.5", {240, 0, 120, 120}},
        {2, 2, "1 1 1 2", {120, 120, 80, 160}},
        {2, 2, "0,25 0,75 3 5", {60, 180, 90, 150}},
        {2, 2, "2 1e0 0 5 ; comment", {160, 80, 0, 240}},
        {1, 3, "1 1 1", {80, 80, 80}},
        {1, 3, "2 1 0", {160, 80, 0}},
        // Each byte is rounded on its own: seven equal shares give 34 each, 238 in all.
        {1, 7, "1 1 1 1 1 1 1", {34, 34, 34, 34, 34, 34, 34}},
        {4, 1, "1 0.5 2 7", {240, 240, 240, 240}},
    };
    // Each homolog is scaled by its own sum: in "1 1 1 2" the second homolog sums to 3, giving
    // 240/3 = 80 and 480/3 = 160; a decimal comma and a trailing comment are accepted.
    for (const Case& c : cases) {
        // I2's line comes before I1's, so Bytes(0) showing I1's values proves rows are placed by
        // pedigree order, not line order.
        ASSERT_EQ(Read("I2 " + Values(c.ploidy * c.alleles) + "\nI1 " + c.values + "\n", c.ploidy,
                       c.alleles),
                  "")
            << c.values;
        EXPECT_EQ(Bytes(0), c.bytes) << c.values;
        // Both blocks are kept after a valid read.
        EXPECT_EQ(LinkGrp[0]->nIBDPos(), 2);
    }
}

TEST_F(IBDReaderTest, BlockLines) {
    // The position is compared as a 32-bit real; the rest of the line is ignored.
    EXPECT_EQ(Read("I1 1 1 1 1\nI2 1 1 1 1\n", 2, 2, "IBDPOSITION 0.0 ; LG g"), "");
    // Negative zero matches position 0.
    EXPECT_EQ(Read("I1 1 1 1 1\nI2 1 1 1 1\n", 2, 2, "IBDPOSITION -0"), "");
    // 0.00000001 is still nonzero as a 32-bit real, so it mismatches; the message prints the
    // expected position with three decimals.
    EXPECT_EQ(Read("", 2, 2, "IBDPOSITION 0.00000001"),
              "Looking for 'IBDPOSITION 0.000'\nbut found: 'IBDPOSITION 0.00000001'");
    EXPECT_EQ(Read("", 2, 2, "IBDPOSITION 10.5"),
              "Looking for 'IBDPOSITION 0.000'\nbut found: 'IBDPOSITION 10.5'");
    // A position that is not a number is reported as such rather than as a mismatch.
    EXPECT_EQ(Read("", 2, 2, "IBDPOSITION zero"), "'zero' is not a valid floating point value");
    // The given block is complete, and the line after it holds 12.5 where the block for 12.3456 is
    // expected.
    EXPECT_EQ(Read("I1 1 1 1 1\nI2 1 1 1 1\nIBDPOSITION 12.5\n"),
              "Looking for 'IBDPOSITION 12.346'\nbut found: 'IBDPOSITION 12.5'");
    // After the first block the keyword is found in any case.
    const std::string file = "NALLELES = 1\nPEDIGREE\nI1 - -\nGROUP g\nIBDPOSITIONS 1 2\n"
                             "IBDPOSITION 1\nI1 1 1\n";
    // A lower-case keyword and a decimal comma in the position are accepted here.
    EXPECT_EQ(ReadDataText(Dir, file + "ibdPosition 2,0\nI1 1 1\n"), "");
    // A block ends at a reserved word.
    EXPECT_EQ(ReadDataText(Dir, file + "ALLELES 2\nI1 1 1\n"),
              "Looking for 'IBDPOSITION 2.000'\nbut found: 'ALLELES 2'");
}

TEST_F(IBDReaderTest, Messages) {
    const std::string prefix =
        "Error reading IBD probabilities of position 0 in linkage group g:\n";
    // Malformed lines are reported without the prefix; checks on the values read, names,
    // duplicates and counts carry it. A negative value, an all-zero homolog and 1e39, beyond a
    // 32-bit real, are all invalid.
    struct Case {
        std::string lines;
        std::string message;
    } cases[] = {
        {"I1 1 0 0.5\nI2 1 1 1 1\n", "Found '' while reading allele probabilities"},
        {"I1 1 0 x 1\n", "Found 'x' while reading allele probabilities"},
        {"I1 1 0 0.5 0.5 1\n", "Found '1' but expected end of line while reading allele "
                               "probabilities"},
        {"I1 -1 2 1 1\n", prefix + "invalid probabilities for individual I1"},
        {"I1 1 1 0 0\n", prefix + "invalid probabilities for individual I1"},
        {"I1 1e39 1 1 1\n", prefix + "invalid probabilities for individual I1"},
        {"I3 1 1 1 1\n", prefix + "individual name I3 unknown"},
        {"I1 1 1 1 1\nI1 1 1 1 1\n", prefix + "individual I1 occurs more than once"},
        {"I1 1 1 1 1\n", prefix + "1 individuals read but 2 expected"},
        {"", prefix + "0 individuals read but 2 expected"},
    };
    // A missing individual is only noticed when the block ends, so it is reported as a count.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.lines), c.message) << c.lines;
    // The second block's position in the messages: general format with 4 digits.
    EXPECT_EQ(ReadDataText(Dir, "NALLELES = 1\nPEDIGREE\nI1 - -\nI2 - -\nGROUP g\n"
                                "IBDPOSITIONS 0 12.3456\nIBDPOSITION 0\nI1 1 1\nI2 1 1\n"
                                "IBDPOSITION 12.3456\nI1 1 1\n"),
              "Error reading IBD probabilities of position 12.35 in linkage group g:\n"
              "1 individuals read but 2 expected");
}
