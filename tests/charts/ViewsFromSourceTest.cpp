/*
 * Tests AddViewsFromSource, which appends copies of every view after the source's overview to the
 * target, options included, and makes the last copy current. A copy keeps its name unless it
 * clashes, case sensitively, with a target view or a source view that follows it. A clashing copy
 * gets the lowest free suffix from _2 appended to its whole name. The return value equals the
 * target's view count before copying. WithViews gives a population an overview named &Overview
 * plus plain views, and ViewNames reads the names back in order.
 */
#include "charts/ViewsFromSource.h"

#include "PopulationFixture.h"

// Add Views from source: copies of the source's views with their options, clashing names
// renamed.

namespace {

class ViewsFromSourceTest : public TPopulationFixture {
protected:
    static std::vector<std::string> ViewNames(const TViewPop& pop) {
        std::vector<std::string> names;
        for (const auto& view : pop.Views)
            names.push_back(view->Name);
        return names;
    }
    static TViewPop& WithViews(TViewPop& pop, const std::vector<std::string>& names) {
        pop.AddView("&Overview", true);
        for (const std::string& name : names)
            pop.AddView(name, false);
        return pop;
    }
};

TEST_F(ViewsFromSourceTest, CopiesTheViewsAfterTheOverviewWithTheirOptions) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& source = WithViews(SubPop(base, {"A", "B", "D"}), {"A", "B"});
    // Options differ on the second plain view and on the overview, to show that a plain view's
    // options travel with its copy while the overview is skipped.
    source.Views[2]->Options.GenerDist = 33;
    source.Views[0]->Options.GenerDist = 44;
    TViewPop& target = WithViews(SubPop(base, {"A", "C"}), {"A"});
    target.CurrentView = 0;

    EXPECT_EQ(AddViewsFromSource(target, source), 2);
    EXPECT_EQ(ViewNames(target), (std::vector<std::string>{"&Overview", "A", "A_2", "B"}));
    EXPECT_EQ(target.CurrentView, 3) << "the last copy is current";
    EXPECT_EQ(target.Views[3]->Options.GenerDist, 33);
    EXPECT_EQ(static_cast<const TViewOptionFields&>(target.Views[3]->Options),
              static_cast<const TViewOptionFields&>(source.Views[2]->Options));
    EXPECT_EQ(static_cast<const TViewOptionFields&>(target.Views[2]->Options),
              static_cast<const TViewOptionFields&>(source.Views[1]->Options));
    // The copies belong to the target, are plain views, and leave the source's views as they were.
    EXPECT_NE(target.Views[0]->Options.GenerDist, 44) << "the overview is not copied";
    EXPECT_FALSE(target.Views[2]->IsOverview);
    EXPECT_EQ(target.Views[2]->ViewPop, &target);
    EXPECT_EQ(ViewNames(source), (std::vector<std::string>{"&Overview", "A", "B"}));
}

TEST_F(ViewsFromSourceTest, ClashingNames) {
    struct Case {
        std::vector<std::string> target, source, result;
    };
    const Case cases[] = {
        {{"A"}, {"A", "B"}, {"A", "A_2", "B"}},
        {{"A", "A_2"}, {"A"}, {"A", "A_2", "A_3"}},
        {{}, {"A", "A"}, {"A_2", "A"}},
        {{"a"}, {"A"}, {"a", "A"}},
        {{"A_2"}, {"A_2", "A"}, {"A_2", "A_2_2", "A"}},
        {{"&Overview"}, {"&Overview"}, {"&Overview", "&Overview_2"}},
        {{"X"}, {}, {"X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.target) + " + " +
                     ::testing::PrintToString(c.source));
        ClearData();
        TViewPop& base = BuildBase(FamilyRows());
        TViewPop& source = WithViews(SubPop(base, {"A"}), c.source);
        TViewPop& target = WithViews(SubPop(base, {"B"}), c.target);
        // Data is cleared each round so every case starts from a fresh base. With two source views
        // named A and an empty target, the first copy becomes A_2 because a later source view is
        // also A, and the second keeps A. A_2 clashing becomes A_2_2, not A_3.
        EXPECT_EQ(AddViewsFromSource(target, source), int(c.target.size()) + 1);
        std::vector<std::string> expected{"&Overview"};
        expected.insert(expected.end(), c.result.begin(), c.result.end());
        EXPECT_EQ(ViewNames(target), expected);
    }
}

TEST_F(ViewsFromSourceTest, NothingIntoTheSourceItself) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& pop = WithViews(SubPop(base, {"A"}), {"A", "B"});
    pop.CurrentView = 1;
    // Copying a population onto itself adds nothing, keeps the current view and returns its view
    // count.
    EXPECT_EQ(AddViewsFromSource(pop, pop), 3);
    EXPECT_EQ(ViewNames(pop), (std::vector<std::string>{"&Overview", "A", "B"}));
    EXPECT_EQ(pop.CurrentView, 1);
}

} // namespace
