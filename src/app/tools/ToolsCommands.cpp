/*
 * Routes the Tools category's actions: the legend, Select Relatives and Create Subpop go to
 * objects handed in before Attach. The two semi-founder tools run in full here. Each checks
 * whether it may start on the tree root's population, fills its dialog with a proposed name and
 * runs it modally. It then writes the new data file and reopens the project, either from its own
 * files or on the data in memory. EnableSemiFounderTools sets Dialogs, Window and Files together;
 * the tool paths test only Dialogs before using all three.
 */
#include "app/tools/ToolsCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/legend/LegendForm.h"
#include "app/list/SelectRelativesCommand.h"
#include "app/main/MainActions.h"
#include "app/project/FileCommands.h"
#include "app/project/ProjectEdits.h"
#include "app/project/ProjectWindow.h"
#include "app/tools/AddSFparentsForm.h"
#include "app/tools/ImputeSFparentAllelesForm.h"
#include "app/tree/PopCommands.h"
#include "charts/Populations.h"
#include "data/DataStore.h"
#include "platform/PrivateTempDir.h"
#include "tools/AddSFparents.h"
#include "tools/FounderImputation.h"
#include "tools/NewDataFileChecks.h"
#include "tools/ToolStartChecks.h"

#include <exception>

namespace {

// Null when the tree has no root; the start checks and AddSFparents receive that null.
TViewPop* BasePopulation() {
    return PopTree.Root() ? PopTree.Root()->Population() : nullptr;
}

/// Whether a tool may show its dialog; shows why not.
bool MayStart(const TToolStart& start, TDialogs& dialogs) {
    // A refusal with an empty message returns false without showing anything.
    if (!start.Go && !start.Message.empty()) dialogs.ShowMessage(start.Message);
    return start.Go;
}

} // namespace

TToolsCommands::TToolsCommands(TLegendForm& legend) : Legend(legend) {}

void TToolsCommands::EnableSemiFounderTools(TDialogs& dialogs, TProjectWindow& window,
                                            TFileCommands& files) {
    Dialogs = &dialogs;
    Window = &window;
    Files = &files;
    // The forms are made only on the first call; a later call keeps them and their parent while
    // the pointers above change.
    if (!AddSFparentsForm) AddSFparentsForm = new TAddSFparentsForm(dialogs, &window.Widget());
    if (!ImputeSFparentAllelesForm)
        ImputeSFparentAllelesForm = new TImputeSFparentAllelesForm(dialogs, &window.Widget());
}

void TToolsCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.ToolsShowLegend, [this] { ToolsShowLegendExecute(); });
    // Attach only sees what was set before it, so a command given later is never attached.
    if (SelectRelatives)
        actions.Attach(actions.ToolsSelectRelatives, [this] { ToolsSelectRelativesExecute(); });
    if (PopCommands)
        actions.Attach(actions.ToolsCreateSubpop, [this] { ToolsCreateSubpopExecute(); });
    if (Dialogs) {
        actions.Attach(actions.ToolsAddSFparents, [this] { ToolsAddSFparentsExecute(); });
        actions.Attach(actions.ToolsImputeSFparentAlleles,
                       [this] { ToolsImputeSFparentAllelesExecute(); });
    }
}

void TToolsCommands::ToolsShowLegendExecute() {
    Legend.show();
}

void TToolsCommands::ToolsSelectRelativesExecute() {
    if (SelectRelatives) SelectRelatives->Execute();
}

void TToolsCommands::ToolsCreateSubpopExecute() {
    if (PopCommands) PopCommands->ToolsCreateSubpopExecute();
}

void TToolsCommands::ToolsAddSFparentsExecute() {
    // A null Dialogs means the forms were never made, so the tool stops here.
    if (!Dialogs || !MayStart(AddSFparentsStart(BasePopulation()), *Dialogs)) return;
    AddSFparentsForm->SetFileName(ProposedNewDataFileName(SFparentsSuffix));
    // Cancel writes nothing and leaves the project as it was.
    if (AddSFparentsForm->exec() != QDialog::Accepted) return;
    AddSFparents(AddSFparentsForm->FileName(), AddSFparentsForm->ImportNewData());
}

void TToolsCommands::ToolsImputeSFparentAllelesExecute() {
    if (!Dialogs || !MayStart(ImputeSFparentAllelesStart(BasePopulation()), *Dialogs)) return;
    ImputeSFparentAllelesForm->SetFileName(ProposedNewDataFileName(ImputedSuffix));
    if (ImputeSFparentAllelesForm->exec() != QDialog::Accepted) return;
    const TImputeSFparentAllelesForm& form = *ImputeSFparentAllelesForm;
    ImputeSFparentAlleles(form.FileName(), form.AlleleText(), form.ColorCode(),
                          form.ImportNewData());
}

void TToolsCommands::AddSFparents(const std::string& path, bool import) {
    TViewPop* base = BasePopulation();
    if (!base) return;
    const TAddSFparentsResult result =
        AddSFparentsToNewDataFile(*base, path, PrivateTempDir(TempDir));
    if (!result.Message.empty()) Dialogs->ShowMessage(result.Message);
    // When the data in memory were not replaced, only the message above is shown and the project
    // stays open as it is.
    if (!result.DataReplaced()) return;
    // Only a written file can be imported. Any other outcome that replaced the data reopens from
    // the project's own data file, which restores them.
    if (import && result.Outcome == TAddSFparentsOutcome::Written) {
        EditProject([&] {
            UseNewDataFile(path);
            ReopenProject(false);
        });
    } else {
        ReopenProject(true);
    }
}

void TToolsCommands::ImputeSFparentAlleles(const std::string& path, const std::string& alleleText,
                                           uint8_t code, bool import) {
    // The imputation changes the data in memory: every way out opens the project again.
    TImputationResult result;
    try {
        // A throw may leave the data in memory partly imputed, so the project is reopened from its
        // files.
        result = ImputeToNewDataFile(path, alleleText, code);
    } catch (const std::exception& e) {
        Dialogs->ShowMessage(e.what());
        ReopenProject(true);
        return;
    }
    if (!result.WriteError.empty()) {
        Dialogs->ShowMessage(result.WriteError);
        ReopenProject(true);
        return;
    }
    // A log failure is only reported; the data file was written, so the import choice still
    // applies.
    if (!result.LogError.empty()) Dialogs->ShowMessage(result.LogError);
    if (import) {
        EditProject([&] { UseNewDataFile(path); });
        // The data in memory are the new file's: the project stays unsaved whatever follows.
        EditProject([&] {
            // The tree is emptied before ReopenProject(false), which opens on the data in memory
            // into an empty population tree.
            EmptyPopulationTree();
            CountImputedColorCode(code);
            ReopenProject(false);
        });
    } else {
        ReopenProject(true);
    }
}

void TToolsCommands::ReopenProject(bool loadData) {
    // The project's path is rebuilt from the global directory, name and extension each time.
    Files->OpenProject(ProjectDir + ProjectName + ProjectExt, loadData);
    Window->UpdateActions();
}

void TToolsCommands::EmptyPopulationTree() {
    Window->HideListAndChart();
    Window->ClearViewTabs();
    Window->ClearPopulationTree();
    ClearPopulations();
}
