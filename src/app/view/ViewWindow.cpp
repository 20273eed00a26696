#include "app/view/ViewWindow.h"

#include "charts/Populations.h"
#include "charts/ViewPop.h"

// Returns null unless a view tab is selected and the current view index lies between 1 and
// ViewCount - 1, so view 0 never comes back.
TView* ShownUserView(const TViewWindow& window) {
    const TViewPop* pop = CurrentViewPop;
    if (!pop || window.SelectedTab() < 1) return nullptr;
    if (pop->CurrentView < 1 || pop->CurrentView >= pop->ViewCount()) return nullptr;
    return pop->Views[size_t(pop->CurrentView)].get();
}
