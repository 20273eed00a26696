/*
 * Checks that CurrentChart yields a view only when three things hold: CurrentViewPop is set, that
 * population's CurrentView indexes one of its views, and that view has a ChartMetafile. In every
 * other case it yields null.
 */
#include "ChartFixture.h"

// The current chart that printing, copying and saving put out.

namespace {

class CurrentChartTest : public TChartFixture {};

TEST_F(CurrentChartTest, OnlyADrawnViewOfTheShownPopulationCounts) {
    TViewPop& base = BuildBase({{"A", "-", "-"}});
    TView& overview = *base.Views[0];
    TView& drawn = NewView(base);
    // Only this view gets a metafile, so in the cases the overview at index 0 counts as not drawn.
    drawn.ChartMetafile = std::make_shared<TMetafile>(10, 10);
    struct Case {
        std::string name;
        TViewPop* pop;
        int currentView;
        TView* chart;
    } cases[] = {
        {"no population", nullptr, 1, nullptr},         {"the list tab", &base, -1, nullptr},
        {"a view not drawn yet", &base, 0, nullptr},    {"a drawn view", &base, 1, &drawn},
        {"an index past the views", &base, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentViewPop = c.pop;
        base.CurrentView = c.currentView;
        EXPECT_EQ(CurrentChart(), c.chart);
    }
    overview.ChartMetafile = std::make_shared<TMetafile>(10, 10);
    base.CurrentView = 0;
    EXPECT_EQ(CurrentChart(), &overview);
    // Cleared so that CurrentViewPop does not go on pointing at this test's population.
    CurrentViewPop = nullptr;
}

} // namespace
