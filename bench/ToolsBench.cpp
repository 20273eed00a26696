// The semi-founder tools on the marker goal file (1000 individuals, 2000 loci, IBD data):
// the core of adding semi-founder parents (temporary file, read back, new file), whose goal
// is 1.25 x (two WriteDataFile + one ReadDataFile), and the imputation pass, whose goal is
// one WriteDataFile. The yardsticks are measured beside them on the same file. Then the
// imputation on a line crossed with many single-child founders (LineCrossFile.h) at 5k and
// 20k individuals, against a write of the same data; its goal is two writes.

#include "BenchFile.h"
#include "LineCrossFile.h"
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

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <vector>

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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arguments: individuals, the children's other parents spread along the line (1) or all the
// line's last member (0), loci. Timed is the imputation pass; beside it each run writes the
// imputed data set. Counters: the write's median time and the pass's in writes.
void BM_ImputeLineCross(benchmark::State& state) {
    InstallPopulationHooks();
    TLineCrossFile description;
    description.Individuals = int(state.range(0));
    description.OtherMembers = state.range(1) != 0;
    description.Loci = int(state.range(2));
    const TBenchFile file(LineCrossFileText(description));
    const std::string target = file.Dir + "/written.txt";
    std::vector<double> imputeSeconds, writeSeconds;
    size_t lines = 0;
    for (auto _ : state) {
        if (!Load(file.Path, state)) break;
        const auto start = std::chrono::steady_clock::now();
        lines = ImputeSingleChildFounders("999", 1).size();
        imputeSeconds.push_back(SecondsSince(start));
        state.SetIterationTime(imputeSeconds.back());
        const auto written = std::chrono::steady_clock::now();
        if (!WriteDataFile(target, false)) {
            state.SkipWithError(LastWriteError().c_str());
            break;
        }
        writeSeconds.push_back(SecondsSince(written));
    }
    ClearData();
    const double write = Median(writeSeconds);
    state.counters["log_lines"] = double(lines);
    state.counters["write_ms"] = write * 1e3;
    state.counters["in_writes"] = write > 0 ? Median(imputeSeconds) / write : 0;
}

} // namespace

BENCHMARK(BM_WriteDataFile)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDataFile)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddSFparents)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImputationPass)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_ImputeLineCross)
    ->ArgNames({"individuals", "spread", "loci"})
    ->ArgsProduct({{5000, 20000}, {0, 1}, {10, 100}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

BENCHMARK_MAIN();
