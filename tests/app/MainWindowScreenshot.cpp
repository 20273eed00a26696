// Developer tool: renders the main window as it starts, on the offscreen platform, into a
// PNG file (docs/main-window.png for the README):
//     make screenshot
// or  build/tests/app/arbolux_screenshot docs/main-window.png

#include "app/dialogs/QtDialogs.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPixmap>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RunMode = RunModeInteractive;
    QApplication app(argc, argv);
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    TQtDialogs dialogs;
    TMainForm form({argv[0]}, dialogs);
    form.show();
    QApplication::processEvents();
    const bool saved = form.grab().save(argv[1], "PNG");
    if (!saved) std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return saved ? 0 : 1;
}
