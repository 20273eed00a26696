/*
 * Tests the pedigree reader by feeding it section texts through ReadDataText in a temporary
 * directory and checking the message it returns, "" on success, together with the global store it
 * fills. The store is shared by all tests, so every test starts and ends with ClearData. The early
 * tests cover headers, messages, quoting, trait typing, numeric names, crossings and name width.
 * Two randomised tests follow: the first compares the reader with a reference that sorts by
 * RefSort and builds line by line, and the second compares reading with three worker threads
 * against reading with none on a large shuffled pedigree.
 */
#include "common/RandomPedigree.h"
#include "common/RecordingHost.h"
#include "common/TempDir.h"
#include "data/DataFileTesting.h"
#include "data/PedigreeBuild.h"
#include "data/PedigreeReference.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

class PedigreeReaderTest : public ::testing::Test {
protected:
    // The reader writes into global data, so the store is cleared on both sides of each test to
    // keep one test's individuals and traits out of the next.
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    std::string Read(const std::string& content) { return ReadDataText(Dir, content); }

    // Names in store order, which after reading is the sorted pedigree order rather than the order
    // of the lines.
    static std::vector<std::string> IndivNames() {
        std::vector<std::string> names;
        for (const TIndiv& ind : Indiv)
            names.push_back(ind.Name);
        return names;
    }

    TTempDir Dir;
};

} // namespace

// The three header words after Name choose MotherColumn: Mother Father and Female Male give 0,
// Male Female and Father Mother give 1, and Parent1 Parent2 give 2. Header words are matched
// without regard to case, and any further words become trait names up to a ";" comment. A section
// with no header line also gives 2 and no traits.
TEST_F(PedigreeReaderTest, HeaderLineGivesTheParentConventionAndTraitColumns) {
    struct Case {
        std::string content;
        int motherColumn;
        std::vector<std::string> traits;
    } cases[] = {
        {"Name Mother Father Height\nA - - 12\n", 0, {"Height"}},
        {"NAME MALE FEMALE\nA - -\n", 1, {}},
        {"name parent1 parent2 x Y ; a comment\nA - - 1 2\n", 2, {"x", "Y"}},
        {"Name Female Male\nA - -\n", 0, {}},
        {"Name Father Mother\nA - -\n", 1, {}},
        {"PEDIGREE\n; comment\n\nName Parent1 Parent2 T\nA - - 1\n", 2, {"T"}},
        {"A - -\n", 2, {}},
    };
    for (const Case& c : cases) {
        // MotherColumn is set to a value that no case expects, so each case shows that the reader
        // assigns it and does not merely keep the previous case's value.
        MotherColumn = 5;
        ASSERT_EQ(Read(c.content), "") << c.content;
        EXPECT_EQ(MotherColumn, c.motherColumn) << c.content;
        std::vector<std::string> traits;
        for (const TIndivDatum& d : IndivDatum)
            traits.push_back(d.Name);
        EXPECT_EQ(traits, c.traits) << c.content;
        EXPECT_EQ(IndivNames(), std::vector<std::string>{"A"});
    }
}

// Sire and Dam are not parent words, so this line is an individual with three items; the sort then
// moves it behind its two parents.
TEST_F(PedigreeReaderTest, FirstLineThatIsNoHeaderIsTheFirstIndividual) {
    ASSERT_EQ(Read("Plant Sire Dam\nSire - -\nDam - -\n"), "");
    EXPECT_EQ(IndivNames(), (std::vector<std::string>{"Sire", "Dam", "Plant"}));
    EXPECT_EQ(MotherColumn, 2);
    EXPECT_EQ(TraitCount(), 0);
    // Name is a reserved word: such a line cannot be an individual's either.
    EXPECT_EQ(Read("Name Sire Dam\nSire - -\nDam - -\n"),
              "Error in Individual name in pedigree: Name");
}

// A header-less first line must have exactly three items, and a header whose parent words are not
// recognised makes the first line fail too. Reserved words, "-", indicators and empty names cannot
// be individual names. Errors from sorting and building are passed through unchanged.
TEST_F(PedigreeReaderTest, Messages) {
    struct Case {
        std::string content;
        std::string message;
    } cases[] = {
        {"Name P1 P2 X\nA - -\n", "Error in first line of pedigree: Name P1 P2 X"},
        {"A - - 1\n", "Error in first line of pedigree: A - - 1"},
        // A quoted name with a blank counts as two words on a header-less first line.
        {"\"a b\" - -\n", "Error in first line of pedigree: \"a b\" - -"},
        {"LINKAGEGROUP g1\n", "Error in first line of pedigree: LINKAGEGROUP g1"},
        {"", "Error in first line of pedigree: "},
        {"Name Parent1 Parent2\nLINKAGEGROUP g1\n", "No individuals in pedigree"},
        {"Name Parent1 Parent2\n", "No individuals in pedigree"},
        {"Name Parent1 Parent2 T\nA - - 1 2\n", "too many data at individual A"},
        {"Name Parent1 Parent2 T U\nA - - 1\n", "not enough data at individual A"},
        {"Name Parent1 Parent2 T\nA - - \"\"\n", "not enough data at individual A"},
        {"A - -\nB A - x\n", "too many data at individual B"},
        {"A - -\nMap - -\n", "Error in Individual name in pedigree: Map"},
        {"A - -\n- A A\n", "Error in Individual name in pedigree: -"},
        {"A - -\n*SELF A A\n", "Error in Individual name in pedigree: *SELF"},
        {"A - -\nALLELES L1\n", "Error in Individual name in pedigree: ALLELES"},
        // An empty name would mark an unfilled slot.
        {"A - -\n\"\" A A\n", "Error in Individual name in pedigree: \"\" A A"},
        {"Name Parent1 Parent2\nA - -\n\"\n", "Error in Individual name in pedigree: \""},
        // Names such as Group begin the linkage groups.
        {"A - -\nGroup g - -\n", "Linkage groups read but no Loci or IBD positions found"},
        // The messages of the sort and of building reach the caller as they are.
        {"A - -\nB A\n", "Parent(s) missing for individual B"},
        {"A - -\nA - -\n", "Duplicate Indiv A"},
        {"A - -\nB - *DH\n",
         "Parent 1 of B is unknown and cannot be part of uniparental inheritance"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.content), c.message) << c.content;
}

// Quotes keep blanks inside one item, and a ";" starts a comment only where it begins an item.
// Blank lines and comment lines between individuals are skipped.
TEST_F(PedigreeReaderTest, QuotedItemsAndComments) {
    ASSERT_EQ(Read("Name Parent1 Parent2 Colour\n"
                   "\"Old rose\" - - \"deep red\" ; the founder\n"
                   "\n"
                   "; a comment line\n"
                   "Child \"Old rose\" *SELF pink;\n"),
              "");
    EXPECT_EQ(IndivNames(), (std::vector<std::string>{"Old rose", "Child"}));
    // TraitValueText takes the trait, then the individual, then the text to use when the value is
    // missing.
    EXPECT_EQ(TraitValueText(0, 0, "?"), "deep red");
    // A ";" inside a value is part of it.
    EXPECT_EQ(TraitValueText(0, 1, "?"), "pink;");
}

// The expected types are Score, Class and Yield as letter traits, Colour as a label, Height as an
// integer and Weight as a real, with "2,5" accepted as 2.5. TableIndex numbers the traits within
// their own type, so the three letter traits get 0, 1 and 2.
TEST_F(PedigreeReaderTest, TraitColumnsOfTheFourTypes) {
    ASSERT_EQ(Read("Name Parent1 Parent2 Score Colour Height Weight Class Yield\n"
                   "B - - 1 red 10 2,5 x 7\n"
                   "A B *SELF 2 - 12 3 y 8\n"
                   "C - - - blue - 1.25 z 9\n"),
              "");
    ASSERT_EQ(TraitCount(), 6);
    const uint8_t types[] = {ttLetter, ttLabel, ttInteger, ttReal, ttLetter, ttLetter};
    const int tableIndex[] = {0, 0, 0, 0, 1, 2};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(int(IndivDatum[size_t(t)].Type), int(types[t])) << t;
        EXPECT_EQ(IndivDatum[size_t(t)].TableIndex, tableIndex[t]) << t;
    }
    EXPECT_EQ(LetterTraitCount(), 3);
    EXPECT_EQ(IntTraitCount(), 1);
    EXPECT_EQ(RealTraitCount(), 1);
    EXPECT_EQ(LabelTraitCount(), 1);
    // Values follow their individuals into pedigree order (A comes after B, its parent).
    EXPECT_EQ(TraitValueText(3, 0, "?"), "2.50");
    EXPECT_EQ(TraitValueText(3, 1, "?"), "3.00");
    // A's Colour is "-", an unknown symbol, so the missing text "?" is returned.
    EXPECT_EQ(TraitValueText(1, 1, "?"), "?");
    EXPECT_EQ(IndivDatum[2].MaxIndiv, 1);
}

// When every name parses as an integer, NamesNumeric is set and NumName keeps the value, including
// the negative "-3". One name such as "x10" clears the flag for the whole section.
TEST_F(PedigreeReaderTest, NamesNumeric) {
    ASSERT_EQ(Read("10 - -\n2 10 -\n-3 2 10\n"), "");
    EXPECT_TRUE(NamesNumeric);
    EXPECT_EQ(Indiv[0].NumName, 10);
    EXPECT_EQ(Indiv[2].NumName, -3);
    ASSERT_EQ(Read("10 - -\nx10 10 -\n3 - -\n"), "");
    EXPECT_FALSE(NamesNumeric);
}

TEST_F(PedigreeReaderTest, FullSibsShareOneCrossingAndTheFiveTypes) {
    // The sort accepts "*Cross" in the second parent column, but building rejects X because that
    // column names no individual placed before it.
    ASSERT_EQ(Read("S1 P Q\nS2 P Q\nP - -\nQ - -\nF P P\nD P *dh\nM Q *MUT\nV Q *VP\nX P *Cross\n"),
              "Parent 2 of X doesn't appear before X");
    ASSERT_EQ(Read("S1 P Q\nS2 P Q\nP - -\nQ - -\nF P P\nD P *dh\nM Q *MUT\nV Q *VP\n"), "");
    // The queue runs on after Q before it wraps round to the sibs.
    EXPECT_EQ(IndivNames(), (std::vector<std::string>{"P", "Q", "F", "D", "M", "V", "S1", "S2"}));
    // S1 and S2 have the same two parents, so they point to one crossing with two children. F has
    // the same parent twice and counts as selfing. The indicators are matched without regard to
    // case.
    EXPECT_EQ(Indiv[6].Crossing, Indiv[7].Crossing);
    EXPECT_EQ(Indiv[6].Crossing->ChildCount(), 2);
    const int types[] = {ctSelfing, ctDH, ctMutation, ctVegProp, ctCross, ctCross};
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(Indiv[size_t(i)].Crossing->Type, types[i - 2]) << i;
}

TEST_F(PedigreeReaderTest, NameWidth) {
    const std::string text = "Name Parent1 Parent2\n\"A long name\" - -\nB - -\n";
    ASSERT_EQ(Read(text), "");
    // With no host, the width stays 80. With a recording host of 7 pixels per character, the
    // widest name, "A long name", gives 7 × 11 = 77.
    EXPECT_EQ(NameWidth, 80); // batch mode measures nothing
    TRecordingHost host;
    host.CharWidth = 7;
    ASSERT_EQ(Read(text), "");
    EXPECT_EQ(NameWidth, 7 * 11);
    // The first unknown symbol is measured too.
    ASSERT_EQ(Read("UNKNOWN = missing\nB missing missing\n"), "");
    EXPECT_EQ(NameWidth, 7 * 7);
}

namespace {

// The pedigree in the store in comparable form: each individual's name, crossing and
// crossings as a parent, then each crossing in list order.
std::vector<std::string> PedigreeDump() {
    // The serial number of a crossing, or "-" when the pointer is null.
    auto serial = [](const TCrossing* c) { return c ? std::to_string(c->Serial) : "-"; };
    std::vector<std::string> dump;
    for (const TIndiv& ind : Indiv) {
        std::string row = ind.Name + " from " + serial(ind.Crossing) + " in";
        for (const TCrossing* c : ind.Crossings)
            row += " " + serial(c);
        dump.push_back(row);
    }
    // Walking Next from FirstCrossing and printing Prev for each crossing checks the links in both
    // directions.
    for (const TCrossing* c = FirstCrossing; c; c = c->Next) {
        std::string row = "crossing " + serial(c) + " type " + std::to_string(c->Type) + " of " +
                          std::to_string(c->Parent1) + " " + std::to_string(c->Parent2) + ":";
        for (int32_t child : c->Children)
            row += " " + std::to_string(child);
        dump.push_back(row + " prev " + serial(c->Prev));
    }
    // LastCrossing and CrossingCounter are compared too, so the end of the list and the counter
    // must match as well.
    dump.push_back("last " + serial(LastCrossing) + " count " + std::to_string(CrossingCounter));
    return dump;
}

// The pedigree section read the straightforward way into the store: the lines sorted by
// the reference sort, then built one after the other in pedigree order, each line's values
// counted right after it is built. Returns the error message, "cycle" for circular
// references, or "".
std::string ReferenceRead(const TStringList& lines, size_t traits) {
    std::string error;
    std::vector<TInd> report;
    const std::vector<TInd> sorted = RefSort(lines, error, report);
    // RefSort's messages, including "cycle", are returned before any building starts.
    if (!error.empty()) return error;
    Indiv.assign(sorted.size(), TIndiv());
    TPedigreeBuilder builder;
    try {
        for (const TInd& rec : sorted) {
            builder.AddIndiv(rec.Name, rec.Parent1, rec.Parent2);
            const std::string& line = lines[size_t(rec.LineIndex)];
            // Items are scanned from position 1. The first three items, the name and the two
            // parents, are skipped to reach the values.
            int pos = 1;
            for (int item = 0; item < 3; ++item)
                ScanItem(pos, line);
            // An empty item is a missing value, and this includes a quoted "", which ends the line
            // early in the same way.
            for (size_t t = 0; t < traits; ++t)
                if (ScanItem(pos, line).empty()) return "not enough data at individual " + rec.Name;
            const std::string_view extra = ScanItem(pos, line);
            // A trailing comment is not an extra value. Anything else after the last trait is.
            if (!extra.empty() && extra[0] != ';') return "too many data at individual " + rec.Name;
        }
    } catch (const Exception& e) {
        // Builder failures such as a duplicate name or an unknown parent of a uniparental crossing
        // arrive as Exception messages.
        return e.Message;
    }
    return "";
}

// A random pedigree section's lines with `traits` values each: mostly a shuffled family
// tree; now and then repeated names, names of reserved texts in quotes, parents out of the
// pedigree, cycles, indicators, unknown symbols and lines with a value too few or too many.
TStringList RandomSection(std::mt19937& rng, int maxSize, size_t traits) {
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // The section has between 1 and maxSize lines. In chaos rounds, one in four, parents may come
    // from any line, later ones included, which allows cycles.
    const int n = 1 + pick(maxSize);
    const bool chaos = pick(4) == 0;
    static const char* const odd[] = {"\"a b\"", "\"*CROSS\"", "\"-\"", "\"*self\""};
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        const int r = pick(100);
        // One name in 100 repeats an earlier name, which needs i > 0. Another one in 100 is a
        // quoted text that reads like a reserved word or holds a blank.
        names.push_back(r == 0 && i > 0 ? names[size_t(pick(i))]
                        : r == 1        ? odd[pick(4)]
                                        : "N" + std::to_string(i));
    }
    auto parent = [&](int i, bool second) -> std::string {
        // Out of 24 draws, 3 give an unknown symbol. A draw of 4 gives, one time in four, a name
        // that no line defines. Second parents below 8 become indicators, and the two cross
        // indicators are drawn only in one case out of four. All other draws take a real name, and
        // a parent equal to the line's own name becomes "-".
        const int r = pick(24);
        if (r < 3) return pick(2) ? "-" : "?";
        if (r == 4 && pick(4) == 0) return "Out" + std::to_string(pick(3));
        if (second && r < 8) {
            static const char* const indicators[] = {"*SELF", "*dh",    "*Mut",
                                                     "*VP",   "*CROSS", "*cross"};
            return indicators[pick(pick(4) == 0 ? 6 : 4)];
        }
        const std::string& p = names[size_t(pick(chaos ? n : std::max(i, 1)))];
        return p == names[size_t(i)] ? "-" : p;
    };
    TStringList lines;
    for (int i = 0; i < n; ++i) {
        const std::string p1 = parent(i, false);
        std::string line =
            names[size_t(i)] + " " + p1 + " " + (pick(10) == 0 ? p1 : parent(i, true));
        const int r = pick(60);
        // One line in 60 gets one value too few, when there are traits, and one in 60 gets one too
        // many.
        const size_t values = r == 0 && traits > 0 ? traits - 1 : r == 1 ? traits + 1 : traits;
        for (size_t t = 0; t < values; ++t)
            line += pick(30) == 0 ? " \"\"" : " " + std::to_string(pick(5));
        if (pick(8) == 0) line += " ; a comment";
        lines.push_back(line);
    }
    // Shuffling makes the order come from the sort and not from the way the lines were generated.
    std::shuffle(lines.begin(), lines.end(), rng);
    return lines;
}

} // namespace

TEST_F(PedigreeReaderTest, SameResultAsSortingAndBuildingLineByLineOnRandomPedigrees) {
    // A fixed seed makes every round reproducible, so a failing section can be read from the
    // assertion output.
    std::mt19937 rng(20250101);
    int read = 0, sortErrors = 0, buildErrors = 0, valueErrors = 0;
    for (int round = 0; round < 2500; ++round) {
        const size_t traits = size_t(round % 3);
        // The trait count cycles through 0, 1 and 2. The last 500 rounds allow sections of up to
        // 80 lines instead of 14.
        const TStringList lines = RandomSection(rng, round < 2000 ? 14 : 80, traits);
        std::string header = "Name Parent1 Parent2";
        for (size_t t = 0; t < traits; ++t)
            header += " T" + std::to_string(t);
        // The UNKNOWN line declares the same "-" and "?" that the reference run gets through
        // UnknownSymbols.
        const std::string text = "UNKNOWN = - ?\nPEDIGREE\n" + header + "\n" + JoinLines(lines);

        ClearData();
        UnknownSymbols = {"-", "?"};
        const std::string expected = ReferenceRead(lines, traits);
        // The reference store is captured before Read clears and refills the same globals.
        const std::vector<std::string> expectedStore = PedigreeDump();
        const std::string message = Read(text);
        if (expected == "cycle") {
            // Only the start of the cycle message is compared, because the rest names the report
            // file.
            ASSERT_EQ(message.rfind("Pedigree cannot be sorted", 0), 0u) << message << "\n" << text;
            ++sortErrors;
            continue;
        }
        ASSERT_EQ(message, expected) << text;
        if (!expected.empty()) {
            // Messages with "data at" count as value errors. Those starting with "Parent(s)" or
            // holding "listed" or "own parent" come from the sort. Everything else counts as a
            // build error.
            ++(expected.find("data at") != std::string::npos ? valueErrors
               : expected.find("Parent(s)") == 0 || expected.find("listed") != std::string::npos ||
                       expected.find("own parent") != std::string::npos
                   ? sortErrors
                   : buildErrors);
            continue;
        }
        ASSERT_EQ(PedigreeDump(), expectedStore) << text;
        // FindIndiv must return each individual's own index; names equal to "-" are excepted.
        for (size_t i = 0; i < Indiv.size(); ++i)
            ASSERT_EQ(FindIndiv(Indiv[i].Name) == int(i) || Indiv[i].Name == "-", true)
                << Indiv[i].Name;
        ++read;
    }
    // Every outcome is met often.
    EXPECT_GT(read, 500);
    EXPECT_GT(sortErrors, 500);
    EXPECT_GT(buildErrors, 400);
    EXPECT_GT(valueErrors, 200);
}

TEST_F(PedigreeReaderTest, ALargePedigreeReadsOnWorkerThreadsAsOnOne) {
    // 60,000 lines, more than one part each for the workers, shuffled; then with errors in
    // several parts, whose first one in pedigree order must be told.
    const std::vector<TPedRow> rows = RandomPedigree(60000, 7);
    std::mt19937 rng(5);
    std::vector<std::string> lines;
    for (const TPedRow& row : rows)
        lines.push_back(row.Name + " " + row.Parent1 + " " + row.Parent2 + " " +
                        std::to_string(rng() % 1000) + " " + "ABC"[rng() % 3]);
    std::shuffle(lines.begin(), lines.end(), rng);
    auto text = [](const std::vector<std::string>& of) {
        std::string t = "Name Parent1 Parent2 Score Class\n";
        for (const std::string& line : of)
            t += line + "\n";
        return t;
    };
    std::vector<std::vector<std::string>> variants = {lines};
    // There are six broken variants with three random faults each, so the faults fall in different
    // parts of the text and the reported error must be the first one in pedigree order.
    for (int round = 0; round < 6; ++round) {
        std::vector<std::string> broken = lines;
        for (int error = 0; error < 3; ++error) {
            std::string& line = broken[rng() % broken.size()];
            switch (rng() % 4) {
            case 0:
                line += " 1";
                break; // too many values
            case 1:
                line = line.substr(0, line.rfind(' '));
                break; // too few
            case 2:
                // The random name may be the line's own, in which case the line stays valid. That
                // is why fewer than six failures are allowed.
                line = rows[rng() % rows.size()].Name + " - - 1 A";
                break; // a name twice
            default:
                // The name is kept and the parents become "-" and *DH: a uniparental crossing
                // whose parent is unknown.
                line = line.substr(0, line.find(' ')) + " - *DH 1 A"; // uniparental
            }
        }
        variants.push_back(broken);
    }
    int failed = 0;
    for (const std::vector<std::string>& variant : variants) {
        // Zero workers reads on one thread and gives the result that three workers must match in
        // message, store and sampled traits.
        SetReaderWorkerThreads(0);
        const std::string alone = Read(text(variant));
        const std::vector<std::string> aloneStore = PedigreeDump();
        std::vector<std::string> aloneTraits;
        // Every 97th individual's two trait values are sampled, which is enough to catch values
        // attached to the wrong individual.
        for (int i = 0; i < IndivCount(); i += 97)
            aloneTraits.push_back(TraitValueText(0, i, "?") + TraitValueText(1, i, "?"));
        SetReaderWorkerThreads(3);
        EXPECT_EQ(Read(text(variant)), alone);
        EXPECT_EQ(PedigreeDump(), aloneStore);
        std::vector<std::string> traits;
        for (int i = 0; i < IndivCount(); i += 97)
            traits.push_back(TraitValueText(0, i, "?") + TraitValueText(1, i, "?"));
        EXPECT_EQ(traits, aloneTraits);
        failed += !alone.empty();
    }
    SetReaderWorkerThreads(-1);
    // The last variant is broken, so its failed read must leave the store empty. The unbroken text
    // alone would leave it filled.
    EXPECT_EQ(IndivCount() == 0, variants.back() != lines);
    EXPECT_GE(failed, 5); // the broken variants fail, each with its first error
}
