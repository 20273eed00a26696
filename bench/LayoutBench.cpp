// Layout and geometry of a base population's chart: generation strips, compaction (only
// for data sets of at most 500 individuals), ordering, crossing strips, box sizes and all
// coordinates, at 600 pixels per inch with the fixed text measurer. Sizes: 500 (with
// compaction), 1000 (the default draw limit) and 20,000 (the draw limit raised with "/DL="),
// and a chain of selfings as deep as it is long.

#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "common/RandomPedigree.h"
#include "data/DataStore.h"

#include <benchmark/benchmark.h>

namespace {

TView& MakeView(const std::vector<TPedRow>& rows) {
    InstallPopulationHooks();
    BuildPedigree(rows);
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
    base.AddView("Chart", false);
    return *base.Views.back();
}

/// TView::Recalculate: the layout and the geometry.
void BM_LayoutAndGeometry(benchmark::State& state) {
    const int size = int(state.range(0));
    DrawLimit = size;
    SetChartResolution(96, 600);
    TView& view = MakeView(RandomPedigree(size, 11));
    for (auto _ : state) {
        view.Recalculate();
        benchmark::DoNotOptimize(view.ChartWidth);
    }
    state.counters["strips"] = view.GCount();
    state.counters["widest"] = view.MaxICount;
    state.SetComplexityN(size);
    ClearData();
}
BENCHMARK(BM_LayoutAndGeometry)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

/// TView::CalcPositions alone, as after an option change.
void BM_Geometry(benchmark::State& state) {
    const int size = int(state.range(0));
    DrawLimit = size;
    SetChartResolution(96, 600);
    TView& view = MakeView(RandomPedigree(size, 11));
    view.Recalculate();
    for (auto _ : state) {
        view.CalcPositions();
        benchmark::DoNotOptimize(view.ChartWidth);
    }
    ClearData();
}
BENCHMARK(BM_Geometry)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

/// A chain of selfings, one individual per generation: as many strips as members.
void BM_LayoutOfADeepChain(benchmark::State& state) {
    const int size = int(state.range(0));
    DrawLimit = size;
    SetChartResolution(96, 600);
    std::vector<TPedRow> rows{{"S0", "-", "-"}};
    for (int i = 1; i < size; ++i)
        rows.push_back({"S" + std::to_string(i), "S" + std::to_string(i - 1), "*SELF"});
    TView& view = MakeView(rows);
    for (auto _ : state) {
        view.Recalculate();
        benchmark::DoNotOptimize(view.ChartHeight);
    }
    ClearData();
}
BENCHMARK(BM_LayoutOfADeepChain)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
