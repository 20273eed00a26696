/*
 * Tests the selection script, whose lines select or deselect a list of individuals, select all
 * members, or apply a relatives rule around a base individual. The tests cover each line's file
 * and display text, parsing a line or reading a whole script from a string list against an origin
 * population, writing it back, and replaying it on a population. SetUp builds the family
 * population that most cases parse and apply against. The helpers build the three kinds of line
 * and compare two lines field by field. Parsing against an origin accepts only that origin's
 * members.
 */
#include "PopulationFixture.h"
#include "platform/Exception.h"

#include <random>

namespace {

class SelectionScriptTest : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        // Base is the population every test parses, reads and applies against, unless the test
        // makes a smaller sub-population for members outside it.
        Base = &BuildBase(FamilyRows());
    }

    // N holds the count of names and is written first in the file form, so {"D", "Q R"} with
    // select 1 writes as "2 1 D \"Q R\"", with the name that holds a space quoted.
    static TSelScriptLine ListLine(const std::vector<std::string>& names, uint8_t select) {
        TSelScriptLine line;
        line.N = int(names.size());
        line.Inds = Globals(names);
        line.Select = select;
        return line;
    }

    // An N of -1 marks the line for all members. The cases below show it writes as "-1 1" or "-1
    // 0", always displays as "select all", and selects everyone on replay even when Select is 0.
    static TSelScriptLine AllLine(uint8_t select) {
        TSelScriptLine line;
        line.N = -1;
        line.Select = select;
        return line;
    }

    // A rule keeps N at 0 and writes its fields as Select, base, Ancestors, Progeny, Sibs,
    // ProgParents, Line, so Rule("D", 2, 1, 2, 1, 0, 1) gives "0 1 D 2 1 0 1 2", with the Line
    // value last.
    static TSelScriptLine Rule(const std::string& base, int anc, int prog, int parentLine,
                               uint8_t select, uint8_t sibs, uint8_t progParents) {
        TSelScriptLine line;
        line.BaseInd = G(base);
        line.Ancestors = anc;
        line.Progeny = prog;
        line.Line = parentLine;
        line.Select = select;
        line.Sibs = sibs;
        line.ProgParents = progParents;
        return line;
    }

    // Checks each field on its own so that a failure names the field that differs, then checks
    // that operator== agrees.
    static void ExpectSameLine(const TSelScriptLine& a, const TSelScriptLine& b,
                               const std::string& context) {
        EXPECT_EQ(a.N, b.N) << context;
        EXPECT_EQ(a.Inds, b.Inds) << context;
        EXPECT_EQ(a.BaseInd, b.BaseInd) << context;
        EXPECT_EQ(a.Ancestors, b.Ancestors) << context;
        EXPECT_EQ(a.Progeny, b.Progeny) << context;
        EXPECT_EQ(a.Line, b.Line) << context;
        EXPECT_EQ(a.Select, b.Select) << context;
        EXPECT_EQ(a.Sibs, b.Sibs) << context;
        EXPECT_EQ(a.ProgParents, b.ProgParents) << context;
        EXPECT_TRUE(a == b) << context;
    }

    TViewPop* Base = nullptr;
};

TEST_F(SelectionScriptTest, FileFormAndItsRoundTrip) {
    struct Case {
        TSelScriptLine line;
        std::string text;
    } cases[] = {
        {ListLine({"D", "Q R"}, 1), "2 1 D \"Q R\""},
        {ListLine({"A"}, 0), "1 0 A"},
        {AllLine(1), "-1 1"},
        {AllLine(0), "-1 0"},
        {Rule("D", 2, 1, 2, 1, 0, 1), "0 1 D 2 1 0 1 2"},
        {Rule("Q R", 0, 3, 0, 0, 1, 0), "0 0 \"Q R\" 0 3 1 0 0"},
        {Rule("K", 1000, 0, 1, 1, 1, 1), "0 1 K 1000 0 1 1 1"},
    };
    // Each line must write exactly its expected text, and parsing that text as index 0 of a
    // one-entry list must give back the same fields.
    for (const Case& c : cases) {
        EXPECT_EQ(c.line.GetText(false), c.text);
        TStringList list{c.line.GetText(false)};
        TSelScriptLine read;
        EXPECT_TRUE(read.Parse(0, list, Base)) << c.text;
        ExpectSameLine(read, c.line, c.text);
    }
}

TEST_F(SelectionScriptTest, DisplayForm) {
    const std::string rule = "auto select Base individual=D Ancestors=2 Progeny=1";
    struct Case {
        TSelScriptLine line;
        int motherColumn;
        std::string text;
    } cases[] = {
        {AllLine(1), 2, "select all"},
        {AllLine(0), 2, "select all"},
        {ListLine({"D", "Q R"}, 1), 2, "select D, Q R"},
        {ListLine({"A", "B", "C"}, 0), 2, "deselect A, B, C"},
        {Rule("D", 2, 1, 2, 1, 0, 0), 2, rule},
        {Rule("D", 2, 1, 0, 1, 0, 0), 0, rule + " (female line)"},
        {Rule("D", 2, 1, 1, 1, 0, 0), 0, rule + " (male line)"},
        {Rule("D", 2, 1, 0, 1, 0, 0), 1, rule + " (male line)"},
        {Rule("D", 2, 1, 1, 1, 0, 0), 1, rule + " (female line)"},
        {Rule("D", 2, 1, 0, 1, 0, 0), 2, rule + " (line=Parent1)"},
        {Rule("D", 2, 1, 1, 1, 0, 0), 2, rule + " (line=Parent2)"},
        {Rule("D", 2, 1, 2, 1, 1, 0), 2, rule + " include sibs"},
        {Rule("D", 2, 1, 2, 1, 0, 1), 2, rule + " include progeny parents"},
        {Rule("D", 2, 1, 2, 1, 1, 1), 2, rule + " include sibs, include progeny parents"},
        {Rule("D", 2, 1, 1, 1, 1, 1), 0,
         rule + " (male line) include sibs, include progeny parents"},
        {Rule("Q R", 0, 0, 2, 0, 0, 0), 2,
         "auto deselect Base individual=Q R Ancestors=0 Progeny=0"},
    };
    for (const Case& c : cases) {
        MotherColumn = c.motherColumn;
        EXPECT_EQ(c.line.GetText(true), c.text);
    }
}

TEST_F(SelectionScriptTest, ParseCases) {
    // The sub-population holds only A, B and E, so a name such as C or D fails to parse when the
    // sub-population is the origin.
    TViewPop& sub = SubPop(*Base, {"A", "B", "E"});
    const std::string many = "1000000000 1 A";
    struct Case {
        std::string text;
        bool useSub; // parse against the sub-population instead of the base population
        bool ok;
        int n, select, base, anc, prog, sibs, progParents, line;
        std::vector<std::string> inds;
    } cases[] = {
        {"0 1 D 2 1 0 1 2", false, true, 0, 1, G("D"), 2, 1, 0, 1, 2, {}},
        {"0 1 D 2 1 0 1", false, true, 0, 1, G("D"), 2, 1, 0, 1, 2, {}}, // no line: 2
        {"0 0 D 2 1 1 0 0 extra", false, true, 0, 0, G("D"), 2, 1, 1, 0, 0, {}},
        {"0 1 D 3 4", false, true, 0, 1, G("D"), 3, 4, 0, 0, 2, {}},
        {"0 1 \"Q R\" 1 0 0 0 1", false, true, 0, 1, G("Q R"), 1, 0, 0, 0, 1, {}},
        {"0 1 Zed 2 1 0 1 2", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
        {"0 1 D x 1 0 1 2", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
        {"0 1 D 2 1 0 1 y", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
        {"0 1 D", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
        {"0 1 D 1 0 0 0 2", true, false, 0, 1, -1, 0, 0, 0, 0, 2, {}}, // D not in origin
        {"0 1 E 1 0 0 0 2", true, true, 0, 1, G("E"), 1, 0, 0, 0, 2, {}},
        {"3 1 A B C", false, true, 3, 1, -1, 0, 0, 0, 0, 2, {"A", "B", "C"}},
        {"2 0 B \"Q R\" tail", false, true, 2, 0, -1, 0, 0, 0, 0, 2, {"B", "Q R"}},
        {"2 1 A B", true, true, 2, 1, -1, 0, 0, 0, 0, 2, {"A", "B"}},
        {"2 1 A C", true, false, 0, 1, -1, 0, 0, 0, 0, 2, {}}, // C not in origin
        {"2 1 A", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},  // fewer names than N
        {"3 1 A - B", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
        {many, false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}}, // refused before allocating
        {"1 yes A", false, true, 1, 0, -1, 0, 0, 0, 0, 2, {"A"}},
        {"-1 1", false, true, -1, 1, -1, 0, 0, 0, 0, 2, {}},
        {"-1 0 A", false, true, -1, 0, -1, 0, 0, 0, 0, 2, {}},
        {"-7 1", false, true, -1, 1, -1, 0, 0, 0, 0, 2, {}},
        {"x 1", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
        {"", false, false, 0, 1, -1, 0, 0, 0, 0, 2, {}},
    };
    for (const Case& c : cases) {
        // The text sits at index 1, behind a header, so Parse must read the index it is given
        // rather than the first entry.
        TStringList list{"SelLines 1", c.text};
        TSelScriptLine line;
        EXPECT_EQ(line.Parse(1, list, c.useSub ? &sub : Base), c.ok) << c.text;
        // A failing parse must leave N at 0, BaseInd at -1, Line at 2, the other numbers at 0 and
        // no names. A rule without its Line field also gets 2, and one without Sibs or ProgParents
        // gets 0 for them. A negative N such as -7 becomes -1, text after the expected fields is
        // ignored, and "1 yes A" parses with Select 0.
        TSelScriptLine expected;
        expected.N = c.n;
        expected.Select = uint8_t(c.select);
        expected.BaseInd = c.base;
        expected.Ancestors = c.anc;
        expected.Progeny = c.prog;
        expected.Sibs = uint8_t(c.sibs);
        expected.ProgParents = uint8_t(c.progParents);
        expected.Line = c.line;
        expected.Inds = Globals(c.inds);
        ExpectSameLine(line, expected, c.text);
    }
}

TEST_F(SelectionScriptTest, ParseWithoutOriginTakesAnyIndividual) {
    TStringList list{"1 1 D"};
    TSelScriptLine line;
    // With no origin, any individual's name is accepted. A start index past the end of the list
    // makes Parse return false.
    EXPECT_TRUE(line.Parse(0, list, nullptr));
    EXPECT_EQ(line.Inds, Globals({"D"}));
    EXPECT_FALSE(line.Parse(5, list, nullptr)); // no such line
}

// Read expects a "SelLines n" header at index i, matched regardless of case, and then n lines. On
// return, i is the index of the last entry consumed, so a start of 1 with one line ends at 2 and
// leaves "[Notes 0 lines]" unread.
TEST_F(SelectionScriptTest, ReadCases) {
    struct Case {
        TStringList list;
        int start;
        bool ok;
        int end;
        int lines;
    } cases[] = {
        {{"SelLines 0"}, 0, true, 0, 0},
        {{"sellines 2", "1 1 A", "0 1 D 1 0 0 0 2"}, 0, true, 2, 2},
        {{"Name X", "SelLines 1", "1 1 A", "[Notes 0 lines]"}, 1, true, 2, 1},
        // A failing line: the rest are still counted and appended.
        {{"SelLines 3", "1 1 A", "1 1 Zed", "1 1 B"}, 0, false, 3, 3},
        {{"SelLine 1", "1 1 A"}, 0, false, 0, 0},
        {{"Origin 0", "SelLines 1", "1 1 A"}, 0, false, 0, 0},
        // Counts beyond the lines that follow, or below zero, are refused unread.
        {{"SelLines 5", "1 1 A", "1 1 B"}, 0, false, 2, 0},
        {{"SelLines 2000000000"}, 0, false, 0, 0},
        {{"SelLines -1", "1 1 A"}, 0, false, 0, 0},
        {{}, 0, false, 0, 0},
    };
    // For refused counts, a count beyond the lines present moves i to the list's last index (three
    // entries end at 2), while a negative count, a wrong header or an empty list leaves i where it
    // was.
    for (const Case& c : cases) {
        TSelectionScript script;
        int i = c.start;
        const std::string head = c.list.empty() ? "" : c.list[size_t(c.start)];
        EXPECT_EQ(script.Read(i, c.list, Base), c.ok) << head;
        EXPECT_EQ(i, c.end) << head;
        EXPECT_EQ(script.Count(), c.lines) << head;
    }
}

TEST_F(SelectionScriptTest, ReadKeepsDefaultsAfterAFailingLineAndAppends) {
    TStringList list{"SelLines 3", "1 1 A", "1 1 Zed", "1 1 B"};
    TSelectionScript script;
    // This line, added before reading, stays first, which shows that Read appends to a script
    // instead of replacing its lines.
    script.AddLine() = ListLine({"C"}, 0);
    int i = 0;
    EXPECT_FALSE(script.Read(i, list, Base));
    ASSERT_EQ(script.Count(), 4);
    ExpectSameLine(script.Lines[0], ListLine({"C"}, 0), "kept");
    ExpectSameLine(script.Lines[1], ListLine({"A"}, 1), "first");
    // Even the valid "1 1 B" after the failing "Zed" line is appended as a default line, so
    // nothing after a failure is parsed.
    ExpectSameLine(script.Lines[2], TSelScriptLine(), "failed");
    ExpectSameLine(script.Lines[3], TSelScriptLine(), "after the failure");
}

TEST_F(SelectionScriptTest, ReadRaisesOnABadCount) {
    TStringList list{"SelLines x"};
    TSelectionScript script;
    int i = 0;
    try {
        // A count that is not an integer raises EConvertError instead of returning false.
        script.Read(i, list, Base);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "'x' is not a valid integer value");
    }
}

TEST_F(SelectionScriptTest, WriteBothFormsAndReadBack) {
    TSelectionScript script;
    script.AddLine() = ListLine({"D", "Q R"}, 1);
    script.AddLine() = Rule("F", 1, 2, 0, 0, 1, 1);
    script.AddLine() = AllLine(1);
    TStringList file{"before"};
    // The write keeps the existing "before" entry and appends the "SelLines 3" header and one
    // file-form entry per line.
    script.Write(false, file);
    EXPECT_EQ(file,
              (TStringList{"before", "SelLines 3", "2 1 D \"Q R\"", "0 0 F 1 2 1 1 0", "-1 1"}));
    MotherColumn = 0;
    TStringList display;
    script.Write(true, display);
    EXPECT_EQ(display,
              (TStringList{"select D, Q R",
                           "auto deselect Base individual=F Ancestors=1 Progeny=2 (female line) "
                           "include sibs, include progeny parents",
                           "select all"}));

    TSelectionScript read;
    // i starts on the header at index 1 and must end at 4, the last line in the file.
    int i = 1;
    ASSERT_TRUE(read.Read(i, file, Base));
    EXPECT_EQ(i, 4);
    ASSERT_EQ(read.Count(), 3);
    for (int k = 0; k < 3; ++k)
        ExpectSameLine(read.Lines[size_t(k)], script.Lines[size_t(k)], "");

    TSelectionScript empty;
    TStringList none;
    empty.Write(false, none);
    EXPECT_EQ(none, TStringList{"SelLines 0"});
    // none already holds the header from the file write, so the display write of an empty script
    // must add nothing to it.
    empty.Write(true, none);
    EXPECT_EQ(none, TStringList{"SelLines 0"});
}

TEST_F(SelectionScriptTest, ApplyFollowsTheOrderOfTheLines) {
    struct Case {
        std::vector<TSelScriptLine> lines;
        bool ok;
        std::vector<std::string> selected;
    } cases[] = {
        {{ListLine({"D", "E"}, 1), ListLine({"D"}, 0)}, true, {"E"}},
        {{ListLine({"D"}, 0), ListLine({"D", "E"}, 1)}, true, {"D", "E"}},
        {{AllLine(0), ListLine({"A"}, 0)},
         true,
         {"B", "C", "D", "D2", "E", "F", "G", "H", "I", "J", "K", "L", "Q R", "U", "V"}},
        {{Rule("F", 1, 0, 2, 1, 0, 0)}, true, {"D", "E", "F"}},
        {{Rule("D", 0, 0, 2, 1, 1, 0)}, true, {"D", "D2"}},
        {{AllLine(1), Rule("F", 1, 1, 2, 0, 0, 0)},
         true,
         {"A", "B", "C", "D2", "G", "H", "K", "L", "Q R", "U", "V"}},
    };
    for (const Case& c : cases) {
        TSelectionScript script;
        script.Lines = c.lines;
        // C is selected and recorded before each replay. Apply clears the selection first, so C
        // shows only where a line selects it, and afterwards no script lines or snapshots remain
        // recorded.
        Select(*Base, {"C"}); // cleared by the replay
        Base->RecordSelectionChange(-1);
        EXPECT_EQ(script.Apply(*Base), c.ok);
        EXPECT_EQ(Selected(*Base), c.selected);
        EXPECT_EQ(Base->SelScript.Count(), 0);
        EXPECT_EQ(Base->SelSnapshotCount(), 0);
    }
}

TEST_F(SelectionScriptTest, ApplyFailsForIndividualsOutsideThePopulation) {
    // The sub-population holds A, D and F, so E, whether listed or used as a base, falls outside
    // it, and so does a BaseInd of 999.
    TViewPop& sub = SubPop(*Base, {"A", "D", "F"});
    struct Case {
        TSelScriptLine line;
        bool ok;
        std::vector<std::string> selected;
    } cases[] = {
        {ListLine({"A", "E", "F"}, 1), false, {"A", "F"}}, // E is passed over
        {ListLine({"A", "F"}, 1), true, {"A", "F"}},
        {Rule("E", 2, 2, 2, 1, 1, 1), false, {}},
        {Rule("F", 2, 0, 2, 1, 0, 0), true, {"D", "F"}},
        {[] {
             TSelScriptLine bad = Rule("F", 1, 0, 2, 1, 0, 0);
             bad.BaseInd = 999;
             return bad;
         }(),
         false,
         {}},
    };
    for (const Case& c : cases) {
        TSelectionScript script;
        script.Lines = {c.line, ListLine({"A"}, 1)};
        // The second line still applies after a failing first one.
        std::vector<std::string> selected = c.selected;
        // Every case's second line selects A, so A joins the expected selection wherever the case
        // lacks it.
        if (std::find(selected.begin(), selected.end(), "A") == selected.end())
            selected.insert(selected.begin(), "A");
        // Apply returns false when any line names someone outside the population, yet it still
        // selects the listed members that are inside.
        EXPECT_EQ(script.Apply(sub), c.ok) << c.line.GetText(false);
        EXPECT_EQ(Selected(sub), selected) << c.line.GetText(false);
    }
}

TEST_F(SelectionScriptTest, AssignIsADeepCopy) {
    TSelectionScript a;
    a.AddLine() = ListLine({"A", "B"}, 1);
    TSelectionScript b;
    // b must keep A and B after a's first index changes. Assigning a script or a line to itself
    // must leave it as it was.
    b.Assign(a);
    a.Lines[0].Inds[0] = G("C");
    a.Assign(a);
    EXPECT_EQ(b.Lines[0].Inds, Globals({"A", "B"}));
    EXPECT_EQ(a.Lines[0].Inds, Globals({"C", "B"}));
    TSelScriptLine line = Rule("D", 1, 2, 0, 0, 1, 1);
    line.Assign(line);
    EXPECT_EQ(line.Ancestors, 1);
    line.Clear();
    // Clear must return a line to the same state as a default-constructed one.
    ExpectSameLine(line, TSelScriptLine(), "cleared");
}

TEST_F(SelectionScriptTest, ScriptsOfListsSelectFromTheirLinesAsTheReplayDoes) {
    // Each random line holds one to six indices drawn from every individual, so names repeat and
    // many fall outside this sub-population.
    TViewPop& sub = SubPop(*Base, {"A", "C", "D", "E", "F", "H", "K"});
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        // Lines that select and deselect, name members twice and name non-members.
        TSelectionScript script;
        for (int k = 1 + int(random() % 4); k > 0; --k) {
            TSelScriptLine& line = script.AddLine();
            line.N = 1 + int(random() % 6);
            for (int n = 0; n < line.N; ++n)
                line.Inds.push_back(int32_t(random() % uint32_t(IndivCount())));
            // Two of the three remainders give true, so about two thirds of the lines select and
            // the rest deselect.
            line.Select = random() % 3 != 0;
        }
        for (TViewPop* pop : {Base, &sub}) {
            std::vector<int32_t> fromLines = {-5}; // replaced
            // SelectedByLists works out the selection the list lines would give, replacing the
            // contents of fromLines, and must not change the population's own selection.
            ASSERT_TRUE(script.SelectedByLists(*pop, fromLines));
            EXPECT_TRUE(pop->GetSelected().empty()) << "the population is not touched";
            // Apply's result is ignored because non-members make it false. Its selection is the
            // reference, and ClearSelection resets it before the next population.
            script.Apply(*pop);
            EXPECT_EQ(fromLines, pop->GetSelected()) << "round " << round;
            pop->ClearSelection();
        }
    }
    // Any other line leaves the result to the replay.
    for (const TSelScriptLine& other : {AllLine(1), Rule("F", 1, 0, 2, 1, 0, 0)}) {
        TSelectionScript script;
        script.Lines = {ListLine({"A"}, 1), other};
        std::vector<int32_t> untouched = {7};
        // A select-all line or a rule makes SelectedByLists return false and leaves its output
        // vector as it was.
        EXPECT_FALSE(script.SelectedByLists(*Base, untouched)) << other.GetText(false);
        EXPECT_EQ(untouched, std::vector<int32_t>{7});
    }
    TSelectionScript empty;
    std::vector<int32_t> none = {7};
    // A script with no lines returns true with an empty result.
    EXPECT_TRUE(empty.SelectedByLists(*Base, none));
    EXPECT_TRUE(none.empty());
}

} // namespace
