#include "app/tools/ToolProjectSteps.h"

#include "app/main/FileCommands.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "data/DataStore.h"
#include "platform/PrivateTempDir.h"

TToolProjectSteps MainWindowToolSteps(TMainForm& form) {
    TToolProjectSteps steps;
    steps.PrivateTempDir = [] { return PrivateTempDir(TempDir); };
    steps.ReopenProject = [&form](bool loadData) {
        // Fills the tree, selects its root and lists the sections left out; a project that
        // cannot be opened is closed with its message.
        form.FileCommands().OpenProject(ProjectDir + ProjectName + ProjectExt, loadData);
        form.UpdateActions();
    };
    steps.EmptyPopulationTree = [&form] {
        form.HideListAndChart();
        form.ClearViewTabs();
        form.ClearPopulationTree();
        ClearPopulations();
    };
    return steps;
}
