/*
 * Implements the Tools commands. Attach binds an action only when its collaborator was given: the
 * Select Relatives command, the population commands, or the dialogs from EnableSemiFounderTools.
 * Each of the two semi-founder tools first checks its start on the base population. It then
 * proposes a new data file name and runs its modal form. Finally it writes the new file and
 * reopens the project, either switching to the new file inside EditProject or reopening with true.
 */
#include "app/main/ToolsCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/legend/LegendForm.h"
#include "app/main/MainActions.h"
#include "app/main/SelectRelativesCommand.h"
#include "app/project/ProjectEdits.h"
#include "app/tools/AddSFparentsForm.h"
#include "app/tools/ImputeSFparentAllelesForm.h"
#include "app/tree/PopCommands.h"
#include "charts/Populations.h"
#include "data/DataStore.h"
#include "tools/AddSFparents.h"
#include "tools/FounderImputation.h"
#include "tools/NewDataFileChecks.h"
#include "tools/ToolStartChecks.h"

#include <exception>

namespace {

TViewPop* BasePopulation() {
    // With an empty population tree there is no base population, and the start checks receive
    // null.
    return PopTree.Root() ? PopTree.Root()->Population() : nullptr;
}

/// Whether a tool may show its dialog; shows why not.
bool MayStart(const TToolStart& start, TDialogs& dialogs) {
    // A refusal with an empty message stops silently.
    if (!start.Go && !start.Message.empty()) dialogs.ShowMessage(start.Message);
    return start.Go;
}

} // namespace

TToolsCommands::TToolsCommands(TLegendForm& legend) : Legend(legend) {}

void TToolsCommands::EnableSemiFounderTools(TDialogs& dialogs, QWidget* parent,
                                            TToolProjectSteps steps) {
    Dialogs = &dialogs;
    // The forms are made once and reused, and a later call only replaces the dialogs and the
    // project steps.
    if (!AddSFparentsForm) AddSFparentsForm = new TAddSFparentsForm(dialogs, parent);
    if (!ImputeSFparentAllelesForm)
        ImputeSFparentAllelesForm = new TImputeSFparentAllelesForm(dialogs, parent);
    ProjectSteps = std::move(steps);
}

void TToolsCommands::Attach(TMainActions& actions) {
    // Show Legend is always attached, since the legend is given at construction.
    actions.Attach(actions.ToolsShowLegend, [this] { ToolsShowLegendExecute(); });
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
    // Dialogs is set only by EnableSemiFounderTools, which also creates the forms. This check
    // therefore also covers the form pointers used below.
    if (!Dialogs || !MayStart(AddSFparentsStart(BasePopulation()), *Dialogs)) return;
    AddSFparentsForm->SetFileName(ProposedNewDataFileName(SFparentsSuffix));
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
        AddSFparentsToNewDataFile(*base, path, ProjectSteps.PrivateTempDir());
    // The message is shown whatever the outcome, before it is decided whether anything reopens.
    if (!result.Message.empty()) Dialogs->ShowMessage(result.Message);
    // When the data were not replaced, the project is left as it is.
    if (!result.DataReplaced()) return;
    // Only a new file that was actually written is imported. Every other replacing outcome reopens
    // with true.
    if (import && result.Outcome == TAddSFparentsOutcome::Written) {
        EditProject([&] {
            UseNewDataFile(path);
            ProjectSteps.ReopenProject(false);
        });
    } else {
        ProjectSteps.ReopenProject(true);
    }
}

void TToolsCommands::ImputeSFparentAlleles(const std::string& path, const std::string& alleleText,
                                           uint8_t code, bool import) {
    // The imputation changes the data in memory: every way out opens the project again.
    TImputationResult result;
    try {
        // An exception or a write error stops the import, yet still reopens because the data in
        // memory have changed.
        result = ImputeToNewDataFile(path, alleleText, code);
    } catch (const std::exception& e) {
        Dialogs->ShowMessage(e.what());
        ProjectSteps.ReopenProject(true);
        return;
    }
    if (!result.WriteError.empty()) {
        Dialogs->ShowMessage(result.WriteError);
        ProjectSteps.ReopenProject(true);
        return;
    }
    // A log error is only reported, and the import goes on.
    if (!result.LogError.empty()) Dialogs->ShowMessage(result.LogError);
    if (import) {
        // The switch to the new file is its own edit, ahead of emptying the tree and reopening.
        EditProject([&] { UseNewDataFile(path); });
        // The data in memory are the new file's: the project stays unsaved whatever follows.
        EditProject([&] {
            ProjectSteps.EmptyPopulationTree();
            CountImputedColorCode(code);
            ProjectSteps.ReopenProject(false);
        });
    } else {
        ProjectSteps.ReopenProject(true);
    }
}
