// Populations on a generated pedigree of 100,000 individuals: making the base population,
// one relatives selection five generations up and down (and all generations), a sub-population of
// half the members, Create Subpop's and Combine's populations (goal: each at most 100 ms) and
// sorting the list by name.

#include "charts/NewPopulations.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "common/RandomPedigree.h"
#include "data/DataStore.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PedigreeSize = 100000;

/// The pedigree is built once for all benchmarks.
void EnsurePedigree() {
    static bool built = false;
    if (built) return;
    InstallPopulationHooks();
    BuildPedigree(RandomPedigree(PedigreeSize, 7));
    built = true;
}

/// A base population in the tree, deleted again by each benchmark's end.
TViewPop& MakeBase() {
    PopTree.Clear();
    return CreateRootPop(*PopTree.AddRoot("Pop"));
}

/// A member in the middle generation with at least one child, so that both directions of
/// the selection have work.
int MiddleMember(const TViewPop& pop) {
    for (int v = pop.VPICount() / 2; v < pop.VPICount(); ++v)
        if (Indiv[size_t(pop.VPInd[size_t(v)])].CrossingCount() > 0 &&
            Indiv[size_t(pop.VPInd[size_t(v)])].Crossing)
            return v;
    return 0;
}

void BM_CreateRootPop(benchmark::State& state) {
    EnsurePedigree();
    for (auto _ : state) {
        TViewPop& base = MakeBase();
        benchmark::DoNotOptimize(base.VPICount());
        PopTree.Clear();
    }
}
BENCHMARK(BM_CreateRootPop)->Unit(benchmark::kMillisecond);

/// Relatives up and down over state.range(0) generations; 1000 reaches every ancestor and
/// every descendant.
void BM_SelectRelatives(benchmark::State& state) {
    EnsurePedigree();
    const int generations = int(state.range(0));
    TViewPop& base = MakeBase();
    const int member = MiddleMember(base);
    int64_t selected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base.ClearSelection();
        state.ResumeTiming();
        base.SelectRelatives(member, generations, generations, BothParentLines, true, true, true);
        state.PauseTiming();
        selected = int64_t(base.GetSelected().size());
        state.ResumeTiming();
    }
    state.counters["selected"] = double(selected);
    PopTree.Clear();
}
BENCHMARK(BM_SelectRelatives)->Arg(5)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SubPopOfHalfTheMembers(benchmark::State& state) {
    EnsurePedigree();
    TViewPop& base = MakeBase();
    for (int v = 0; v < base.VPICount(); v += 2)
        base.Sel[size_t(v)] = 1;
    base.RecordSelectionChange(-1);
    for (auto _ : state) {
        TViewPop& sub = PopTree.Root()->AddChild("Sub")->MakePopulation(-1);
        sub.AddVPInds(base.GetSelected());
        sub.DefScript.Assign(base.SelScript);
        sub.AddView("&Overview", true);
        state.PauseTiming();
        PopTree.DeleteNode(sub.Node);
        state.ResumeTiming();
    }
    PopTree.Clear();
}
BENCHMARK(BM_SubPopOfHalfTheMembers)->Unit(benchmark::kMillisecond);

/// Selects the members of `pop` whose index v has `keep(v)` after a snapshot of no
/// selection, so that the selection is a change not yet recorded.
template <class TKeep>
void SelectWhere(TViewPop& pop, TKeep keep) {
    pop.ClearSelection();
    pop.RecordSelectionChange(-1);
    for (int v = 0; v < pop.VPICount(); ++v)
        if (keep(v)) pop.Sel[size_t(v)] = 1;
}

/// Create Subpop's population: 50,000 selected members of 100,000, with the selection
/// recorded into the script and the overview laid out.
void BM_CreateSubpopOfHalf(benchmark::State& state) {
    EnsurePedigree();
    TViewPop& base = MakeBase();
    for (auto _ : state) {
        state.PauseTiming();
        SelectWhere(base, [](int v) { return v % 2 == 0; });
        state.ResumeTiming();
        TViewPop& sub = PopTree.Root()->AddChild(NextSubpopName(base))->MakePopulation(-1);
        FillSubpop(sub, base);
        benchmark::DoNotOptimize(sub.VPICount());
        state.PauseTiming();
        PopTree.DeleteNode(sub.Node);
        state.ResumeTiming();
    }
    PopTree.Clear();
}
BENCHMARK(BM_CreateSubpopOfHalf)->Unit(benchmark::kMillisecond);

/// Combine's population of two sub-populations of 50,000 members each that share half of
/// them (75,000 members in all).
void BM_CombineTwoHalves(benchmark::State& state) {
    EnsurePedigree();
    TViewPop& base = MakeBase();
    std::vector<const TPopNode*> nodes;
    // The even members, and those of v % 4 < 2: half of each is shared.
    for (int period : {2, 4}) {
        SelectWhere(base, [period](int v) { return v % period < period / 2; });
        TViewPop& sub = PopTree.Root()->AddChild(NextSubpopName(base))->MakePopulation(-1);
        FillSubpop(sub, base);
        nodes.push_back(sub.Node);
    }
    int64_t members = 0;
    for (auto _ : state) {
        TViewPop& combination =
            PopTree.Root()->AddChild(CombinationName(*PopTree.Root()))->MakePopulation(-1);
        FillCombination(combination, nodes);
        members = combination.VPICount();
        state.PauseTiming();
        PopTree.DeleteNode(combination.Node);
        state.ResumeTiming();
    }
    state.counters["members"] = double(members);
    PopTree.Clear();
}
BENCHMARK(BM_CombineTwoHalves)->Unit(benchmark::kMillisecond);

void BM_SortListByName(benchmark::State& state) {
    EnsurePedigree();
    TViewPop& base = MakeBase();
    for (auto _ : state)
        base.SortList(1);
    PopTree.Clear();
}
BENCHMARK(BM_SortListByName)->Unit(benchmark::kMillisecond);

} // namespace
