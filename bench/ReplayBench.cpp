// Replay through QPainter of a chart-like metafile of 1000 nested images at 100 percent
// zoom: chart pixels at the drawing resolution, shown at the screen's 96 pixels per inch.

#include "ChartLikeMetafile.h"
#include "QtBenchmarkMain.h"
#include "platform/qt/MetafileImage.h"
#include "platform/qt/MetafilePlayer.h"

#include <benchmark/benchmark.h>
#include <cmath>

#include <QImage>
#include <QPainter>

namespace {
constexpr int Images = 1000;
constexpr double ScreenPPI = 96;

// Adds one before truncating so a fractional edge still gets a pixel: a 6000-pixel-wide chart at
// 600 ppi scales by 96 / 600 = 0.16 to 960, and the page is 961 wide.
QSize PageSize(const TMetafile& chart, double scale) {
    return QSize(int(chart.Width * scale + 1), int(chart.Height * scale + 1));
}

void BM_ReplayChart(benchmark::State& state) {
    const int ppi = int(state.range(0));
    auto chart = MakeChartLikeMetafile(Images, ppi);
    const double scale = ScreenPPI / ppi;
    // The page is made and cleared once; each iteration paints over the last replay, so only
    // painter setup and the replay are timed.
    QImage page(PageSize(*chart, scale), QImage::Format_RGB32);
    page.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&page);
        PlayMetafile(painter, *chart, QRectF(QPointF(0, 0), page.size()));
    }
    state.counters["width"] = page.width();
    state.counters["height"] = page.height();
}
BENCHMARK(BM_ReplayChart)->Arg(600)->Arg(96)->Unit(benchmark::kMillisecond);

void BM_RenderPage(benchmark::State& state) {
    const int ppi = int(state.range(0));
    auto chart = MakeChartLikeMetafile(Images, ppi);
    const double scale = ScreenPPI / ppi;
    // Here RenderMetafile produces the page inside the timed loop, so each iteration includes
    // making it.
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMetafile(*chart, PageSize(*chart, scale), clWhite));
}
BENCHMARK(BM_RenderPage)->Arg(600)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
