/*
 * Tests ChartClickSelect, which applies a chart hit and a mouse-button and modifier state to a
 * view population's selection and current individual. It returns which selection frames must be
 * redrawn. The fixture builds the base population from FamilyRows, and its helpers turn names into
 * that population's indices. A table of cases gives the state before the click, the hit and click,
 * and the expected state, script clearing and frames after it.
 */
#include "charts/ChartClick.h"

#include "PopulationFixture.h"
#include "charts/View.h"

// The selection change of a click on a chart.

namespace {

class ChartClickTest : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        Pop = &BuildBase(FamilyRows());
    }

    // A hit whose first field is 0 and whose second is an index is a click on that individual's
    // box.
    THitResult Box(const std::string& name) const { return {0, V(*Pop, name), nullptr}; }

    std::string CurrentName() const {
        // An empty name stands for no current individual (CurrentVPI below zero).
        return Pop->CurrentVPI < 0 ? "" : Indiv[size_t(Pop->VPInd[size_t(Pop->CurrentVPI)])].Name;
    }

    std::vector<int> Vpis(const std::vector<std::string>& names) const {
        std::vector<int> vpis;
        for (const std::string& n : names)
            vpis.push_back(V(*Pop, n));
        return vpis;
    }

    TViewPop* Pop = nullptr;
};

TEST_F(ChartClickTest, ClicksChangeTheSelection) {
    // Fields are set by position: right sets only the first one to false, and the others set ctrl,
    // shift or alt after it.
    const TChartClick plain{}, ctrl{true, true, false, false}, shift{true, false, true, false},
        alt{true, false, false, true}, ctrlShift{true, true, true, false}, right{false};
    const THitResult d = Box("D"), symbol{1, -1, Indiv[size_t(G("D"))].Crossing},
                     gap{0, -1, nullptr}, off{-1, -1, nullptr};
    // None means nothing needs redrawing, Listed only the frames of the listed individuals, and
    // All every frame.
    enum TFrames { None, Listed, All };
    struct TState {
        std::vector<std::string> selected;
        std::string current;
    };
    struct Case {
        std::string name;
        TState before;
        THitResult hit;
        TChartClick click;
        TState after;
        bool scriptCleared;
        TFrames frames;
        std::vector<std::string> framesOf;
    } cases[] = {
        // clang-format off
        {"plain click",             {{"A", "B"}, "A"}, d, plain, {{"D"}, "D"},      true,  All,    {}},
        {"plain click on current",  {{"D", "E"}, "D"}, d, plain, {{"D"}, "D"},      true,  All,    {}},
        {"ctrl+click another box",  {{"A"}, "A"},      d, ctrl,  {{"A", "D"}, "D"}, false, Listed, {"D", "A"}},
        {"ctrl+click a selected",   {{"A", "D"}, "A"}, d, ctrl,  {{"A"}, "D"},      false, Listed, {"D", "A"}},
        {"ctrl+click the current",  {{"A", "D"}, "D"}, d, ctrl,  {{"A"}, "D"},      false, Listed, {"D"}},
        {"ctrl+click, none current",{{"A"}, ""},       d, ctrl,  {{"A", "D"}, "D"}, false, Listed, {"D"}},
        {"ctrl+click the last one", {{"D"}, "A"},      d, ctrl,  {{}, "D"},         true,  Listed, {"D", "A"}},
        {"shift+click",             {{"A"}, "A"},      d, shift, {{"A"}, "A"},      false, None,   {}},
        {"alt+click",               {{"A"}, "A"},      d, alt,   {{"A"}, "A"},      false, None,   {}},
        {"ctrl+shift+click",        {{"A"}, "A"},      d, ctrlShift, {{"A"}, "A"},  false, None,   {}},
        {"right button",            {{"A"}, "A"},      d, right, {{"A"}, "A"},      false, None,   {}},
        {"a crossing symbol",       {{"A"}, "A"}, symbol, plain, {{"A"}, "A"},      false, None,   {}},
        {"between boxes",           {{"A"}, "A"},    gap, plain, {{"A"}, "A"},      false, None,   {}},
        {"off every strip",         {{"A"}, "A"},    off, ctrl,  {{"A"}, "A"},      false, None,   {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pop->ClearSelection();
        Select(*Pop, c.before.selected);
        // A script line is added so each case can show whether the click clears the selection
        // script; a plain click or removing the last selected box clears it.
        Pop->RecordSelectionChange(-1); // a script line that a clear removes
        ASSERT_GT(Pop->SelScript.Count(), 0);
        // The current individual is set after the selection, so selecting cannot overwrite it.
        Pop->CurrentVPI = c.before.current.empty() ? -1 : V(*Pop, c.before.current);

        const TClickFrames frames = ChartClickSelect(*Pop, c.hit, c.click);

        EXPECT_EQ(Selected(*Pop), c.after.selected);
        EXPECT_EQ(CurrentName(), c.after.current);
        // The snapshot count goes to zero in exactly the same cases as the script.
        EXPECT_EQ(Pop->SelScript.Count() == 0, c.scriptCleared);
        EXPECT_EQ(Pop->SelSnapshotCount() == 0, c.scriptCleared);
        EXPECT_EQ(frames.Changed, c.frames != None);
        EXPECT_EQ(frames.All, c.frames == All);
        // Order counts: the clicked individual comes first, then the former current one, as in D,
        // A for ctrl+click with A current.
        EXPECT_EQ(frames.VPIs, Vpis(c.framesOf));
    }
}

TEST_F(ChartClickTest, ABoxOfAnotherPopulationSizeChangesNothing) {
    Select(*Pop, {"A"});
    // VPICount is one past the last valid index, so this box belongs to a larger population and
    // must be ignored.
    const TClickFrames frames = ChartClickSelect(*Pop, {0, Pop->VPICount(), nullptr}, {});
    EXPECT_FALSE(frames.Changed);
    EXPECT_EQ(Selected(*Pop), std::vector<std::string>{"A"});
}

} // namespace
