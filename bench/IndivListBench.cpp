// The individuals list on screen (offscreen): a generated population of 100,000 members
// with four trait columns, the list in a viewport of 1280 x 800 pixels.
//   (a) FillIndivList with Enter, every other member selected and 30 % at random, alone and
//       with the first paint of the rows in view;
//   (b) a sort by name from the click on its header: Exit, SortList, Enter, and the paint;
//   (c) a repaint of the rows in view.
// Goals: (a) with its paint at most 100 ms, (b) at most 200 ms, (c) well under 16 ms
// (8 ms). For comparison, the same selection kept as Qt's row ranges on a plain QTreeView:
// making and setting the ranges, and one paint. Each cell is the median and the largest of
// several runs in milliseconds; the exit status is 1 when a goal is missed.

#include "BenchFile.h"
#include "BenchTimes.h"
#include "SyntheticPedigree.h"
#include "app/dialogs/QtDialogs.h"
#include "app/list/IndivList.h"
#include "app/list/IndivListModel.h"
#include "app/list/IndivListView.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelection>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int Members = 100000;
constexpr int Runs = 9;

bool Report(const char* what, const TTimes& t, double goal) {
    const bool met = goal <= 0 || t.Median() <= goal;
    std::printf("%-52s %8.2f / %8.2f   %s\n", what, t.Median(), t.Max(),
                goal <= 0 ? ""
                : met     ? "met"
                          : "MISSED");
    std::fflush(stdout);
    return met;
}

/// The selection patterns: every other member, and 30 % at random.
std::vector<uint8_t> Pattern(bool random) {
    std::vector<uint8_t> sel(Members, 0);
    std::mt19937 rng(7);
    for (int v = 0; v < Members; ++v)
        sel[size_t(v)] = random ? (rng() % 100 < 30) : (v % 2 == 0);
    return sel;
}

/// Qt's row ranges of the marked rows of the model, neighbours coalesced.
QItemSelection Ranges(const TIndivListModel& model) {
    QItemSelection ranges;
    const int last = model.columnCount() - 1;
    for (int r = 0; r < model.rowCount();) {
        if (!model.RowSelected(r)) {
            ++r;
            continue;
        }
        int end = r;
        while (end + 1 < model.rowCount() && model.RowSelected(end + 1))
            ++end;
        ranges.append(QItemSelectionRange(model.index(r, 0), model.index(end, last)));
        r = end + 1;
    }
    return ranges;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    InstallPopulationHooks();

    TSyntheticPedigree description;
    description.Individuals = Members;
    description.Founders = 500;
    TBenchFile file(SyntheticPedigreeText(description));
    if (!ReadDataFile(file.Path)) throw std::runtime_error(LastReadError());
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Bench"));
    CurrentViewPop = &base;

    QWidget window;
    auto* view = new TIndivListView;
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
    TQtDialogs dialogs;
    dialogs.SetParent(&window);
    TIndivList list(*view, dialogs);
    list.CalcTraitColWidths();

    std::printf("Individuals list of %d members with %d trait columns, ms median / max of %d "
                "runs\n",
                base.VPICount(), TraitCount(), Runs);
    bool met = true;
    for (bool random : {false, true}) {
        const std::vector<uint8_t> marks = Pattern(random);
        const char* name = random ? "30 % at random" : "every other";
        TTimes fill, fillPaint, sort, repaint, qtRanges, qtPaint;
        for (int k = 0; k < Runs; ++k) {
            base.IndList.Reset(base.VPICount());
            base.Sel = marks;
            base.CurrentVPI = base.VPICount() / 2;
            fill.Ms.push_back(Time([&] { list.FillIndivList(); }));
            base.IndList.Reset(base.VPICount());
            fillPaint.Ms.push_back(Time([&] {
                list.FillIndivList();
                view->viewport()->repaint();
            }));
            // Each sort starts from the member order, as the first click does.
            sort.Ms.push_back(Time([&] {
                list.MainListviewColumnClick(1);
                view->viewport()->repaint();
            }));
            repaint.Ms.push_back(Time([&] { view->viewport()->repaint(); }));
            base.SortDown[1] = 0;
        }
        char what[96];
        std::snprintf(what, sizeof what, "(a) fill and enter, %s", name);
        Report(what, fill, 0);
        std::snprintf(what, sizeof what, "(a) fill, enter and first paint, %s", name);
        met = Report(what, fillPaint, 100) && met;
        std::snprintf(what, sizeof what, "(b) sort by name, exit, enter and paint, %s", name);
        met = Report(what, sort, 200) && met;
        std::snprintf(what, sizeof what, "(c) repaint of the rows in view, %s", name);
        met = Report(what, repaint, 8) && met;

        // The same selection, after the sort, as Qt's ranges on a plain view.
        QTreeView plain;
        plain.setModel(&list.Model());
        plain.setUniformRowHeights(true);
        plain.setSelectionMode(QAbstractItemView::ExtendedSelection);
        plain.setSelectionBehavior(QAbstractItemView::SelectRows);
        plain.resize(1280, 800);
        plain.show();
        QCoreApplication::processEvents();
        int rangeCount = 0;
        for (int k = 0; k < 3; ++k) {
            plain.selectionModel()->clearSelection();
            qtRanges.Ms.push_back(Time([&] {
                const QItemSelection ranges = Ranges(list.Model());
                rangeCount = int(ranges.size());
                plain.selectionModel()->select(ranges, QItemSelectionModel::Select);
            }));
            qtPaint.Ms.push_back(Time([&] { plain.viewport()->repaint(); }));
        }
        std::snprintf(what, sizeof what, "    Qt ranges (%d) made and set, %s", rangeCount, name);
        Report(what, qtRanges, 0);
        std::snprintf(what, sizeof what, "    Qt ranges: repaint of the rows in view, %s", name);
        Report(what, qtPaint, 0);
        plain.setModel(nullptr);
    }
    list.Release();
    ClearData();
    return met ? 0 : 1;
}
