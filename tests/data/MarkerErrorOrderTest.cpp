// Data files with two faults in their marker data: the read reports the one that comes
// first in the file, wherever the other one lies (the same block, a later locus or group,
// the IBD blocks after the ALLELES blocks).

#include "common/MemoryCeiling.h"
#include "common/RecordingHost.h"
#include "common/TempDir.h"
#include "data/DataFileTesting.h"
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <new>
#include <string>
#include <thread>

namespace {

using TLines = std::map<std::string, std::string>;

// Two groups of two loci with colour codes in the first group, two IBD positions each, and
// three individuals. A line is named by its block and individual ("m1 B", "g2 10 C") or,
// for a block line, by its block ("m1", "g1 0"); `changed` replaces the named lines (an
// empty text leaves the line out), and `changed`["<name>+"] adds a line after it.
std::string MarkerText(const TLines& changed) {
    std::string text = "NALLELES = 2\nPEDIGREE\nA - -\nB - -\nC A B\n";
    auto line = [&](const std::string& name, const std::string& standard) {
        auto it = changed.find(name);
        const std::string& written = it == changed.end() ? standard : it->second;
        if (!written.empty()) text += written + "\n";
        auto extra = changed.find(name + "+");
        if (extra != changed.end()) text += extra->second + "\n";
    };
    for (const char* g : {"1", "2"}) {
        const std::string l = g[0] == '1' ? "m" : "n";
        text += "\nLINKAGEGROUP g" + std::string(g) + "\nMAP\n" + l + "1 0\n" + l + "2 10\n";
        text += "LOCUS " + l + "1\nALLELENAMES x y\nFOUNDERALLELES x y\n";
        text += "LOCUS " + l + "2\nALLELENAMES p q\nFOUNDERALLELES p q\n";
        text += "IBDPOSITIONS 0 10\n";
    }
    text += "\n";
    for (const char* locus : {"m1", "m2", "n1", "n2"}) {
        const std::string name = locus;
        const bool colours = name[0] == 'm';
        const bool first = name[1] == '1';
        line(name, "ALLELES " + name);
        const std::string a = first ? "x" : "p", b = first ? "y" : "q";
        line(name + " A", colours ? "A " + a + " 0 " + a + " 1" : "A " + a + " " + a);
        line(name + " B", colours ? "B " + b + " 2 " + b + " 0" : "B " + b + " " + b);
        line(name + " C", colours ? "C " + a + " 0 " + b + " 3" : "C " + a + " " + b);
    }
    for (const char* g : {"g1", "g2"}) {
        for (const char* p : {"0", "10"}) {
            const std::string block = std::string(g) + " " + p;
            line(block, "IBDPOSITION " + std::string(p));
            line(block + " A", "A 1 0 1 0");
            line(block + " B", "B 0 1 0 1");
            line(block + " C", "C 1 0 0.5 0.5");
        }
    }
    return text;
}

// A pedigree of `individuals` founders, two groups of three loci with colour codes and two
// IBD positions each: blocks of many lines, so that a worker thread gets several jobs per
// block. Line n of block b (loci 0..5, then IBD positions 0..3) can be replaced.
std::string LargeMarkerText(int individuals,
                            const std::map<std::pair<int, int>, std::string>& changed) {
    std::string text = "NALLELES = 2\nPLOIDY = 1\nPEDIGREE\n";
    for (int i = 0; i < individuals; ++i)
        text += "I" + std::to_string(i) + " - -\n";
    for (int g = 0; g < 2; ++g) {
        text += "LINKAGEGROUP g" + std::to_string(g) + "\nMAP\n";
        for (int l = 0; l < 3; ++l)
            text += "L" + std::to_string(3 * g + l) + " " + std::to_string(l * 5) + "\n";
        for (int l = 0; l < 3; ++l)
            text += "LOCUS L" + std::to_string(3 * g + l) + "\nALLELENAMES a b\n";
        text += "IBDPOSITIONS 0 10\n";
    }
    auto block = [&](int b, const std::string& head, const std::function<std::string(int)>& line) {
        text += head + "\n";
        for (int i = 0; i < individuals; ++i) {
            auto it = changed.find({b, i});
            text += (it == changed.end() ? line(i) : it->second) + "\n";
        }
    };
    for (int l = 0; l < 6; ++l)
        block(l, "ALLELES L" + std::to_string(l),
              [](int i) { return "I" + std::to_string(i) + (i % 3 ? " a 1" : " b 0"); });
    for (int p = 0; p < 4; ++p)
        block(6 + p, "IBDPOSITION " + std::string(p % 2 ? "10" : "0"),
              [](int i) { return "I" + std::to_string(i) + (i % 2 ? " 1 0" : " 0.25 0.75"); });
    return text;
}

const std::string AllelePrefix = "Error reading allele observations of individual ";
const std::string CountPrefix = "Error reading ALLELES of individual ";

class MarkerErrorOrderTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }
    TTempDir Dir;
};

} // namespace

TEST_F(MarkerErrorOrderTest, TheUnchangedFileReads) {
    EXPECT_EQ(ReadDataText(Dir, MarkerText({})), "");
    EXPECT_EQ(ColorCodeCount, 4);
    EXPECT_EQ(LinkGrp[1]->Loci[1]->Alleles, (std::vector<uint8_t>{0, 0, 1, 1, 0, 1}));
}

TEST_F(MarkerErrorOrderTest, TheFirstFaultInFileOrderIsReported) {
    struct Case {
        const char* what;
        TLines changed;
        std::string message;
    } cases[] = {
        {"bad alleles in two groups",
         {{"m2 B", "B q z"}, {"n1 A", "A w x"}},
         AllelePrefix + "1: B in locus m2 in linkage group g1:\nz does not occur in ALLELENAMES"},
        {"an unknown individual in a later group, a bad colour code before it",
         {{"n2 A", "Q p p"}, {"m1 C", "C x 0 y 255"}},
         AllelePrefix + "2: C in locus m1 in linkage group g1:\n'255' is not a valid color code"},
        {"a bad allele in the last locus, a bad IBD value in the first position",
         {{"n2 C", "C p r"}, {"g1 0 B", "B 0 x 0 1"}},
         AllelePrefix + "2: C in locus n2 in linkage group g2:\nr does not occur in ALLELENAMES"},
        {"a missing IBD line in the first group, a bad value in the second",
         {{"g1 10 B", ""}, {"g2 0 A", "A 1 0 1 0 7"}},
         "Error reading IBD probabilities of position 10 in linkage group g1:\n2 individuals "
         "read but 3 expected"},
        {"a wrong ALLELES block line after a bad line",
         {{"n1", "ALLELES n2"}, {"m2 A", "A p"}},
         CountPrefix + "0: A in locus m2 in linkage group g1:\nincorrect number of data"},
        {"a wrong ALLELES block line before a bad line",
         {{"m2", "ALLELES n2"}, {"n1 A", "A p"}},
         "Looking for 'ALLELES m2'\nbut found: 'ALLELES n2'"},
        {"an individual twice, a bad allele in the next group",
         {{"m1 C+", "A x 0 x 0"}, {"n1 B", "B y v"}},
         "Error reading ALLELES of locus m1 in linkage group g1:\nindividual A occurs more than "
         "once"},
        {"a bad allele and then a line of the wrong length in one block",
         {{"m1 A", "A z 0 x 0"}, {"m1 B", "B y 0 y"}},
         AllelePrefix + "0: A in locus m1 in linkage group g1:\nz does not occur in ALLELENAMES"},
        {"a line of the wrong length and then a bad allele in one block",
         {{"m1 A", "A x 0 x"}, {"m1 B", "B z 0 y 0"}},
         CountPrefix + "0: A in locus m1 in linkage group g1:\nincorrect number of data"},
        {"a value too many, then probabilities that sum to 0 in a later position",
         {{"g2 0 C", "C 1 0 0 1 0"}, {"g2 10 B", "B 0 0 0 1"}},
         "Found '0' but expected end of line while reading allele probabilities"},
        {"probabilities that sum to 0, then a value too many in a later position",
         {{"g2 0 B", "B 0 0 0 1"}, {"g2 10 C", "C 1 0 0 1 0"}},
         "Error reading IBD probabilities of position 0 in linkage group g2:\ninvalid "
         "probabilities for individual B"},
        {"an unknown individual in an IBD block, a wrong IBDPOSITION line later",
         {{"g1 0 C", "D 1 0 1 0"}, {"g2 10", "IBDPOSITION 11"}},
         "Error reading IBD probabilities of position 0 in linkage group g1:\nindividual name D "
         "unknown"},
        {"a wrong IBDPOSITION line, an unknown individual later",
         {{"g1 10", "IBDPOSITION 11"}, {"g2 0 C", "D 1 0 1 0"}},
         "Looking for 'IBDPOSITION 10.000'\nbut found: 'IBDPOSITION 11'"},
        {"the IBD blocks where the last ALLELES block should be, a bad value after them",
         {{"n2", ""}, {"n2 A", ""}, {"n2 B", ""}, {"n2 C", ""}, {"g2 0 A", "A 1 0 1 x"}},
         "Looking for 'ALLELES n2'\nbut found: 'IBDPOSITION 0'"},
        {"a negative value in the first position, a value missing in the last",
         {{"g1 0 A", "A 1 0 1 -1"}, {"g2 10 A", "A 1 0 1"}},
         "Error reading IBD probabilities of position 0 in linkage group g1:\ninvalid "
         "probabilities for individual A"},
    };
    // Read at once, and with the lines on worker threads, a job of lines per block.
    for (const int workers : {0, 1, 3}) {
        SetReaderWorkerThreads(workers);
        for (const Case& c : cases) {
            EXPECT_EQ(ReadDataText(Dir, MarkerText(c.changed)), c.message)
                << c.what << ", worker threads: " << workers;
            EXPECT_EQ(IndivCount(), 0) << c.what;
            EXPECT_FALSE(FileExists(Dir.File("data.abd"))) << c.what;
        }
    }
    SetReaderWorkerThreads(-1);
}

TEST_F(MarkerErrorOrderTest, InLargeBlocksTheFirstFaultInFileOrderIsReported) {
    constexpr int N = 3000;
    const std::string unknownL4 =
        "Error reading ALLELES of locus L4 in linkage group g1:\nindividual "
        "name X unknown";
    struct Case {
        const char* what;
        std::map<std::pair<int, int>, std::string> changed;
        std::string message;
    } cases[] = {
        {"a bad allele late in a block, an unknown individual in a later block",
         {{{1, 2900}, "I2900 c 0"}, {{4, 3}, "X a 0"}},
         "Error reading allele observations of individual 2900: I2900 in locus L1 in linkage "
         "group g0:\nc does not occur in ALLELENAMES"},
        {"an unknown individual, a bad allele in a later group",
         {{{4, 1000}, "X a 0"}, {{5, 10}, "I10 c 0"}},
         unknownL4},
        {"a bad value in the last IBD position, a missing value before it",
         {{{9, 2999}, "I2999 x 0"}, {{7, 1500}, "I1500 1"}},
         "Found '' while reading allele probabilities"},
        {"a line of the wrong length early, bad lines in every later block",
         {{{0, 600}, "I600 a 1 0"},
          {{1, 5}, "I5 c 0"},
          {{3, 5}, "I5 c 0"},
          {{6, 5}, "I5 x 0"},
          {{9, 5}, "I5 x 0"}},
         "Error reading ALLELES of individual 600: I600 in locus L0 in linkage group g0:\n"
         "incorrect number of data"},
        {"an individual twice, then bad lines in the same block",
         {{{2, 700}, "I699 a 1"}, {{2, 701}, "I701 c 1"}, {{2, 2000}, "I2000 c 1"}},
         "Error reading ALLELES of locus L2 in linkage group g0:\nindividual I699 occurs more "
         "than once"},
    };
    for (const int workers : {0, 1, 2, 5}) {
        SetReaderWorkerThreads(workers);
        for (const Case& c : cases) {
            EXPECT_EQ(ReadDataText(Dir, LargeMarkerText(N, c.changed)), c.message)
                << c.what << ", worker threads: " << workers;
            EXPECT_EQ(IndivCount(), 0) << c.what;
        }
        // Without a fault the file reads, with the bytes of every line.
        ASSERT_EQ(ReadDataText(Dir, LargeMarkerText(N, {})), "") << workers;
        EXPECT_EQ(LinkGrp[1]->Loci[2]->Alleles[2999], 0);
        EXPECT_EQ(LinkGrp[1]->Loci[2]->ColorCodes[2998], 1);
        EXPECT_EQ(LinkGrp[1]->IBDPos[1]->Prob[2 * 2998], 60);
        EXPECT_EQ(ColorCodeCount, 2);
    }
    SetReaderWorkerThreads(-1);
}

// A host that counts the calls made from any thread but the one that started the read.
class TThreadCheckingHost : public TRecordingHost {
public:
    void ProcessMessages() override {
        Check();
        TRecordingHost::ProcessMessages();
    }
    void StepProgress(int steps) override {
        Check();
        TRecordingHost::StepProgress(steps);
    }
    bool StopRequested() override {
        Check();
        return TRecordingHost::StopRequested();
    }
    int OtherThreadCalls = 0;

private:
    void Check() {
        if (std::this_thread::get_id() != Reader) ++OtherThreadCalls;
    }
    const std::thread::id Reader = std::this_thread::get_id();
};

TEST_F(MarkerErrorOrderTest, ProgressAndTheStopTestStayOnTheReadersThread) {
    constexpr int N = 2000;
    const std::string path = Dir.Write("data.txt", LargeMarkerText(N, {}));
    SetReaderWorkerThreads(3);
    {
        TThreadCheckingHost host;
        ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
        // One step per marker line at least.
        EXPECT_GE(host.Steps, 10 * N);
        EXPECT_EQ(host.OtherThreadCalls, 0);
    }
    {
        // Stopped in the middle of the marker lines, which the cache of the first read would
        // spare.
        ClearData();
        DeleteFile(Dir.File("data.abd"));
        TThreadCheckingHost host;
        host.StopAfterSteps = 2 * N + 500;
        EXPECT_FALSE(ReadDataFile(path));
        EXPECT_EQ(LastReadError(), "Error reading file " + path + ":\nOpening file aborted");
        EXPECT_EQ(host.OtherThreadCalls, 0);
    }
    SetReaderWorkerThreads(-1);
}

TEST_F(MarkerErrorOrderTest, StopWinsOnlyOverTheFaultsAfterIt) {
    // One step per marker line; the step that presses Stop, and the fault's line.
    constexpr int N = 2000;
    for (const int workers : {0, 3}) {
        SetReaderWorkerThreads(workers);
        const std::string path =
            Dir.Write("data.txt", LargeMarkerText(N, {{{2, 1500}, "I1500 c 1"}}));
        {
            TRecordingHost host;
            host.StopAfterSteps = 2 * N + 1000;
            EXPECT_FALSE(ReadDataFile(path));
            EXPECT_EQ(LastReadError(), "Error reading file " + path + ":\nOpening file aborted");
        }
        {
            TRecordingHost host;
            host.StopAfterSteps = 2 * N + 1600;
            EXPECT_FALSE(ReadDataFile(path));
            EXPECT_EQ(LastReadError(),
                      "Error reading file " + path +
                          ":\nError reading allele observations of individual 1500: I1500 in locus "
                          "L2 in linkage group g0:\nc does not occur in ALLELENAMES")
                << workers;
            EXPECT_EQ(host.Messages().size(), 1u);
        }
        EXPECT_EQ(IndivCount(), 0);
    }
    SetReaderWorkerThreads(-1);
}

TEST_F(MarkerErrorOrderTest, LinesAmongCommentsLongLinesAndNulsGoToTheirIndividuals) {
    constexpr int N = 3000;
    // Lines longer than a job's copies may hold are parsed at once, between lines that go to
    // the workers; comments, blank lines, CR LF and text after a NUL lie among them.
    const std::string pad(70000, ' ');
    const std::map<std::pair<int, int>, std::string> changed = {
        {{1, 99}, "I99 a 2" + pad + "; a long line"},
        {{1, 100}, "; a comment\n\n \t \nI100 b 0\r"},
        {{1, 101}, std::string("I101 b 1\0 c 9 z", 15)},
        {{1, 102}, "I102" + pad + "b 2"},
        {{1, 103}, "I103 a 0 ; the rest is a comment"},
        {{7, 200}, "I200 0.5" + pad + "0.5"},
        {{7, 201}, "I201 0 1\r"},
        {{5, 1000}, "I1000 b 2" + pad},
        {{5, 1001}, "; a comment\nI1001 a 0"},
        {{8, 1000}, "I1000 1" + pad + "0"},
        {{8, 1500}, "I1500 0" + pad + "1"},
        {{9, 2000}, "I2000 0.5" + pad + "0.5"},
        {{9, 2001}, "I2001 0 1"},
    };
    const std::string text = LargeMarkerText(N, changed);
    std::vector<std::vector<uint8_t>> expected;
    for (const int workers : {0, 1, 3}) {
        SetReaderWorkerThreads(workers);
        ASSERT_EQ(ReadDataText(Dir, text), "") << workers;
        const TLocus& locus = *LinkGrp[0]->Loci[1];
        EXPECT_EQ(std::vector<uint8_t>(locus.Alleles.begin() + 98, locus.Alleles.begin() + 105),
                  (std::vector<uint8_t>{0, 0, 1, 1, 1, 0, 0}))
            << workers;
        EXPECT_EQ(
            std::vector<uint8_t>(locus.ColorCodes.begin() + 98, locus.ColorCodes.begin() + 105),
            (std::vector<uint8_t>{1, 2, 0, 1, 2, 0, 1}))
            << workers;
        // The position read at 10 (inserted positions lie between those read).
        const auto& positions = LinkGrp[0]->IBDPos;
        const auto at10 = std::find_if(positions.begin(), positions.end(),
                                       [](const auto& p) { return p->Position == 10; });
        ASSERT_NE(at10, positions.end());
        const TIBDposition& position = **at10;
        EXPECT_EQ(position.Prob[2 * 200], position.Prob[2 * 200 + 1]) << workers;
        EXPECT_EQ(position.Prob[2 * 201], 0) << workers;
        EXPECT_EQ(ColorCodeCount, 3);
        std::vector<std::vector<uint8_t>> bytes;
        for (const auto& group : LinkGrp) {
            for (const auto& l : group->Loci) {
                bytes.push_back(l->Alleles);
                bytes.push_back(l->ColorCodes);
            }
            for (const auto& p : group->IBDPos)
                bytes.push_back(p->Prob);
        }
        if (expected.empty()) expected = bytes;
        EXPECT_TRUE(bytes == expected) << "worker threads: " << workers;
    }
    // The first fault in file order, whether it lies in a long line or before one.
    const std::string badI50 = "Error reading allele observations of individual 50: I50 in "
                               "locus L1 in linkage group g0:\nc does not occur in ALLELENAMES";
    const std::string badI99 = "Error reading allele observations of individual 99: I99 in "
                               "locus L1 in linkage group g0:\nz does not occur in ALLELENAMES";
    const std::string badI150 = "Error reading allele observations of individual 150: I150 in "
                                "locus L1 in linkage group g0:\nc does not occur in ALLELENAMES";
    struct Case {
        std::map<std::pair<int, int>, std::string> changed;
        std::string message;
    } cases[] = {
        {{{{1, 50}, "I50 c 0"}, {{1, 99}, "I99 z 0" + pad}}, badI50},
        {{{{1, 99}, "I99 z 0" + pad}, {{1, 150}, "I150 c 0"}}, badI99},
        {{{{1, 99}, "I99 a 0" + pad}, {{1, 150}, "I150 c 0"}, {{2, 5}, "I5 c 0"}}, badI150},
    };
    for (const int workers : {0, 1, 3}) {
        SetReaderWorkerThreads(workers);
        for (const Case& c : cases)
            EXPECT_EQ(ReadDataText(Dir, LargeMarkerText(N, c.changed)), c.message)
                << "worker threads: " << workers;
    }
    SetReaderWorkerThreads(-1);
}

TEST_F(MarkerErrorOrderTest, AReadThatRunsOutOfMemoryAnywhereFailsWithItsMessage) {
    // Jobs of several blocks each; the loci of the first group are attached, and the cache's
    // loci written, while the later lines are parsed.
    constexpr int N = 10000;
    const std::string path = Dir.Write("data.txt", LargeMarkerText(N, {}));
    const std::string outOfMemory = "Error reading file " + path + ":\nOut of memory";
    SetReaderWorkerThreads(3);
    // True when the read goes through with `bytes` of memory; otherwise it fails as it must.
    int failures = 0;
    auto readsWith = [&](size_t bytes) {
        SCOPED_TRACE(bytes);
        ClearData();
        DeleteFile(Dir.File("data.abd"));
        bool succeeded = false;
        try {
            TMemoryCeiling ceiling{bytes};
            succeeded = ReadDataFile(path);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the read raised " << e.what();
        }
        if (succeeded) return true;
        ++failures;
        EXPECT_EQ(LastReadError(), outOfMemory);
        EXPECT_EQ(IndivCount(), 0);
        EXPECT_EQ(LinkGrpCount(), 0);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"data.txt"}) << "no cache, no partial one";
        return false;
    };
    // From far too little memory up, a little more each time, until the read goes through;
    // then, more finely, the last step again, where the marker lines run out of memory.
    double enough = 64 << 10;
    while (!readsWith(size_t(enough))) {
        enough *= 1.1;
        ASSERT_LT(enough, double(size_t(1) << 32)) << "never read";
    }
    for (int k = 0; k < 16; ++k)
        readsWith(size_t(enough / 1.1 + enough * (1 - 1 / 1.1) * k / 16));
    EXPECT_GE(failures, 20);
    ClearData();
    ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
    EXPECT_EQ(LinkGrp[1]->IBDPos.size(), 3u);
    EXPECT_EQ(LinkGrp[1]->IBDPos[1]->Prob[2 * 2998], 60);
    SetReaderWorkerThreads(-1);
}

TEST_F(MarkerErrorOrderTest, AnAttachThatFailsLeavesThePositionsReadToTheCacheWriter) {
    // The marker bytes as read just fit the limit, so that attaching the first group's loci
    // fails at its inserted position while the cache's IBD positions are written from the
    // positions read.
    constexpr int N = 20000;
    const std::string path = Dir.Write("data.txt", LargeMarkerText(N, {}));
    constexpr uint64_t ReadBytes = 6 * 2 * N + 4 * 2 * N, InsertedBytes = 2 * N;
    SetMarkerMemoryLimit(ReadBytes + InsertedBytes - 1);
    for (const int workers : {0, 1, 3}) {
        SetReaderWorkerThreads(workers);
        EXPECT_FALSE(ReadDataFile(path));
        EXPECT_EQ(LastReadError(), "Error reading file " + path +
                                       ":\nMarker data too large: the loci and IBD positions "
                                       "need more than " +
                                       std::to_string(ReadBytes + InsertedBytes - 1) +
                                       " bytes, more than this computer can hold")
            << workers;
        EXPECT_EQ(IndivCount(), 0);
        EXPECT_FALSE(FileExists(Dir.File("data.abd")));
    }
    SetMarkerMemoryLimit(0);
    SetReaderWorkerThreads(-1);
}
