#include "charts/Populations.h"

#include "charts/ViewPop.h"
#include "data/DataStore.h"

TPopTree PopTree;
int NextPopNr = 0;
TViewPop* CurrentViewPop = nullptr;
TViewPop* ViewsSourcePop = nullptr;
std::unique_ptr<TViewOptions> CopiedViewOptions;

void ClearPopulations() {
    PopTree.Clear();
    NextPopNr = 0;
    CurrentViewPop = nullptr;
    ViewsSourcePop = nullptr;
}

void InstallPopulationHooks() {
    ClearDataHooks.ClearPopulations = ClearPopulations;
    ClearDataHooks.ClearCopiedViewOptions = [] { CopiedViewOptions.reset(); };
}
