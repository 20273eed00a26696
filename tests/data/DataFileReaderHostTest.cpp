#include "common/MemoryCeiling.h"
#include "common/RecordingHost.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Files.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A pedigree file of n individuals (founders and their selfed offspring), optionally with
// NALLELES and the PEDIGREE keyword that IBD data require.
std::string PedigreeText(int n, int alleles) {
    std::string text;
    if (alleles > 0) text = "NALLELES = " + std::to_string(alleles) + "\nPEDIGREE\n";
    for (int i = 0; i < n; ++i)
        text += "I" + std::to_string(i) +
                (i % 2 ? " I" + std::to_string(i - 1) + " *SELF\n" : " - -\n");
    return text;
}

class DataFileReaderHostTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    // The position of the first recorded call equal to `line`, or -1.
    static int IndexOf(const TRecordingHost& host, const std::string& line) {
        auto it = std::find(host.Calls.begin(), host.Calls.end(), line);
        return it == host.Calls.end() ? -1 : int(it - host.Calls.begin());
    }

    TTempDir Dir;
};

} // namespace

TEST_F(DataFileReaderHostTest, DialogStaysHiddenForSmallPedigreesOrWithoutIBDData) {
    struct Case {
        int individuals, alleles;
    } cases[] = {{1000, 0}, {20, 21}, {21, 20}};
    for (const Case& c : cases) {
        const std::string path = Dir.Write("data.txt", PedigreeText(c.individuals, c.alleles));
        TRecordingHost host;
        bool disabledMeanwhile = false;
        host.OnProcessMessages = [&] { disabledMeanwhile |= !host.MainWindowEnabled; };
        ReadDataFile(path);
        EXPECT_EQ(host.Count("ShowProgressDialog"), 0) << c.individuals << " " << c.alleles;
        EXPECT_FALSE(host.Has("MainWindowEnabled: false"));
        EXPECT_FALSE(disabledMeanwhile);
        EXPECT_FALSE(host.DialogVisible);
        // The labels are still set.
        EXPECT_EQ(host.Calls[0], "BeginBusy");
        EXPECT_EQ(host.Calls[2], "FileLbl: " + path);
        EXPECT_EQ(host.Calls[3], "ClearStopRequested");
        EXPECT_EQ(host.Count("EndBusy"), 1);
        ClearData();
    }
    TRecordingHost host;
    ASSERT_TRUE(ReadDataFile(Dir.Write("big.txt", PedigreeText(1000, 0))));
    EXPECT_EQ(IndivCount(), 1000);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DataFileReaderHostTest, DialogShownAndMainWindowDisabledForLargePedigreesWithIBDData) {
    const std::string path = Dir.Write("data.txt", PedigreeText(21, 21));
    TRecordingHost host;
    std::vector<std::pair<bool, bool>> states; // (dialog visible, main window enabled)
    host.OnProcessMessages = [&] {
        states.emplace_back(host.DialogVisible, host.MainWindowEnabled);
    };
    // The pedigree is read under the dialog; the read then misses its linkage groups.
    EXPECT_FALSE(ReadDataFile(path));
    const std::vector<std::string> shown = {
        "ReadLbl1: Pedigree", "ReadLbl2: ",         "ProgressBarVisible: false",
        "ProgressRange: 21",  "ClearStopRequested", "MainWindowEnabled: false",
        "ShowProgressDialog"};
    int at = IndexOf(host, shown[0]);
    ASSERT_GE(at, 0);
    EXPECT_EQ(std::vector<std::string>(host.Calls.begin() + at, host.Calls.begin() + at + 7),
              shown);
    // While the sort's and the driver's messages are processed the dialog is up and the
    // main window disabled; the clean-up's processing comes after both are undone.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[1], std::make_pair(true, false));
    EXPECT_EQ(states[2], std::make_pair(true, false));
    EXPECT_EQ(states[3], std::make_pair(false, true));
    EXPECT_TRUE(host.MainWindowEnabled);
    EXPECT_FALSE(host.DialogVisible);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Error reading file " + path +
                                                        ":\n'LINKAGEGROUP' not found but "
                                                        "NALLELES>0"});
    // The error box comes after the window is enabled again.
    int message = IndexOf(host, "ShowMessage: " + host.Messages()[0]);
    EXPECT_LT(IndexOf(host, "MainWindowEnabled: false"), message);
    EXPECT_EQ(host.Calls[size_t(message) - 2], "MainWindowEnabled: true");
    EXPECT_EQ(host.Calls[size_t(message) - 1], "HideProgressDialog");
}

TEST_F(DataFileReaderHostTest, StopEndsTheReadWithAnEmptyStore) {
    struct Case {
        int stopAt; // the processing of messages during which Stop is pressed
        bool aborted;
        int processings; // of messages in all
    } cases[] = {
        {1, false, 4}, // the read clears the flag after its first processing
        {2, true, 3},  // after the sort: the clean-up's processing follows
        {3, true, 4},  // after the pedigree section
        {4, false, 4}, // the clean-up's processing, when the read is over
    };
    for (const Case& c : cases) {
        const std::string path = Dir.Write("data.txt", PedigreeText(30, 0));
        TRecordingHost host;
        int calls = 0;
        host.OnProcessMessages = [&] {
            if (++calls == c.stopAt) host.Stop = true;
        };
        EXPECT_EQ(ReadDataFile(path), !c.aborted) << c.stopAt;
        EXPECT_EQ(calls, c.processings);
        if (c.aborted) {
            const std::string text = "Error reading file " + path + ":\nOpening file aborted";
            EXPECT_EQ(host.Messages(), std::vector<std::string>{text});
            EXPECT_EQ(LastReadError(), text);
            EXPECT_EQ(IndivCount(), 0);
            EXPECT_EQ(FirstCrossing, nullptr);
        } else {
            EXPECT_EQ(IndivCount(), 30);
            EXPECT_TRUE(host.Messages().empty());
        }
        ClearData();
    }
}

TEST_F(DataFileReaderHostTest, ASecondReadDuringAReadIsRefused) {
    const std::string path = Dir.Write("data.txt", PedigreeText(10, 0));
    const std::string other = Dir.Write("other.txt", PedigreeText(3, 0));
    TRecordingHost host;
    int calls = 0;
    bool nested = true, inProgress = false;
    host.OnProcessMessages = [&] {
        if (++calls != 2) return;
        inProgress = DataFileReadInProgress();
        nested = ReadDataFile(other);
    };
    EXPECT_TRUE(ReadDataFile(path));
    EXPECT_TRUE(inProgress);
    EXPECT_FALSE(nested);
    EXPECT_FALSE(DataFileReadInProgress());
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Error reading file " + other +
                                                        ":\nanother data file is being read"});
    EXPECT_EQ(IndivCount(), 10);
    EXPECT_EQ(DataName, "data");
    EXPECT_EQ(LastReadError(), "");
}

TEST_F(DataFileReaderHostTest, ClearDataDuringAReadAbortsIt) {
    struct Case {
        int clearAt;
        bool messageShown;
    } cases[] = {{2, true}, {3, true}, {4, false}};
    for (const Case& c : cases) {
        const std::string path = Dir.Write("data.txt", PedigreeText(10, 0));
        TRecordingHost host;
        int calls = 0;
        host.OnProcessMessages = [&] {
            if (++calls != c.clearAt) return;
            ClearData();
            // Nothing is freed under the reader.
            EXPECT_EQ(DataName, "data");
        };
        EXPECT_FALSE(ReadDataFile(path)) << c.clearAt;
        EXPECT_EQ(IndivCount(), 0);
        EXPECT_EQ(UnknownCount(), 0);
        EXPECT_EQ(LastReadError(), "Error reading file " + path + ":\nOpening file aborted");
        EXPECT_EQ(host.Messages().size(), c.messageShown ? 1u : 0u);
        // The store is cleared with the window (the caption goes back).
        EXPECT_TRUE(host.Has("Caption: Arbolux"));
    }
    // Without a read going on ClearData clears at once.
    TRecordingHost host;
    ASSERT_TRUE(ReadDataFile(Dir.Write("data.txt", PedigreeText(5, 0))));
    ClearData();
    EXPECT_EQ(IndivCount(), 0);
}

namespace {

// A pedigree of n individuals with one group g of two loci L1, L2 and, with `ibd`, two
// founder alleles at one IBD position; every individual has a line in every block.
std::string MarkerText(int n, bool ibd) {
    std::string text = PedigreeText(n, ibd ? 2 : 0) + "LINKAGEGROUP g\nMAP\nL1 0\nL2 1\n";
    for (const char* locus : {"L1", "L2"})
        text += std::string("LOCUS ") + locus + "\nALLELENAMES A B\n";
    if (ibd) text += "IBDPOSITIONS 0.5\n";
    for (const char* locus : {"L1", "L2"}) {
        text += std::string("ALLELES ") + locus + "\n";
        for (int i = 0; i < n; ++i)
            text += "I" + std::to_string(i) + " A B\n";
    }
    if (ibd) {
        text += "IBDPOSITION 0.5\n";
        for (int i = 0; i < n; ++i)
            text += "I" + std::to_string(i) + " 1 0 0 1\n";
    }
    return text;
}

} // namespace

TEST_F(DataFileReaderHostTest, MarkerDataShowTheirProgress) {
    const std::string path = Dir.Write("data.txt", MarkerText(3, true));
    TRecordingHost host;
    ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
    // Per group, per locus and per IBD position the labels; per block the bar; per line a
    // step with the stop test.
    for (const char* line :
         {"ReadLbl1: Linkage group g", "ReadLbl2: Locus L1", "ReadLbl2: Locus L2",
          "ReadLbl2: IBD Position 0.500", "ProgressBarVisible: true"})
        EXPECT_TRUE(host.Has(line)) << line;
    EXPECT_EQ(host.Steps, 3 * 3);
    EXPECT_EQ(host.Count("ProgressBarVisible: true"), 3);
    const int locus = IndexOf(host, "ReadLbl2: Locus L2");
    EXPECT_EQ(host.Calls[size_t(locus) + 1], "ProcessMessages");
    EXPECT_EQ(host.Calls[size_t(locus) + 2], "ProgressPosition: 0");
    EXPECT_EQ(host.Calls[size_t(locus) + 3], "ProgressBarVisible: true");
    EXPECT_EQ(host.Calls[size_t(locus) + 4], "StepProgress: 1");
    EXPECT_EQ(host.Calls[size_t(locus) + 5], "ProcessMessages");
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DataFileReaderHostTest, StopDuringMarkerLinesEndsWithAnEmptyStore) {
    struct Case {
        bool ibd;
        int stopAfter; // the step (one per marker line) during which Stop is pressed
    } cases[] = {{false, 1}, {false, 45}, {true, 70}};
    for (const Case& c : cases) {
        const std::string path = Dir.Write("data.txt", MarkerText(30, c.ibd));
        TRecordingHost host;
        host.StopAfterSteps = c.stopAfter;
        EXPECT_FALSE(ReadDataFile(path)) << c.stopAfter;
        // The stop test follows the step at once.
        EXPECT_EQ(host.Steps, c.stopAfter);
        const std::string text = "Error reading file " + path + ":\nOpening file aborted";
        EXPECT_EQ(host.Messages(), std::vector<std::string>{text});
        EXPECT_EQ(LastReadError(), text);
        EXPECT_EQ(IndivCount(), 0);
        EXPECT_EQ(LinkGrpCount(), 0);
        EXPECT_EQ(LocusCount, 0);
        EXPECT_EQ(ColorCodeCount, 0);
        EXPECT_TRUE(SortedLoci.empty());
        EXPECT_FALSE(DataFileReadInProgress());
    }
}

TEST_F(DataFileReaderHostTest, ClearDataDuringMarkerLinesAbortsTheRead) {
    const std::string path = Dir.Write("data.txt", MarkerText(10, false));
    TRecordingHost host;
    host.OnProcessMessages = [&] {
        if (host.Steps == 12) ClearData();
    };
    EXPECT_FALSE(ReadDataFile(path));
    EXPECT_EQ(host.Steps, 12);
    EXPECT_EQ(LastReadError(), "Error reading file " + path + ":\nOpening file aborted");
    EXPECT_EQ(LinkGrpCount(), 0);
}

namespace {

// Where the calls of the marker sections lie: from the first locus's label to the end of
// the read.
std::pair<size_t, size_t> MarkerCallRange(const TRecordingHost& host) {
    auto from = std::find(host.Calls.begin(), host.Calls.end(), "ReadLbl2: Locus L1");
    auto to = std::find(from, host.Calls.end(), "EndBusy");
    return {size_t(from - host.Calls.begin()), size_t(to - host.Calls.begin())};
}

std::vector<std::string> MarkerCalls(const TRecordingHost& host) {
    const auto [from, to] = MarkerCallRange(host);
    return std::vector<std::string>(host.Calls.begin() + long(from), host.Calls.begin() + long(to));
}

} // namespace

TEST_F(DataFileReaderHostTest, MarkerProgressIsPacedByTimeNotByLines) {
    // Within one interval the window is updated at the first chance and once more at the
    // end of the marker text, with the latest labels and the bar of the last block; so
    // the window sees as many calls for 30 lines a block as for 3000.
    for (int n : {30, 3000}) {
        const std::string path = Dir.Write("data.txt", MarkerText(n, true));
        TRecordingHost host;
        host.ProgressIntervalMs = 3600 * 1000;
        ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
        EXPECT_EQ(
            MarkerCalls(host),
            (std::vector<std::string>{"ReadLbl2: Locus L1", "ProcessMessages",
                                      "ReadLbl1: Linkage group g", "ReadLbl2: IBD Position 0.500",
                                      "ProgressPosition: 0", "ProgressBarVisible: true",
                                      "StepProgress: " + std::to_string(n), "ProcessMessages"}))
            << n;
        EXPECT_EQ(host.StepCalls, 1) << n;
        // Besides them: at the start, after the sort, after the pedigree, after the group
        // and in the clean-up.
        EXPECT_EQ(host.Count("ProcessMessages"), 7) << n;
        ClearData();
        DeleteFile(Dir.File("data.abd"));
    }
}

TEST_F(DataFileReaderHostTest, MarkerProgressUpdatesNoMoreOftenThanTheInterval) {
    constexpr int Interval = 20; // ms
    const int n = 20000;
    const std::string path = Dir.Write("data.txt", MarkerText(n, true));
    TRecordingHost host;
    host.ProgressIntervalMs = Interval;
    using TClock = std::chrono::steady_clock;
    std::vector<std::pair<size_t, TClock::time_point>> processed; // (call, time)
    host.OnProcessMessages = [&] { processed.emplace_back(host.Calls.size() - 1, TClock::now()); };
    const TClock::time_point start = TClock::now();
    ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
    const auto elapsed = TClock::now() - start;
    const auto [from, to] = MarkerCallRange(host);
    std::vector<TClock::time_point> updates;
    for (const auto& [call, time] : processed)
        if (call >= from && call < to) updates.push_back(time);
    // The first chance and the end of the marker text update at once; between them no
    // two updates come closer than the interval, however many lines there are.
    ASSERT_GE(updates.size(), 2u);
    for (size_t u = 1; u + 1 < updates.size(); ++u)
        EXPECT_GE(updates[u] - updates[u - 1], std::chrono::milliseconds(Interval)) << u;
    EXPECT_LE(host.StepCalls, elapsed / std::chrono::milliseconds(Interval) + 2);
    // The steps reach the bar many at a time, and the end of the marker text brings the
    // rest: since the last block's start, its whole count.
    const std::vector<std::string> calls = MarkerCalls(host);
    int lastBlockSteps = 0;
    for (const std::string& call : calls) {
        if (call == "ProgressPosition: 0") lastBlockSteps = 0;
        if (call.rfind("StepProgress: ", 0) != 0) continue;
        const int steps = std::stoi(call.substr(14));
        EXPECT_GT(steps, 0);
        lastBlockSteps += steps;
    }
    EXPECT_EQ(lastBlockSteps, n);
    EXPECT_EQ(calls.back(), "ProcessMessages");
}

TEST_F(DataFileReaderHostTest, StopSeenByAPacedUpdateEndsTheRead) {
    const std::string path = Dir.Write("data.txt", MarkerText(300, true));
    TRecordingHost host;
    host.ProgressIntervalMs = 3600 * 1000;
    // Pressed while the first locus's update processes events, which has no stop test of
    // its own: the next update's stop test ends the read.
    host.OnProcessMessages = [&] {
        if (host.Has("ReadLbl2: Locus L1")) host.Stop = true;
    };
    EXPECT_FALSE(ReadDataFile(path));
    EXPECT_EQ(LastReadError(), "Error reading file " + path + ":\nOpening file aborted");
    EXPECT_EQ(host.Messages(), std::vector<std::string>{LastReadError()});
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_EQ(LinkGrpCount(), 0);
    EXPECT_FALSE(FileExists(Dir.File("data.abd")));
}

TEST_F(DataFileReaderHostTest, MemoryThatRunsOutIsShownAsTheReadersError) {
    // One locus of a million homologs: two megabytes of marker bytes, more than there is.
    const std::string path = Dir.Write("data.txt", "PLOIDY = 1000000\nPEDIGREE\nA - -\nGROUP g\n"
                                                   "MAP\nm 0\nLOCUS m\nALLELENAMES x\n"
                                                   "ALLELES m\nA x\n");
    TRecordingHost host;
    bool read = true;
    {
        TMemoryCeiling ceiling(size_t(1) << 20);
        read = ReadDataFile(path);
    }
    EXPECT_FALSE(read);
    const std::string text = "Error reading file " + path + ":\nOut of memory";
    EXPECT_EQ(host.Messages(), std::vector<std::string>{text});
    EXPECT_EQ(LastReadError(), text);
    EXPECT_TRUE(host.MainWindowEnabled);
    EXPECT_FALSE(host.DialogVisible);
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_EQ(LinkGrpCount(), 0);
}
