// arbolux-chart: draws the overview chart of a data file's base population and writes it
// as EMF and BMP, for looking at charts while developing. Not part of the program.
//
//   arbolux-chart DATAFILE OUT.emf OUT.bmp [CONTENTS]
//
// The file is read in batch mode; the chart is laid out at 300 pixels per inch with the Qt
// text measurer (on the offscreen platform unless QT_QPA_PLATFORM names another). CONTENTS
// is one of icNone, icTraits, icIBDprob, icIBDall, icMarkers: the markers mode shows every
// marker, the IBD modes the first linkage group.

#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/EmfWriter.h"
#include "platform/qt/MetafileImage.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <QGuiApplication>

namespace {

constexpr int ChartPPI = 300;

const char* const Usage = "Usage: arbolux-chart DATAFILE OUT.emf OUT.bmp [CONTENTS]\n"
                          "CONTENTS: icNone, icTraits, icIBDprob, icIBDall or icMarkers\n";

/// The box contents named `name`; false for an unknown name.
bool ContentsByName(const std::string& name, TIndivContents& contents) {
    for (int k = 0; k < IndivContentsCount; ++k)
        if (IndivContentsNames[k] == name) {
            contents = TIndivContents(k);
            return true;
        }
    return false;
}

/// The overview view of the base population with the boxes showing `contents`.
TView& OverviewChart(TIndivContents contents) {
    InstallPopulationHooks();
    TViewPop& base = CreateRootPop(*PopTree.AddRoot(PopulationName));
    TView& view = *base.Views[0];
    TViewOptions& o = view.Options;
    o.IndivContents = contents;
    o.MarkSel.clear();
    if (contents == icMarkers)
        for (int k = 0; k < LocusCount; ++k)
            o.MarkSel.push_back(k);
    if (contents == icIBDprob || contents == icIBDall) o.LG = LinkGrpCount() > 0 ? 0 : -1;
    view.Recalculate();
    return view;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << Usage;
        return 2;
    }
    TIndivContents contents = icNone;
    if (argc == 5 && !ContentsByName(argv[4], contents)) {
        std::cerr << "arbolux-chart: unknown contents " << argv[4] << "\n" << Usage;
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // no display needed
    QGuiApplication app(argc, argv);
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    SetChartResolution(96, ChartPPI);
    int status = 0;
    try {
        const std::string data = std::filesystem::absolute(argv[1]).string();
        if (!ReadDataFile(data)) {
            std::cerr << LastReadError() << "\n";
            status = 1;
        } else {
            TView& view = OverviewChart(contents);
            TStringList list;
            const auto chart = view.DrawChartFramed(list);
            SaveEmfToFile(argv[2], *chart, DrawPPI);
            SaveImageAsBmp(
                RenderMetafile(*chart, QSize(chart->Width, chart->Height), view.Options.PageCol),
                argv[3]);
            std::cout << argv[2] << ", " << argv[3] << ": " << chart->Width << " x "
                      << chart->Height << " pixels, " << list.size() << " individuals\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "arbolux-chart: " << e.what() << "\n";
        status = 1;
    }
    ClearData();
    return status;
}
