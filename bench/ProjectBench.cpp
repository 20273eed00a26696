// Project files on a generated pedigree of 100,000 individuals: a project of 30
// sub-populations (relatives rules, hand lists of 5,000 names, a combination of 50,000 names),
// each with two views besides the overview. SaveProject, and opening the project with the
// data already in memory. The argument scales the listed names: 2 lists twice as many, so
// the two runs show how the cost grows with them.

#include "BenchFile.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/ViewPop.h"
#include "common/RandomPedigree.h"
#include "data/DataStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int PedigreeSize = 100000;
constexpr int RuleSubPops = 14;
constexpr int ListSubPops = 15;
constexpr int ListNames = 5000;
constexpr int CombinedNames = 50000;

void EnsurePedigree() {
    static bool built = false;
    if (built) return;
    InstallPopulationHooks();
    BuildPedigree(RandomPedigree(PedigreeSize, 7));
    built = true;
}

/// Two views besides the overview, as a user adds them.
void AddViews(TViewPop& pop) {
    pop.AddView("Chart", false);
    pop.AddView("Left to right", false);
    pop.Views.back()->Options.LeftRight = true;
}

/// Create Subpop: the origin's selection with its recorded script.
TViewPop& CreateSubpop(TViewPop& origin, const std::string& name) {
    origin.RecordSelectionChange(-1);
    TViewPop& sub = origin.Node->AddChild(name)->MakePopulation(-1);
    sub.AddVPInds(origin.GetSelected());
    sub.DefScript.Assign(origin.SelScript);
    sub.AddView("&Overview", true);
    origin.ClearSelection();
    AddViews(sub);
    return sub;
}

/// The project: 14 populations of relatives rules, 15 of hand lists (each made by clicking
/// `listNames` members of the base population or of a large list population) and one
/// combination of `combinedNames` members under the root.
void BuildProject(int listNames, int combinedNames) {
    ClearPopulations();
    std::mt19937 random(5);
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
    AddViews(base);
    for (int k = 0; k < RuleSubPops; ++k) {
        const int member = int(random() % uint32_t(base.VPICount()));
        base.SelectRelatives(member, 3, 3, BothParentLines, true, true, k % 2 == 0);
        CreateSubpop(base, "Relatives " + std::to_string(k));
    }
    TViewPop* origin = &base;
    for (int k = 0; k < ListSubPops; ++k) {
        std::vector<int> order(size_t(origin->VPICount()));
        for (size_t v = 0; v < order.size(); ++v)
            order[v] = int(v);
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0; i < std::min(listNames, int(order.size())); ++i)
            origin->Sel[size_t(order[size_t(i)])] = 1;
        TViewPop& sub = CreateSubpop(*origin, "List " + std::to_string(k));
        // Every third list is made from the one before, so the tree has depth.
        origin = k % 3 == 2 ? &base : &sub;
    }
    std::vector<int32_t> combined(static_cast<size_t>(combinedNames));
    for (size_t i = 0; i < combined.size(); ++i)
        combined[i] = int32_t(i * size_t(PedigreeSize) / combined.size());
    TViewPop& combination = base.Node->AddChild("Combined")->MakePopulation(-1);
    combination.AddVPInds(combined);
    TSelScriptLine& line = combination.DefScript.AddLine();
    line.N = int(combined.size());
    line.Inds = combined;
    combination.AddView("&Overview", true);
    AddViews(combination);
}

void BM_SaveProject(benchmark::State& state) {
    EnsurePedigree();
    const int scale = int(state.range(0));
    BuildProject(ListNames * scale, CombinedNames * scale);
    TBenchFile file("");
    for (auto _ : state)
        SaveProject(file.Dir + "/", "project");
    state.counters["populations"] = double(PopTree.Count());
    state.counters["bytes"] = double(std::filesystem::file_size(file.Dir + "/project.abx"));
    ClearPopulations();
}
BENCHMARK(BM_SaveProject)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_OpenProjectWithDataInMemory(benchmark::State& state) {
    EnsurePedigree();
    const int scale = int(state.range(0));
    BuildProject(ListNames * scale, CombinedNames * scale);
    TBenchFile file("");
    SaveProject(file.Dir + "/", "project");
    const int populations = PopTree.Count();
    TProjectWindowSteps noWindow;
    for (auto _ : state) {
        state.PauseTiming();
        ClearPopulations();
        state.ResumeTiming();
        const TProjectOpenResult result = OpenProject(file.Dir + "/project.abx", false, noWindow);
        benchmark::DoNotOptimize(result.Opened);
    }
    if (PopTree.Count() != populations) state.SkipWithError("the project did not read whole");
    state.counters["populations"] = double(populations);
    ClearPopulations();
}
BENCHMARK(BM_OpenProjectWithDataInMemory)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
