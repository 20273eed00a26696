// Recording and EMF writing of a chart-like metafile of 1000 nested images.

#include "ChartLikeMetafile.h"
#include "platform/EmfWriter.h"

#include <benchmark/benchmark.h>

namespace {
// Each of the 1000 images is recorded into the chart-like metafile.
constexpr int Images = 1000;

void BM_RecordChart(benchmark::State& state) {
    const int ppi = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeChartLikeMetafile(Images, ppi));
}
BENCHMARK(BM_RecordChart)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_WriteEmf(benchmark::State& state) {
    const int ppi = int(state.range(0));
    // The metafile is recorded once, outside the loop, so only EMF writing is timed.
    auto chart = MakeChartLikeMetafile(Images, ppi);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string emf = MakeEmf(*chart, ppi);
        bytes = emf.size();
        benchmark::DoNotOptimize(emf);
    }
    // bytes holds the size of the last EMF written, reported as a counter.
    state.counters["bytes"] = double(bytes);
}
// Written at 600 and at 96 pixels per inch, each with its own size counter.
BENCHMARK(BM_WriteEmf)->Arg(600)->Arg(96)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
