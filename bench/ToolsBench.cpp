// The semi-founder tools on the marker goal file (1000 individuals, 2000 loci, IBD data):
// the core of adding semi-founder parents (temporary file, read back, new file), whose goal
// is 1.25 x (two WriteDataFile + one ReadDataFile), and the imputation pass, whose goal is
// one WriteDataFile. The yardsticks are measured beside them on the same file.

#include "BenchFile.h"
#include "SyntheticDataFile.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Files.h"
#include "tools/AddSFparents.h"
#include "tools/FounderImputation.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The goal file, made once; its marker cache speeds up the loads between timed runs.
const TBenchFile& GoalFile() {
    static const TBenchFile file(
        [](std::ostream& out) { WriteSyntheticDataFile(BenchmarkDataFile(1000, 2000), out); });
    return file;
}

bool Load(const std::string& path, benchmark::State& state) {
    ClearData();
    if (ReadDataFile(path)) return true;
    state.SkipWithError(LastReadError().c_str());
    return false;
}

TViewPop& BasePopulation() {
    return CreateRootPop(*PopTree.AddRoot("Pop"));
}

// The private directory of the tool beside the goal file.
std::string PrivateDir() {
    const std::string dir = GoalFile().Dir + "/private/";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_WriteDataFile(benchmark::State& state) {
    InstallPopulationHooks();
    if (!Load(GoalFile().Path, state)) return;
    const std::string target = GoalFile().Dir + "/written.txt";
    for (auto _ : state)
        if (!WriteDataFile(target, false)) {
            state.SkipWithError(LastWriteError().c_str());
            break;
        }
    ClearData();
}

// A read of the text, as the tool's read of its temporary file: the cache is written anew.
void BM_ReadDataFile(benchmark::State& state) {
    InstallPopulationHooks();
    for (auto _ : state) {
        state.PauseTiming();
        ClearData();
        DeleteFile(TMarkerCache::PathFor(GoalFile().Path));
        state.ResumeTiming();
        if (!Load(GoalFile().Path, state)) break;
    }
    ClearData();
}

void BM_AddSFparents(benchmark::State& state) {
    InstallPopulationHooks();
    const std::string target = GoalFile().Dir + "/goal_sfparents.txt";
    const std::string temp = PrivateDir();
    int parents = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load(GoalFile().Path, state)) break;
        const TViewPop& base = BasePopulation();
        state.ResumeTiming();
        const TAddSFparentsResult result = AddSFparentsToNewDataFile(base, target, temp);
        if (result.Outcome != TAddSFparentsOutcome::Written) {
            state.SkipWithError(("not written: " + result.Message).c_str());
            break;
        }
        parents = result.NewParents;
    }
    ClearData();
    state.counters["new_parents"] = parents;
}

void BM_ImputationPass(benchmark::State& state) {
    InstallPopulationHooks();
    // The data without semi-founders, as the imputation expects them.
    const std::string sfparents = GoalFile().Dir + "/goal_sfparents.txt";
    if (!Load(GoalFile().Path, state)) return;
    if (AddSFparentsToNewDataFile(BasePopulation(), sfparents, PrivateDir()).Outcome !=
        TAddSFparentsOutcome::Written) {
        state.SkipWithError("the data without semi-founders could not be made");
        return;
    }
    size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load(sfparents, state)) break;
        state.ResumeTiming();
        lines = ImputeSingleChildFounders("999", 1).size();
    }
    ClearData();
    state.counters["log_lines"] = double(lines);
}

} // namespace

BENCHMARK(BM_WriteDataFile)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDataFile)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddSFparents)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImputationPass)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
