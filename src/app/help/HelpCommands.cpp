/*
 * Serves the Help commands: opening the manual and showing the about box. The manual is sought in
 * two places derived from ProgramDir, and the first existing file wins. When neither exists, the
 * message names both directories searched.
 */
#include "app/help/HelpCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/help/AboutboxForm.h"
#include "app/main/MainActions.h"
#include "data/DataStore.h"
#include "platform/Files.h"

std::string ManualPathInProgramDir(const std::string& programDir) {
    // IncludeTrailingPathDelimiter makes "dir" and "dir/" yield the same path.
    return IncludeTrailingPathDelimiter(programDir) + ManualFileName;
}

std::string ManualPathInDocDir(const std::string& programDir) {
    // The relative "../" step passes through ExpandFileName, so the path and the directory shown
    // in the not-found message come out expanded.
    return ExpandFileName(IncludeTrailingPathDelimiter(programDir) + "../share/doc/arbolux/" +
                          ManualFileName);
}

THelpCommands::THelpCommands(TDialogs& dialogs, TAboutboxForm& aboutbox)
    : Dialogs(dialogs), Aboutbox(aboutbox) {}

void THelpCommands::Attach(TMainActions& actions) {
    // Neither Help command is given an enabled rule.
    actions.Attach(actions.HelpManual, [this] { HelpManualExecute(); });
    actions.Attach(actions.HelpAbout, [this] { HelpAboutExecute(); });
}

void THelpCommands::HelpManualExecute() {
    // Order matters: a manual in the program's directory wins over one in the installed
    // documentation.
    for (const std::string& path :
         {ManualPathInProgramDir(ProgramDir), ManualPathInDocDir(ProgramDir)}) {
        if (FileExists(path)) {
            // As with any document handed to the desktop, a missing viewer is not reported.
            Dialogs.OpenExternal(path);
            return;
        }
    }
    // ExtractFilePath strips the file name, leaving just the two directories that were searched.
    Dialogs.ShowMessage(std::string("The manual ") + ManualFileName + " was not found in " +
                        ExtractFilePath(ManualPathInProgramDir(ProgramDir)) + " or " +
                        ExtractFilePath(ManualPathInDocDir(ProgramDir)));
}

void THelpCommands::HelpAboutExecute() {
    // The texts are refilled on every show; exec() then blocks until the box is closed.
    Aboutbox.FillTexts();
    Aboutbox.exec();
}
