/*
 * Wires the two population export commands into the main actions and runs them. Each command picks
 * a population, either the tree root's or the one shown. It then asks for a file through the
 * shared output-file dialog, writes the export and shows any warning the export produced. The
 * enabled rules are static and read only the action state passed in. The execute methods read
 * PopTree and CurrentViewPop at the moment they run.
 */
#include "app/export/ExportCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/export/OutputFiles.h"
#include "app/main/MainActions.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "tools/ExportNames.h"
#include "tools/ExportPopulation.h"
#include "tools/PopulationExport.h"

TExportCommands::TExportCommands(TDialogs& dialogs) : Dialogs(dialogs) {}

// Each handler lambda captures this, so the actions must not call them after this object is gone.
void TExportCommands::Attach(TMainActions& actions) {
    actions.Attach(
        actions.PopExportAllData, [this] { PopExportAllDataExecute(); }, ExportAllDataEnabled);
    actions.Attach(
        actions.PopExportPopData, [this] { PopExportPopDataExecute(); }, ExportPopDataEnabled);
}

bool TExportCommands::ExportAllDataEnabled(const TActionState& state) {
    return state.DataLoaded && state.ProjectOpen;
}

bool TExportCommands::ExportPopDataEnabled(const TActionState& state) {
    return state.CurrentPop != nullptr;
}

void TExportCommands::PopExportAllDataExecute() {
    // Three checks guard the export: the data hold at least one individual, the tree has a root,
    // and that root carries a population. If any check fails, the command does nothing.
    const TPopNode* root = PopTree.Root();
    if (IndivCount() > 0 && root && root->Population()) ExportPopData(*root->Population());
}

void TExportCommands::PopExportPopDataExecute() {
    if (CurrentViewPop) ExportPopData(*CurrentViewPop);
}

bool TExportCommands::ChooseExportFile(std::string& path) {
    // The extension lambda ignores the filter index, so a name typed without an extension gets "."
    // + ExportDefaultExt whichever filter was in use.
    const TFileDialogRequest request{ExportDirectory(), ExportFileName(), ExportFileFilter, 1};
    return ChooseOutputFile(
        Dialogs, request, [](int) { return "." + ExportDefaultExt; }, path);
}

void TExportCommands::ExportPopData(const TViewPop& pop) {
    std::string path;
    if (!ChooseExportFile(path)) return;
    // The export object is built only once a file has been chosen. The same object is written
    // first and then asked for its warning.
    const TExportPopulation exported(pop);
    // The file is written whatever the warning says. The warning speaks of the file, so it
    // comes once the file is there; a failed write shows its own message alone.
    SavePopulationExport(path, exported);
    if (const std::string warning = exported.Warning(); !warning.empty())
        Dialogs.ShowMessage(warning);
}
