// arbolux-chart: draws the overview chart of a data file's base population and writes it
// as EMF and BMP, for looking at charts while developing. Not part of the program.
//
//   arbolux-chart [--draw-limit=N] DATAFILE OUT.emf OUT.bmp [CONTENTS]
//
// The file is read in batch mode; the chart is laid out at 300 pixels per inch with the Qt
// text measurer (on the offscreen platform unless QT_QPA_PLATFORM names another). The BMP is
// written in bands, as the window's Save as bitmap does. CONTENTS
// is one of icNone, icTraits, icIBDprob, icIBDall, icMarkers: the markers mode shows every
// marker, the IBD modes the first linkage group. An output named "-" is not made, so that
// one format alone can be timed. --draw-limit=N sets the draw limit (1000 by default) as
// the program's "/DL=" does.

#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/EmfWriter.h"
#include "platform/NumberText.h"
#include "platform/qt/MetafileBmp.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <QGuiApplication>

namespace {

constexpr int ChartPPI = 300;

const char* const Usage =
    "Usage: arbolux-chart [--draw-limit=N] DATAFILE OUT.emf OUT.bmp [CONTENTS]\n"
    "CONTENTS: icNone, icTraits, icIBDprob, icIBDall or icMarkers; an output named - is not "
    "made\n";
constexpr std::string_view DrawLimitOption = "--draw-limit=";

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
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with(DrawLimitOption)) {
            args.emplace_back(arg);
            continue;
        }
        int32_t limit = 0;
        if (!TryStrToInt(arg.substr(DrawLimitOption.size()), limit)) {
            std::cerr << "arbolux-chart: not a number: " << arg << "\n" << Usage;
            return 2;
        }
        DrawLimit = limit;
    }
    if (args.size() < 3 || args.size() > 4) {
        std::cerr << Usage;
        return 2;
    }
    TIndivContents contents = icNone;
    if (args.size() == 4 && !ContentsByName(args[3], contents)) {
        std::cerr << "arbolux-chart: unknown contents " << args[3] << "\n" << Usage;
        return 2;
    }
    const std::string& emfPath = args[1];
    const std::string& bmpPath = args[2];
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // no display needed
    QGuiApplication app(argc, argv);
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    SetChartResolution(96, ChartPPI);
    int status = 0;
    try {
        const std::string data = std::filesystem::absolute(args[0]).string();
        if (!ReadDataFile(data)) {
            std::cerr << LastReadError() << "\n";
            status = 1;
        } else {
            TView& view = OverviewChart(contents);
            TStringList list;
            const auto chart = view.DrawChartFramed(list);
            std::string written;
            if (emfPath != "-") {
                SaveEmfToFile(emfPath, *chart, DrawPPI);
                written = emfPath;
            }
            if (bmpPath != "-") {
                // In bands, as the window's Save as bitmap: memory stays within one band
                // whatever the chart's size.
                SaveMetafileAsBmp(*chart, view.Options.PageCol, bmpPath, DrawPPI);
                written += (written.empty() ? "" : ", ") + bmpPath;
            }
            std::cout << (written.empty() ? "nothing written" : written) << ": " << chart->Width
                      << " x " << chart->Height << " pixels, " << list.size() << " individuals\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "arbolux-chart: " << e.what() << "\n";
        status = 1;
    }
    ClearData();
    return status;
}
