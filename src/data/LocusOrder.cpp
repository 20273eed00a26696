/*
 * Orders loci for the alphabetical list: CompareLoci gives a three-way result, and BuildSortedLoci
 * collects pointers to all loci and sorts them with it.
 */
#include "data/LocusOrder.h"

#include "data/DataStore.h"

#include <algorithm>

int CompareLoci(const TLocus& a, const TLocus& b) {
    // std::string compares its bytes as unsigned characters.
    if (int c = a.Name.compare(b.Name); c != 0) return c < 0 ? -1 : 1;
    if (a.GroupIndex != b.GroupIndex) return a.GroupIndex < b.GroupIndex ? -1 : 1;
    if (a.Position < b.Position) return -1;
    if (a.Position > b.Position) return 1;
    return 0;
}

void BuildSortedLoci() {
    SortedLoci.clear();
    SortedLoci.reserve(size_t(LocusCount));
    for (const auto& group : LinkGrp)
        for (const auto& locus : group->Loci)
            SortedLoci.push_back(locus.get());
    // The sort is stable, so loci that compare equal keep their group and map order.
    std::stable_sort(SortedLoci.begin(), SortedLoci.end(),
                     [](const TLocus* a, const TLocus* b) { return CompareLoci(*a, *b) < 0; });
}
