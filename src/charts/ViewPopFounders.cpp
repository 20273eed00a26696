/*
 * Marks founders of the view population, and families descending only from them, in FounderMark.
 * IsVPFounder and IsVPSemiFounder test one member's parents. MarkFounderAncestors walks a member's
 * ancestry and flags the members with no parent in the view. MarkFounderFamilies clears the marks
 * and every member's crossing Visited flag, runs that walk, then spreads marks to the children of
 * crossings that Visited lets it use once.
 */
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {
void CheckVPI(int vpi, int count) {
    if (vpi < 0 || vpi >= count) throw Exception("TViewPop::IsVPFounder: invalid VPI");
}
} // namespace

bool TViewPop::IsVPFounder(int vpi) const {
    CheckVPI(vpi, VPICount());
    int p1, p2;
    // A member whose parents cannot be read counts as a founder.
    if (!MemberParents(vpi, p1, p2)) return true;
    return p1 < 0 && p2 < 0;
}

bool TViewPop::IsVPSemiFounder(int vpi) const {
    CheckVPI(vpi, VPICount());
    const TCrossing* x = Indiv[size_t(VPInd[size_t(vpi)])].Crossing;
    if (!x || x->Type != ctCross) return false;
    // True when exactly one parent of a cross is a member, e.g. Parent1 in the view and Parent2
    // not.
    return ContainsIndiv(x->Parent1) != ContainsIndiv(x->Parent2);
}

void TViewPop::MarkFounderAncestors(int vpi) {
    if (vpi < 0 || vpi >= VPICount()) return;
    // The marks are reset only on a size change, so marks from earlier calls stay.
    if (FounderMark.size() != VPInd.size()) FounderMark.assign(VPInd.size(), 0);
    // A walk that enters every ancestor once: pedigrees with many paths to one ancestor
    // would make a plain recursion exponential.
    std::vector<uint8_t> seen(VPInd.size(), 0);
    std::vector<int> stack{vpi};
    while (!stack.empty()) {
        const int m = stack.back();
        stack.pop_back();
        if (seen[size_t(m)]) continue;
        seen[size_t(m)] = 1;
        int p1, p2;
        MemberParents(m, p1, p2);
        if (p1 < 0 && p2 < 0) {
            FounderMark[size_t(m)] = 1;
            continue;
        }
        if (p1 >= 0) stack.push_back(p1);
        // A selfing gives p2 == p1, which is pushed once.
        if (p2 >= 0 && p2 != p1) stack.push_back(p2);
    }
}

bool TViewPop::MarkFounderFamilies(int vpi) {
    FounderMark.assign(VPInd.size(), 0);
    for (int32_t g : VPInd)
        if (TCrossing* x = Indiv[size_t(g)].Crossing) x->Visited = false;
    if (vpi < 0 || vpi >= VPICount()) return false;
    MarkFounderAncestors(vpi);

    // Ascending VPIs put parents before children, so a child marked here is examined
    // later in the same loop.
    for (int i = 0; i < VPICount(); ++i) {
        if (!FounderMark[size_t(i)]) continue;
        const int32_t g = VPInd[size_t(i)];
        for (TCrossing* x : Indiv[size_t(g)].Crossings) {
            if (x->Visited) continue;
            const int other = IndexOfIndiv(x->Parent1 == g ? x->Parent2 : x->Parent1);
            // Skipped while the other parent is an unmarked member; the crossing is tried again
            // from that parent if it is marked later.
            if (other >= 0 && !FounderMark[size_t(other)]) continue;
            x->Visited = true;
            for (int32_t child : x->Children) {
                const int c = IndexOfIndiv(child);
                if (c >= 0) FounderMark[size_t(c)] = 1;
            }
        }
    }
    return true;
}
