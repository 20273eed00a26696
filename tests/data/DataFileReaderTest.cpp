/*
 * Tests ReadDataFile and the ReadDataText helper on whole data files. It covers header keys and
 * their defaults, pedigree-only files, and how the file name sets DataDir, DataName and DataExt.
 * It also covers inputs that cannot be opened, the length of quoted text in messages, the
 * circular-pedigree report, the check on the marker section's first word, batch mode and foreign
 * exceptions. Most tests compare the returned or last error message with an expected text; after
 * failures ExpectEmptyStore checks that every global is back to empty.
 */
#include "common/RecordingHost.h"
#include "common/TempDir.h"
#include "data/DataFileTesting.h"
#include "platform/Exception.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DataFileReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    // Writes the content to a file in Dir and reads it, returning the read's message, which is
    // empty on success.
    std::string Read(const std::string& content) { return ReadDataText(Dir, content); }

    // The state expected after ClearData or a failed read: no individuals, crossings, traits or
    // unknown symbols, NALLELES 0, no data name, and no read still marked as running.
    static void ExpectEmptyStore() {
        EXPECT_EQ(IndivCount(), 0);
        EXPECT_EQ(FirstCrossing, nullptr);
        EXPECT_EQ(TraitCount(), 0);
        EXPECT_EQ(LetterTraitCount() + IntTraitCount() + RealTraitCount() + LabelTraitCount(), 0);
        EXPECT_EQ(UnknownCount(), 0);
        EXPECT_EQ(NALLELES, 0);
        EXPECT_EQ(DataName, "");
        EXPECT_FALSE(DataFileReadInProgress());
    }

    TTempDir Dir;
};

} // namespace

TEST_F(DataFileReaderTest, HeaderKeys) {
    struct Case {
        std::string content;
        std::function<void()> check;
    } cases[] = {
        {"A - -\n",
         [] {
             // With no POPULATION key, the population takes the data file's name, here data.
             EXPECT_EQ(PopulationName, "data");
             // The defaults when the header sets nothing: one unknown symbol "-", "$" for
             // NULLHOMOZ, "null" for CONFIRMEDNULL, diploid, and no founder alleles.
             EXPECT_EQ(UnknownSymbols, std::vector<std::string>{"-"});
             EXPECT_EQ(NullHomozSymbol, "$");
             EXPECT_EQ(ConfirmedNullSymbol, "null");
             EXPECT_EQ(Ploidy, 2);
             EXPECT_EQ(NALLELES, 0);
         }},
        {"POPULATION = \"Spring roses\" ; quoted\nA - -\n",
         [] { EXPECT_EQ(PopulationName, "Spring roses"); }},
        {"POPULATION =\nA - -\n", [] { EXPECT_EQ(PopulationName, ""); }},
        {"UNKNOWN = ? x ; comment\nA ? x\n",
         [] {
             // Blanks separate several unknown symbols, and the text after ";" is dropped.
             EXPECT_EQ(UnknownSymbols, (std::vector<std::string>{"?", "x"}));
         }},
        {"nullhomoz = 0\nConfirmedNull = N0\nA - -\n",
         [] {
             // Key names match in any letter case.
             EXPECT_EQ(NullHomozSymbol, "0");
             EXPECT_EQ(ConfirmedNullSymbol, "N0");
         }},
        {"ploidy = 4\nA - -\n", [] { EXPECT_EQ(Ploidy, 4); }},
        // Anything between key and "=" is ignored; a further key may follow on the line;
        // the last value counts.
        {"PLOIDY is = 3 PLOIDY = 6 ; six\nA - -\n", [] { EXPECT_EQ(Ploidy, 6); }},
        {"NALLELES = 0\n; NALLELES = 0 needs no PEDIGREE keyword\nA - -\n",
         [] { EXPECT_EQ(NALLELES, 0); }},
        {"PEDIGREE\nA - -\n", [] { EXPECT_EQ(IndivCount(), 1); }},
    };
    for (const Case& c : cases) {
        // Each check runs against the store that this read left behind.
        ASSERT_EQ(Read(c.content), "") << c.content;
        c.check();
    }
}

TEST_F(DataFileReaderTest, HeaderKeyMessages) {
    struct Case {
        std::string content;
        std::string message;
    } cases[] = {
        {"UNKNOWN =\nA - -\n", "No valid Unknown symbols"},
        {"UNKNOWN = ;none\nA - -\n", "No valid Unknown symbols"},
        {"UNKNOWN\nA - -\n", "No valid Unknown symbols"}, // without "=" the line is skipped
        {"NULLHOMOZ = \nA - -\n", "No valid NULLHOMOZ symbol"},
        {"CONFIRMEDNULL =\nA - -\n", "No valid CONFIRMEDNULL allele symbol"},
        {"PLOIDY = 0\nA - -\n", "Ploidy<0"},
        {"PLOIDY = -2\nA - -\n", "Ploidy<0"},
        {"PLOIDY = two\nA - -\n", "'two' is not a valid integer value"},
        {"PLOIDY = 2.5\nA - -\n", "'2.5' is not a valid integer value"},
        {"PLOIDY 4\nA - -\n", "'' is not a valid integer value"},
        {"NALLELES = -1\nA - -\n", "NALLELES<0"},
        {"NALLELES = 1x\nA - -\n", "'1x' is not a valid integer value"},
        {"NALLELES = 1\nA - -\n", "'PEDIGREE' not found"},
        {"NALLELES = 1\nPEDIGREE\nA - -\n", "'LINKAGEGROUP' not found but NALLELES>0"},
        {"NALLELES = 2\nPEDIGREE\nA - -\nMAP\n", "Error in Individual name in pedigree: MAP"},
        {"NALLELES = 2\nPEDIGREE\nA - -\nGROUP g1\n",
         "IBDPOSITIONS statement missing in linkage group g1 but NALLELES>0"},
        {"A - -\nLINKAGEGROUP g1\n", "Linkage groups read but no Loci or IBD positions found"},
    };
    // A value is taken from after "=", so "PLOIDY 4" leaves an empty value that is no integer. A
    // NALLELES above zero demands first the PEDIGREE keyword and then linkage groups with
    // IBDPOSITIONS.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.content), c.message) << c.content;
}

TEST_F(DataFileReaderTest, PedigreeOnlyFiles) {
    // The same two individuals are read three ways: with no header, with a column header line, and
    // with the PEDIGREE keyword amid a blank line and a comment line.
    for (const char* content : {"A - -\nB A *SELF\n", "Name Parent1 Parent2\nA - -\nB A *SELF\n",
                                "PEDIGREE\n\nA - -\n; end\nB A *SELF\n"}) {
        ASSERT_EQ(Read(content), "") << content;
        EXPECT_EQ(IndivCount(), 2);
        EXPECT_EQ(LinkGrpCount(), 0);
        EXPECT_TRUE(SortedLoci.empty());
        // Without linkage groups, no founder alleles are set up either.
        EXPECT_TRUE(FounderAlleleOrder.empty());
        EXPECT_TRUE(FounderAlleleIndiv.empty());
        EXPECT_EQ(LastReadError(), "");
    }
}

TEST_F(DataFileReaderTest, FileNamesAndDataDirectory) {
    const std::string path = Dir.Write("sub/roses.2024.dat", "A - -\n");
    ClearData();
    ASSERT_TRUE(ReadDataFile(path));
    // DataDir keeps the trailing separator.
    EXPECT_EQ(DataDir, Dir.File("sub/"));
    // Only the last dot starts the extension, so "roses.2024" stays whole as both the data name
    // and the population name.
    EXPECT_EQ(DataName, "roses.2024");
    EXPECT_EQ(DataExt, ".dat");
    EXPECT_EQ(PopulationName, "roses.2024");
}

TEST_F(DataFileReaderTest, MissingFiles) {
    const std::string missing = Dir.File("none.txt");
    EXPECT_FALSE(ReadDataFile(missing));
    EXPECT_EQ(LastReadError(),
              "Error reading file " + missing + ":\nFile " + missing + " not found");
    // A directory is no data file.
    EXPECT_FALSE(ReadDataFile(Dir.Path()));
    // A directory gets the same not-found text as a path that does not exist.
    EXPECT_EQ(LastReadError(),
              "Error reading file " + Dir.Path() + ":\nFile " + Dir.Path() + " not found");
    ExpectEmptyStore();
}

TEST_F(DataFileReaderTest, UnreadableFile) {
    // The superuser reads files regardless of their permissions, so the open would not fail.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string locked = Dir.Write("locked.txt", "A - -\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    EXPECT_FALSE(ReadDataFile(locked));
    // The file exists, so the message names the failed open rather than a missing file.
    EXPECT_EQ(LastReadError(), "Error reading file " + locked + ":\nCannot open file " + locked);
}

// Inputs without a size: each would get past every limit that the file's size sets, or
// keep the read waiting for a writer, or reading for ever.
TEST_F(DataFileReaderTest, OnlyARegularFileIsReadAsADataFile) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // What a FIFO would give once a writer came: a text that a regular file refuses.
    ASSERT_EQ(write(pipeEnds[1], "NALLELES=2147483647\n", 20), 20);
    const std::string fifo = Dir.File("fifo.txt");
    // No process opens this FIFO for writing, so an open for reading would otherwise wait.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"a FIFO without a writer", fifo},
        {"a pipe, as /dev/stdin is in a pipeline", "/proc/self/fd/" + std::to_string(pipeEnds[0])},
        {"/dev/zero", "/dev/zero"},
    };
    for (const Case& c : cases) {
        ClearData();
        // Each input is refused with the open message, without waiting on the FIFO or reading
        // /dev/zero without end.
        EXPECT_FALSE(ReadDataFile(c.path)) << c.what;
        EXPECT_EQ(LastReadError(), "Error reading file " + c.path + ":\nCannot open file " + c.path)
            << c.what;
        ExpectEmptyStore();
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST_F(DataFileReaderTest, MessagesQuoteAtMost200CharactersOfALineOrWord) {
    // The expected quote is the first 200 characters followed by three dots.
    const std::string cut = std::string(200, 'a') + "...";
    // 10 << 20 characters make ten megabytes; the 300000-character word is long but smaller.
    const std::string huge(10 << 20, 'a'), large(300000, 'a');
    struct Case {
        const char* what;
        std::string content, message;
    } cases[] = {
        {"a first line of 10 MB that is no pedigree line", huge + " b\n",
         "Error in first line of pedigree: " + cut},
        {"line ends of CR alone: the whole file is one line", "A - -\r" + large + " - -\rB A -\r",
         "Error in first line of pedigree: A - -\r" + std::string(194, 'a') + "..."},
        {"a name given twice", large + " - -\n" + large + " - -\n", "Duplicate Indiv " + cut},
        {"an unknown parent", "A " + large + " -\n",
         cut + " is listed as parent of A, but it does not occur in the population"},
        {"a ploidy that is no number", "PLOIDY = " + large + "\nA - -\n",
         "'" + cut + "' is not a valid integer value"},
        {"a line where the ALLELES blocks should start",
         "A - -\nGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES x\n" + large + "\n",
         "'" + cut + "' found,\nbut 'ALLELES' expected"},
        {"an allele that is no allele name",
         "A - -\nGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES x\nALLELES m\nA " + large + " x\n",
         "Error reading allele observations of individual 0: A in locus m in linkage group g:\n" +
             cut + " does not occur in ALLELENAMES"},
    };
    for (const Case& c : cases) {
        // In the CR case "A - -\r" is 6 characters, so 194 more a's make up the 200 before the
        // dots.
        EXPECT_EQ(Read(c.content), c.message) << c.what;
        // Even with a ten-megabyte line, the stored message stays short.
        EXPECT_LT(LastReadError().size(), 1000u) << c.what;
    }
}

TEST_F(DataFileReaderTest, FailedReadLeavesAnEmptyStore) {
    // Individuals, crossings and trait columns exist when building fails at the last line.
    EXPECT_EQ(Read("Name Parent1 Parent2 T\nA - - 1\nB A A 2\nC B A 3\nD B A 4 5\n"),
              "too many data at individual D");
    // Line D gives two values for the single trait column T, so it fails only after A, B and C
    // were built; yet none of them remains.
    ExpectEmptyStore();
    EXPECT_EQ(FindIndiv("A"), -1);
    // The next read starts afresh: crossing serials from 0.
    ASSERT_EQ(Read("A - -\nB A A\n"), "");
    // Crossing serials restart at 0, so no counter survived the failed read.
    EXPECT_EQ(FirstCrossing->Serial, 0);
    EXPECT_EQ(LastReadError(), "");
}

TEST_F(DataFileReaderTest, CircularReferencesAreReportedNextToTheDataFile) {
    const std::string report = Dir.File("cycle_PedigreeErrors.txt");
    // A and B are each other's parent; the report below lists only these two.
    const std::string path = Dir.Write("cycle.txt", "A B -\nB A -\nC A -\nD - -\n");
    ClearData();
    EXPECT_FALSE(ReadDataFile(path));
    // The report sits in the data file's directory under the data name plus "_PedigreeErrors.txt",
    // and the message joins its lines with CRLF.
    EXPECT_EQ(LastReadError(), "Error reading file " + path +
                                   ":\nPedigree cannot be sorted, probably due to circular "
                                   "references\r\nsee file " +
                                   report);
    // The report lists each unsorted individual with its parents, separated by tabs, with CRLF
    // line ends.
    EXPECT_EQ(ReadFileBytes(report), "The following 2 individuals could not be sorted;\r\n"
                                     "presumably because they are part of one or more circular "
                                     "pedigree references\r\n\r\nName\tParent1\tParent2\r\n"
                                     "A\tB\t-\r\nB\tA\t-\r\n");
    ExpectEmptyStore();
}

TEST_F(DataFileReaderTest, AReportThatCannotBeWrittenIsToldAfterTheCircularReferences) {
    const std::string report = Dir.File("cycle_PedigreeErrors.txt");
    // A directory under the report's name makes writing the report fail.
    Dir.Write("cycle_PedigreeErrors.txt/inside", "a directory takes the report's name");
    const std::string path = Dir.Write("cycle.txt", "A B -\nB A -\n");
    ClearData();
    EXPECT_FALSE(ReadDataFile(path));
    // The write failure is appended to the circular-reference message instead of replacing it.
    EXPECT_EQ(LastReadError(), "Error reading file " + path +
                                   ":\nPedigree cannot be sorted, probably due to circular "
                                   "references\r\nsee file " +
                                   report +
                                   "\r\nThe report could not be written: Cannot write file " +
                                   report + ": Is a directory");
    ExpectEmptyStore();
}

TEST_F(DataFileReaderTest, MarkerSectionStartChecks) {
    struct Case {
        int loci, alleles;
        const char* word;
        std::string message; // "" when the word may begin the marker data
    } cases[] = {
        {3, 0, "ALLELES", ""},
        {3, 2, "alleles", ""},
        {3, 0, "IBDPOSITION", "'the line' found,\nbut 'ALLELES' expected"},
        {3, 0, "", "'the line' found,\nbut 'ALLELES' expected"},
        {0, 2, "IBDPOSITION", ""},
        {0, 2, "ibdposition", "'the line' found,\nbut 'IBDPOSITION' expected"},
        {0, 2, "ALLELES", "'the line' found,\nbut 'IBDPOSITION' expected"},
        {0, 0, "ALLELES", "Linkage groups read but no Loci or IBD positions found"},
    };
    for (const Case& c : cases) {
        // Set directly instead of by reading a file, so each case chooses which keyword must open
        // the marker section.
        LocusCount = c.loci;
        NALLELES = c.alleles;
        std::string message;
        try {
            // The second argument is only quoted in the message. With loci, ALLELES is accepted in
            // either case shown; with only founder alleles, just the exact IBDPOSITION passes;
            // with neither, any word fails.
            CheckMarkerSectionStart(c.word, "the line");
        } catch (const Exception& e) {
            // An empty message means nothing was thrown, so the word was accepted.
            message = e.Message;
        }
        EXPECT_EQ(message, c.message) << c.loci << " " << c.alleles << " " << c.word;
    }
}

TEST_F(DataFileReaderTest, BatchModeTouchesNoWindow) {
    TRecordingHost host;
    // The recording host stays in place, so any call the reader made on it would show in Calls.
    RunMode = RunModeBatch;
    EXPECT_EQ(Read("Name Parent1 Parent2\n\"A long name\" - -\nB \"A long name\" -\n"), "");
    EXPECT_EQ(NameWidth, 80);
    // Failures still come back as messages in batch mode.
    EXPECT_EQ(Read("A - -\nB\n"), "Parent(s) missing for individual B");
    EXPECT_EQ(Read("NALLELES = 21\nPEDIGREE\nA - -\n"), "'LINKAGEGROUP' not found but NALLELES>0");
    // Neither the successful nor the failed reads made a single call on the host.
    EXPECT_TRUE(host.Calls.empty()) << host.Calls.front();
}

TEST_F(DataFileReaderTest, OtherExceptionsClearTheStoreAndPassOn) {
    TRecordingHost host;
    int calls = 0;
    // The third processing of messages follows the pedigree, with the store filled.
    host.OnProcessMessages = [&] {
        // An exception that the reader does not turn into a message, thrown after the pedigree has
        // filled the store.
        if (++calls == 3) throw std::runtime_error("out of luck");
    };
    const std::string path = Dir.Write("data.txt", "A - -\nB A *VP\n");
    // The exception reaches the caller after the store has been cleared.
    EXPECT_THROW(ReadDataFile(path), std::runtime_error);
    ExpectEmptyStore();
    // The busy state ends once, even though the read left by an exception.
    EXPECT_EQ(host.Count("EndBusy"), 1);
    // The clean-up's processing of messages is the last host call before the exception passes on.
    EXPECT_EQ(host.Calls.back(), "ProcessMessages");
    // The main window is enabled and the dialog hidden again, just as after a normal end.
    EXPECT_TRUE(host.MainWindowEnabled);
    EXPECT_FALSE(host.DialogVisible);
    host.OnProcessMessages = nullptr;
    // The read is no longer marked as in progress, so a new read is accepted and succeeds.
    EXPECT_TRUE(ReadDataFile(path));
}
