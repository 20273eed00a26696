/*
 * Holds the open project's population globals, clears them together and registers that clearing
 * with ClearDataHooks.
 */
#include "charts/Populations.h"

#include "charts/ViewPop.h"
#include "data/DataStore.h"

TPopTree PopTree;
int NextPopNr = 0;
TViewPop* CurrentViewPop = nullptr;
TViewPop* ViewsSourcePop = nullptr;
std::unique_ptr<TViewOptions> CopiedViewOptions;

TView* CurrentChart() {
    const TViewPop* pop = CurrentViewPop;
    if (!pop || pop->CurrentView < 0 || pop->CurrentView >= pop->ViewCount()) return nullptr;
    TView* view = pop->Views[size_t(pop->CurrentView)].get();
    // A view that has not been drawn yet has no ChartMetafile, so nothing is put out for it.
    return view && view->ChartMetafile ? view : nullptr;
}

void ClearPopulations() {
    PopTree.Clear();
    NextPopNr = 0;
    CurrentViewPop = nullptr;
    ViewsSourcePop = nullptr;
}

void InstallPopulationHooks() {
    ClearDataHooks.ClearPopulations = ClearPopulations;
    // The copied options are cleared separately, because ClearPopulations leaves CopiedViewOptions
    // alone.
    ClearDataHooks.ClearCopiedViewOptions = [] { CopiedViewOptions.reset(); };
}
