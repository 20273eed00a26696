/*
 * Tests the data-file writer by reading text through the reader into the global data store and
 * then writing it back to a string stream, a stream that fails after a byte limit, or a file. The
 * round-trip tests take a snapshot of the store, write it, clear it, read the written file and
 * compare the two snapshots, leaving IBD data out of the comparison when it was not written. Other
 * tests pin down the exact line layout, the quoting of names, the refusal of names that cannot be
 * read back, exact IBD positions and the handling of write errors. Reader, writer and store share
 * global state, so every step runs on one store that the fixture clears around each test.
 */
#include "data/DataFileWriter.h"

#include "common/FailingStream.h"
#include "common/FileSizeLimit.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/StoreSnapshot.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "platform/Text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Every crossing type, the four trait types, markers with colour codes and the three allele
// symbols; an individual name, an allele name and a label value with a blank.
const std::string RoundTripText = R"(; A data set for writing and reading back.
POPULATION = "Round trip"
UNKNOWN = - ?
PEDIGREE
Name      Female    Male   Letter Count Weight Colour
"Old one" -         -      a      3     1.5    "dark red"
B         -         ?      b      -     2.25   pale
C         "Old one" B      ?      12    -      pale
D         C         C      a      4     0.5    "dark red"
E         C         *DH    b      5     1      -
F         D         *MUT   a      -7    2      pale
G         E         *VP    b      7     3      pale
H         B         -      a      8     4      pale
I         -         C      a      9     5      pale
J         C         *self  a      1     1      pale

LINKAGEGROUP chr1
MAP
m1 0
m2 12.345
LOCUS m1
ALLELENAMES a "b c"
LOCUS m2
ALLELENAMES x y

GROUP chr2
MAP
k1 5,5
LOCUS k1
ALLELENAMES p q

ALLELES m1
"Old one" a 0 "b c" 2
B "b c" 1 a 0
D $ 0 null 5
ALLELES m2
C x y
E ? -
ALLELES k1
I p 0 q 0
)";

// Each test gets its own temporary directory, so file names such as written.txt can be reused
// across tests and across loop rounds.
class DataFileWriterTest : public ::testing::Test {
protected:
    // The store is global, so it is cleared before and after each test to keep data from leaking
    // between tests.
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    // Reads `text` as the data file `name`; false with the reader's message on failure.
    ::testing::AssertionResult ReadText(const std::string& text,
                                        const std::string& name = "data.txt") {
        // Clearing first lets ReadText be called again inside a loop, with each read starting from
        // an empty store.
        ClearData();
        if (ReadDataFile(Dir.Write(name, text))) return ::testing::AssertionSuccess();
        // The reader's own message goes into the failure, so a failed ASSERT_TRUE shows why the
        // text did not read.
        return ::testing::AssertionFailure() << LastReadError();
    }
    // A failed write is recorded by EXPECT_TRUE, but whatever reached the stream is still
    // returned, so later checks compare partial text.
    static std::string Written(bool withIBD) {
        std::ostringstream out;
        EXPECT_TRUE(WriteDataFile(out, withIBD));
        return out.str();
    }
    // Counts the entries in the temporary directory, which shows that a failed write leaves no
    // temporary file behind.
    size_t FilesInDir() const {
        return size_t(std::distance(std::filesystem::directory_iterator(Dir.Path()),
                                    std::filesystem::directory_iterator()));
    }

    TTempDir Dir;
};

} // namespace

TEST_F(DataFileWriterTest, WritesTheKeywordFormatLineByLine) {
    ASSERT_TRUE(ReadText("POPULATION = Tiny\nPEDIGREE\nName Parent1 Parent2 Size\n"
                         "P1 - - 1.5\nP2 - - -\nK P1 P2 2.25\n"
                         "LINKAGEGROUP g1\nMAP\nL1 1\nLOCUS L1\nALLELENAMES A B\n"
                         "ALLELES L1\nP1 A 1 B 0\nK A $\n",
                         "tiny.txt"));
    // Numbers are written with two decimals (1.5 as 1.50, 1 as 1.00), and the default symbols are
    // written out even though the input never set them. P2 has no ALLELES line but is still
    // written as "-" with colour code 0, and every allele gets a colour code, 0 where none was
    // read.
    const TStringList expected = {
        ";\tArbolux datafile exported by Arbolux",
        ";\tOriginal datafile: tiny.txt",
        "",
        "POPULATION =\tTiny",
        "UNKNOWN =\t-",
        "NULLHOMOZ =\t$",
        "CONFIRMEDNULL =\tnull",
        "PLOIDY =\t2",
        "",
        "PEDIGREE",
        "Name\tParent1\tParent2\tSize",
        "P1\t-\t-\t1.50",
        "P2\t-\t-\t-",
        "K\tP1\tP2\t2.25",
        "",
        "LINKAGEGROUP g1",
        "",
        "MAP",
        "L1\t1.00",
        "",
        "LOCUS L1",
        "ALLELENAMES\tA\tB",
        "",
        "; *************************************",
        "",
        "ALLELES L1 ; LG g1",
        "P1\tA\t1\tB\t0",
        "P2\t-\t0\t-\t0",
        "K\tA\t0\t$\t0",
    };
    // The whole output must match, line for line.
    EXPECT_EQ(Written(false), JoinLines(expected));
}

TEST_F(DataFileWriterTest, WritesIBDDataOnlyWhenAskedTo) {
    ASSERT_TRUE(ReadText(ReadFileBytes(FixturePath("markers/diploid-two-groups.txt"))));
    const TStringList with = SplitLines(Written(true));
    // The test looks for single lines, not the whole text, so the test pins only the IBD parts and
    // leaves the rest of the layout free.
    for (const char* line : {
             "POPULATION =\t\"Two groups\"",
             "NALLELES =\t4",
             "Name\tFemale\tMale\tHeight",
             "FOUNDERALLELES\ta\tb\tb\ta",
             "FOUNDERALLELES\tx\t-\tnull\ty",
             "IBDPOSITIONS\t0.00\t10.00",
             "IBDPOSITIONS\t0.00\t5.00\t20.00", // with the position inserted for k1
             "IBDPOSITION 5.00 ; LG chr2",
             "Kid\t1.00\t0.00\t0.00\t0.00\t\t0.00\t0.00\t0.50\t0.50",
             "ALLELES m2 ; LG chr1",
             "Kid\t$\t0\tnull\t0",
         })
        EXPECT_NE(std::find(with.begin(), with.end(), line), with.end()) << line;

    // Without IBD, none of these keywords may appear anywhere, not even as part of another word.
    const std::string without = Written(false);
    for (const char* word : {"NALLELES", "FOUNDERALLELES", "IBDPOSITION"})
        EXPECT_EQ(without.find(word), std::string::npos) << word;
}

TEST_F(DataFileWriterTest, PedigreeLines) {
    ASSERT_TRUE(ReadText(RoundTripText));
    // The trait columns keep the names and the order they were read in.
    EXPECT_EQ(PedigreeColumnsLine(), "Name\tFemale\tMale\tLetter\tCount\tWeight\tColour");
    // Parents given as "?" and traits given as "?" are written with "-", the first unknown symbol.
    // J's *self is written as C twice, and a replacement is used only when a parent is unknown; an
    // empty replacement and "0" both leave the "-". For example, H with "new parent" gets the
    // quoted name in the Male column.
    struct Case {
        std::string name, replacement, line;
    } cases[] = {
        {"Old one", "X", "\"Old one\"\t-\t-\ta\t3\t1.50\t\"dark red\""},
        {"B", "", "B\t-\t-\tb\t-\t2.25\tpale"},
        {"C", "X", "C\t\"Old one\"\tB\t-\t12\t-\tpale"},
        {"D", "", "D\tC\tC\ta\t4\t0.50\t\"dark red\""},
        {"J", "X", "J\tC\tC\ta\t1\t1.00\tpale"},
        {"E", "X", "E\tC\t*DH\tb\t5\t1.00\t-"},
        {"F", "", "F\tD\t*MUT\ta\t-7\t2.00\tpale"},
        {"G", "", "G\tE\t*VP\tb\t7\t3.00\tpale"},
        // A cross with an unknown parent: the replacement stands for it.
        {"H", "", "H\tB\t-\ta\t8\t4.00\tpale"},
        {"H", "0", "H\tB\t-\ta\t8\t4.00\tpale"},
        {"H", "new parent", "H\tB\t\"new parent\"\ta\t8\t4.00\tpale"},
        {"I", "", "I\t-\tC\ta\t9\t5.00\tpale"},
        {"I", "X", "I\tX\tC\ta\t9\t5.00\tpale"},
    };
    // Lines are built from the individual's index, so IndivIndexByName has to find names with
    // blanks such as "Old one".
    for (const Case& c : cases)
        EXPECT_EQ(PedigreeLine(IndivIndexByName(c.name), c.replacement), c.line)
            << c.name << " " << c.replacement;
    // A new parent line has "-" for both parents and for each of the four traits, and a name with
    // a blank is quoted as in any pedigree line.
    EXPECT_EQ(NewParentLine("new parent"), "\"new parent\"\t-\t-\t-\t-\t-\t-");
}

TEST_F(DataFileWriterTest, WrittenFilesReadBackToTheSameDataSet) {
    struct Case {
        const char* what;
        std::string text;
        bool withIBD;
    } cases[] = {
        {"every crossing and trait type", RoundTripText, false},
        {"tetraploid with an unmapped group and own symbols",
         ReadFileBytes(FixturePath("markers/tetraploid-markers-only.txt")), false},
        {"IBD data left out", ReadFileBytes(FixturePath("markers/diploid-two-groups.txt")), false},
        {"IBD data kept", ReadFileBytes(FixturePath("markers/diploid-two-groups.txt")), true},
        {"groups without loci left out", ReadFileBytes(FixturePath("markers/ibd-only.txt")), false},
        {"groups without loci kept", ReadFileBytes(FixturePath("markers/ibd-only.txt")), true},
        {"demo file", ReadFileBytes(SourcePath("examples/demo.txt")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.text.empty());
        ASSERT_TRUE(ReadText(c.text));
        // The snapshot is taken straight after reading, before the writer touches anything, so it
        // is the reference for the file that is read back.
        const TStoreSnapshot read = TakeSnapshot(2);
        const std::string path = Dir.File("written.txt");
        ASSERT_TRUE(WriteDataFile(path, c.withIBD)) << LastWriteError();
        EXPECT_EQ(LastWriteError(), "");
        ClearData();
        ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
        // When IBD data is not written, the read-back store cannot hold it, so the reference is
        // stripped of IBD data before the comparison.
        ExpectSameStore(c.withIBD ? read : WithoutIBD(read), TakeSnapshot());
    }
}

TEST_F(DataFileWriterTest, NamesThatNeedQuotesReadBackAsTheSameIndividuals) {
    struct Case {
        const char* what;
        std::string pedigree;
    } cases[] = {
        {"a name beginning with ;, read from a quoted item", "\";x\" - -\nB - -\n"},
        {"a name with a double quote inside", "a\"b - -\nB a\"b -\n"},
        {"a name with blanks", "Name Parent1 Parent2\n\"a b\" - -\nB \"a b\" \"a b\"\n"},
        {"a name beginning with ; and holding a blank",
         "Name Parent1 Parent2\n\";a b\" - -\nB - \"a b\"\n\"a b\" - -\n"},
        {"a population name beginning with ;", "POPULATION = \";pop\"\nA - -\n"},
        {"a label value beginning with ;", "Name Parent1 Parent2 Colour\nA - - \";red\"\n"
                                           "B A - pale\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ReadText(c.pedigree));
        const TStoreSnapshot read = TakeSnapshot();
        const std::string path = Dir.File("written.txt");
        ASSERT_TRUE(WriteDataFile(path, false)) << LastWriteError();
        ClearData();
        ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
        // Equal counts show that no quoted name split into two individuals or merged with another
        // one.
        EXPECT_EQ(IndivCount(), int(read.Individuals.size()));
        ExpectSameStore(read, TakeSnapshot());
    }
}

// Each name starts with a quote, mixes quotes with blanks, or holds a line feed, and no quoting
// lets such a name read back.
TEST_F(DataFileWriterTest, ANameThatCannotReadBackIsRefusedAndNothingIsWritten) {
    struct Case {
        std::string name;
    } cases[] = {{"\"begins with a quote"}, {"a \"quote\" and blanks"}, {"a line\nfeed"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ReadText("A - -\nB A -\n"));
        // As a tool would name an individual.
        NameIndiv(0, c.name);
        const std::string path = Dir.File("written.txt");
        // The name check fails before anything is written, so the writer reports the name and
        // creates no file.
        EXPECT_FALSE(WriteDataFile(path, false)) << c.name;
        EXPECT_EQ(LastWriteError(),
                  "Individual name " + c.name + " cannot be written so that it reads back");
        // Not even an empty or partial file may exist after the refusal.
        EXPECT_FALSE(FileExists(path));
    }
}

TEST_F(DataFileWriterTest, IBDPositionsThatTwoDecimalsCannotTellApartAreWrittenExactly) {
    struct Case {
        std::string positions, written;
    } cases[] = {
        {"1 1.004", "IBDPOSITIONS\t1\t1.004"},
        // 0.125 rounds up to 0.13: as 32-bit values the two texts are one position.
        {"0.125 0.13", "IBDPOSITIONS\t0.125\t0.13"},
        {"101.9559 101.959", "IBDPOSITIONS\t101.9559\t101.959"},
        {"5 101.9559 101.959 120", "IBDPOSITIONS\t5\t101.9559\t101.959\t120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions);
        std::string blocks;
        // One IBDPOSITION block is built for each position, each giving A the probabilities 1 0 0
        // 1, so every declared position has data.
        for (const std::string& position : SplitLines(ReplaceAll(c.positions, " ", "\n")))
            blocks += "IBDPOSITION " + position + "\nA 1 0 0 1\n";
        ASSERT_TRUE(ReadText("NALLELES = 2\nPEDIGREE\nA - -\nLINKAGEGROUP g\nIBDPOSITIONS " +
                             c.positions + "\n" + blocks));
        const TStoreSnapshot read = TakeSnapshot();
        const TStringList lines = SplitLines(Written(true));
        // Written with two decimals, 1 and 1.004 would both become 1.00, so the positions must be
        // written with as many digits as are needed to tell them apart.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.written), lines.end());
        const std::string path = Dir.File("written.txt");
        ASSERT_TRUE(WriteDataFile(path, true));
        ClearData();
        ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
        // Reading back gives the same positions, which shows that none were merged.
        ExpectSameStore(read, TakeSnapshot());
    }
}

TEST_F(DataFileWriterTest, AFailingStreamIsReported) {
    ASSERT_TRUE(ReadText(RoundTripText));
    const std::string full = Written(false);
    // The limits cover failing at once, after one byte, in the middle, and one byte short of the
    // end.
    for (size_t limit : {size_t(0), size_t(1), size_t(100), full.size() / 2, full.size() - 1}) {
        TFailingStream out(limit);
        EXPECT_FALSE(WriteDataFile(out, false)) << limit;
        // Everything up to the failure must already have reached the stream, with nothing lost or
        // reordered.
        EXPECT_EQ(out.Written(), full.substr(0, limit));
    }
    // A limit equal to the full size is enough, so the writer never writes beyond its own output.
    TFailingStream out(full.size());
    EXPECT_TRUE(WriteDataFile(out, false));
}

TEST_F(DataFileWriterTest, AFailedWriteLeavesAnExistingFileAlone) {
    ASSERT_TRUE(ReadText(RoundTripText, "source.txt"));
    const std::string target = Dir.Write("target.txt", "the old content");
    {
        // A full disk.
        TFileSizeLimit limit(100);
        EXPECT_FALSE(WriteDataFile(target, false));
    }
    // The message uses the system's text for the limit error.
    EXPECT_EQ(LastWriteError(), "Cannot write file " + target + ": File too large");
    EXPECT_EQ(ReadFileBytes(target), "the old content");
    // source.txt, its cache and the target: no temporary file is left.
    EXPECT_EQ(FilesInDir(), 3u);

    // The parent directories do not exist, so the file cannot be created at all.
    const std::string missing = Dir.File("no/such/dir/data.txt");
    EXPECT_FALSE(WriteDataFile(missing, false));
    EXPECT_EQ(LastWriteError(), "Cannot create file " + missing + ": No such file or directory");

    // Once the limit is lifted, the same target is replaced by the full output.
    ASSERT_TRUE(WriteDataFile(target, false));
    EXPECT_EQ(LastWriteError(), "");
    EXPECT_EQ(ReadFileBytes(target), Written(false));
    // A successful write also leaves no temporary file.
    EXPECT_EQ(FilesInDir(), 3u);
}
