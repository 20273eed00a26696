// Drawing whole charts of 1000 members at 600 pixels per inch with the Qt text measurer: the
// layout, geometry, individual images and chart of the base population, and the replay of
// the chart through QPainter at 100 percent zoom on a 96 pixel-per-inch screen. Two charts:
// the alleles of 20 markers in every box, and the IBD bars of the first of 2 linkage groups
// with 20 founder alleles. Then the output commands on them: Copy chart of the marker chart
// at 600 and 96 pixels per inch (goal: at most 1 s), its EMF file (at most 0.5 s), and the
// IBD chart at 96 pixels per inch saved as a bitmap file in bands, with the peak memory the
// save adds to what the process held before (goal: at most 64 MB).

#include "BenchFile.h"
#include "QtBenchmarkMain.h"
#include "SyntheticDataFile.h"
#include "app/chart/ChartCommands.h"
#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/EmfWriter.h"
#include "platform/qt/MetafileBmp.h"
#include "platform/qt/MetafilePlayer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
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
TView& LoadChart(TChartKind kind, int drawPPI = ChartPPI) {
    InstallPopulationHooks();
    ClearData();
    SetChartResolution(ScreenPPI, drawPPI);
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

/// The chart laid out and drawn framed, as the output commands draw it.
std::shared_ptr<TMetafile> FramedChart(TChartKind kind, int drawPPI) {
    TView& view = LoadChart(kind, drawPPI);
    view.Recalculate();
    TStringList list;
    return view.DrawChartFramed(list);
}

/// Copy chart: the EMF and the bitmap beside it made and put on the clipboard.
void BM_CopyMarkerChart(benchmark::State& state) {
    const int drawPPI = int(state.range(0));
    const auto chart = FramedChart(MarkerChart, drawPPI);
    for (auto _ : state)
        QGuiApplication::clipboard()->setMimeData(
            ChartClipboardData(*chart, clWhite, drawPPI, ScreenPPI).release());
    state.counters["width"] = chart->Width;
    state.counters["height"] = chart->Height;
    QGuiApplication::clipboard()->clear();
    ClearData();
}
BENCHMARK(BM_CopyMarkerChart)->Arg(600)->Arg(96)->Unit(benchmark::kMillisecond);

/// Chart Save as ".emf" of the marker chart at 600 pixels per inch.
void BM_SaveMarkerChartAsEmf(benchmark::State& state) {
    const auto chart = FramedChart(MarkerChart, ChartPPI);
    TBenchFile file("");
    const std::string path = file.Path + ".emf";
    for (auto _ : state)
        SaveEmfToFile(path, *chart, ChartPPI);
    ClearData();
}
BENCHMARK(BM_SaveMarkerChartAsEmf)->Unit(benchmark::kMillisecond);

/// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
double StatusKB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    return 0;
}

/// Chart Save as ".bmp" of the IBD chart at 96 pixels per inch (about 200 MB). The peak of
/// the resident memory is reset before each save, so "peak_MB" is what the save added.
void BM_SaveIBDChartAsBmp(benchmark::State& state) {
    const auto chart = FramedChart(IBDChart, 96);
    TBenchFile file("");
    const std::string path = file.Path + ".bmp";
    double peakMB = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts at what is held now
        const double before = StatusKB("VmRSS");
        SaveMetafileAsBmp(*chart, clWhite, path, 96);
        peakMB = std::max(peakMB, (StatusKB("VmHWM") - before) / 1024);
    }
    state.counters["width"] = chart->Width;
    state.counters["height"] = chart->Height;
    state.counters["file_MB"] = double(BmpFileSize(QSize(chart->Width, chart->Height))) / 1e6;
    state.counters["peak_MB"] = peakMB;
    ClearData();
}
BENCHMARK(BM_SaveIBDChartAsBmp)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
