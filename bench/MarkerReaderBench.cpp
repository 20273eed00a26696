// Reading whole data files with marker data and IBD probabilities in batch mode: the
// throughput in bytes of data file per second, and the peak heap of a read against the
// marker bytes that the data store keeps.

#include "BenchFile.h"
#include "CountingHeap.h"
#include "SyntheticDataFile.h"
#include "data/DataFileReader.h"
#include "data/DataModel.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>

namespace {

constexpr double MB = 1024.0 * 1024.0;

// The marker cache of the file: made by a first read and kept, with the data file made
// older than it, for `cached`; otherwise deleted before every read, so that each read
// parses the marker text (and writes the cache anew, as a first read does).
bool PrepareCache(const std::string& path, bool cached, benchmark::State& state) {
    const std::string cache = TMarkerCache::PathFor(path);
    if (!cached) {
        DeleteFile(cache);
        return true;
    }
    if (FileExists(cache)) return true;
    ClearData();
    TFileTime cacheTime;
    if (!ReadDataFile(path) || !FileAge(cache, cacheTime) ||
        !SetFileAge(path, cacheTime - std::chrono::hours(1))) {
        state.SkipWithError("the marker cache could not be made");
        return false;
    }
    return true;
}

void ReadMarkerFile(benchmark::State& state, const TSyntheticDataFile& d, bool cached) {
    TBenchFile file([&](std::ostream& out) { WriteSyntheticDataFile(d, out); });
    ClearData();
    double peak = 0, markers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!PrepareCache(file.Path, cached, state)) break;
        ClearData();
        const int64_t base = HeapBytesInUse();
        ResetHeapPeak();
        state.ResumeTiming();
        if (!ReadDataFile(file.Path)) {
            state.SkipWithError(LastReadError().c_str());
            break;
        }
        if (LastReadUsedMarkerCache() != cached) {
            state.SkipWithError("the read did not take the expected path");
            break;
        }
        state.PauseTiming();
        peak = std::max(peak, double(HeapPeakBytes() - base));
        markers = double(MarkerMemoryInUse());
        state.ResumeTiming();
    }
    ClearData();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetBytesProcessed(int64_t(state.iterations() * file.Bytes()));
    state.counters["file_MB"] = file.Bytes() / MB;
    state.counters["marker_MB"] = markers / MB;
    state.counters["peak_heap_MB"] = peak / MB;
    // The goal: a peak within 1.25 x the marker bytes plus 64 MB (the limit as a counter).
    state.counters["limit_MB"] = (1.25 * markers + 64 * MB) / MB;
    state.counters["maxrss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["NALLELES"] = SyntheticFounderAlleleCount(d);
}

// Arguments: individuals, loci, and 1 for a read from the marker cache, 0 for the text.
void BM_ReadMarkerDataFile(benchmark::State& state) {
    ReadMarkerFile(state, BenchmarkDataFile(int(state.range(0)), int(state.range(1))),
                   state.range(2) != 0);
}

} // namespace

// The goal file (1000 individuals x 2000 loci) takes a few tenths of a second per read:
// several reads, so that one disturbed read does not decide. Text and cached reads of the
// same file stand side by side; the goal is a cached read at least 10 x faster.
BENCHMARK(BM_ReadMarkerDataFile)
    ->ArgNames({"indiv", "loci", "cached"})
    ->Args({1000, 2000, 0})
    ->Args({1000, 2000, 1})
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ReadMarkerDataFile)
    ->ArgNames({"indiv", "loci", "cached"})
    ->Args({300, 500, 0})
    ->Args({300, 500, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
