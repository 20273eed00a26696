// Developer tool: renders the legend window on the demo data, on the offscreen platform, into
// a PNG file (docs/legend.png for the README): the map and the founder-allele colours of a
// view with IBD bars of chr1, and the colour scale of a view coloured by Height, side by side.
//     make screenshot
// or  build/tests/app/arbolux_legend_screenshot examples/demo.txt docs/legend.png
// The data file is read from a copy, as reading writes the marker cache beside it.

#include "ScreenshotRun.h"
#include "app/legend/LegendForm.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The legend of `view` with page `page` in front.
QImage LegendImage(TLegendForm& legend, const TView& view, TLegendPage page) {
    legend.UpdateLegend(&view);
    auto* pages = legend.findChild<QTabWidget*>("PageControl1");
    pages->setCurrentIndex(page);
    QApplication::processEvents();
    return legend.grab().toImage();
}

int Render(const std::string& dataFile, const std::string& file) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    QTemporaryDir dir;
    const std::string copy = dir.filePath("demo.txt").toStdString();
    std::error_code ec;
    if (!dir.isValid() || !std::filesystem::copy_file(dataFile, copy, ec) || !ReadDataFile(copy)) {
        std::fprintf(stderr, "arbolux_legend_screenshot: cannot read %s %s\n", dataFile.c_str(),
                     LastReadError().c_str());
        return 1;
    }
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Demo"));
    base.AddView("IBD", false);
    base.AddView("Height", false);
    base.CurrentView = 1;
    TViewOptions& ibd = base.Views[1]->Options;
    ibd.IndivContents = icIBDprob;
    ibd.LG = 0;
    TViewOptions& height = base.Views[2]->Options;
    height.IFixedColor = false;
    for (int t = 0; t < TraitCount(); ++t)
        if (IndivDatum[size_t(t)].Name == "Height") height.ColorTrait = t;

    TLegendForm legend(nullptr);
    legend.CalcLegendWidths();
    legend.show();
    const std::vector<QImage> parts = {LegendImage(legend, *base.Views[1], lpLGMap),
                                       LegendImage(legend, *base.Views[1], lpIBDColors),
                                       LegendImage(legend, *base.Views[2], lpContinuousTrait)};
    constexpr int gap = 8;
    QImage whole(int(parts.size()) * (parts[0].width() + gap) - gap, parts[0].height(),
                 QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    for (size_t i = 0; i < parts.size(); ++i)
        painter.drawImage(int(i) * (parts[0].width() + gap), 0, parts[i]);
    painter.end();
    ClearData();
    const bool saved = whole.save(QString::fromStdString(file), "PNG");
    if (!saved) std::fprintf(stderr, "arbolux_legend_screenshot: cannot write %s\n", file.c_str());
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATAFILE FILE.png\n", argv[0]);
        return 2;
    }
    const std::string data = std::filesystem::absolute(argv[1]).string();
    const std::string output = std::filesystem::absolute(argv[2]).string();
    return RunScreenshot(argc, argv, [&] { return Render(data, output); });
}
