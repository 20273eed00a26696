#include "data/PedigreeSort.h"

#include "common/TempDir.h"
#include "data/DataStore.h"
#include "data/PedigreeReference.h"
#include "data/ReservedWords.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

class PedigreeSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearData();
        UnknownSymbols = {"-", "?"};
        DataDir = Dir.Path();
        DataName = "ped";
    }
    void TearDown() override { ClearData(); }

    // The error message of SortPedigree, or "" when it sorted.
    static std::string SortError(const TStringList& lines) {
        try {
            SortPedigree(lines);
        } catch (const Exception& e) {
            return e.Message;
        }
        return "";
    }

    TTempDir Dir;
};

// The first item of every line.
std::vector<std::string> Names(const TStringList& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        int pos = 1;
        std::string name;
        NextItem(pos, name, line);
        names.push_back(name);
    }
    return names;
}

std::string ReportText(const std::vector<TInd>& records) {
    std::string text = "The following " + std::to_string(records.size()) +
                       " individuals could not be sorted;\r\n"
                       "presumably because they are part of one or more circular pedigree "
                       "references\r\n\r\nName\tParent1\tParent2\r\n";
    for (const TInd& r : records)
        text += r.Name + "\t" + r.Parent1 + "\t" + r.Parent2 + "\r\n";
    return text;
}

// A random pedigree of up to `maxSize` lines. Mostly a shuffled family tree; now and then
// repeated names, parents out of the pedigree, cycles, indicators and unknown symbols.
TStringList RandomPedigree(std::mt19937& rng, int maxSize) {
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    const int n = 1 + pick(maxSize);
    const bool chaos = pick(3) == 0;
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(pick(12) == 0 && i > 0 ? names[size_t(pick(i))] : "N" + std::to_string(i));
    auto parent = [&](int i, bool second) -> std::string {
        int r = pick(20);
        if (r < 4) return pick(2) ? "-" : "?";
        if (r == 4 && pick(3) == 0) return "Out" + std::to_string(pick(3));
        if (second && r < 8) {
            static const char* indicators[] = {"*SELF", "*dh", "*Mut", "*VP", "*CROSS"};
            return indicators[pick(5)];
        }
        if (r == 8 && chaos && pick(4) == 0) return "x"; // not an unknown symbol, not a name
        // A family tree takes parents from earlier lines; chaos from anywhere, so cycles.
        std::string p = names[size_t(pick(chaos ? n : std::max(i, 1)))];
        return (p == names[size_t(i)] && pick(8) != 0) ? "-" : p;
    };
    TStringList lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(names[size_t(i)] + " " + parent(i, false) + " " + parent(i, true));
    std::shuffle(lines.begin(), lines.end(), rng);
    return lines;
}

} // namespace

TEST_F(PedigreeSortTest, PlacesParentsFirstByRotatingTheQueue) {
    // C is passed over, A placed, C moves behind B and D; B placed; D passed over and
    // moves behind C; C placed, then D.
    TStringList sorted = SortPedigree({"C A B", "A - -", "B - -", "D C C"});
    EXPECT_EQ(Names(sorted), (std::vector<std::string>{"A", "B", "C", "D"}));
    // The lines come back whole.
    EXPECT_EQ(sorted[2], "C A B");
}

TEST_F(PedigreeSortTest, QueueOrderDecidesBetweenPlaceableLines) {
    // After E (needs B) is passed over, placing B makes the queue continue behind B: D
    // (founder, line 3) is taken before E (line 0), which comes round again last.
    TStringList sorted = SortPedigree({"E B -", "A - -", "B A *SELF", "D - -"});
    EXPECT_EQ(Names(sorted), (std::vector<std::string>{"A", "B", "D", "E"}));
}

TEST_F(PedigreeSortTest, MessagesOfTheChecks) {
    struct Case {
        TStringList lines;
        std::string message;
    } cases[] = {
        {{"A - -", "B A"}, "Parent(s) missing for individual B"},
        {{"A - -", "B A ;x"}, "Parent(s) missing for individual B"},
        {{"A - -", "B ;A -"}, "Parent(s) missing for individual B"},
        // The own-parent check comes before the others, whatever the line order.
        {{"X *SELF A", "B - B"}, "Individual 'B is it's own parent!"},
        {{"A - -", "B A B"}, "Individual 'B is it's own parent!"},
        {{"A - -", "B *dh A"}, "First parent of individual B is a cross type indicator"},
        {{"A - -", "B A Z"}, "Z is listed as parent of B, but it does not occur in the population"},
        {{"A - -", "B Y Z"}, "Y is listed as parent of B, but it does not occur in the population"},
        // Names are case-sensitive: a is not A.
        {{"A - -", "B a -"}, "a is listed as parent of B, but it does not occur in the population"},
        // The first such line of the queue: behind the last placement (A, line 1).
        {{"C X -", "A - -", "B Y -"},
         "Y is listed as parent of B, but it does not occur in the population"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortError(c.lines), c.message) << c.lines.back();
}

TEST_F(PedigreeSortTest, IndicatorsAndUnknownSymbolsNeedNoIndividual) {
    TStringList sorted = SortPedigree({"C B *Self", "B ? -", "D C *VP", "E D *cross"});
    EXPECT_EQ(Names(sorted), (std::vector<std::string>{"B", "C", "D", "E"}));
    // The unknown symbols are case-sensitive.
    EXPECT_EQ(SortError({"A X -"}),
              "X is listed as parent of A, but it does not occur in the population");
}

TEST_F(PedigreeSortTest, CircularReferencesWriteTheReport) {
    const std::string path = Dir.File("ped_PedigreeErrors.txt");
    Dir.Write("ped_PedigreeErrors.txt", "an older report that is much longer than the new one\n"
                                        "with a second line\n");
    // A and B are each other's parent; C descends from them; D is fine.
    EXPECT_EQ(SortError({"D - -", "C A D", "A B -", "B \"A\" -"}),
              "Pedigree cannot be sorted, probably due to circular references\r\nsee file " + path);
    EXPECT_EQ(ReadFileBytes(path), "The following 2 individuals could not be sorted;\r\n"
                                   "presumably because they are part of one or more circular "
                                   "pedigree references\r\n"
                                   "\r\n"
                                   "Name\tParent1\tParent2\r\n"
                                   "A\tB\t-\r\n"
                                   "B\tA\t-\r\n");
}

TEST_F(PedigreeSortTest, AReportThatCannotBeWrittenKeepsTheCircularReferencesAsTheCause) {
    DataDir = Dir.File("missing/");
    const std::string report = PedigreeErrorReportPath();
    try {
        SortPedigree({"A B -", "B A -"});
        FAIL() << "no exception";
    } catch (const EFileError& e) {
        FAIL() << "the file error instead of the cause: " << e.Message;
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Pedigree cannot be sorted, probably due to circular references" +
                                 NewLine + "see file " + report + NewLine +
                                 "The report could not be written: Cannot create file " + report +
                                 ": No such file or directory");
    }
}

TEST_F(PedigreeSortTest, KeepCycleMembersDropsDescendantsOffTheChains) {
    struct Case {
        std::vector<std::array<const char*, 3>> records;
        std::vector<std::string> kept;
    } cases[] = {
        {{{"A", "B", "-"}, {"B", "A", "-"}, {"C", "A", "B"}}, {"A", "B"}},
        {{{"A", "C", "-"}, {"B", "A", "-"}, {"C", "B", "-"}, {"D", "C", "-"}, {"E", "D", "-"}},
         {"A", "B", "C"}},
        {{{"A", "-", "-"}, {"B", "A", "-"}}, {}},
        // Two cycles; a descendant of both; a record that joins them and is on none.
        {{{"P", "Q", "-"}, {"Q", "P", "-"}, {"R", "S", "-"}, {"S", "R", "-"}, {"T", "P", "R"}},
         {"P", "Q", "R", "S"}},
    };
    for (const Case& c : cases) {
        std::vector<TInd> records;
        for (auto& r : c.records)
            records.push_back({r[0], r[1], r[2], int(records.size())});
        std::vector<TInd> reference = records;
        KeepCycleMembers(records);
        RefKeepCycleMembers(reference);
        std::vector<std::string> kept;
        for (const TInd& r : records)
            kept.push_back(r.Name);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(records.size(), reference.size());
    }
}

TEST_F(PedigreeSortTest, SameResultAsTheStraightforwardSortOnRandomPedigrees) {
    std::mt19937 rng(20240611);
    int sorted = 0, cycles = 0, errors = 0;
    for (int round = 0; round < 3000; ++round) {
        TStringList lines = RandomPedigree(rng, round < 2500 ? 12 : 60);
        std::string refError;
        std::vector<TInd> refReport;
        std::vector<std::string> expected = RecordNames(RefSort(lines, refError, refReport));
        std::remove(PedigreeErrorReportPath().c_str());
        try {
            TStringList result = SortPedigree(lines);
            ASSERT_EQ(refError, "") << JoinLines(lines);
            ASSERT_EQ(Names(result), expected) << JoinLines(lines);
            ++sorted;
        } catch (const EFileError&) {
            throw;
        } catch (const Exception& e) {
            if (refError == "cycle") {
                ASSERT_EQ(e.Message.rfind("Pedigree cannot be sorted", 0), 0u) << e.Message;
                ASSERT_EQ(ReadFileBytes(PedigreeErrorReportPath()), ReportText(refReport))
                    << JoinLines(lines);
                ++cycles;
            } else {
                ASSERT_EQ(e.Message, refError) << JoinLines(lines);
                ++errors;
            }
        }
    }
    // The random pedigrees reach every outcome often.
    EXPECT_GT(sorted, 1000);
    EXPECT_GT(cycles, 150);
    EXPECT_GT(errors, 600);
}

TEST_F(PedigreeSortTest, SameResultOnALongChainListedBackwards) {
    // Each line's parent is the next line's individual: every placement scans the queue.
    TStringList lines;
    for (int i = 300; i > 0; --i)
        lines.push_back("I" + std::to_string(i) + " I" + std::to_string(i - 1) + " " +
                        (i % 3 ? "-" : "I" + std::to_string(i / 2)));
    lines.push_back("I0 - -");
    std::string error;
    std::vector<TInd> report;
    std::vector<std::string> expected = RecordNames(RefSort(lines, error, report));
    ASSERT_EQ(error, "");
    EXPECT_EQ(Names(SortPedigree(lines)), expected);
}
