#include "app/project/DataImport.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "app/main/MainActions.h"
#include "app/project/FileCommands.h"
#include "app/project/ProjectEdits.h"
#include "app/project/ProjectFileNames.h"
#include "app/project/ProjectWindow.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/PrivateTempDir.h"

TDataImport::TDataImport(TProjectWindow& window, TFileCommands& files, TDialogs& dialogs)
    : Window(window), Files(files), Dialogs(dialogs) {}

void TDataImport::Attach(TMainActions& actions) {
    actions.Attach(actions.FileImport, UpdatingActions(Window, [this] { FileImportExecute(); }));
}

void TDataImport::FileImportExecute() {
    const bool replacing = !PopTree.Empty();
    if (replacing &&
        Dialogs.Confirm(ReplaceDataQuestion(ProjectSaved), TButtons::OkCancel) != TAnswer::Ok)
        return;
    TFileDialogResult chosen;
    if (!Dialogs.OpenFileName(TFileDialogRequest{}, chosen)) return;

    TProjectWindowSteps& steps = Window.ProjectSteps();
    if (replacing) {
        TOldProject old{ProjectName, ProjectDir, Window.Caption(), ProjectSaved, ""};
        // Written before anything is cleared: a save that fails changes nothing.
        const std::string dir = PrivateTempDir(TempDir);
        SaveProject(dir, ProjectName);
        old.TempFile = dir + ProjectName + ProjectExt;
        Files.CloseProject();

        // Whatever fails from here on (shown at once) brings the old project back.
        bool rebuilt = false;
        RunGuarded(Dialogs, [&] {
            // The reader sets DataDir, DataName and DataExt from the file's path.
            if (!ReadDataFile(chosen.FileName)) return;
            steps.SetParentCaptions();
            rebuilt = Files.OpenProject(old.TempFile, false);
        });
        if (!rebuilt) {
            Restore(old);
            return;
        }
        // The project on the new data keeps its name and directory, and differs from its file.
        EditProject([&] {
            ProjectName = old.Name;
            ProjectDir = old.Dir;
            DeleteFile(old.TempFile);
        });
        // The caption stays "Arbolux", as closing the project left it.
    } else {
        if (!ReadDataFile(chosen.FileName)) return;
        steps.SetParentCaptions();
        // A new project, which has no file yet.
        EditProject([&] {
            StartProject(steps);
            // The base population is shown already; its node becomes the selected one.
            Window.PopTreeRebuilt();
            Window.SetCaption(UnnamedProjectCaption);
        });
    }
    steps.CalcLegendWidths();
}

void TDataImport::Restore(const TOldProject& old) {
    if (!Files.OpenProject(old.TempFile, true)) {
        Dialogs.ShowMessage(ProjectNotRestoredMessage(old.TempFile));
        return;
    }
    ProjectName = old.Name;
    ProjectDir = old.Dir;
    RestoreProjectSaved(old.Saved);
    Window.SetCaption(old.Caption);
    DeleteFile(old.TempFile);
    Window.ProjectSteps().CalcLegendWidths();
}
