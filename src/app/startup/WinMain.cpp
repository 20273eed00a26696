#include "app/startup/WinMain.h"

#include "app/dialogs/QtDialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "app/main/MainForm.h"
#include "app/startup/BatchRun.h"
#include "app/startup/CommandLine.h"
#include "app/startup/DesktopIdentity.h"
#include "charts/Populations.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <csignal>
#include <memory>

#include <QApplication>

namespace {

TStringList Arguments(int argc, char** argv) {
    return TStringList(argv, argv + argc);
}

int RunWindow(int& argc, char** argv) {
    RunMode = RunModeInteractive;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Arbolux");
    SetDesktopIdentity();
    // QApplication has taken its own options (such as -platform) out of argv.
    const TStringList args = Arguments(argc, argv);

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

} // namespace

int WinMain(int argc, char** argv) {
    // A file-size limit (ulimit -f) would kill the program in the middle of a write; ignored,
    // the write fails as on a full disk, which every writer handles.
    std::signal(SIGXFSZ, SIG_IGN);
    // Decided before any Qt application object exists: the batch run needs no display.
    const std::string data = GetDataParam(Arguments(argc, argv));
    if (!data.empty()) {
        RunMode = RunModeBatch;
        return RunBatch(data);
    }
    return RunWindow(argc, argv);
}
