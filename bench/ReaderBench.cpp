// Reading pedigree-only data files of growing size in batch mode.

#include "BenchFile.h"
#include "SyntheticPedigree.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <benchmark/benchmark.h>

namespace {

// Reads the file once per iteration, leaving the last read's data set in the store.
void ReadEachIteration(benchmark::State& state, const TBenchFile& file) {
    for (auto _ : state) {
        ClearData();
        if (!ReadDataFile(file.Path)) {
            state.SkipWithError(LastReadError().c_str());
            break;
        }
        benchmark::DoNotOptimize(IndivCount());
    }
}

// A pedigree-only file of state.range(0) individuals with gendata's names ("I473") and
// trait columns, founders one in twenty, its lines in the given order. Items are
// individuals, bytes those of the file: both per second stay level as the pedigree grows.
void ReadPedigreeFile(benchmark::State& state, bool inOrder, bool reversed) {
    TSyntheticPedigree description;
    description.Individuals = int(state.range(0));
    description.Founders = description.Individuals / 20;
    description.InOrder = inOrder;
    description.Reversed = reversed;
    TBenchFile file(SyntheticPedigreeText(description));
    ReadEachIteration(state, file);
    ClearData();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(int64_t(double(state.iterations()) * file.Bytes()));
}

void BM_ReadPedigreeInOrder(benchmark::State& state) {
    ReadPedigreeFile(state, true, false);
}
void BM_ReadShuffledPedigree(benchmark::State& state) {
    ReadPedigreeFile(state, false, false);
}
void BM_ReadReversedPedigree(benchmark::State& state) {
    ReadPedigreeFile(state, false, true);
}

// A pedigree of 20,000 individuals under an UNKNOWN line of state.range(0) kilobytes of
// distinct symbols, "-" (the symbol the pedigree uses) the last of them: every parent and
// trait value is tested against the whole list. The time grows with the file, linearly.
void BM_ReadLongUnknownLine(benchmark::State& state) {
    TSyntheticPedigree description;
    description.Individuals = 20000;
    description.Founders = 1000;
    const size_t lineBytes = size_t(state.range(0)) * 1024;
    std::string line = "UNKNOWN =";
    for (int k = 0; line.size() < lineBytes; ++k)
        line += " u" + std::to_string(k);
    TBenchFile file(line + " -\n" + SyntheticPedigreeText(description));
    ReadEachIteration(state, file);
    state.counters["symbols"] = double(UnknownCount());
    ClearData();
    state.SetBytesProcessed(int64_t(state.iterations() * file.Bytes()));
}

} // namespace

BENCHMARK(BM_ReadLongUnknownLine)
    ->ArgName("KB")
    ->Arg(0)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
// Time per individual stays level from 1,000 to 1,000,000 individuals in every order.
// Large pedigrees are read partly on worker threads: the time is the wall time.
BENCHMARK(BM_ReadPedigreeInOrder)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadShuffledPedigree)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadReversedPedigree)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
