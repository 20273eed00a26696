#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/IndexSort.h"

#include <utility>

// The relatives walks go breadth-first. A member is first reached along a shortest path,
// so with the most generations still to go; reaching it again later could not reach
// further, so each member is expanded once. The marked sets are those of following every
// path generation by generation.

namespace {
/// Members reached by a walk, each entered once.
class TWalk {
public:
    explicit TWalk(int count) : Seen(size_t(count), 0) {}

    /// Puts member v into the next generation unless it was reached before.
    void Reach(int v) {
        if (Seen[size_t(v)]) return;
        Seen[size_t(v)] = 1;
        Next.push_back(v);
    }
    /// Moves to the next generation; false when it is empty.
    bool Advance() {
        std::swap(Current, Next);
        Next.clear();
        return !Current.empty();
    }

    std::vector<int> Current;

private:
    std::vector<uint8_t> Seen;
    std::vector<int> Next;
};
} // namespace

void TViewPop::SelectAncestors(int vpi, int generations, int line, uint8_t value) {
    if (vpi < 0 || vpi >= VPICount() || generations <= 0) return;
    TWalk walk(VPICount());
    walk.Current.push_back(vpi);
    auto reach = [&](int p) {
        Sel[size_t(p)] = value;
        walk.Reach(p);
    };
    for (int left = generations; left > 0; --left) {
        for (int m : walk.Current) {
            int p1, p2;
            if (!MemberParents(m, p1, p2)) continue;
            if (p1 >= 0 && p1 == p2) {
                reach(p1); // one parent: followed on any line
                continue;
            }
            if (p1 >= 0 && line != ParentLine2) reach(p1);
            if (p2 >= 0 && line != ParentLine1) reach(p2);
        }
        if (!walk.Advance()) break;
    }
}

void TViewPop::SelectProgeny(int vpi, int generations, int line, uint8_t value, bool progParents) {
    if (vpi < 0 || vpi >= VPICount() || generations <= 0) return;
    TWalk walk(VPICount());
    walk.Current.push_back(vpi);
    for (int left = generations; left > 0; --left) {
        for (int m : walk.Current) {
            for (const TCrossing* x : Indiv[size_t(VPInd[size_t(m)])].Crossings) {
                const int p1 = IndexOfIndiv(x->Parent1);
                const int p2 = x->Parent2 == x->Parent1 ? p1 : IndexOfIndiv(x->Parent2);
                if (!((m == p1 && line != ParentLine2) || (m == p2 && line != ParentLine1)))
                    continue;
                bool memberChild = false;
                for (int32_t child : x->Children) {
                    const int c = IndexOfIndiv(child);
                    if (c < 0) continue;
                    memberChild = true;
                    Sel[size_t(c)] = value;
                    walk.Reach(c);
                }
                if (progParents && memberChild) {
                    if (p1 >= 0 && p1 != m) Sel[size_t(p1)] = value;
                    if (p2 >= 0 && p2 != m) Sel[size_t(p2)] = value;
                }
            }
        }
        if (!walk.Advance()) break;
    }
}

void TViewPop::SelectSibs(int vpi, uint8_t value) {
    if (vpi < 0 || vpi >= VPICount()) return;
    const TCrossing* x = Indiv[size_t(VPInd[size_t(vpi)])].Crossing;
    if (!x) return;
    for (int32_t child : x->Children) {
        const int c = IndexOfIndiv(child);
        if (c >= 0) Sel[size_t(c)] = value;
    }
}

void TViewPop::RecordSelectionChange(int vpi) {
    std::vector<int32_t> now = GetSelected(), added, removed;
    SortedDiff(SelSnapshot, now, added, removed);
    const int32_t base = vpi >= 0 && vpi < VPICount() ? VPInd[size_t(vpi)] : -1;
    auto record = [&](std::vector<int32_t>& changed, uint8_t select) {
        // A change of the base alone is left to the rule line that follows, which sets
        // the base's mark when it is replayed.
        if (changed.empty() || (changed.size() == 1 && vpi != -1 && changed[0] == base)) return;
        TSelScriptLine& line = SelScript.AddLine();
        line.N = int(changed.size());
        line.Inds = std::move(changed);
        line.Select = select;
    };
    record(removed, 0);
    record(added, 1);
    SelSnapshot = std::move(now);
}

bool TViewPop::SelectRelatives(int base, int ancestors, int progeny, int line, bool select,
                               bool sibs, bool progParents) {
    if (base < 0 || base >= VPICount()) return false;
    RecordSelectionChange(base);
    TSelScriptLine rule;
    rule.N = 0;
    rule.BaseInd = VPInd[size_t(base)];
    rule.Ancestors = ancestors;
    rule.Progeny = progeny;
    rule.Line = line >= ParentLine1 && line <= BothParentLines ? line : BothParentLines;
    rule.Select = select ? 1 : 0;
    rule.Sibs = sibs ? 1 : 0;
    rule.ProgParents = progParents ? 1 : 0;
    // Applying the line itself keeps what the user sees equal to what its replay gives.
    rule.Apply(*this);
    SelScript.Lines.push_back(std::move(rule));
    SelSnapshot = GetSelected();
    return true;
}
