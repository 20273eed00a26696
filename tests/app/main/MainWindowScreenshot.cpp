// Developer tool: renders the main window as it starts, on the offscreen platform, into a
// PNG file (docs/main-window.png for the README):
//     make screenshot
// or  build/tests/app/arbolux_screenshot docs/main-window.png

#include "ScreenshotMain.h"
#include "app/dialogs/QtDialogs.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <QPixmap>

namespace {

// The main window as it starts, as a PNG file.
int Render(const char* program, const std::string& file, const std::string&) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    RunMode = RunModeInteractive;
    TQtDialogs dialogs;
    TMainForm form({program}, dialogs);
    form.show();
    QApplication::processEvents();
    return SaveScreenshot(form.grab().toImage(), file, "arbolux_screenshot") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
