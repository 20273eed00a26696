#include "charts/View.h"

#include "charts/ViewPop.h"
#include "platform/Exception.h"

namespace {
TViewPop* CheckedPopulation(TViewPop* population) {
    if (!population) throw Exception("ViewPop=NULL in TView::TView");
    return population;
}
} // namespace

TView::TView(TViewPop* population, std::string name, bool overview)
    : Name(std::move(name)), IsOverview(overview ? 1 : 0),
      VPIStrip(size_t(CheckedPopulation(population)->VPICount()), -1), VPIPos(VPIStrip.size(), -1),
      ViewPop(population) {
    if (overview) Options.SetOverviewDefaults();
}
