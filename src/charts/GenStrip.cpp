/*
 * Maintains the parallel arrays of a chart strip. Every insert, erase and reorder touches VPIs,
 * IndCoord and IndImages together, so that position i refers to the same individual in all three.
 * CountFamilies walks neighbours in display order and resolves each VPI through the view's
 * population to its individual's crossing. TCrossStrip keeps crossings and symbol coordinates
 * paired the same way.
 */
#include "charts/GenStrip.h"

#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"

#include <algorithm>

int TGenStrip::InsertVPI(int vpi, int position) {
    if (vpi == -1) return -1;
    // Both a negative position and one past the end fall back to appending.
    if (position < 0 || position > ICount()) position = ICount();
    VPIs.insert(VPIs.begin() + position, vpi);
    IndCoord.insert(IndCoord.begin() + position, -1);
    IndImages.insert(IndImages.begin() + position, nullptr);
    return position;
}

int TGenStrip::RemoveAt(int position) {
    if (position < 0 || position >= ICount()) return -1;
    VPIs.erase(VPIs.begin() + position);
    IndCoord.erase(IndCoord.begin() + position);
    IndImages.erase(IndImages.begin() + position);
    return ICount();
}

int TGenStrip::IndexOf(int vpi) const {
    auto it = std::find(VPIs.begin(), VPIs.end(), vpi);
    return it == VPIs.end() ? -1 : int(it - VPIs.begin());
}

void TGenStrip::Reorder(const std::vector<int>& order) {
    std::vector<int32_t> vpis, coords;
    std::vector<std::shared_ptr<TMetafile>> images;
    vpis.reserve(order.size());
    coords.reserve(order.size());
    images.reserve(order.size());
    for (int from : order) {
        vpis.push_back(VPIs[size_t(from)]);
        coords.push_back(IndCoord[size_t(from)]);
        // Images are moved, not copied; the old vector is replaced just after, so its emptied
        // slots are never read.
        images.push_back(std::move(IndImages[size_t(from)]));
    }
    VPIs = std::move(vpis);
    IndCoord = std::move(coords);
    IndImages = std::move(images);
}

void TGenStrip::CountFamilies() {
    FamilyBreaks = 0;
    SibJoins = 0;
    // With N entries each neighbour pair adds exactly one count, so FamilyBreaks + SibJoins ends
    // as N - 1 (and 0 when empty).
    if (VPIs.empty()) return;
    const TViewPop& pop = *View->ViewPop;
    // A VPI maps through ViewPop->VPInd to an individual index, then to that individual's crossing
    // pointer.
    auto crossingOf = [&](int32_t vpi) { return Indiv[size_t(pop.VPInd[size_t(vpi)])].Crossing; };
    const TCrossing* current = crossingOf(VPIs[0]);
    for (size_t i = 1; i < VPIs.size(); ++i) {
        const TCrossing* x = crossingOf(VPIs[i]);
        // Crossings are compared by pointer. A founder breaks the family even when its crossing
        // pointer equals its neighbour's.
        if (x != current || View->IsFounder(VPIs[i])) {
            ++FamilyBreaks;
            current = x;
        } else {
            ++SibJoins;
        }
    }
}

int TCrossStrip::AddCrossing(TCrossing* crossing, int position) {
    if (!crossing) return -1;
    if (position < 0 || position > CCount()) position = CCount();
    Crossings.insert(Crossings.begin() + position, crossing);
    SymbolCoord.insert(SymbolCoord.begin() + position, -1);
    return position;
}

void TCrossStrip::Clear() {
    Crossings.clear();
    SymbolCoord.clear();
}
