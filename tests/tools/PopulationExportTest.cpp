/*
 * Tests the population export, which writes a view population's individuals, their marker columns
 * and the map as text. The fixture installs the population hooks, reads a data text from a
 * temporary directory and builds the tree's root population, which TExportPopulation wraps.
 * WritePopulationExport writes to a stream and returns whether it succeeded. SavePopulationExport
 * writes a file and throws EFileError on failure. The tests cover a full disk, a failing stream,
 * quoting of names, the text for each allele code, a decimal point under any locale, and streaming
 * under a memory ceiling.
 */
#include "tools/PopulationExport.h"

#include "SyntheticDataFile.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "common/FailingStream.h"
#include "common/FileSizeLimit.h"
#include "common/MemoryCeiling.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/StringList.h"
#include "tools/ExportColumns.h"
#include "tools/ExportPopulation.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>

namespace {

class PopulationExportTest : public ::testing::Test {
protected:
    // ClearData runs in both SetUp and TearDown so that the global data does not carry over
    // between tests.
    void SetUp() override {
        InstallPopulationHooks();
        ClearData();
    }
    void TearDown() override { ClearData(); }

    // Reads the data text and makes the tree's root with the base population.
    TViewPop& Read(const std::string& content) {
        // Clearing first lets a test call Read more than once and start from empty data each time.
        ClearData();
        const std::string path = Dir.Write("data.txt", content);
        EXPECT_TRUE(ReadDataFile(path)) << LastReadError();
        return CreateRootPop(*PopTree.AddRoot("Base"));
    }

    static TStringList ExportLines(const TViewPop& pop) {
        const TExportPopulation exported(pop);
        std::ostringstream out;
        EXPECT_TRUE(WritePopulationExport(out, exported));
        return SplitLines(out.str());
    }

    static bool Contains(const TStringList& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    TTempDir Dir;
};

// The allele name "b b" holds a space and must come out quoted. A is observed only at m1 and C
// only at m2. The positions 0.5 and 12.25 appear in the export as 0.500 and 12.250.
const char* const TwoLoci = "PEDIGREE\n"
                            "Name Parent1 Parent2 Height\n"
                            "A - - 10\n"
                            "B - - 12\n"
                            "C A B 11\n"
                            "GROUP chr1\n"
                            "MAP\n"
                            "m1 0.5\n"
                            "m2 12.25\n"
                            "LOCUS m1\n"
                            "ALLELENAMES a \"b b\"\n"
                            "LOCUS m2\n"
                            "ALLELENAMES c d\n"
                            "ALLELES m1\n"
                            "A a \"b b\"\n"
                            "ALLELES m2\n"
                            "C c d\n";

// A decimal comma for every C++ stream made while it is the global locale.
struct TDecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class TGlobalLocale {
public:
    // std::locale::global returns the previous global locale, which is kept here and put back by
    // the destructor.
    explicit TGlobalLocale(const std::locale& locale) : Saved(std::locale::global(locale)) {}
    ~TGlobalLocale() { std::locale::global(Saved); }

private:
    std::locale Saved;
};

} // namespace

// While the 4096-byte limit is in scope, the save must throw, leave the older file unchanged and
// leave the number of directory entries unchanged, so no partial file may remain. Once the limit
// is gone, the same save replaces the file.
TEST_F(PopulationExportTest, FullDiskLeavesAnOlderExportIntact) {
    TViewPop& base = Read(ReadFileBytes(SourcePath("examples/demo.txt")));
    const TExportPopulation exported(base);
    const std::string path = Dir.Write("demo_Export.txt", "older export\r\n");
    const auto before = std::distance(std::filesystem::directory_iterator(Dir.Path()), {});
    try {
        TFileSizeLimit limit(4096);
        SavePopulationExport(path, exported);
        ADD_FAILURE() << "the export claimed success on a full disk";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message, "Cannot write file " + path);
    }
    EXPECT_EQ(ReadFileBytes(path), "older export\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), before)
        << "a partial export was left behind";

    SavePopulationExport(path, exported);
    EXPECT_NE(ReadFileBytes(path), "older export\r\n");
}

TEST_F(PopulationExportTest, AFailingStreamIsReported) {
    TViewPop& base = Read(ReadFileBytes(SourcePath("examples/demo.txt")));
    const TExportPopulation exported(base);
    // At a limit of 0, 100 and 5000 bytes alike, the write reports failure and never writes more
    // than the limit.
    for (size_t limit : {size_t(0), size_t(100), size_t(5000)}) {
        TFailingStream out(limit);
        EXPECT_FALSE(WritePopulationExport(out, exported)) << limit;
        EXPECT_LE(out.Written().size(), limit);
    }
}

// A tab, a space or a non-ASCII byte in a name causes quoting. Each locus has two columns, one per
// homolog, which is why an empty column follows m1 in the header lines.
TEST_F(PopulationExportTest, GroupLocusAndTraitNamesWithSeparatorsAreQuoted) {
    TViewPop& base = Read(TwoLoci);
    LinkGrp[0]->Name = "chr 1";
    LinkGrp[0]->Loci[1]->Name = "m\xe9";
    IndivDatum[0].Name = "Plant\theight";
    const TStringList lines = ExportLines(base);
    EXPECT_TRUE(
        Contains(lines, ";\tPT\tName\tParent1\tParent2\t\"Plant\theight\"\tm1\t\t\"m\xe9\"\t"));
    EXPECT_TRUE(Contains(lines, ";\t\t\t\t\tName\tm1\t\t\"m\xe9\"\t"));
    EXPECT_TRUE(Contains(lines, ";\tGROUP \"chr 1\""));
    EXPECT_TRUE(Contains(lines, ";\t\"m\xe9\"\t12.250"));
}

// Codes 0 and 1 print allele names, with "b b" quoted. 253 prints ConfirmedNullSymbol and 254
// prints NullHomozSymbol. Every other code shown, including 127, 200 and 255, prints "-". The
// expected row is height 11, m1 (the changed homolog 0 and an unknown homolog 1), then m2 as c and
// d.
TEST_F(PopulationExportTest, EveryAlleleCodeHasItsText) {
    Read(TwoLoci);
    NullHomozSymbol = "0";
    ConfirmedNullSymbol = "n0";
    TLocus& m1 = *LinkGrp[0]->Loci[0];
    struct Case {
        uint8_t code;
        const char* expected;
    } cases[] = {
        {0, "a"},   {1, "\"b b\""}, {2, "-"},   {127, "-"}, {200, "-"},
        {252, "-"}, {253, "n0"},    {254, "0"}, {255, "-"},
    };
    const int c = FindIndiv("C");
    for (const Case& k : cases) {
        m1.SetAllele(c, 0, k.code);
        EXPECT_EQ(ExportIndivColumns(c), "\t11\t" + std::string(k.expected) + "\t-\tc\td")
            << int(k.code);
    }
}

TEST_F(PopulationExportTest, PositionsHaveAPointWhateverTheLocale) {
    TViewPop& base = Read(TwoLoci);
    // The locale takes ownership of the facet made with new, so it is not deleted here.
    const TGlobalLocale comma(std::locale(std::locale::classic(), new TDecimalComma));
    TTempDir dir;
    const std::string path = dir.File("export.txt");
    SavePopulationExport(path, TExportPopulation(base));
    const TStringList lines = LoadStringListFromFile(path);
    EXPECT_TRUE(Contains(lines, ";\tm1\t0.500"));
    EXPECT_TRUE(Contains(lines, ";\tm2\t12.250"));
}

// 400 individuals and 3 groups of 100 loci give a file over 1 MiB, while the ceiling allows only
// 256 KiB. The save can succeed only if the text is streamed rather than built whole in memory.
TEST_F(PopulationExportTest, AnExportLargerThanTheMemoryLeftIsStreamed) {
    TSyntheticDataFile d;
    d.Pedigree.Individuals = 400;
    d.Pedigree.Founders = 20;
    d.LinkageGroups = 3;
    d.LociPerGroup = 100;
    TViewPop& base = Read(SyntheticDataFileText(d));
    const std::string path = Dir.File("export.txt");
    {
        TMemoryCeiling ceiling(256 * 1024);
        SavePopulationExport(path, TExportPopulation(base));
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), uintmax_t(1024 * 1024));
}
