// Reading pedigree-only data files of growing size in batch mode.

#include "SyntheticPedigree.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A data file in a private temporary directory, removed at the end.
class TBenchFile {
public:
    explicit TBenchFile(const std::string& text) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "arbolux-bench-XXXXXX").string();
        Dir = mkdtemp(pattern.data()) ? pattern : std::string();
        Path = Dir + "/pedigree.txt";
        std::ofstream(Path, std::ios::binary) << text;
    }
    ~TBenchFile() {
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
    std::string Dir, Path;
};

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
