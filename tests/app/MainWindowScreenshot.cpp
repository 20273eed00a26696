// Developer tool: renders the main window as it starts, on the offscreen platform, into a
// PNG file (docs/main-window.png for the README):
//     make screenshot
// or  build/tests/app/arbolux_screenshot docs/main-window.png

#include "ScreenshotRun.h"
#include "app/dialogs/QtDialogs.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QPixmap>

namespace {

// The main window as it starts, as a PNG file.
int Render(const char* program, const std::string& file) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    TQtDialogs dialogs;
    TMainForm form({program}, dialogs);
    form.show();
    QApplication::processEvents();
    const bool saved = form.grab().save(QString::fromStdString(file), "PNG");
    if (!saved) std::fprintf(stderr, "arbolux_screenshot: cannot write %s\n", file.c_str());
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    const std::string output = std::filesystem::absolute(argv[1]).string();
    return RunScreenshot(argc, argv, [&] { return Render(argv[0], output); });
}
