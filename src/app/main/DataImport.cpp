/*
 * Reads a data file into the window and, when a project is open, carries its populations and views
 * over onto the new data. The old project is first saved to a private temporary file and the
 * project is closed. Then the data is read and that file is reopened without its data, so the tree
 * is rebuilt on the new store. Restore reopens the file together with its own data when the read
 * or the reopening fails.
 */
#include "app/main/DataImport.h"

#include "app/dialogs/Dialogs.h"
#include "app/main/FileCommands.h"
#include "app/main/MainForm.h"
#include "app/main/ProjectFileNames.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/PrivateTempDir.h"

#include <optional>

TDataImport::TDataImport(TMainForm& form, TFileCommands& files, TDialogs& dialogs)
    : Form(form), Files(files), Dialogs(dialogs) {}

void TDataImport::FileImportExecute() {
    const bool replacing = !PopTree.Empty();
    if (replacing &&
        Dialogs.Confirm(ReplaceDataQuestion(ProjectSaved), TButtons::OkCancel) != TAnswer::Ok)
        return;
    TFileDialogResult chosen;
    if (!Dialogs.OpenFileName(TFileDialogRequest{}, chosen)) return;

    std::optional<TOldProject> old;
    if (replacing) {
        // TempFile is filled in only after the save below has written the file.
        old = TOldProject{ProjectName, ProjectDir, Form.Caption(), ProjectSaved, ""};
        // Written before anything is cleared: a save that fails changes nothing.
        const std::string dir = PrivateTempDir(TempDir);
        SaveProject(dir, ProjectName);
        old->TempFile = dir + ProjectName + ProjectExt;
        Files.CloseProject();
    }
    TProjectWindowSteps& steps = Form.ProjectSteps();
    // The reader sets DataDir, DataName and DataExt from the file's path.
    if (!ReadDataFile(chosen.FileName)) {
        // A failed read brings back the old project with its own data, name, caption and saved
        // state.
        if (old) Restore(*old);
        return;
    }
    steps.SetParentCaptions();
    if (old) {
        // false: the project's own data file is not loaded, so its populations are laid over the
        // data just read.
        if (!Files.OpenProject(old->TempFile, false)) {
            Restore(*old);
            return;
        }
        ProjectName = old->Name;
        ProjectDir = old->Dir;
        DeleteFile(old->TempFile);
        // The caption stays "Arbolux", as closing the project left it.
    } else {
        StartProject(steps);
        Form.SetCaption(UnnamedProjectCaption);
    }
    // In either case the window now holds something that differs from every file on disk.
    ProjectSaved = false;
    steps.CalcLegendWidths();
}

void TDataImport::Restore(const TOldProject& old) {
    if (!Files.OpenProject(old.TempFile, true)) {
        Dialogs.ShowMessage(ProjectNotRestoredMessage(old.TempFile));
        return;
    }
    ProjectName = old.Name;
    ProjectDir = old.Dir;
    ProjectSaved = old.Saved;
    Form.SetCaption(old.Caption);
    DeleteFile(old.TempFile);
    Form.ProjectSteps().CalcLegendWidths();
}
