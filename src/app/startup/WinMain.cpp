#include "app/startup/WinMain.h"

#include "app/startup/BatchRun.h"
#include "app/startup/CommandLine.h"
#include "app/startup/WindowLibrary.h"
#include "platform/Host.h"

#include <csignal>

int WinMain(int argc, char** argv) {
    // A file-size limit (ulimit -f) would kill the program in the middle of a write; ignored,
    // the write fails as on a full disk, which every writer handles.
    std::signal(SIGXFSZ, SIG_IGN);
    // Decided before anything of the window is loaded: the batch run needs neither a display
    // nor the window's libraries.
    const std::string data = GetDataParam(TStringList(argv, argv + argc));
    if (!data.empty()) {
        RunMode = RunModeBatch;
        return RunBatch(data);
    }
    return RunWindowLibrary(argc, argv);
}
