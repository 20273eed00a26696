#include "app/project/FileCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/ReplaceQuestion.h"
#include "app/main/MainActions.h"
#include "app/project/ProjectFileNames.h"
#include "app/project/ProjectWindow.h"
#include "app/project/RecentList.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/Host.h"

#include <filesystem>

#include <QWidget>

namespace {

/// The hourglass while it exists; the cursor from before comes back on every way out.
class TBusyCursor {
public:
    TBusyCursor() : Window(WindowHost()) {
        if (Window) Window->BeginBusy();
    }
    ~TBusyCursor() {
        if (Window) Window->EndBusy();
    }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    THost* Window;
};

bool ProjectOpen(const TActionState& state) {
    return state.ProjectOpen;
}

} // namespace

TFileCommands::TFileCommands(TProjectWindow& window, TDialogs& dialogs)
    : Window(window), Dialogs(dialogs) {}

void TFileCommands::Attach(TMainActions& actions) {
    const auto updating = [this](std::function<void()> command) {
        return UpdatingActions(Window, std::move(command));
    };
    actions.Attach(actions.FileOpen, updating([this] { FileOpenExecute(); }));
    actions.Attach(actions.FileSave, updating([this] { FileSaveExecute(); }), ProjectOpen);
    actions.Attach(actions.FileSaveAs, updating([this] { FileSaveAsExecute(); }), ProjectOpen);
    actions.Attach(actions.FileClear, updating([this] { FileClearExecute(); }));
    actions.Attach(actions.FileExit, [this] { FileExitExecute(); });
}

bool TFileCommands::FileClearExecute() {
    if (!AskSaveProject()) return false;
    CloseProject();
    return true;
}

void TFileCommands::FileOpenExecute() {
    if (!FileClearExecute()) return;
    TFileDialogRequest request;
    request.Filter = ProjectFileFilter();
    TFileDialogResult chosen;
    if (Dialogs.OpenFileName(request, chosen)) OpenProjectFile(chosen.FileName);
    Window.ProjectSteps().CalcLegendWidths();
}

bool TFileCommands::FileSaveExecute() {
    if (PopTree.Empty()) return true; // nothing to save
    if (ProjectName.empty()) return FileSaveAsExecute();
    SaveProject(ProjectDir, ProjectName);
    return true;
}

bool TFileCommands::FileSaveAsExecute() {
    if (PopTree.Empty()) return false;
    TFileDialogRequest request;
    request.InitialDir = !ProjectDir.empty() ? ProjectDir : DataDir;
    request.FileName = ProposedProjectFileName(ProjectName, DataName);
    request.Filter = ProjectFileFilter();
    TFileDialogResult chosen;
    if (!Dialogs.SaveFileName(request, chosen)) return false;

    // The dialog asked about the name chosen; the file written may be another one.
    const TProjectFileChoice choice = ProjectFileChoice(chosen.FileName);
    const std::string path = choice.Path();
    if (!MayWriteFile(Dialogs, chosen.FileName, path)) return false;
    SaveProject(choice.Dir, choice.Name);
    // Only a project that was written takes the new name.
    ProjectDir = choice.Dir;
    ProjectName = choice.Name;
    Window.SetCaption(ProjectCaption(ProjectName));
    AddToMRU(path);
    return true;
}

void TFileCommands::FileExitExecute() {
    Window.Widget().close();
}

bool TFileCommands::AskSaveProject() {
    if (ProjectSaved) return true;
    switch (Dialogs.Confirm("Save project ?", TButtons::YesNoCancel)) {
    case TAnswer::Yes:
        return FileSaveExecute();
    case TAnswer::No:
        return true;
    default:
        return false;
    }
}

void TFileCommands::CloseProject() {
    ClearData();
    Window.ClearIndividualsList();
    Window.ClearInfo();
    Window.ClearChartPage();
}

bool TFileCommands::OpenProject(const std::string& path, bool loadData) {
    try {
        const TProjectOpenResult result = ::OpenProject(path, loadData, Window.ProjectSteps());
        if (!result.Opened) {
            // The data reader has shown its message and emptied the store.
            CloseProject();
            return false;
        }
        // The reader reported every node to the tree's model, which expanded the tree and
        // selected its root; only a model that missed some is reset and filled again.
        if (!Window.PopTreeMirrorsTree()) Window.PopTreeRebuilt();
        const std::string notice = ProjectOpenNotice(result.Skipped, result.EndedEarly);
        if (!notice.empty()) Dialogs.ShowMessage(notice);
        return true;
    } catch (const std::exception& e) {
        // Never the question: what was read so far is no project to save.
        CloseProject();
        Dialogs.ShowMessage(OpenProjectErrorMessage(path, e.what()));
        return false;
    }
}

bool TFileCommands::OpenProjectFile(const std::string& path) {
    const TBusyCursor busy;
    if (!OpenProject(path, true)) return false;
    ProjectDir = ExtractFilePath(path);
    ProjectName = ProjectNameOfFile(ExtractFileName(path));
    Window.SetCaption(ProjectCaption(ProjectName));
    AddToMRU(path);
    return true;
}

void TFileCommands::OpenRecentProject(const std::string& path) {
    if (!FileClearExecute()) return;
    OpenProjectFile(path);
    Window.ProjectSteps().CalcLegendWidths();
}
