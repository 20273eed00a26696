// The chart page on screen: how long TChartPage takes to paint a viewport of 1280 x 800
// pixels at every entry of the zoom list, for the demo data file and a generated population
// of 1000 members, each as an overview, with the marker alleles of every locus and with IBD
// bars, drawn at 600 and at 96 pixels per inch on a 96 pixel-per-inch screen (offscreen).
//   (a) the first paint of the viewport after a zoom choice (the page built, nothing kept),
//   (b) the paint after scrolling from the top left down by a third of the viewport, after
//       the page has rendered ahead what it renders while the program is idle, and (b0)
//       the same paint when the scroll comes before anything was rendered ahead,
//   (h), (h0) the same for scrolling across by a third of the viewport,
//   (w), (w0) and (wh), (wh0) the same for a step of the mouse wheel (three lines of 20
//       pixels) down and across,
//   (c) the paint after a plain click on a box in view (every visible frame repainted).
// A scroll the page does not allow (it fits that way) is "-". Each cell is the median and
// the largest of several runs in milliseconds. Goals: every scroll after rendering ahead,
// (b), (h), (w) and (wh), and (c) at most 8 ms median at every zoom; (a) at most 16 ms for
// the demo and 50 ms for the 1000-member charts. The exit status is 1 when a goal is
// missed.
//
// Arguments narrow the table: a data set ("demo", "1000"), a resolution, a chart
// ("overview", "markers", "ibd") and a zoom, each "all" for every one; e.g. `1000 96 ibd`.

#include "BenchFile.h"
#include "BenchTimes.h"
#include "SyntheticDataFile.h"
#include "app/chart/ChartPage.h"
#include "app/chart/PagePlacement.h"
#include "charts/ChartClick.h"
#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>

namespace {

constexpr int ViewportWidth = 1280;
constexpr int ViewportHeight = 800;
constexpr int Runs = 11;
/// What a step of the mouse wheel scrolls the chart's scroll box: three lines of 20 pixels.
constexpr int WheelStep = 60;

enum TChartKind { Overview, Markers, IBDBars };
const char* const KindNames[] = {"overview", "markers", "IBD bars"};
const char* const KindArguments[] = {"overview", "markers", "ibd"};

struct TDataSet {
    const char* Name;
    TSyntheticDataFile Description;
    double FirstPaintGoal; // ms
};

/// 1000 individuals in 2 linkage groups of 10 loci with IBD data of 10 founders (20 founder
/// alleles), as the charts benchmark makes them.
TSyntheticDataFile ThousandMembers() {
    return ChartDataFile(12);
}

/// Reads the data set and gives the base population's overview view the chart's contents.
TView& LoadChart(const TDataSet& data, TChartKind kind, int drawPPI) {
    ClearData();
    SetChartResolution(96, drawPPI);
    TBenchFile file([&](std::ostream& out) { WriteSyntheticDataFile(data.Description, out); });
    if (!ReadDataFile(file.Path)) throw std::runtime_error(LastReadError());
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Bench"));
    TView& view = *base.Views[0];
    if (kind == Markers) {
        view.Options.IndivContents = icMarkers;
        view.Options.MarkSel.clear();
        for (int k = 0; k < LocusCount; ++k)
            view.Options.MarkSel.push_back(k);
    } else if (kind == IBDBars) {
        view.Options.IndivContents = icIBDprob;
        view.Options.LG = 0;
    }
    view.Recalculate();
    TStringList drawn;
    view.ChartMetafile = view.DrawChart(false, drawn);
    return view;
}

/// The part of the page that the viewport shows, scrolled by (x, y) as far as the scroll box
/// can scroll.
QRect Visible(const TView& view, int x, int y) {
    const TPagePlacement place =
        PlacePage(view.BitmapWidth, view.BitmapHeight, ViewportWidth, ViewportHeight);
    x = std::clamp(x, 0, std::max(0, place.ExtentWidth - ViewportWidth));
    y = std::clamp(y, 0, std::max(0, place.ExtentHeight - ViewportHeight));
    return QRect(x - place.Left, y - place.Top, ViewportWidth, ViewportHeight) &
           QRect(0, 0, view.BitmapWidth, view.BitmapHeight);
}

/// Paints `region` of the page as an expose event does.
void Paint(TChartPage& page, QImage& screen, const QRegion& region) {
    page.render(&screen, QPoint(0, 0), region);
}

/// Lets the page render ahead what it renders when the program is idle.
void Idle(const TChartPage& page) {
    while (page.PrefetchPending())
        QCoreApplication::processEvents();
}

/// A member whose box is in view, or -1.
int MemberInView(const TChartPage& page, const TView& view, const QRect& visible) {
    for (int v = 0; v < view.ViewPop->VPICount(); ++v)
        if (page.FrameArea(v).intersects(visible)) return v;
    return -1;
}

/// The paints of one scroll: after the page rendered ahead what it renders when idle, and
/// before it rendered anything ahead.
struct TScroll {
    TTimes Warm, Cold;
    bool Present = false;
};

struct TRow {
    std::string Zoom, Page;
    TTimes First, Click;
    TScroll Down, Across, WheelDown, WheelAcross;
    bool Clicks = false;
};

/// Scrolling from the top left of the page to `scrolled`: what comes into view is painted.
TScroll MeasureScroll(TView& view, TChartPage& page, QImage& screen, const QRect& start,
                      const QRect& scrolled) {
    TScroll scroll;
    const QRegion exposed = QRegion(scrolled) - QRegion(start);
    scroll.Present = !exposed.isEmpty();
    for (int k = 0; scroll.Present && k < Runs; ++k) {
        page.Build(view);
        Paint(page, screen, start);
        Idle(page);
        scroll.Warm.Ms.push_back(Time([&] { Paint(page, screen, exposed); }));
        page.Build(view);
        Paint(page, screen, start);
        scroll.Cold.Ms.push_back(Time([&] { Paint(page, screen, exposed); }));
    }
    Idle(page);
    return scroll;
}

TRow Measure(TView& view, TChartPage& page, QImage& screen, const std::string& zoom) {
    TRow row;
    row.Zoom = zoom;
    view.Zoom = std::stoi(zoom);
    view.CalcZoom();
    row.Page = std::to_string(view.BitmapWidth) + " x " + std::to_string(view.BitmapHeight);
    const QRect start = Visible(view, 0, 0);
    // (a) The zoom choice builds the page, which paints the viewport.
    for (int k = 0; k < Runs; ++k)
        row.First.Ms.push_back(Time([&] {
            if (!page.Build(view)) throw std::runtime_error("the page cannot be built");
            Paint(page, screen, start);
        }));

    // (b) Scrolling down, (h) across, by a third of the viewport and by a wheel step.
    row.Down = MeasureScroll(view, page, screen, start, Visible(view, 0, ViewportHeight / 3));
    row.Across = MeasureScroll(view, page, screen, start, Visible(view, ViewportWidth / 3, 0));
    row.WheelDown = MeasureScroll(view, page, screen, start, Visible(view, 0, WheelStep));
    row.WheelAcross = MeasureScroll(view, page, screen, start, Visible(view, WheelStep, 0));

    // (c) A plain click on a box in view repaints every visible frame.
    const QRect scrolled = Visible(view, ViewportWidth / 3, ViewportHeight / 3);
    page.Build(view);
    Paint(page, screen, scrolled);
    Idle(page);
    const int member = MemberInView(page, view, scrolled);
    row.Clicks = member >= 0;
    for (int k = 0; row.Clicks && k < 3 * Runs; ++k) {
        const THitResult hit{view.VPIStrip[size_t(member)], member, nullptr};
        row.Click.Ms.push_back(Time([&] {
            page.RepaintFrames(ChartClickSelect(*view.ViewPop, hit, TChartClick{}));
            Paint(page, screen, scrolled);
        }));
    }
    return row;
}

std::string Cell(const TTimes& t, bool present) {
    if (!present) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f / %.1f", t.Median(), t.Max());
    return text;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();

    // The arguments that narrow the table, "all" where none is given.
    const std::string only[4] = {argc > 1 ? argv[1] : "all", argc > 2 ? argv[2] : "all",
                                 argc > 3 ? argv[3] : "all", argc > 4 ? argv[4] : "all"};
    auto wanted = [&](int k, const std::string& value) {
        return only[k] == "all" || only[k] == value;
    };
    const TDataSet dataSets[] = {{"demo", DemoDataFile(), 16}, {"1000", ThousandMembers(), 50}};
    QImage screen(ViewportWidth, ViewportHeight, QImage::Format_RGB32);
    bool met = true;
    std::printf("Chart page paints in a viewport of %d x %d, ms median / max of %d runs "
                "(clicks %d runs)\n",
                ViewportWidth, ViewportHeight, Runs, 3 * Runs);
    std::printf("%-5s %4s %-9s %5s %-13s %-13s %-13s %-13s %-13s %-13s %-13s %-13s %-13s "
                "%-13s %-13s %s\n",
                "data", "ppi", "chart", "zoom", "page", "(a) first", "(b) down", "(b0) cold",
                "(h) across", "(h0) cold", "(w) wheel v", "(w0) cold", "(wh) wheel h", "(wh0) cold",
                "(c) click", "goals");
    for (const TDataSet& data : dataSets)
        for (int ppi : {600, 96})
            for (TChartKind kind : {Overview, Markers, IBDBars}) {
                if (!wanted(0, data.Name) || !wanted(1, std::to_string(ppi)) ||
                    !wanted(2, KindArguments[kind]))
                    continue;
                TView& view = LoadChart(data, kind, ppi);
                view.MakeZoomList(ViewportWidth, ViewportHeight);
                TChartPage page;
                for (const std::string& zoom : view.ZoomList) {
                    if (!wanted(3, zoom)) continue;
                    const TRow row = Measure(view, page, screen, zoom);
                    auto within = [](const TScroll& s) {
                        return !s.Present || s.Warm.Median() <= 8;
                    };
                    const bool ok = row.First.Median() <= data.FirstPaintGoal && within(row.Down) &&
                                    within(row.Across) && within(row.WheelDown) &&
                                    within(row.WheelAcross) &&
                                    (!row.Clicks || row.Click.Median() <= 8);
                    met = met && ok;
                    std::printf("%-5s %4d %-9s %5s %-13s %-13s %-13s %-13s %-13s %-13s %-13s %-13s "
                                "%-13s %-13s %-13s %s\n",
                                data.Name, ppi, KindNames[kind], row.Zoom.c_str(), row.Page.c_str(),
                                Cell(row.First, true).c_str(),
                                Cell(row.Down.Warm, row.Down.Present).c_str(),
                                Cell(row.Down.Cold, row.Down.Present).c_str(),
                                Cell(row.Across.Warm, row.Across.Present).c_str(),
                                Cell(row.Across.Cold, row.Across.Present).c_str(),
                                Cell(row.WheelDown.Warm, row.WheelDown.Present).c_str(),
                                Cell(row.WheelDown.Cold, row.WheelDown.Present).c_str(),
                                Cell(row.WheelAcross.Warm, row.WheelAcross.Present).c_str(),
                                Cell(row.WheelAcross.Cold, row.WheelAcross.Present).c_str(),
                                Cell(row.Click, row.Clicks).c_str(), ok ? "met" : "MISSED");
                    std::fflush(stdout);
                }
                page.Release();
            }
    ClearData();
    return met ? 0 : 1;
}
