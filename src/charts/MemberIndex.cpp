#include "charts/MemberIndex.h"

#include "charts/ViewPop.h"
#include "data/DataStore.h"

TMemberIndex::TMemberIndex(const TViewPop& population) : VPIOf(size_t(IndivCount()), -1) {
    for (int v = 0; v < population.VPICount(); ++v) {
        const int32_t g = population.VPInd[size_t(v)];
        if (g >= 0 && size_t(g) < VPIOf.size()) VPIOf[size_t(g)] = v;
    }
}
