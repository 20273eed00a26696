#include "app/tools/ToolProjectSteps.h"

#include "app/dialogs/Dialogs.h"
#include "app/main/FileCommands.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "data/DataStore.h"

#include <exception>

namespace {

/// The window steps of a reopened project: its messages through the dialogs.
class TMessageSteps : public TProjectWindowSteps {
public:
    explicit TMessageSteps(TDialogs& dialogs) : Dialogs(dialogs) {}
    void ShowMessage(const std::string& text) override { Dialogs.ShowMessage(text); }

private:
    TDialogs& Dialogs;
};

} // namespace

TToolProjectSteps MainWindowToolSteps(TMainForm& form, TDialogs& dialogs) {
    TToolProjectSteps steps;
    steps.PrivateTempDir = [] { return TempDir; };
    steps.ReopenProject = [&form, &dialogs](bool loadData) {
        const std::string path = ProjectDir + ProjectName + ProjectExt;
        TMessageSteps window(dialogs);
        try {
            const TProjectOpenResult result = OpenProject(path, loadData, window);
            if (result.Opened && !result.Skipped.empty())
                dialogs.ShowMessage(SkippedSectionsMessage(result.Skipped));
        } catch (const std::exception& e) {
            form.FileCommands().CloseProject();
            dialogs.ShowMessage(OpenProjectErrorMessage(path, e.what()));
        }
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
