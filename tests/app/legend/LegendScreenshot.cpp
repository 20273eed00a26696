// Developer tool: renders the legend window on the demo data, on the offscreen platform, into
// a PNG file (docs/legend.png for the README): the map and the founder-allele colours of a
// view with IBD bars of chr1, and the colour scale of a view coloured by Height, side by side.
//     make screenshot
// or  build/tests/app/arbolux_legend_screenshot docs/legend.png
// It reads a copy of examples/demo.txt (ARBOLUX_SOURCE_DIR) in its private folder, as reading
// writes the marker cache beside it.

#include "ScreenshotMain.h"
#include "app/legend/LegendForm.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Host.h"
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

namespace {

// The legend of `view` with page `page` in front.
QImage LegendImage(TLegendForm& legend, const TView& view, TLegendPage page) {
    legend.UpdateLegend(&view);
    auto* pages = legend.findChild<QTabWidget*>("PageControl1");
    pages->setCurrentIndex(page);
    QApplication::processEvents();
    return legend.grab().toImage();
}

int Render(const char*, const std::string& file, const std::string& root) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    RunMode = RunModeInteractive;
    const std::string copy = root + "/demo.txt";
    std::error_code ec;
    std::filesystem::copy_file(ARBOLUX_SOURCE_DIR "/examples/demo.txt", copy, ec);
    if (ec || !ReadDataFile(copy)) {
        std::fprintf(stderr, "arbolux_legend_screenshot: cannot read the demo data: %s\n",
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
    return SaveScreenshot(whole, file, "arbolux_legend_screenshot") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
