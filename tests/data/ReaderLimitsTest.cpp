// Counts in a data file that the rest of the file cannot back, and marker data beyond what
// the machine can hold, fail with a message before anything is allocated for them. Each case
// runs under a memory ceiling far below what allocating for the count would take.

#include "common/MemoryCeiling.h"
#include "common/TempDir.h"
#include "data/DataFileTesting.h"
#include "platform/Memory.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr size_t MiB = size_t(1) << 20;

class ReaderLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override {
        ClearData();
        SetMarkerMemoryLimit(0);
    }

    // The read's message (empty on success) with the memory ceiling in force.
    std::string ReadUnderCeiling(const std::string& content, size_t ceiling) {
        std::string message;
        {
            TMemoryCeiling limit(ceiling);
            message = ReadDataText(Dir, content);
        }
        EXPECT_EQ(MarkerMemoryInUse(), message.empty() ? MarkerMemoryInUse() : 0u);
        return message;
    }

    static std::string Size(const std::string& content) {
        return IntToStr(int64_t(content.size()));
    }

    TTempDir Dir;
};

// A file with NALLELES founder alleles, an odd ploidy and no IBD positions, so that nothing
// but the founder-allele tables is made for NALLELES.
std::string FounderAlleleFile(int64_t alleles) {
    return "NALLELES = " + IntToStr(alleles) +
           "\nPLOIDY = 1\nPEDIGREE\na - -\nGROUP g\nIBDPOSITIONS\nIBDPOSITION\n";
}

std::string Repeated(const std::string& prefix, int count, const std::string& suffix) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += prefix + IntToStr(k) + suffix;
    return text;
}

} // namespace

TEST_F(ReaderLimitsTest, FounderAllelesBeyondHalfTheFileAreRefusedBeforeTheirTables) {
    // The largest count such a file can hold: half its size.
    int64_t fits = 1;
    while (fits != int64_t(FounderAlleleFile(fits).size()) / 2)
        ++fits;
    EXPECT_EQ(ReadUnderCeiling(FounderAlleleFile(fits), 16 * MiB), "");
    EXPECT_EQ(NALLELES, fits);

    struct Case {
        int64_t alleles;
    } cases[] = {{fits + 1}, {100000000}, {2147483647}};
    for (const Case& c : cases) {
        const std::string content = FounderAlleleFile(c.alleles);
        EXPECT_EQ(ReadUnderCeiling(content, 16 * MiB),
                  "NALLELES=" + IntToStr(c.alleles) + " is more founder alleles than a file of " +
                      Size(content) + " bytes can describe")
            << c.alleles;
    }
}

TEST_F(ReaderLimitsTest, TheFounderAlleleTablesAreBookedAgainstTheMarkerMemoryLimit) {
    // Three tables of 4 bytes per founder allele, and nothing else made for the markers.
    const std::string content = FounderAlleleFile(30);
    struct Case {
        uint64_t limit;
        std::string message;
    } cases[] = {
        {360, ""},
        {359, "Marker data too large: the loci and IBD positions need more than 359 bytes, more "
              "than this computer can hold"},
    };
    for (const Case& c : cases) {
        SetMarkerMemoryLimit(c.limit);
        EXPECT_EQ(ReadUnderCeiling(content, 16 * MiB), c.message) << c.limit;
        EXPECT_EQ(MarkerMemoryInUse(), c.message.empty() ? 360u : 0u) << c.limit;
        ClearData();
        EXPECT_EQ(MarkerMemoryInUse(), 0u);
    }
}

TEST_F(ReaderLimitsTest, IBDPositionsWhoseValuesCannotBeInTheFileAreRefusedBeforeTheyAreMade) {
    // Ten individuals, 1000 founder alleles, 1000 positions: 20 MB of probabilities for a
    // file of a few kilobytes.
    const std::string many = "NALLELES = 1000\nPEDIGREE\n" + Repeated("i", 10, " - -\n") +
                             "GROUP g\nIBDPOSITIONS " + Repeated("", 1000, " ") + "\n";
    EXPECT_EQ(ReadUnderCeiling(many, 16 * MiB),
              "Too many IBDPOSITIONS in linkage group g: their probabilities cannot all be in a "
              "file of " +
                  Size(many) + " bytes");

    // One value of two bytes per probability is what a file needs at least.
    const std::string whole =
        "NALLELES = 1\nPLOIDY = 1\nPEDIGREE\na - -\nGROUP g\nIBDPOSITIONS 0\nIBDPOSITION 0\na 1\n";
    EXPECT_EQ(ReadUnderCeiling(whole, 16 * MiB), "");
}

TEST_F(ReaderLimitsTest, AllelesLinesAreCountedWithinTheLineWhateverThePloidy) {
    // A million homologs: 2 MB for the locus, but 48 MB if the items of a line were counted
    // in an array sized by the ploidy.
    const std::string content = "PLOIDY = 1000000\nPEDIGREE\nA - -\nGROUP g\nMAP\nm 0\nLOCUS m\n"
                                "ALLELENAMES x y\nALLELES m\nA x y\n";
    EXPECT_EQ(ReadUnderCeiling(content, 16 * MiB),
              "Error reading ALLELES of individual 0: A in locus m in linkage group g:\n"
              "incorrect number of data");
}

TEST_F(ReaderLimitsTest, TraitValuesAreTakenOnlyAsTheLinesHoldThem) {
    // 2000 trait columns and 2000 individuals without values: 64 MB if a value were made for
    // every column and individual before the lines are read.
    const std::string content =
        "Name Parent1 Parent2" + Repeated(" t", 2000, "") + "\n" + Repeated("i", 2000, " - -\n");
    EXPECT_EQ(ReadUnderCeiling(content, 16 * MiB), "not enough data at individual i0");
}

TEST_F(ReaderLimitsTest, MarkerDataBeyondTheMemoryLimitAreRefused) {
    // Three individuals of 100000 homologs: 600000 bytes per locus.
    const std::string content = "PLOIDY = 100000\nPEDIGREE\nA - -\nB - -\nC A B\nGROUP g\nMAP\n"
                                "m1 0\nm2 1\nLOCUS m1\nALLELENAMES x\nLOCUS m2\nALLELENAMES x\n"
                                "ALLELES m1\nALLELES m2\n";
    struct Case {
        uint64_t limit;
        std::string message;
    } cases[] = {
        {1200000, ""},
        {1199999, "Marker data too large: the loci and IBD positions need more than 1199999 "
                  "bytes, more than this computer can hold"},
        {100, "Marker data too large: the loci and IBD positions need more than 100 bytes, "
              "more than this computer can hold"},
    };
    for (const Case& c : cases) {
        SetMarkerMemoryLimit(c.limit);
        EXPECT_EQ(ReadUnderCeiling(content, 16 * MiB), c.message) << c.limit;
        EXPECT_EQ(MarkerMemoryInUse(), c.message.empty() ? 1200000u : 0u) << c.limit;
        ClearData();
        EXPECT_EQ(MarkerMemoryInUse(), 0u);
    }
}

TEST_F(ReaderLimitsTest, TheMarkerMemoryLimitIsHalfThePhysicalMemory) {
    const uint64_t physical = PhysicalMemoryBytes();
    ASSERT_GT(physical, 0u);
    EXPECT_EQ(MarkerMemoryLimit(), physical / 2);
    SetMarkerMemoryLimit(12345);
    EXPECT_EQ(MarkerMemoryLimit(), 12345u);
    SetMarkerMemoryLimit(0);
    EXPECT_EQ(MarkerMemoryLimit(), physical / 2);
}
