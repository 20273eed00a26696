/*
 * Checks that reading marker data files fills the global store as each fixture implies. Each test
 * reads a copy of a fixture through ReadCopy, then inspects individuals, loci, allele and colour
 * code bytes, IBD probabilities and the founder allele tables. The helpers cut the flat per-locus
 * and per-position byte vectors into one row per individual. SetUp and TearDown clear the store,
 * so no test sees data left by another.
 */
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <gtest/gtest.h>

namespace {

class MarkerDataFileTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    // Copies the file at `path` into the test's directory and reads it there, so that
    // nothing is written beside the original. Returns the error text, "" on success.
    std::string ReadCopy(const std::string& path) {
        const std::string text = ReadFileBytes(path);
        // An empty file is reported the same way as one that cannot be read, so a fixture must
        // have content.
        if (text.empty()) return "cannot read " + path;
        return ReadDataFile(Dir.Write("copy.txt", text)) ? "" : LastReadError();
    }

    static const TLocus& Locus(int group, int index) {
        return *LinkGrp[size_t(group)]->Loci[size_t(index)];
    }
    // The bytes of individual i at a locus, or at an IBD position.
    static std::vector<uint8_t> Alleles(const TLocus& locus, int i) {
        // Allele and colour rows are Ploidy bytes long: for a diploid locus, individual 2 owns
        // bytes 4 and 5.
        return Row(locus.Alleles, size_t(Ploidy), i);
    }
    static std::vector<uint8_t> Colors(const TLocus& locus, int i) {
        return Row(locus.ColorCodes, size_t(Ploidy), i);
    }
    // An IBD row holds Ploidy × NALLELES bytes, homolog by founder allele: 2 × 4 = 8 in the
    // diploid fixture and 2 × 5 = 10 in the IBD-only one.
    static std::vector<uint8_t> Probs(int group, int position, int i) {
        return Row(LinkGrp[size_t(group)]->IBDPos[size_t(position)]->Prob,
                   size_t(Ploidy) * size_t(NALLELES), i);
    }
    // There is no bounds check: i must be below the number of individuals, or the iterators run
    // past the end of the vector.
    static std::vector<uint8_t> Row(const std::vector<uint8_t>& bytes, size_t length, int i) {
        auto begin = bytes.begin() + std::ptrdiff_t(length * size_t(i));
        return std::vector<uint8_t>(begin, begin + std::ptrdiff_t(length));
    }
    static std::vector<float> Positions(int group) {
        std::vector<float> result;
        for (const auto& p : LinkGrp[size_t(group)]->IBDPos)
            result.push_back(p->Position);
        return result;
    }
    static std::vector<std::string> SortedNames() {
        std::vector<std::string> names;
        for (const TLocus* locus : SortedLoci)
            names.push_back(locus->Name);
        return names;
    }

    TTempDir Dir;
};

using Bytes = std::vector<uint8_t>;

} // namespace

TEST_F(MarkerDataFileTest, DiploidWithTwoGroupsMarkersAndIBDData) {
    ASSERT_EQ(ReadCopy(FixturePath("markers/diploid-two-groups.txt")), "");
    EXPECT_EQ(PopulationName, "Two groups");
    ASSERT_EQ(IndivCount(), 3);
    EXPECT_EQ(Indiv[2].Name, "Kid");
    EXPECT_EQ(Indiv[2].Crossing->Parent2, 1);
    EXPECT_EQ(IndivDatum[0].Type, ttInteger);
    EXPECT_EQ(IntTraits[0], (std::vector<int32_t>{10, 12, 11}));

    ASSERT_EQ(LinkGrpCount(), 2);
    EXPECT_EQ(LocusCount, 3);
    EXPECT_EQ(LinkGrp[1]->FirstLocus, 2);
    EXPECT_TRUE(HasFounderAlleles);
    // m1 and m2 are the two loci of the first group; k1 is the only locus of the second group,
    // whose first locus index is 2.
    const TLocus &m1 = Locus(0, 0), &m2 = Locus(0, 1), &k1 = Locus(1, 0);
    EXPECT_EQ(m1.FounderAlleles, (std::vector<int8_t>{0, 1, 1, 0}));
    EXPECT_EQ(m2.AlleleNames, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(m2.FounderAlleles, (std::vector<int8_t>{0, -1, -3, 1}));
    EXPECT_EQ(k1.FounderAlleles, (std::vector<int8_t>{0, 1, 0, 1}));

    EXPECT_EQ(Alleles(m1, 0), (Bytes{0, 1}));
    EXPECT_EQ(Alleles(m1, 1), (Bytes{1, 0}));
    EXPECT_EQ(Colors(m1, 1), (Bytes{1, 0}));
    EXPECT_EQ(Alleles(m1, 2), (Bytes{0, 0}));
    EXPECT_EQ(Colors(m1, 2), (Bytes{2, 0}));
    EXPECT_EQ(Alleles(m2, 0), (Bytes{0, 1}));
    // 255 marks an unknown allele. The 254 and 253 codes lie above every allele index, as with
    // NULLHOMOZ and CONFIRMEDNULL in the tetraploid test.
    EXPECT_EQ(Alleles(m2, 1), (Bytes{255, 255}));
    EXPECT_EQ(Alleles(m2, 2), (Bytes{254, 253}));
    EXPECT_EQ(Alleles(k1, 1), (Bytes{1, 1}));
    EXPECT_EQ(Alleles(k1, 2), (Bytes{255, 255}));
    EXPECT_EQ(ColorCodeCount, 3);

    // chr1: the loci stand at the IBD positions.
    EXPECT_EQ(Positions(0), (std::vector<float>{0, 10}));
    EXPECT_EQ(m1.IBDIndex, 0);
    EXPECT_EQ(m2.IBDIndex, 1);
    // Probabilities are stored as bytes in which 240 stands for 1, so 120 is one half.
    EXPECT_EQ(Probs(0, 0, 2), (Bytes{240, 0, 0, 0, 0, 0, 120, 120}));
    EXPECT_EQ(Probs(0, 1, 2), (Bytes{0, 240, 0, 0, 0, 0, 0, 240}));
    // chr2: k1 at 5 gets a position a quarter of the way from 0 to 20.
    EXPECT_EQ(Positions(1), (std::vector<float>{0, 5, 20}));
    EXPECT_EQ(k1.IBDIndex, 1);
    // An inserted position takes the flanking values weighted by distance. At a quarter of the
    // way, a founder allele that is sure at 0 but absent at 20 gets 0.75 × 240 = 180; the next
    // allele gets 0.25 × 240 = 60.
    EXPECT_EQ(Probs(1, 1, 0), (Bytes{180, 0, 60, 0, 0, 240, 0, 0}));
    EXPECT_EQ(Probs(1, 1, 1), (Bytes{0, 0, 240, 0, 0, 0, 0, 240}));
    EXPECT_EQ(Probs(1, 1, 2), (Bytes{180, 60, 0, 0, 0, 0, 240, 0}));

    // The founders' homologs carry the founder alleles; Alpha sorts before Zeta.
    EXPECT_EQ(FounderAlleleIndiv, (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(FounderAlleleHomolog, (std::vector<int32_t>{0, 1, 0, 1}));
    // The order lists indices into FounderAlleleIndiv sorted by founder name. Entries 2 and 3
    // (individual 1, Alpha) therefore come before 0 and 1 (individual 0, Zeta).
    EXPECT_EQ(FounderAlleleOrder, (std::vector<int32_t>{2, 3, 0, 1}));
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"k1", "m1", "m2"}));
}

TEST_F(MarkerDataFileTest, TetraploidWithMarkersOnly) {
    ASSERT_EQ(ReadCopy(FixturePath("markers/tetraploid-markers-only.txt")), "");
    ASSERT_EQ(IndivCount(), 3);
    EXPECT_EQ(Indiv[0].Name, "T1");
    EXPECT_EQ(Indiv[2].Name, "T3");
    ASSERT_EQ(LinkGrpCount(), 2);
    const TLocus &s1 = Locus(0, 0), &s2 = Locus(0, 1), &u1 = Locus(1, 0), &u2 = Locus(1, 1);
    EXPECT_FLOAT_EQ(s1.Position, 1.5f);
    EXPECT_EQ(u1.Position, 0);
    EXPECT_EQ(u2.Position, 1);
    EXPECT_EQ(Alleles(s1, 2), (Bytes{0, 1, 2, 0}));
    EXPECT_EQ(Alleles(s1, 0), (Bytes{0, 1, 2, 255}));
    EXPECT_EQ(Colors(s1, 0), (Bytes{1, 2, 3, 0}));
    EXPECT_EQ(Alleles(s1, 1), (Bytes{255, 255, 255, 255}));
    // NULLHOMOZ 0 and CONFIRMEDNULL n0.
    EXPECT_EQ(Alleles(s2, 1), (Bytes{254, 253, 0, 1}));
    // With 3 individuals of 4 homologs each, u1 has 12 bytes, none of them known.
    EXPECT_EQ(u1.Alleles, Bytes(12, 255));
    EXPECT_EQ(Alleles(u2, 0), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(ColorCodeCount, 4);
    EXPECT_FALSE(HasFounderAlleles);
    // Without IBD data a locus has no IBD index, and the founder allele tables stay empty.
    EXPECT_EQ(s1.IBDIndex, -1);
    EXPECT_TRUE(FounderAlleleIndiv.empty());
    EXPECT_TRUE(FounderAlleleOrder.empty());
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"s1", "s2", "u1", "u2"}));
}

TEST_F(MarkerDataFileTest, IBDDataWithoutLoci) {
    ASSERT_EQ(ReadCopy(FixturePath("markers/ibd-only.txt")), "");
    ASSERT_EQ(IndivCount(), 3);
    EXPECT_TRUE(NamesNumeric);
    EXPECT_EQ(LocusCount, 0);
    EXPECT_EQ(ColorCodeCount, 0);
    EXPECT_EQ(Positions(0), (std::vector<float>{0, 50}));
    EXPECT_EQ(Positions(1), (std::vector<float>{10}));
    // Individual 2 has half of each of the first two founder alleles on homolog 0, and the fifth
    // founder allele for certain on homolog 1.
    EXPECT_EQ(Probs(0, 0, 2), (Bytes{120, 120, 0, 0, 0, 0, 0, 0, 0, 240}));
    EXPECT_EQ(Probs(0, 1, 2), (Bytes{0, 240, 0, 0, 0, 0, 0, 0, 0, 240}));
    EXPECT_EQ(Probs(1, 0, 0), (Bytes{240, 0, 0, 0, 0, 0, 240, 0, 0, 0}));
    // The fifth founder allele comes with the unknown parent of 3, on its second homolog.
    EXPECT_EQ(FounderAlleleIndiv, (std::vector<int32_t>{0, 0, 1, 1, 2}));
    EXPECT_EQ(FounderAlleleHomolog, (std::vector<int32_t>{0, 1, 0, 1, 1}));
    // Numerically 2 < 3 < 10.
    EXPECT_EQ(FounderAlleleOrder, (std::vector<int32_t>{2, 3, 4, 0, 1}));
    EXPECT_TRUE(SortedLoci.empty());
}

TEST_F(MarkerDataFileTest, TheDemoFileReads) {
    ASSERT_EQ(ReadCopy(SourcePath("examples/demo.txt")), "");
    EXPECT_EQ(IndivCount(), 100);
    EXPECT_EQ(TraitCount(), 4);
    EXPECT_EQ(LinkGrpCount(), 3);
    EXPECT_EQ(LocusCount, 30);
    EXPECT_EQ(NALLELES, 18);
    EXPECT_TRUE(HasFounderAlleles);
    EXPECT_GT(ColorCodeCount, 1);
    EXPECT_EQ(int(SortedLoci.size()), 30);
    // No founder allele of the demo file is left without an individual index.
    for (int32_t origin : FounderAlleleIndiv)
        EXPECT_GE(origin, 0);
}
