#include "app/startup/WindowMain.h"

#include "app/dialogs/QtDialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "app/main/MainForm.h"
#include "app/startup/DesktopIdentity.h"
#include "app/startup/DisplayCheck.h"
#include "charts/Populations.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <memory>

#include <QApplication>

int RunWindow(int& argc, char** argv) {
    // Without a display Qt's platform plugin aborts the process; one line says why instead.
    if (!WindowHasDisplay(TStringList(argv, argv + argc))) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage);
        return 1;
    }
    RunMode = RunModeInteractive;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Arbolux");
    SetDesktopIdentity();
    // QApplication has taken its own options (such as -platform) out of argv.
    const TStringList args(argv, argv + argc);

    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();

    TQtDialogs dialogs;
    std::unique_ptr<TMainForm> form;
    if (!RunGuarded(dialogs, [&] { form = std::make_unique<TMainForm>(args, dialogs); })) return 1;
    dialogs.SetParent(form.get());
    form->show();
    const int status = QApplication::exec();
    form.reset();
    RemovePrivateTempDirIfEmpty();
    return status;
}
