#include "charts/ProjectOpen.h"

#include "charts/Populations.h"
#include "charts/ProjectDataPath.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/ViewOptions.h"
#include "charts/ViewPop.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"

#include <filesystem>

namespace {

/// The lines of the project file. Anything but a regular file (a FIFO or a device would
/// block or never end) is refused like a missing one.
TStringList LoadProjectFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw EFileError("Cannot open file " + path);
    return LoadStringListFromFile(path);
}

} // namespace

void StartProject(TProjectWindowSteps& steps) {
    if (!PopTree.Empty()) {
        steps.ShowMessage("Error: Treeview not empty in StartProject");
        return;
    }
    steps.NodeAboutToBeAdded(nullptr);
    TPopNode* root = PopTree.AddRoot(PopulationName);
    steps.NodeAdded(*root);
    TViewPop& pop = CreateRootPop(*root);
    CurrentViewPop = &pop;
    steps.NodeChanged(*root);

    steps.CalcTraitColWidths();
    pop.Views[size_t(pop.CurrentView)]->Recalculate();
    steps.FillViewTabs();
    steps.SetTabIndex(pop.CurrentView + 1);
    steps.MainTabctrlChange();
}

TProjectOpenResult OpenProject(const std::string& path, bool loadData, TProjectWindowSteps& steps) {
    return OpenProjectLines(path, LoadProjectFile(path), loadData, steps);
}

TProjectOpenResult OpenProjectLines(const std::string& path, const TStringList& lines,
                                    bool loadData, TProjectWindowSteps& steps) {
    TProjectOpenResult result;
    const TProjectHeader header = ReadProjectHeader(lines);
    // ClearData forgets the project's name: it is set after it.
    if (loadData) ClearData();
    ProjectDir = ExtractFilePath(path);
    const std::string fileName = ExtractFileName(path);
    ProjectName = fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0);

    if (loadData) {
        if (!ReadDataFile(ResolveProjectDataFile(header.DataFile, ProjectDir))) return result;
        steps.SetParentCaptions();
    }
    // Every population gets views, all with the saved defaults of this moment.
    const TSavedDefaultsOnce savedDefaults;
    StartProject(steps);
    TProjectReader reader(steps, header.IBDAlleles);
    reader.ReadSections(lines);
    steps.ExpandWholeTree();
    steps.SelectRootNode();

    result.Opened = true;
    result.Skipped = reader.Skipped();
    result.EndedEarly = reader.EndedEarly();
    return result;
}

std::string OpenProjectErrorMessage(const std::string& path, const std::string& message) {
    return "Error opening project " + path + ":\n" + message;
}
