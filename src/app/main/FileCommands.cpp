/*
 * Holds the File commands the window runs on its own: emptying the data store and the window,
 * opening a project file with its error reports, and Exit. Saving for the closing question and
 * opening from the command line go through the two function hooks, which do nothing until they are
 * set.
 */
#include "app/main/FileCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/main/MainActions.h"
#include "app/main/MainForm.h"
#include "charts/ProjectOpen.h"
#include "data/DataStore.h"

TFileCommands::TFileCommands(TMainForm& form, TDialogs& dialogs) : Form(form), Dialogs(dialogs) {}

void TFileCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.FileExit, [this] { FileExitExecute(); });
}

void TFileCommands::CloseProject() {
    ClearData();
    Form.ClearIndividualsList();
    Form.ClearInfo();
    Form.ClearChartPage();
}

bool TFileCommands::OpenProject(const std::string& path, bool loadData) {
    try {
        // Calls the core's global OpenProject, not this member.
        const TProjectOpenResult result = ::OpenProject(path, loadData, Form.ProjectSteps());
        if (!result.Opened) {
            // The data reader has shown its message and emptied the store.
            CloseProject();
            return false;
        }
        if (!result.Skipped.empty()) Dialogs.ShowMessage(SkippedSectionsMessage(result.Skipped));
        return true;
    } catch (const std::exception& e) {
        // Never the question: what was read so far is no project to save.
        CloseProject();
        Dialogs.ShowMessage(OpenProjectErrorMessage(path, e.what()));
        return false;
    }
}

void TFileCommands::FileExitExecute() {
    Form.close();
}

bool TFileCommands::SaveProject() {
    // Without a hook, the closing question treats the save as not done.
    return SaveProjectCommand ? SaveProjectCommand() : false;
}

void TFileCommands::OpenProjectFile(const std::string& path) {
    if (OpenProjectFileCommand) OpenProjectFileCommand(path);
}
