// Developer tool: renders the Individuals and the IBD page of the view-options dialog on the
// demo data, side by side, on the offscreen platform, into a PNG file (docs/view-options.png
// for the README):
//     make screenshot
// or  build/tests/app/arbolux_options_screenshot docs/view-options.png
// It reads a copy of examples/demo.txt (ARBOLUX_SOURCE_DIR) in its private folder.

#include "ScreenshotMain.h"
#include "app/dialogs/QtDialogs.h"
#include "app/options/OptionsForm.h"
#include "app/options/SmallOptionForms.h"
#include "charts/Populations.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <filesystem>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

namespace {

// One page of the shown dialog.
QImage Page(TOptionsForm& form, TOptionsPage page) {
    form.findChild<QTabWidget*>("PageControl")->setCurrentIndex(int(page));
    QApplication::processEvents();
    return form.grab().toImage();
}

int Render(const char*, const std::string& file, const std::string& root) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    const std::string demo = root + "/demo.txt";
    std::error_code ec;
    std::filesystem::copy_file(ARBOLUX_SOURCE_DIR "/examples/demo.txt", demo, ec);
    if (ec || !ReadDataFile(demo)) {
        std::fprintf(stderr, "arbolux_options_screenshot: cannot read the demo data: %s\n",
                     ec ? ec.message().c_str() : LastReadError().c_str());
        return 1;
    }

    TQtDialogs dialogs;
    QWidget owner;
    TSmallOptionForms small(dialogs, &owner);
    TOptionsForm form(dialogs, small, nullptr);
    form.SetParentCaptions(MotherColumn);
    TViewOptions options;
    options.IndivContents = icIBDprob;
    options.LG = 0;
    form.SetOptions(options);
    form.show();
    QApplication::processEvents();
    const QImage individuals = Page(form, TOptionsPage::Individuals);
    const QImage ibd = Page(form, TOptionsPage::IBD);
    form.hide();
    ClearData();

    constexpr int Gap = 12;
    QImage both(individuals.width() + Gap + ibd.width(),
                std::max(individuals.height(), ibd.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, individuals);
    painter.drawImage(individuals.width() + Gap, 0, ibd);
    painter.end();
    return SaveScreenshot(both, file, "arbolux_options_screenshot") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
