// Reading pedigree-only data files of growing size in batch mode.

#include "BenchFile.h"
#include "SyntheticPedigree.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <benchmark/benchmark.h>

namespace {

void ReadPedigreeFile(benchmark::State& state, bool reversed) {
    TSyntheticPedigree description;
    description.Individuals = int(state.range(0));
    description.Founders = description.Individuals / 20;
    description.Reversed = reversed;
    TBenchFile file(SyntheticPedigreeText(description));
    for (auto _ : state) {
        ClearData();
        if (!ReadDataFile(file.Path)) {
            state.SkipWithError(LastReadError().c_str());
            break;
        }
        benchmark::DoNotOptimize(IndivCount());
    }
    ClearData();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadShuffledPedigree(benchmark::State& state) {
    ReadPedigreeFile(state, false);
}
void BM_ReadReversedPedigree(benchmark::State& state) {
    ReadPedigreeFile(state, true);
}

} // namespace

BENCHMARK(BM_ReadShuffledPedigree)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadReversedPedigree)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
