/*
 * These tests open damaged copies of the golden project and check what OpenProject raises, which
 * tree it builds and which sections it reports as skipped. The tables FailingProjects and
 * CutShortProjects supply some of the edits; the others are inline cases that apply ReplaceFirst
 * to the golden text. Each edited text is placed as "family.abx" beside a fresh copy of
 * "family.txt" and opened with its data. The outcome is judged by the exception message, by
 * Snapshot or NodeTexts of the tree, and by the Skipped and EndedEarly fields of the result. Every
 * case starts from ClearData, so no tree from an earlier case carries over.
 */
#include "ProjectFixture.h"
#include "common/DamagedProjects.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

// Damaged project files, each a small edit of the golden project, and the sections that
// cannot be rebuilt from the data.

namespace {

class ProjectReaderTest : public TProjectFixture {
protected:
    /// Opens the edited golden project with its data; the exception's message, or "".
    std::string OpenEdited(const std::string& text) {
        // ClearData comes before placing, so an earlier case's tree or data cannot mix into this
        // open.
        ClearData();
        // PlaceProject rewrites both the data file and the project file on every call.
        return OpenError(PlaceProject(Dir, text), true);
    }

    /// After a failed open, deleting the tree leaves no population behind.
    static void ExpectNothingLeftOnceTheTreeIsDeleted() {
        // The tree is deleted by hand after a failed open. The checks then require that no global
        // view pointer still refers to a population.
        PopTree.Clear();
        EXPECT_TRUE(PopTree.Empty());
        EXPECT_EQ(CurrentViewPop, nullptr);
        EXPECT_EQ(ViewsSourcePop, nullptr);
    }

    // Returns the first snapshot with that text. Texts in the golden tree are unique, so the first
    // match is the one meant.
    static const TPopSnapshot& Pop(const std::vector<TPopSnapshot>& tree, const std::string& text) {
        for (const TPopSnapshot& s : tree)
            if (s.Text == text) return s;
        // The static empty snapshot keeps the returned reference valid when no match is found, so
        // callers can still compare after the failure is recorded.
        static const TPopSnapshot none;
        ADD_FAILURE() << "no population " << text;
        return none;
    }
};

const std::vector<std::string> GoldenTexts = {"All plants", "Line 7", "Sel", "Combined"};

TEST_F(ProjectReaderTest, DamagedFilesThatFail) {
    const std::string golden = GoldenBytes();
    for (const TDamagedProject& c : FailingProjects()) {
        SCOPED_TRACE(c.Name);
        // An empty optional stands for no file at all. The project file is removed, so the open
        // reports a missing file.
        const std::optional<std::string> text = c.Edit(golden);
        std::string message;
        if (text) {
            message = OpenEdited(*text);
        } else {
            std::filesystem::remove(Dir.File("family.abx"));
            message = OpenError(Dir.File("family.abx"), true);
        }
        // The expected message is built from the project path, because the messages name the file.
        EXPECT_EQ(message, c.MessageFor(Dir.File("family.abx")));
        ExpectNothingLeftOnceTheTreeIsDeleted();
    }
}

TEST_F(ProjectReaderTest, DamagedFilesThatOpen) {
    const std::string golden = GoldenBytes();
    using TTree = std::vector<TPopSnapshot>;
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> edit;
        std::function<void(const TTree&)> check; // the tree after the open
    };
    // The strings are captured by value, so the returned edit stays valid after `replace` returns.
    auto replace = [](std::string from, std::string to) {
        return [=](const std::string& text) { return ReplaceFirst(text, from, to); };
    };
    const Case cases[] = {
        {"name in lower case is accepted", replace("Name \"Line 7\"", "name \"Line 7\""),
         [](const TTree& tree) { EXPECT_EQ(tree[1].Text, "Line 7"); }},
        {"no Flag line reads flag 0", replace("Flag 2\r\n", ""),
         [](const TTree& tree) {
             EXPECT_EQ(tree[1].Flag, 0);
             EXPECT_EQ(tree[2].Flag, 4);
         }},
        {"no CurrentView line shows view 0", replace("CurrentView 1\r\n", ""),
         [](const TTree& tree) {
             // The first "CurrentView 1" is the root's. With the line gone it shows view 0, but
             // both of its views are still read.
             EXPECT_EQ(tree[0].CurrentView, 0);
             EXPECT_EQ(tree[0].ViewNames.size(), 2u);
         }},
        {"CurrentView -1 stays", replace("CurrentView 1", "CurrentView -1"),
         [](const TTree& tree) { EXPECT_EQ(tree[0].CurrentView, -1); }},
        {"CurrentView 99 gives 0", replace("CurrentView 1", "CurrentView 99"),
         [](const TTree& tree) { EXPECT_EQ(tree[0].CurrentView, 0); }},
        {"CurrentView -5 gives 0", replace("CurrentView 1", "CurrentView -5"),
         [](const TTree& tree) { EXPECT_EQ(tree[0].CurrentView, 0); }},
        {"CurrentView no number gives 0", replace("CurrentView 1", "CurrentView one"),
         [](const TTree& tree) { EXPECT_EQ(tree[0].CurrentView, 0); }},
        {"sections after [FILE_END] are not read",
         [](const std::string& text) {
             // The late section is well formed, so it is only the end marker that keeps it out of
             // the tree.
             return text + "\r\n[SUBPOP 9 ]\r\nName Late\r\nOrdering 1\r\nLastSub 0\r\nOrigin "
                           "0\r\nSelLines 1\r\n-1 1\r\n\r\n[SUBPOP_END]\r\n";
         },
         [](const TTree& tree) { EXPECT_EQ(tree.size(), 4u); }},
        {"SelLines one too large: the script does not read", replace("SelLines 2", "SelLines 3"),
         [](const TTree& tree) {
             ASSERT_EQ(tree.size(), 2u);
             EXPECT_EQ(tree[1].Text, "Combined");
         }},
        {"a section number of 2147483646", replace("[SUBPOP 3 ]", "[SUBPOP 2147483646 ]"),
         [](const TTree& tree) {
             // Section 3 is Sel, tree[2] in pre-order. NextPopNr becomes one past it, which is
             // still within int range at 2147483647.
             EXPECT_EQ(tree[2].PopNr, 2147483646);
             EXPECT_EQ(NextPopNr, 2147483647);
         }},
        {"IBD colours read with the data's founder-allele count",
         replace("IBDColors 11862016 14529973 181 11908573\r\nHomFounders=0\r\nAlleleFontName=Arial"
                 "\r\nAlleleFontSize=7\r\nAlleleFontStyle=0\r\nAlleleFontColor=0\r\nAllIBDmrk=0",
                 "IBDColors 1 2 3 4\r\nHomFounders=0\r\nAlleleFontName=Arial\r\nAlleleFontSize=7"
                 "\r\nAlleleFontStyle=0\r\nAlleleFontColor=0\r\nAllIBDmrk=0"),
         [](const TTree& tree) {
             // Four colours match the four founder alleles of the data, so the edited values are
             // kept.
             EXPECT_EQ(tree[2].ViewOptions[1].IBDColors, (std::vector<TColor>{1, 2, 3, 4}));
         }},
        {"IBDAlleles differing from the data: default IBD colours",
         [](const std::string& text) {
             // Both the announced allele count and the colour list are changed to 3, which
             // disagrees with the data's 4. The expected colours are then the four that the golden
             // file holds.
             return ReplaceFirst(ReplaceFirst(text, "IBDAlleles 4", "IBDAlleles 3"),
                                 "IBDColors 11862016 14529973 181 11908573\r\nHomFounders=0\r\n"
                                 "AlleleFontName=Arial\r\nAlleleFontSize=7\r\nAlleleFontStyle=0\r\n"
                                 "AlleleFontColor=0\r\nAllIBDmrk=0",
                                 "IBDColors 1 2 3\r\nHomFounders=0\r\nAlleleFontName=Arial\r\n"
                                 "AlleleFontSize=7\r\nAlleleFontStyle=0\r\nAlleleFontColor=0\r\n"
                                 "AllIBDmrk=0");
         },
         [](const TTree& tree) {
             EXPECT_EQ(tree[2].ViewOptions[1].IBDColors,
                       (std::vector<TColor>{11862016, 14529973, 181, 11908573}));
         }},
        {"a marker list missing from a view",
         replace("MarkSelCount=2\r\nM1 M2 \r\n", "MarkSelCount=2\r\n"),
         [](const TTree& tree) {
             // MarkSelCount announces two markers but the list line is gone. The view then holds
             // no marker selection and its contents fall back to icNone.
             EXPECT_TRUE(tree[1].ViewOptions[1].MarkSel.empty());
             EXPECT_EQ(tree[1].ViewOptions[1].IndivContents, icNone);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty message means the open raised nothing.
        EXPECT_EQ(OpenEdited(c.edit(golden)), "");
        c.check(Snapshot());
    }
}

TEST_F(ProjectReaderTest, ProjectsCutShortOpenWithWhatTheyHold) {
    const std::string golden = GoldenBytes();
    for (const TCutShortProject& c : CutShortProjects()) {
        SCOPED_TRACE(c.Name);
        ClearData();
        const std::string text = c.Edit(golden);
        // Each cut must really shorten the golden file.
        ASSERT_LT(text.size(), golden.size());
        TProjectOpenResult result;
        ASSERT_NO_THROW(result = Open(PlaceProject(Dir, text), true));
        ASSERT_TRUE(result.Opened);
        // A cut file still opens, but EndedEarly records that it stopped before the end marker.
        EXPECT_TRUE(result.EndedEarly);
        EXPECT_EQ(NodeTexts(), c.Tree);
        std::vector<std::string> leftOut;
        for (const TSkippedSection& s : result.Skipped)
            leftOut.push_back(s.Name);
        EXPECT_EQ(leftOut, c.LeftOut);
        std::vector<int> viewCounts;
        for (const TPopSnapshot& pop : Snapshot())
            viewCounts.push_back(int(pop.ViewNames.size()));
        EXPECT_EQ(viewCounts, c.ViewCounts);
        // What the file holds is read as from the whole file.
        const std::vector<TPopSnapshot> cut = Snapshot();
        // The whole golden file is reopened, so each population of the cut tree can be compared
        // with its full counterpart by text.
        ClearData();
        ASSERT_FALSE(Open(PlaceProject(Dir, golden), true).EndedEarly);
        const std::vector<TPopSnapshot> whole = Snapshot();
        for (const TPopSnapshot& pop : cut) {
            const TPopSnapshot& full = Pop(whole, pop.Text);
            EXPECT_EQ(pop.Members, full.Members) << pop.Text;
            EXPECT_EQ(pop.Notes, full.Notes) << pop.Text;
            EXPECT_EQ(pop.PopNr, full.PopNr) << pop.Text;
            // Full equality is required only when the cut population kept all of its views.
            // Members, notes and number must match in every case.
            if (pop.ViewNames.size() == full.ViewNames.size()) {
                EXPECT_TRUE(pop == full) << pop.Text;
            }
        }
    }
}

TEST_F(ProjectReaderTest, TheNoticeOfAnOpenThatDidNotReadEverything) {
    const std::vector<TSkippedSection> two = {{"Line 7", TSkipReason::ScriptUnreadable},
                                              {"Sel", TSkipReason::OriginAbsent}};
    // With nothing skipped and no early end there is no notice. With both, the early-end message
    // comes first, then a line break, then the skipped list.
    EXPECT_EQ(ProjectOpenNotice({}, false), "");
    EXPECT_EQ(ProjectOpenNotice(two, false), SkippedSectionsMessage(two));
    EXPECT_EQ(ProjectOpenNotice({}, true), EndedEarlyMessage);
    EXPECT_EQ(ProjectOpenNotice(two, true),
              std::string(EndedEarlyMessage) + "\n" + SkippedSectionsMessage(two));
    EXPECT_NE(std::string(EndedEarlyMessage).find("cut short"), std::string::npos);
}

TEST_F(ProjectReaderTest, OnlyARegularFileIsOpened) {
    // A directory is refused with the same message as an unopenable file, and no tree is built.
    EXPECT_EQ(OpenError(Dir.Path(), true), "Cannot open file " + Dir.Path());
    EXPECT_TRUE(PopTree.Empty());
    const std::string fifo = Dir.File("fifo.abx");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO is refused too, even with loadData false.
    EXPECT_EQ(OpenError(fifo, false), "Cannot open file " + fifo);
}

TEST_F(ProjectReaderTest, SectionsThatCannotBeRebuilt) {
    const std::string golden = GoldenBytes();
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> edit;
        std::vector<std::string> texts; // the tree in pre-order
        std::vector<TSkippedSection> skipped;
    };
    const Case cases[] = {
        {"a script naming an individual the data lack",
         [](const std::string& t) { return ReplaceFirst(t, "1 0 B\r\n", "1 0 Zed\r\n"); },
         {"All plants", "Combined"},
         {{"Line 7", TSkipReason::ScriptUnreadable}, {"Sel", TSkipReason::OriginAbsent}}},
        {"an absent origin",
         [](const std::string& t) {
             // Sel's origin is changed to 7, a number no section has.
             return ReplaceFirst(t, "Origin 1\r\nSelLines 1\r\n2 1 D F",
                                 "Origin 7\r\nSelLines 1\r\n2 1 D F");
         },
         {"All plants", "Line 7", "Combined"},
         {{"Sel", TSkipReason::OriginAbsent}}},
        {"a script that selects nobody",
         [](const std::string& t) {
             // The added line deselects the only two members the first line selected, so Sel would
             // be empty.
             return ReplaceFirst(t, "SelLines 1\r\n2 1 D F\r\n",
                                 "SelLines 2\r\n2 1 D F\r\n2 0 D F\r\n");
         },
         {"All plants", "Line 7", "Combined"},
         {{"Sel", TSkipReason::NobodySelected}}},
        {"a number taken by an earlier section",
         [](const std::string& t) { return ReplaceFirst(t, "[SUBPOP 2 ]", "[SUBPOP 1 ]"); },
         {"All plants", "Line 7", "Sel"},
         {{"Combined", TSkipReason::NumberTaken}}},
        {"a base section whose script does not read",
         [](const std::string& t) {
             // The root's script cannot be replayed. The base population is then made as for a new
             // project, named "Family", while its children still read.
             return ReplaceFirst(t, "Origin -1\r\nSelLines 0\r\n",
                                 "Origin -1\r\nSelLines 1\r\n1 1 Zed\r\n");
         },
         {"Family", "Line 7", "Sel", "Combined"},
         {{"All plants", TSkipReason::BaseScriptUnreadable}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearData();
        const TProjectOpenResult result = Open(PlaceProject(Dir, c.edit(golden)), true);
        ASSERT_TRUE(result.Opened);
        EXPECT_EQ(NodeTexts(), c.texts);
        EXPECT_EQ(result.Skipped, c.skipped);
        std::string notice =
            "These populations could not be rebuilt from the data and were left out:";
        for (const TSkippedSection& s : c.skipped)
            notice += "\n" + s.Name;
        EXPECT_EQ(SkippedSectionsMessage(result.Skipped), notice);
    }
    // The base population as StartProject made it: the section's details are passed over.
    const std::vector<TPopSnapshot> tree = Snapshot();
    EXPECT_EQ(tree[0].Flag, 0);
    EXPECT_TRUE(tree[0].Notes.empty());
    EXPECT_EQ(tree[0].ViewNames, (std::vector<std::string>{"Overview"}));
    EXPECT_EQ(tree[0].CurrentView, 0);
    EXPECT_EQ(tree[1].Members, (std::vector<std::string>{"A", "D", "E", "F"}));
}

TEST_F(ProjectReaderTest, EveryNodeShowsTheFlagOfItsSection) {
    // A hand-edited flag outside the images is kept too: the node then shows none.
    const std::string text = ReplaceFirst(GoldenBytes(), "Flag 4\r\n", "Flag 7\r\n");
    ASSERT_TRUE(Open(PlaceProject(Dir, text), true).Opened);
    std::vector<std::pair<std::string, int>> images;
    for (const TPopNode* node : PopTree.PreOrder()) {
        images.emplace_back(node->Text, node->ImageIndex);
        // Each node's image index must equal its population's flag.
        EXPECT_EQ(node->Population()->Flag, node->ImageIndex) << node->Text;
    }
    EXPECT_EQ(images, (std::vector<std::pair<std::string, int>>{
                          {"All plants", 1}, {"Line 7", 2}, {"Sel", 7}, {"Combined", 0}}));

    // A section without a flag line: flag and image 0.
    ClearData();
    // The first "Flag 1" is the root's. Without it the root's flag, and so its image, is 0.
    ASSERT_TRUE(
        Open(PlaceProject(Dir, ReplaceFirst(GoldenBytes(), "Flag 1\r\n", "")), true).Opened);
    EXPECT_EQ(PopTree.Root()->ImageIndex, 0);
}

TEST_F(ProjectReaderTest, ASecondBaseSectionNeedsATreeOfTheRootAlone) {
    // `base` is the header plus the root's section, up to the first section end.
    const std::string base = CutAfter(GoldenBytes(), "[SUBPOP_END]\r\n");
    // A second root section follows the first while the tree holds only the root; the open accepts
    // this and adds the second section's views.
    const std::string twice =
        base + base.substr(base.find("\r\n[SUBPOP 0 ]")) + "\r\n[FILE_END]\r\n";
    ClearData();
    ASSERT_TRUE(Open(PlaceProject(Dir, twice), true).Opened);
    EXPECT_EQ(Snapshot()[0].ViewNames.size(), 3u); // the views of both sections

    // Here the extra root section comes after the sub-populations, and the open fails with a node
    // count error.
    const std::string afterSub =
        ReplaceFirst(GoldenBytes(), "\r\n[FILE_END]",
                     base.substr(base.find("\r\n[SUBPOP 0 ]")) + "\r\n[FILE_END]");
    ClearData();
    EXPECT_EQ(OpenError(PlaceProject(Dir, afterSub), true), "ReadData: NodeCount error");
}

} // namespace
