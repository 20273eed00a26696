// Drawing whole charts of 1000 members at 600 pixels per inch with the Qt text measurer: the
// layout, geometry, individual images and chart of the base population, and the replay of
// the chart through QPainter at 100 percent zoom on a 96 pixel-per-inch screen. Two charts:
// the alleles of 20 markers in every box, and the IBD bars of the first of 2 linkage groups
// with 20 founder alleles.

#include "BenchFile.h"
#include "QtBenchmarkMain.h"
#include "SyntheticDataFile.h"
#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/qt/MetafilePlayer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <stdexcept>

#include <QImage>
#include <QPainter>

namespace {

constexpr int ChartPPI = 600;
constexpr int ScreenPPI = 96;

enum TChartKind { MarkerChart, IBDChart };

/// 1000 individuals in 2 linkage groups of 10 loci, with IBD data of 10 founders (20 founder
/// alleles) for the IBD chart.
TSyntheticDataFile Description(TChartKind kind) {
    return ChartDataFile(kind == IBDChart ? 12 : 0);
}

/// Reads the data file of the chart and gives the base population's overview view the box
/// contents of the chart.
TView& LoadChart(TChartKind kind) {
    InstallPopulationHooks();
    ClearData();
    SetChartResolution(ScreenPPI, ChartPPI);
    TBenchFile file([&](std::ostream& out) { WriteSyntheticDataFile(Description(kind), out); });
    if (!ReadDataFile(file.Path)) throw std::runtime_error(LastReadError());
    if (kind == IBDChart && NALLELES != 20) throw std::runtime_error("NALLELES is not 20");
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Bench"));
    TView& view = *base.Views[0];
    if (kind == MarkerChart) {
        view.Options.IndivContents = icMarkers;
        for (int k = 0; k < LocusCount; ++k)
            view.Options.MarkSel.push_back(k);
    } else {
        view.Options.IndivContents = icIBDprob;
        view.Options.LG = 0;
    }
    return view;
}

/// The chart of LoadChart drawn once, with its zoom at 100 percent.
struct TDrawnChart {
    TView& View;
    std::shared_ptr<TMetafile> Chart;
};
TDrawnChart DrawAt100Percent(TChartKind kind) {
    TView& view = LoadChart(kind);
    view.Recalculate();
    TStringList list;
    auto chart = view.DrawChart(false, list);
    view.ChartMetafile = chart;
    view.Zoom = 100;
    view.CalcZoom();
    return {view, chart};
}

/// The whole drawing of a new chart: layout, geometry, images and chart.
void BM_DrawChart(benchmark::State& state) {
    TView& view = LoadChart(TChartKind(state.range(0)));
    TStringList list;
    size_t records = 0;
    for (auto _ : state) {
        view.Recalculate();
        view.ClearIndImages();
        const auto chart = view.DrawChart(false, list);
        records = chart->Records.size();
    }
    state.counters["members"] = double(list.size());
    state.counters["records"] = double(records);
    state.counters["width"] = view.ChartWidth;
    state.counters["height"] = view.ChartHeight;
    ClearData();
}
BENCHMARK(BM_DrawChart)->Arg(MarkerChart)->Arg(IBDChart)->Unit(benchmark::kMillisecond);

/// A chart drawn again from the cached images, as after a tab change.
void BM_RedrawFromCachedImages(benchmark::State& state) {
    TView& view = DrawAt100Percent(TChartKind(state.range(0))).View;
    TStringList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(view.DrawChart(false, list));
    ClearData();
}
BENCHMARK(BM_RedrawFromCachedImages)
    ->Arg(MarkerChart)
    ->Arg(IBDChart)
    ->Unit(benchmark::kMillisecond);

/// The chart replayed at 100 percent zoom onto the page image of the screen.
void BM_ReplayAt100Percent(benchmark::State& state) {
    const auto [view, chart] = DrawAt100Percent(TChartKind(state.range(0)));
    QImage page(view.BitmapWidth, view.BitmapHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        PlayMetafile(painter, *chart, QRectF(0, 0, page.width(), page.height()));
    }
    state.counters["width"] = page.width();
    state.counters["height"] = page.height();
    ClearData();
}
BENCHMARK(BM_ReplayAt100Percent)->Arg(MarkerChart)->Arg(IBDChart)->Unit(benchmark::kMillisecond);

/// What a screen of 1920 x 1080 pixels shows of the chart at 100 percent zoom, in the middle
/// of the chart: the chart replayed at its page size, clipped to the screen.
void BM_ReplayScreenAt100Percent(benchmark::State& state) {
    const auto [view, chart] = DrawAt100Percent(TChartKind(state.range(0)));
    QImage screen(1920, 1080, QImage::Format_RGB32);
    const QPointF middle((screen.width() - view.BitmapWidth) / 2.0,
                         (screen.height() - view.BitmapHeight) / 2.0);
    for (auto _ : state) {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        painter.setClipRect(screen.rect());
        PlayMetafile(painter, *chart, QRectF(middle, QSizeF(view.BitmapWidth, view.BitmapHeight)));
    }
    ClearData();
}
BENCHMARK(BM_ReplayScreenAt100Percent)
    ->Arg(MarkerChart)
    ->Arg(IBDChart)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
