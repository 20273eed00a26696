// Opening the view-options dialog on the marker benchmark file (10 linkage groups, 20
// founder alleles), every locus selected for the marker mode: the option editor alone
// (OptionsToForm with the marker list), and the whole dialog on the offscreen platform (the
// editor, the widgets filled from it, the first layout and paint), opening on the Markers
// page with its list. Arguments: individuals, loci. The goal: under 100 ms for 2000 loci, growing
// linearly with the loci.

#include "BenchFile.h"
#include "QtBenchmarkMain.h"
#include "SyntheticDataFile.h"
#include "app/dialogs/QtDialogs.h"
#include "app/options/OptionsEditor.h"
#include "app/options/OptionsForm.h"
#include "app/options/SmallOptionForms.h"
#include "charts/ViewOptions.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

#include <QApplication>
#include <QTabWidget>

namespace {

/// Reads the benchmark file of state's arguments; options showing every marker.
TViewOptions LoadData(benchmark::State& state) {
    ClearData();
    const TSyntheticDataFile d = BenchmarkDataFile(int(state.range(0)), int(state.range(1)));
    TBenchFile file([&](std::ostream& out) { WriteSyntheticDataFile(d, out); });
    if (!ReadDataFile(file.Path)) throw std::runtime_error(LastReadError());
    TViewOptions options;
    options.IndivContents = icMarkers;
    for (int k = 0; k < LocusCount; ++k)
        options.MarkSel.push_back(k);
    state.counters["loci"] = LocusCount;
    return options;
}

void BM_OptionsEditorShow(benchmark::State& state) {
    const TViewOptions options = LoadData(state);
    TQtDialogs dialogs;
    QWidget owner;
    TSmallOptionForms small(dialogs, &owner);
    TOptionsEditor editor(dialogs, small);
    for (auto _ : state) {
        editor.Options = options;
        editor.FormShow();
        benchmark::DoNotOptimize(editor.Controls.MarkerLview.data());
    }
    ClearData();
}

void BM_OptionsDialogOpen(benchmark::State& state) {
    const TViewOptions options = LoadData(state);
    TQtDialogs dialogs;
    QWidget owner;
    TSmallOptionForms small(dialogs, &owner);
    TOptionsForm form(dialogs, small, &owner);
    // Between the timed openings one with the markers by name, so that every timed opening
    // fills the lists anew, as for another view.
    TViewOptions byName = options;
    byName.MarkByName = true;
    // The Markers page was shown last, so the dialog opens on it.
    form.findChild<QTabWidget*>("PageControl")->setCurrentIndex(int(TOptionsPage::Markers));
    for (auto _ : state) {
        form.SetOptions(options);
        form.show();
        QApplication::processEvents();
        state.PauseTiming();
        form.hide();
        form.SetOptions(byName);
        form.show();
        QApplication::processEvents();
        form.hide();
        state.ResumeTiming();
    }
    ClearData();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1000, 2000});
    for (const int loci : {2000, 5000, 10000, 20000})
        b->Args({100, loci});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_OptionsEditorShow)->Apply(Sizes);
BENCHMARK(BM_OptionsDialogOpen)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv);
}
