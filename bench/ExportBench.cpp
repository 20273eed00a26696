// The population data export of the base population against WriteDataFile of the same
// data (without IBD data, as the tools write it): time per file and the peak heap that
// writing takes beyond the data set. The export streams its lines, so its peak must not
// grow with the file it writes; the rows with more individuals show it.

#include "BenchFile.h"
#include "CountingHeap.h"
#include "SyntheticDataFile.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/DataStore.h"
#include "tools/ExportPopulation.h"
#include "tools/PopulationExport.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr double MB = 1024.0 * 1024.0;

enum TWriter { wrDataFile = 0, wrExport = 1 };

void Write(benchmark::State& state) {
    const TSyntheticDataFile d = BenchmarkDataFile(int(state.range(0)), int(state.range(1)));
    TBenchFile file([&](std::ostream& out) { WriteSyntheticDataFile(d, out); });
    InstallPopulationHooks();
    ClearData();
    if (!ReadDataFile(file.Path)) {
        state.SkipWithError(LastReadError().c_str());
        return;
    }
    const TViewPop& base = CreateRootPop(*PopTree.AddRoot("Base"));
    const std::string out = file.Dir + "/written.txt";
    const bool exporting = state.range(2) == wrExport;
    double peak = 0;
    for (auto _ : state) {
        const int64_t before = HeapBytesInUse();
        ResetHeapPeak();
        if (exporting) {
            SavePopulationExport(out, TExportPopulation(base));
        } else if (!WriteDataFile(out, false)) {
            state.SkipWithError(LastWriteError().c_str());
            break;
        }
        peak = std::max(peak, double(HeapPeakBytes() - before));
    }
    const double bytes = double(std::filesystem::file_size(out));
    state.SetBytesProcessed(int64_t(double(state.iterations()) * bytes));
    state.counters["written_MB"] = bytes / MB;
    state.counters["peak_heap_MB"] = peak / MB;
    ClearData();
}

} // namespace

// Arguments: individuals, loci (10 groups), and the writer: 0 WriteDataFile, 1 the export.
// The goal file is 1000 x 2000; the export should take at most 1.5 x the time of
// WriteDataFile, with a peak heap that stays the same as the individuals grow.
BENCHMARK(Write)
    ->ArgNames({"indiv", "loci", "export"})
    ->Args({1000, 2000, wrDataFile})
    ->Args({1000, 2000, wrExport})
    ->Args({250, 2000, wrExport})
    ->Args({4000, 2000, wrExport})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
