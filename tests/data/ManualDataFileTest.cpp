// The chapter "The data file" of the manual (docs/manual/03-data-file.md) against the reader:
// the data files it shows read as it says, and its tables of the reader's messages hold
// every message the reader gives, each row one that the reader really gives.

#include "DataFileTesting.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
#include "platform/StringList.h"
#include "platform/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Every helper below reads this chapter afresh, at run time.
const std::string Chapter = "docs/manual/03-data-file.md";

// The code blocks of the chapter, each as the text between its fences.
std::vector<std::string> CodeBlocks() {
    // A line starting with ``` opens or closes a block. The text is pushed only at the closing
    // fence, and each line gets "\n" back, so a block ends in a newline.
    std::vector<std::string> blocks;
    std::string block;
    bool in = false;
    for (const std::string& line : SplitLines(ReadFileBytes(SourcePath(Chapter)))) {
        if (line.rfind("```", 0) == 0) {
            if (in) blocks.push_back(block);
            in = !in;
            block.clear();
        } else if (in) {
            block += line + "\n";
        }
    }
    return blocks;
}

// The code block that begins with `start`; fails the test when there is none.
std::string CodeBlock(const std::string& start) {
    // The first block that matches wins, so each start string must begin only one block in the
    // chapter.
    for (const std::string& block : CodeBlocks())
        if (block.rfind(start, 0) == 0) return block;
    // ADD_FAILURE marks the test as failed but lets it run on with an empty text.
    ADD_FAILURE() << "no code block beginning with \"" << start << "\" in " << Chapter;
    return "";
}

// A message as the tables are matched: one line, without commas, blanks collapsed.
std::string Normalised(const std::string& text) {
    // Example: "a,\n  b " becomes "a b". The comma is dropped, the newline turns into a blank,
    // runs of blanks and leading blanks fold away, and the loop below cuts the trailing blank.
    std::string out;
    for (char c : text) {
        if (c == ',') continue;
        const char d = c == '\n' || c == '\r' ? ' ' : c;
        if (d == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += d;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// One row of the messages' tables: its first column, and what it matches: its alternatives
// (" / "), each with "..." standing for any text.
struct TMessageRow {
    // The cell as written with its backticks removed; RowsNotReadHere is compared with this exact
    // text.
    std::string Text;
    std::vector<std::regex> Patterns;
    // MatchRows sets this once any message matches the row; the last test needs it for every row
    // that a read can reach.
    bool Met = false;
};

std::vector<TMessageRow> MessageRows() {
    std::vector<TMessageRow> rows;
    bool in = false;
    for (const std::string& line : SplitLines(ReadFileBytes(SourcePath(Chapter)))) {
        // Only lines under the messages' heading are read, up to the next level-two heading.
        if (line.rfind("## ", 0) == 0) in = line == "## Messages of the reader";
        // Rows are lines that start with "| "; the header row, which starts with "| message ", is
        // passed over.
        if (!in || line.rfind("| ", 0) != 0 || line.rfind("| message ", 0) == 0) continue;
        // The first cell runs up to the first " | "; if there is none, npos - 2 wraps round and
        // substr takes the rest of the line.
        std::string cell = line.substr(2, line.find(" | ", 2) - 2);
        // Backticks only format the cell and are not part of the message.
        cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
        TMessageRow row{cell, {}};
        size_t start = 0;
        for (;;) {
            // When no " / " is left, bar is npos and substr takes the rest of the cell as the last
            // alternative.
            const size_t bar = cell.find(" / ", start);
            std::string alternative = Normalised(cell.substr(start, bar - start));
            std::string pattern;
            for (size_t i = 0; i < alternative.size(); ++i) {
                // "..." becomes ".*", and i moves on two more so the loop's ++i passes the third
                // dot. Other regex metacharacters are escaped, so "Too many (>128)" matches its
                // parentheses literally.
                if (alternative.compare(i, 3, "...") == 0) {
                    pattern += ".*";
                    i += 2;
                } else if (std::string("\\^$.|?*+()[]{}").find(alternative[i]) !=
                           std::string::npos) {
                    pattern += std::string("\\") + alternative[i];
                } else {
                    pattern += alternative[i];
                }
            }
            // regex_match in MatchRows needs the whole normalised message to match one of these
            // patterns.
            row.Patterns.emplace_back(pattern);
            if (bar == std::string::npos) break;
            start = bar + 3;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Marks the rows that `message` matches; false when none does.
bool MatchRows(std::vector<TMessageRow>& rows, const std::string& message) {
    // The message goes through the same Normalised as the cells, so line breaks and commas on
    // either side do not matter.
    const std::string text = Normalised(message);
    bool found = false;
    for (TMessageRow& row : rows)
        for (const std::regex& pattern : row.Patterns)
            if (std::regex_match(text, pattern)) found = row.Met = true;
    return found;
}

const std::string P = "PEDIGREE\nName Mother Father\n";
// One individual, NALLELES 1 and an open group, which the IBDPOSITIONS cases append to.
const std::string IBD1 = "NALLELES = 1\nPEDIGREE\nA - -\nLINKAGEGROUP g\n";
const std::string Loci = "A - -\nLINKAGEGROUP g\nMAP\nm1 0\nm2 1\n";
// Two loci, each with alleles a and b, ready for an ALLELES or IBDPOSITION block to follow.
const std::string Alleles = Loci + "LOCUS m1\nALLELENAMES a b\nLOCUS m2\nALLELENAMES a b\n";
// A valid file with one founder allele, IBD positions 0 and 10, and alleles for A; the IBD-block
// cases append to it.
const std::string Founders = "NALLELES = 1\nPEDIGREE\nA - -\nB - -\nLINKAGEGROUP g\nMAP\nm1 0\n"
                             "LOCUS m1\nALLELENAMES a\nFOUNDERALLELES a\nIBDPOSITIONS 0 10\n"
                             "ALLELES m1\nA a a\n";

// " a0 a1 ..." with `count` names.
std::string ManyNames(int count) {
    std::string names;
    for (int k = 0; k < count; ++k)
        names += " a" + std::to_string(k);
    return names;
}

// Broken data files, one or more for every row of the tables.
std::vector<std::pair<std::string, std::string>> BrokenFiles() {
    // Each pair is a name shown on failure and the file text; each file must fail to read, with a
    // message that matches a row.
    return {
        {"no unknown symbol", "UNKNOWN =\nA - -\n"},
        {"no null symbol", "NULLHOMOZ =\nA - -\n"},
        {"no confirmed null", "CONFIRMEDNULL =\nA - -\n"},
        {"ploidy 0", "PLOIDY = 0\nA - -\n"},
        {"negative founder alleles", "NALLELES = -1\nA - -\n"},
        {"ploidy not a number", "PLOIDY = two\nA - -\n"},
        {"no PEDIGREE line", "NALLELES = 1\nA - -\n"},
        {"four words first", "A B C D\n"},
        {"an individual named Map", "A - -\nMap A A\n"},
        {"a header without individuals", "Name Mother Father\nLINKAGEGROUP g\n"},
        {"a missing trait value", "Name Mother Father Height\nA - -\n"},
        {"a value too many", "Name Mother Father\nA - - 5\n"},
        {"a parent missing", "Name Mother Father\nA - -\nB A\n"},
        {"its own parent", "Name Mother Father\nA A -\n"},
        {"an indicator first", "Name Mother Father\nA - -\nB *SELF A\n"},
        {"an unlisted parent", "Name Mother Father\nA - -\nB A C\n"},
        {"a circle", "Name Mother Father\nA B -\nB A -\n"},
        {"a name twice", "Name Mother Father\nA - -\nA - -\n"},
        {"a haploid of nobody", "Name Mother Father\nB - *DH\n"},
        {"*CROSS as parent 2", "Name Mother Father\nA - -\nB A *CROSS\n"},
        {"IBD data without groups", "NALLELES = 1\nPEDIGREE\nA - -\n"},
        {"ALLELES without groups", "A - -\nALLELES m\n"},
        {"129 allele names",
         "A - -\nLINKAGEGROUP g\nMAP\nm1 0\nLOCUS m1\nALLELENAMES" + ManyNames(129) + "\n"},
        {"a group of nothing", "A - -\nLINKAGEGROUP g\n"},
        {"a map in one group only", "A - -\nLINKAGEGROUP g1\nMAP\nm1 0\nLOCUS m1\nALLELENAMES "
                                    "a\nLINKAGEGROUP g2\nALLELES m1\n"},
        {"an empty map", "A - -\nLINKAGEGROUP g\nMAP\nLOCUS m\n"},
        {"a position not a number", "A - -\nLINKAGEGROUP g\nMAP\nm x\n"},
        {"positions falling", "A - -\nLINKAGEGROUP g\nMAP\nm1 5\nm2 1\n"},
        {"no LOCUS block", "A - -\nLINKAGEGROUP g\nMAP\nm1 0\n"},
        {"LOCUS blocks in another order", "A - -\nLINKAGEGROUP g\nMAP\nm1 0\nm2 1\nLOCUS m2\n"},
        {"no ALLELENAMES", "A - -\nLINKAGEGROUP g\nMAP\nm1 0\nLOCUS m1\nALLELES m1\n"},
        {"a keyword as allele name",
         "A - -\nLINKAGEGROUP g\nMAP\nm1 0\nLOCUS m1\nALLELENAMES a MAP\n"},
        {"FOUNDERALLELES missing later",
         "NALLELES = 1\nPEDIGREE\nA - -\nLINKAGEGROUP g\nMAP\nm1 0\nm2 1\nLOCUS m1\n"
         "ALLELENAMES a\nFOUNDERALLELES a\nLOCUS m2\nALLELENAMES a\nIBDPOSITIONS 0\n"},
        {"FOUNDERALLELES only later",
         "NALLELES = 1\nPEDIGREE\nA - -\nLINKAGEGROUP g\nMAP\nm1 0\nm2 1\nLOCUS m1\n"
         "ALLELENAMES a\nLOCUS m2\nALLELENAMES a\nFOUNDERALLELES a\nIBDPOSITIONS 0\n"},
        {"a null homozygote as founder allele",
         "NALLELES = 1\nPEDIGREE\nA - -\nLINKAGEGROUP g\nMAP\nm1 0\nLOCUS m1\nALLELENAMES a\n"
         "FOUNDERALLELES $\n"},
        {"IBDPOSITIONS missing",
         "NALLELES = 1\nPEDIGREE\nA - -\nLINKAGEGROUP g\nMAP\nm1 0\nLOCUS m1\nALLELENAMES a\n"
         "FOUNDERALLELES a\nALLELES m1\n"},
        {"IBDPOSITIONS without founder alleles", "A - -\nLINKAGEGROUP g\nIBDPOSITIONS 0\n"},
        {"an IBD position not a number", IBD1 + "IBDPOSITIONS x\n"},
        {"IBD positions repeated", IBD1 + "IBDPOSITIONS 0 0\n"},
        {"more IBD positions than the file holds",
         "NALLELES = 100\nPEDIGREE\nA - -\nLINKAGEGROUP g\nIBDPOSITIONS 1 2 3 4 5 6 7 8 9\n"},
        {"far too many founder alleles",
         "NALLELES = 1000\nPEDIGREE\nA - -\nLINKAGEGROUP g\nMAP\nm1 0\nLOCUS m1\nALLELENAMES a\n"
         "IBDPOSITIONS\nALLELES m1\nA a a\n"},
        {"no ALLELES block", Alleles + "IBDPOSITION 0\n"},
        {"ibdposition in small letters", IBD1 + "IBDPOSITIONS 0\nibdposition 0\n"},
        {"ALLELES blocks swapped", Alleles + "ALLELES m2\n"},
        {"an unknown individual", Alleles + "ALLELES m1\nX a a\n"},
        {"an individual twice", Alleles + "ALLELES m1\nA a a\nA a b\n"},
        {"one allele of two", Alleles + "ALLELES m1\nA a\n"},
        {"an allele not named", Alleles + "ALLELES m1\nA a c\n"},
        {"a keyword as allele", Alleles + "ALLELES m1\nA a MAP\n"},
        {"a colour code not a number", Alleles + "ALLELES m1\nA a x b 0\n"},
        {"a colour code of 255", Alleles + "ALLELES m1\nA a 255 b 0\n"},
        {"IBD blocks for another position", Founders + "IBDPOSITION 5\n"},
        {"an unknown individual in an IBD block", Founders + "IBDPOSITION 0\nX 1 1\n"},
        {"an individual twice in an IBD block", Founders + "IBDPOSITION 0\nA 1 1\nA 1 1\n"},
        {"an individual left out of an IBD block", Founders + "IBDPOSITION 0\nA 1 1\n"},
        {"probabilities of sum 0", Founders + "IBDPOSITION 0\nA 0 0\n"},
        {"a probability not a number", Founders + "IBDPOSITION 0\nA x 1\n"},
        {"a probability too many", Founders + "IBDPOSITION 0\nA 1 1 1\n"},
        {"the first group without IBD positions",
         IBD1 + "IBDPOSITIONS\nLINKAGEGROUP h\nIBDPOSITIONS 0\nIBDPOSITION 0\nA 1 1\n"},
    };
}

// Rows of messages that a plain read of a file cannot give: a lack of memory, the Stop
// button, a second read while one runs.
const char* const RowsNotReadHere[] = {"Marker data too large: ...", "Opening file aborted",
                                       "another data file is being read"};

} // namespace

TEST(ManualDataFile, TheCompleteSmallFileReadsAsTheChapterSays) {
    TTempDir dir;
    // The chapter's complete example, found by its first line.
    ASSERT_EQ(ReadDataText(dir, CodeBlock("; A small data file")), "");
    EXPECT_EQ(PopulationName, "Small example");
    EXPECT_EQ(IndivCount(), 5);
    EXPECT_EQ(TraitCount(), 2);
    EXPECT_EQ(LinkGrpCount(), 1);
    EXPECT_EQ(LocusCount, 2);
    EXPECT_EQ(NALLELES, 4);
    // "The four founder alleles are the two homologs of P1 (the first two) and those of P2".
    ASSERT_EQ(FounderAlleleIndiv.size(), 4u);
    const int p1 = FindIndiv("P1"), p2 = FindIndiv("P2");
    EXPECT_EQ(FounderAlleleIndiv, (std::vector<int32_t>{p1, p1, p2, p2}));
    EXPECT_EQ(FounderAlleleHomolog, (std::vector<int32_t>{0, 1, 0, 1}));
    ClearData();
}

TEST(ManualDataFile, ThePedigreeAndTheSmallestFileRead) {
    TTempDir dir;
    // The block that starts with "P1  -" holds individuals only.
    EXPECT_EQ(ReadDataText(dir, CodeBlock("P1  -")), "");
    EXPECT_EQ(IndivCount(), 3);
    EXPECT_EQ(ReadDataText(dir, CodeBlock("PEDIGREE\nName     Mother")), "");
    EXPECT_EQ(IndivCount(), 10);
    EXPECT_EQ(TraitCount(), 2);
    EXPECT_GE(FindIndiv("Line 5"), 0);
    ClearData();
}

TEST(ManualDataFile, EveryMessageOfTheReaderHasItsRowAndEveryRowIsAMessage) {
    std::vector<TMessageRow> rows = MessageRows();
    // Requiring more than 50 rows catches a renamed heading, which would leave no rows and nothing
    // for the last loop to check.
    ASSERT_GT(rows.size(), 50u);
    TTempDir dir;
    for (const auto& [name, content] : BrokenFiles()) {
        const std::string message = ReadDataText(dir, content);
        EXPECT_FALSE(message.empty()) << name << ": read without error";
        EXPECT_TRUE(MatchRows(rows, message)) << name << ": no row for \"" << message << "\"";
    }
    // The file that is not there, and one that is no regular file.
    ClearData();
    EXPECT_FALSE(ReadDataFile(dir.File("absent.txt")));
    // The message table lists only the part after the first newline of LastReadError; with no
    // newline, npos + 1 wraps to 0 and the whole text is matched.
    EXPECT_TRUE(MatchRows(rows, LastReadError().substr(LastReadError().find('\n') + 1)))
        << LastReadError();
    const std::string fifo = dir.File("fifo.txt");
    // mkfifo makes a named pipe: the path exists but is not a regular file, and the reader must
    // refuse it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadDataFile(fifo));
    EXPECT_TRUE(MatchRows(rows, LastReadError().substr(LastReadError().find('\n') + 1)))
        << LastReadError();
    ClearData();

    // Every row must have been matched, except those whose messages need a condition that these
    // reads cannot create.
    for (const TMessageRow& row : rows) {
        // The row's text is compared after backtick removal but before Normalised.
        const bool notReadHere = std::find(std::begin(RowsNotReadHere), std::end(RowsNotReadHere),
                                           row.Text) != std::end(RowsNotReadHere);
        EXPECT_TRUE(row.Met || notReadHere)
            << "no message of the reader for the row \"" << row.Text << "\"";
    }
}
