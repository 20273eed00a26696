/*
 * Tests the view commands on views added to sub-populations of the family population built in
 * SetUp. The overview is always added first, at index 0, followed by the user views, and a
 * CurrentView of -1 stands for the list. Commands that change a view must clear the global
 * ProjectSaved flag, while refused commands leave it set. Copied options live in the global
 * CopiedViewOptions, which later pastes read, a new copy replaces and ClearData frees.
 */
#include "charts/ViewCommands.h"

#include "ChartFixture.h"

#include <memory>

// The view commands on populations made through the core: the name of a new view, renaming,
// deleting by index, copying and pasting options.

namespace {

class ViewCommandsTest : public TChartFixture {
protected:
    void SetUp() override {
        TChartFixture::SetUp();
        Base = &BuildBase(FamilyRows());
    }

    /// A sub-population of A..F with its overview and the user views named.
    TViewPop& PopWithViews(const std::vector<std::string>& names,
                           const std::string& overview = "&Overview") {
        // Each call makes a fresh sub-population, so each case starts with its own views and
        // current view.
        TViewPop& pop = SubPop(*Base, {"A", "B", "C", "D", "E", "F"});
        pop.AddView(overview, true);
        for (const std::string& name : names)
            pop.AddView(name, false);
        return pop;
    }

    static std::vector<std::string> Names(const TViewPop& pop) {
        std::vector<std::string> names;
        for (const auto& view : pop.Views)
            names.push_back(view->Name);
        return names;
    }

    /// Lays the view out and draws its chart, as its first display does.
    static void Display(TView& view) {
        // Recalculate lays the view out and sets the chart size, and the drawn chart is kept in
        // ChartMetafile so that a later paste can be seen dropping it.
        view.Recalculate();
        TStringList drawn;
        view.ChartMetafile = view.DrawChart(false, drawn);
    }

    TViewPop* Base = nullptr;
};

TEST_F(ViewCommandsTest, ANewViewTakesTheSmallestFreeNumber) {
    struct Case {
        std::string name;
        std::string overview;
        std::vector<std::string> views;
        std::string next;
    } cases[] = {
        {"no user view", "&Overview", {}, "View1"},
        {"a gap", "&Overview", {"View1", "View3"}, "View2"},
        {"lower case does not count", "&Overview", {"View1", "view2"}, "View2"},
        {"the overview counts", "View1", {}, "View2"},
        {"names need not be in order", "&Overview", {"View3", "View1", "View2"}, "View4"},
        {"only exact names count", "&Overview", {"View1 ", "View01", " View1"}, "View1"},
        {"renamed views leave theirs free", "&Overview", {"Mine", "View2"}, "View1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected name is "View" plus the smallest number from 1 that no view, the overview
        // included, has as its exact name. "view2", padded names and "View01" do not count, so
        // {"View1", "view2"} gives "View2".
        EXPECT_EQ(NewViewName(PopWithViews(c.views, c.overview)), c.next);
    }
}

TEST_F(ViewCommandsTest, TrimmingDropsBlanksAndControlCharactersAtBothEnds) {
    struct Case {
        std::string text, trimmed;
    } cases[] = {
        {"  Mine  ", "Mine"},
        {"\t\r\n\x01Mine\x7F\x1F", "Mine"},
        {"My view", "My view"},
        {"a\tb", "a\tb"},
        {"   ", ""},
        {"", ""},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the ends are trimmed, of bytes up to the space and of 0x7F. Inner tabs stay, and
        // bytes from 0x80 upward are kept even at the ends.
        EXPECT_EQ(TrimViewName(c.text), c.trimmed);
    }
}

TEST_F(ViewCommandsTest, RenameRules) {
    struct Case {
        std::string text;
        TViewRename result;
        std::string nameAfter;
        bool savedAfter;
    } cases[] = {
        {"Mine", TViewRename::Renamed, "Mine", false},
        {"  Mine\t", TViewRename::Renamed, "Mine", false},
        {" New name ", TViewRename::Renamed, "New name", false},
        {"View1", TViewRename::Duplicate, "Mine", true},
        {" View3 ", TViewRename::Duplicate, "Mine", true},
        {"&Overview", TViewRename::Duplicate, "Mine", true},
        {"view1", TViewRename::Renamed, "view1", false},
        {"", TViewRename::Empty, "Mine", true},
        {" \t ", TViewRename::Empty, "Mine", true},
        {"My \"best\"", TViewRename::Quote, "Mine", true},
        {"\"", TViewRename::Quote, "Mine", true},
        // A pasted text of two lines: the project file would cut the name at the break.
        {"Two\nlines", TViewRename::LineBreak, "Mine", true},
        {"Two\r\nlines", TViewRename::LineBreak, "Mine", true},
        {"Two\rlines", TViewRename::LineBreak, "Mine", true},
        {"Two lines\n", TViewRename::Renamed, "Two lines", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The views are rebuilt and ProjectSaved is set for each case, so every rename of index 2
        // ("Mine") starts the same. Only a Renamed result clears the flag.
        TViewPop& pop = PopWithViews({"View1", "Mine", "View3"});
        ProjectSaved = true;
        // The text is trimmed first. An empty result gives Empty, an exact match with another
        // view's name (the overview included, case counted) gives Duplicate, a double quote gives
        // Quote, and a CR or LF left inside gives LineBreak. "Two lines\n" renames because
        // trimming removes its newline.
        EXPECT_EQ(RenameView(pop, 2, c.text), c.result);
        EXPECT_EQ(Names(pop),
                  (std::vector<std::string>{"&Overview", "View1", c.nameAfter, "View3"}));
        EXPECT_EQ(ProjectSaved, c.savedAfter);
    }
    TViewPop& pop = PopWithViews({"View1"});
    ProjectSaved = true;
    // An index past the last view, or a negative one, returns Empty and changes no name and no
    // flag.
    EXPECT_EQ(RenameView(pop, 2, "X"), TViewRename::Empty) << "no such view";
    EXPECT_EQ(RenameView(pop, -1, "X"), TViewRename::Empty);
    EXPECT_EQ(Names(pop), (std::vector<std::string>{"&Overview", "View1"}));
    EXPECT_TRUE(ProjectSaved);
}

TEST_F(ViewCommandsTest, RenameMessages) {
    EXPECT_EQ(ViewRenameMessage(TViewRename::Duplicate), "Duplicate View names not allowed");
    EXPECT_EQ(ViewRenameMessage(TViewRename::Quote),
              "A view name cannot contain a double quote (\")");
    EXPECT_EQ(ViewRenameMessage(TViewRename::LineBreak), "A view name cannot contain a line break");
    // Renamed and Empty map to empty text, so no message is shown for them.
    EXPECT_EQ(ViewRenameMessage(TViewRename::Renamed), "");
    EXPECT_EQ(ViewRenameMessage(TViewRename::Empty), "");
}

TEST_F(ViewCommandsTest, DeleteByIndexKeepsTheCurrentViewRule) {
    struct Case {
        std::string name;
        std::vector<std::string> views; // after the overview
        int current, index;
        int count, currentAfter;
        std::vector<int> remaining; // the views left, by their index before
    } cases[] = {
        {"the last user view, current", {"A"}, 1, 1, 1, 0, {0}},
        {"a middle view, current", {"A", "B", "C"}, 2, 2, 3, 1, {0, 1, 3}},
        {"the last of three, current", {"A", "B", "C"}, 3, 3, 3, 2, {0, 1, 2}},
        {"before the current view", {"A", "B", "C"}, 3, 1, 3, 2, {0, 2, 3}},
        {"after the current view", {"A", "B", "C"}, 1, 3, 3, 1, {0, 1, 2}},
        {"with the list shown", {"A", "B"}, -1, 2, 2, -1, {0, 1}},
        {"the second of one name", {"A", "A"}, 2, 2, 2, 1, {0, 1}},
        {"the first of one name", {"A", "A"}, 1, 1, 2, 0, {0, 2}},
        {"the overview stays", {"A"}, 0, 0, 2, 0, {0, 1}},
        {"no such view", {"A"}, 1, 2, 2, 1, {0, 1}},
        {"a negative index", {"A"}, 1, -1, 2, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewPop& pop = PopWithViews(c.views);
        std::vector<const TView*> before;
        for (const auto& view : pop.Views)
            before.push_back(view.get());
        pop.CurrentView = c.current;
        // DeleteViewAt returns the number of views left. Index 0, an index past the end and a
        // negative index delete nothing. Deleting the current view makes the one before it
        // current; deleting an earlier view lowers CurrentView by one so that the same view stays
        // current; -1 stays -1.
        EXPECT_EQ(pop.DeleteViewAt(c.index), c.count);
        EXPECT_EQ(pop.CurrentView, c.currentAfter);
        std::vector<const TView*> after, expected;
        for (const auto& view : pop.Views)
            after.push_back(view.get());
        for (int i : c.remaining)
            expected.push_back(before[size_t(i)]);
        // Views are compared by address, so the two cases of one shared name show that deletion
        // goes by index, not by name.
        EXPECT_EQ(after, expected);
    }
}

TEST_F(ViewCommandsTest, CopyKeepsTheOptionsOfTheCurrentUserView) {
    TViewPop& pop = PopWithViews({"View1", "View2"});
    pop.Views[1]->Options.PageCol = clYellow;
    pop.Views[2]->Options.PageCol = clAqua;
    pop.CurrentView = 1;
    ProjectSaved = true;
    // The current user view's options are copied into CopiedViewOptions, and ProjectSaved stays
    // set because nothing in the project changed.
    CopyViewOptions(&pop);
    ASSERT_TRUE(CopiedViewOptions);
    EXPECT_EQ(CopiedViewOptions->PageCol, clYellow);
    EXPECT_TRUE(static_cast<const TViewOptionFields&>(*CopiedViewOptions) ==
                static_cast<const TViewOptionFields&>(pop.Views[1]->Options));
    // A copy, not the view's own options.
    pop.Views[1]->Options.PageCol = clRed;
    EXPECT_EQ(CopiedViewOptions->PageCol, clYellow);
    EXPECT_TRUE(ProjectSaved);

    // The next copy replaces it; one from the overview or without a population drops it.
    pop.CurrentView = 2;
    CopyViewOptions(&pop);
    ASSERT_TRUE(CopiedViewOptions);
    EXPECT_EQ(CopiedViewOptions->PageCol, clAqua);
    pop.CurrentView = 0;
    // Copying while the overview is current, or with no population, empties CopiedViewOptions
    // instead of keeping the old copy.
    CopyViewOptions(&pop);
    EXPECT_FALSE(CopiedViewOptions);
    pop.CurrentView = 2;
    CopyViewOptions(&pop);
    CopyViewOptions(nullptr);
    EXPECT_FALSE(CopiedViewOptions);
    EXPECT_TRUE(ProjectSaved);
    // ClearData frees a copy.
    pop.CurrentView = 1;
    CopyViewOptions(&pop);
    ASSERT_TRUE(CopiedViewOptions);
    // ClearData must also release the copied options.
    ClearData();
    EXPECT_FALSE(CopiedViewOptions);
}

TEST_F(ViewCommandsTest, PasteIntoAViewOfAnotherPopulationKeepsTheCopy) {
    TViewPop& source = PopWithViews({"View1"});
    TView& from = *source.Views[1];
    from.Options.PageCol = clYellow;
    // Switching LeftRight changes the layout, so after the paste the chart size must differ from
    // its size before.
    from.Options.LeftRight = true;
    from.Options.BetwFamSpace = 300;
    CopyViewOptions(&source);

    TViewPop& target = SubPop(*Base, {"A", "B", "D", "G", "K"});
    target.AddView("&Overview", true);
    target.AddView("View1", false);
    target.AddView("View2", false);
    // Both views of the target receive the same copy, which shows that the copy survives the first
    // paste.
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        target.CurrentView = i;
        TView& view = *target.Views[size_t(i)];
        Display(view);
        ASSERT_TRUE(view.ChartMetafile);
        ASSERT_FALSE(view.GS.empty());
        ASSERT_FALSE(view.GS[0].IndImages.empty());
        const TSize before{view.ChartWidth, view.ChartHeight};
        ProjectSaved = true;
        // The paste replaces the current view's options, lays the view out again, discards its
        // metafile and individual images, and clears ProjectSaved.
        ASSERT_TRUE(PasteViewOptions(&target));
        EXPECT_FALSE(before == (TSize{view.ChartWidth, view.ChartHeight})) << "left to right now";
        EXPECT_TRUE(static_cast<const TViewOptionFields&>(view.Options) ==
                    static_cast<const TViewOptionFields&>(*CopiedViewOptions));
        EXPECT_FALSE(view.ChartMetafile) << "the chart is drawn anew";
        for (const TGenStrip& strip : view.GS)
            for (const auto& image : strip.IndImages)
                EXPECT_FALSE(image) << "the images are made anew";
        EXPECT_FALSE(ProjectSaved);
        // The positions follow the new options: the same as a view laid out with them.
        TView fresh(&target, "fresh", false);
        fresh.Options = *CopiedViewOptions;
        fresh.Recalculate();
        EXPECT_EQ(view.ChartWidth, fresh.ChartWidth);
        EXPECT_EQ(view.ChartHeight, fresh.ChartHeight);
        ASSERT_TRUE(CopiedViewOptions) << "the copy stays for further pastes";
    }
}

TEST_F(ViewCommandsTest, PasteNeedsACopyAndACurrentUserView) {
    TViewPop& pop = PopWithViews({"View1"});
    pop.CurrentView = 1;
    const TColor page = pop.Views[1]->Options.PageCol;
    const TViewOptionFields overview = pop.Views[0]->Options;
    ProjectSaved = true;
    EXPECT_FALSE(PasteViewOptions(&pop)) << "nothing copied";
    CopyViewOptions(&pop);
    // XOR with 0xFFFFFF flips every colour bit, so the copy's page colour always differs from the
    // view's and any paste would show in PageCol.
    CopiedViewOptions->PageCol = page ^ 0xFFFFFF;
    pop.CurrentView = 0;
    EXPECT_FALSE(PasteViewOptions(&pop)) << "the overview";
    pop.CurrentView = -1;
    EXPECT_FALSE(PasteViewOptions(&pop)) << "the list";
    EXPECT_FALSE(PasteViewOptions(nullptr));
    // After the four refused pastes, the overview's options and the user view's page colour are
    // unchanged and ProjectSaved is still set.
    EXPECT_TRUE(static_cast<const TViewOptionFields&>(pop.Views[0]->Options) == overview);
    EXPECT_EQ(pop.Views[1]->Options.PageCol, page);
    EXPECT_TRUE(ProjectSaved);
}

} // namespace

// Create View: the new view is laid out and current, with the options of a new view.
TEST_F(ViewCommandsTest, CreateViewAddsALaidOutCurrentView) {
    TViewPop& pop = PopWithViews({"View1", "View3"});
    pop.CurrentView = 0;
    // View1 is given non-default contents so the test can show that a new view takes the defaults
    // of a new view, not the options of another view.
    pop.Views[1]->Options.IndivContents = icMarkers;
    ProjectSaved = true;
    // CreateView appends the view at the end and returns its index, 3. It names the view with
    // NewViewName (View2, filling the gap), makes it current, lays it out and clears ProjectSaved.
    EXPECT_EQ(CreateView(pop), 3);
    EXPECT_EQ(Names(pop), (std::vector<std::string>{"&Overview", "View1", "View3", "View2"}));
    EXPECT_EQ(pop.CurrentView, 3);
    const TView& view = *pop.Views[3];
    EXPECT_EQ(view.IsOverview, 0);
    EXPECT_EQ(view.Options.IndivContents, TViewOptions().IndivContents);
    EXPECT_EQ(view.LayoutValid, 1);
    EXPECT_GT(view.ChartWidth, 0);
    EXPECT_FALSE(ProjectSaved);
}
