#include "charts/MemberIndex.h"

#include "charts/ViewPop.h"
#include "data/DataStore.h"

namespace {
/// A table over the data set for a population with at least one member in this many
/// individuals: it then takes at most this many times four bytes per member.
constexpr size_t TableShare = 16;
} // namespace

TMemberIndex::TMemberIndex(const TViewPop& population) {
    if (size_t(population.VPICount()) * TableShare < size_t(IndivCount())) {
        Members = &population.VPInd;
        return;
    }
    VPIOf.assign(size_t(IndivCount()), -1);
    for (int v = 0; v < population.VPICount(); ++v) {
        const int32_t g = population.VPInd[size_t(v)];
        if (g >= 0 && size_t(g) < VPIOf.size()) VPIOf[size_t(g)] = v;
    }
}

std::vector<uint8_t> TMemberIndex::Founders(const TViewPop& population) const {
    std::vector<uint8_t> founders(size_t(population.VPICount()), 0);
    for (int v = 0; v < population.VPICount(); ++v) {
        const TCrossing* x = Indiv[size_t(population.VPInd[size_t(v)])].Crossing;
        founders[size_t(v)] = !x || ((*this)(x->Parent1) < 0 && (*this)(x->Parent2) < 0);
    }
    return founders;
}
