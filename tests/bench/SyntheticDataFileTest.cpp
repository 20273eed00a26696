/*
 * Tests a generator that turns a TSyntheticDataFile description into data-file text, by writing
 * that text to a temporary file, reading it with ReadDataFile and checking what the store then
 * holds against the description. The read results live in a store outside the fixture, so the
 * fixture clears it before and after each test. The generated text must also be repeatable and
 * depend on the seed beyond its first line. Clones must copy their parent's IBD probabilities,
 * impossible descriptions must be refused, and examples/demo.txt must match the demo description
 * byte for byte.
 */
#include "SyntheticDataFile.h"

#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class SyntheticDataFileTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }
    TTempDir Dir;
};

// Founder alleles whose origin was found at a founder's or half-known cross's homolog.
int FoundOrigins() {
    // A negative entry means no origin was found for that founder allele, so only entries of zero
    // or more are counted.
    return int(std::count_if(FounderAlleleIndiv.begin(), FounderAlleleIndiv.end(),
                             [](int32_t i) { return i >= 0; }));
}

} // namespace

TEST_F(SyntheticDataFileTest, GeneratedFilesReadAsDescribed) {
    struct Case {
        const char* what;
        TSyntheticDataFile d;
    } cases[4];
    cases[0].what = "diploid with IBD data and an unmapped group";
    cases[0].d.Pedigree.Individuals = 300;
    cases[0].d.Pedigree.Founders = 12;
    cases[0].d.Pedigree.UnknownParents = 6;
    cases[0].d.IBDPositionsPerGroup = 4;
    cases[0].d.UnmappedGroup = true;
    cases[1].what = "tetraploid, markers only, offspring before parents, no traits";
    cases[1].d.Ploidy = 4;
    cases[1].d.Pedigree.Reversed = true;
    cases[1].d.Pedigree.Traits = false;
    cases[1].d.Pedigree.Individuals = 200;
    cases[1].d.ColorCodes = false;
    cases[2].what = "IBD data without loci";
    cases[2].d.LociPerGroup = 0;
    cases[2].d.IBDPositionsPerGroup = 3;
    cases[2].d.Pedigree.Individuals = 150;
    cases[3].what = "many allele names, much missing";
    cases[3].d.MaxAlleleNames = 128;
    cases[3].d.MissingRate = 0.5;
    cases[3].d.Pedigree.Seed = 99;
    cases[3].d.Pedigree.Individuals = 100;
    for (const Case& c : cases) {
        const TSyntheticDataFile& d = c.d;
        // Each case starts from an empty store, so every count below comes from this case's file
        // alone.
        ClearData();
        ASSERT_TRUE(ReadDataFile(Dir.Write("synthetic.txt", SyntheticDataFileText(d))))
            << c.what << ": " << LastReadError();
        EXPECT_EQ(IndivCount(), d.Pedigree.Individuals) << c.what;
        EXPECT_EQ(Ploidy, d.Ploidy) << c.what;
        // A description with traits yields four traits in the file, and one without yields none.
        EXPECT_EQ(TraitCount(), d.Pedigree.Traits ? 4 : 0) << c.what;
        // The unmapped group, when asked for, comes on top of the LinkageGroups mapped ones.
        EXPECT_EQ(LinkGrpCount(), d.LinkageGroups + (d.UnmappedGroup ? 1 : 0)) << c.what;
        // Every group, the unmapped one included, carries LociPerGroup loci, so case 2 with zero
        // loci per group expects no loci at all.
        EXPECT_EQ(LocusCount, LinkGrpCount() * d.LociPerGroup) << c.what;
        EXPECT_EQ(NALLELES, SyntheticFounderAlleleCount(d)) << c.what;
        // Founder alleles are flagged only when both IBD positions and loci exist; case 2 has
        // three IBD positions but no loci, so it expects false.
        EXPECT_EQ(HasFounderAlleles, d.IBDPositionsPerGroup > 0 && d.LociPerGroup > 0) << c.what;
        // Every founder allele is certain at its founder's homolog.
        EXPECT_EQ(FoundOrigins(), NALLELES) << c.what;
        EXPECT_EQ(int(FounderAlleleOrder.size()), NALLELES) << c.what;
        if (d.LociPerGroup > 0) {
            // Only checked when loci exist; with colour codes on at least two codes are expected,
            // and otherwise at least one.
            EXPECT_GE(ColorCodeCount, d.ColorCodes ? 2 : 1) << c.what;
        }
        // A locus is tied to an IBD position exactly when its group has IBD positions.
        for (const auto& group : LinkGrp)
            for (const auto& locus : group->Loci)
                EXPECT_EQ(locus->IBDIndex >= 0, group->nIBDPos() > 0) << c.what;
    }
    // The same description gives the same file, also as another object; another seed gives
    // other data, not just another first line (the comment that names the seed).
    EXPECT_EQ(SyntheticDataFileText(cases[0].d), SyntheticDataFileText(cases[0].d));
    const std::string text = SyntheticDataFileText(cases[0].d);
    const TSyntheticDataFile same = cases[0].d;
    EXPECT_EQ(SyntheticDataFileText(same), text);
    TSyntheticDataFile reseeded = cases[0].d;
    reseeded.Pedigree.Seed += 1;
    const std::string other = SyntheticDataFileText(reseeded);
    // Both texts must contain a newline, so that the find calls below never pass npos to substr.
    ASSERT_NE(text.find('\n'), std::string::npos);
    ASSERT_NE(other.find('\n'), std::string::npos);
    // Comparing from the first newline on skips the line that names the seed, so only the data
    // itself must differ.
    EXPECT_NE(other.substr(other.find('\n')), text.substr(text.find('\n')));
}

TEST_F(SyntheticDataFileTest, IBDProbabilitiesFollowDescent) {
    // Clones and mutants descend wholly from their parent: without uncertain calls their
    // IBD probabilities are the parent's at every position.
    TSyntheticDataFile d;
    d.Pedigree.Individuals = 200;
    d.Pedigree.Founders = 10;
    d.Pedigree.UnknownParents = 0;
    d.IBDPositionsPerGroup = 3;
    d.Uncertainty = 0;
    // The test relies on this giving the same individuals, names and parents that the generator
    // writes into the file.
    const TSimulatedPedigree pedigree = SimulatePedigree(d.Pedigree);
    ASSERT_TRUE(ReadDataFile(Dir.Write("synthetic.txt", SyntheticDataFileText(d))))
        << LastReadError();
    // Names with a blank are written quoted.
    auto indexOf = [](const std::string& written) {
        // A quoted name loses its first and last character, so the written text "A 1" in quotes is
        // looked up as A 1.
        return FindIndiv(written[0] == '"' ? written.substr(1, written.size() - 2) : written);
    };
    int clones = 0;
    for (const TSimulatedIndividual& ind : pedigree.Individuals) {
        // Only mutants and vegetative propagations are checked; their Parent1 is their single
        // parent.
        if (ind.Type != ctMutation && ind.Type != ctVegProp) continue;
        const int child = indexOf(ind.Name);
        const int parent = indexOf(pedigree.Individuals[size_t(ind.Parent1)].Name);
        ASSERT_GE(child, 0);
        ASSERT_GE(parent, 0);
        // The first 2 * NALLELES entries of the child's row at each IBD position must equal the
        // parent's.
        for (const auto& group : LinkGrp)
            for (const auto& position : group->IBDPos)
                EXPECT_TRUE(std::equal(position->ProbRow(child),
                                       position->ProbRow(child) + 2 * NALLELES,
                                       position->ProbRow(parent)))
                    << ind.Name;
        ++clones;
    }
    // More than five clones are required, so that the check above cannot pass on only a handful of
    // cases.
    EXPECT_GT(clones, 5);
}

// An odd ploidy, more than 128 allele names (128 is read in the first test), and zero loci on an
// otherwise default description must each throw invalid_argument.
TEST(SyntheticDataFile, RefusesImpossibleDescriptions) {
    TSyntheticDataFile odd;
    odd.Ploidy = 3;
    EXPECT_THROW(SyntheticDataFileText(odd), std::invalid_argument);
    TSyntheticDataFile names;
    names.MaxAlleleNames = 129;
    EXPECT_THROW(SyntheticDataFileText(names), std::invalid_argument);
    TSyntheticDataFile nothing;
    nothing.LociPerGroup = 0;
    EXPECT_THROW(SyntheticDataFileText(nothing), std::invalid_argument);
}

TEST(SyntheticDataFile, TheDemoFileIsTheGeneratorsOutput) {
    // examples/demo.txt is made by `arbolux-gendata --demo examples/demo.txt`.
    EXPECT_TRUE(SyntheticDataFileText(DemoDataFile()) ==
                ReadFileBytes(SourcePath("examples/demo.txt")))
        << "regenerate examples/demo.txt with arbolux-gendata --demo";
}
