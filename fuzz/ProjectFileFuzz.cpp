// OpenProject on any bytes as the lines of a project file (OpenProjectLines, without the
// file), against the sample data set in memory (the data file it names is not read). A project that
// cannot be opened raises an exception of the program's own with a message, and once the tree is
// deleted no population is left. A project that opens is sound (every node holds a population with
// valid members and a valid current view, the population counter above every number), and written
// and read again it writes the same lines: the written form is a fixed point.

#include "FuzzSupport.h"
#include "SampleDataSet.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {

std::string ProjectPath;

/// Every population of the tree is one the program could have made.
void RequireSoundTree() {
    Require(!PopTree.Empty() && CurrentViewPop == PopTree.Root()->Population(),
            "the root's population is not the current one");
    for (const TPopNode* node : PopTree.PreOrder()) {
        const TViewPop* pop = node->Population();
        Require(pop != nullptr && pop->Node == node, "a node without its population");
        Require(pop->PopNr >= 0 && pop->PopNr < NextPopNr, "a number at or above NextPopNr");
        Require(!pop->VPInd.empty() || node == PopTree.Root(), "an empty sub-population");
        Require(std::is_sorted(pop->VPInd.begin(), pop->VPInd.end()) &&
                    std::adjacent_find(pop->VPInd.begin(), pop->VPInd.end()) == pop->VPInd.end(),
                "members not strictly ascending");
        const TViewPop* origin = node->Parent() ? node->Parent()->Population() : nullptr;
        for (int32_t g : pop->VPInd)
            Require(g >= 0 && g < IndivCount() && (!origin || origin->ContainsIndiv(g)),
                    "a member outside the origin");
        Require(pop->ViewCount() >= 1 && pop->Views[0]->IsOverview, "no overview view");
        Require(pop->CurrentView >= -1 && pop->CurrentView < pop->ViewCount(),
                "a current view out of range");
        Require(std::all_of(pop->Sel.begin(), pop->Sel.end(), [](uint8_t s) { return s == 0; }),
                "a selection left behind by the replay");
    }
}

/// Opens the lines as the project file ProjectPath, the data in memory.
TProjectOpenResult OpenLines(const TStringList& lines) {
    ClearPopulations();
    TProjectWindowSteps noWindow;
    return OpenProjectLines(ProjectPath, lines, false, noWindow);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    InstallPopulationHooks();
    LoadSampleDataSet();
    ProjectPath = FuzzDir() + "work/project.abx";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TProjectOpenResult opened;
    try {
        opened = OpenLines(SplitLines(InputText(data, size)));
    } catch (const Exception& e) {
        Require(!e.Message.empty(), "an error without a message");
        ClearPopulations();
        Require(PopTree.Empty() && CurrentViewPop == nullptr && ViewsSourcePop == nullptr,
                "a population left after the tree was deleted");
        return 0;
    }
    Require(opened.Opened, "a project over the data in memory was not built");
    RequireSoundTree();

    const TStringList written = ProjectFileLines(DataDir);
    TProjectOpenResult again;
    try {
        again = OpenLines(SplitLines(JoinLines(written)));
    } catch (const Exception&) {
        Require(false, "a written project does not open again");
    }
    Require(again.Skipped.empty(), "a written project has sections that yield nothing");
    Require(ProjectFileLines(DataDir) == written, "a written project writes other lines");
    ClearPopulations();
    return 0;
}
