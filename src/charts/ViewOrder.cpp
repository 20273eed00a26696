#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"

#include <vector>

namespace {

/// The state of one OrderStrips run. Every strip has an ordered front, in final order, and
/// behind it the rest in its original relative order. Moving a run of sibs to the end of
/// the front keeps the order of the rest, so the rest is held as a linked list of members:
/// taking a run out costs the run's length, and the members on both sides of it become
/// neighbours, as they do in the strip.
class TStripOrderer {
public:
    explicit TStripOrderer(TView& view)
        : View(view), Pop(*view.ViewPop), VPIOf(view.Members()), Front(view.GS.size()),
          Head(view.GS.size(), -1), Next(size_t(Pop.VPICount()), -1),
          Prev(size_t(Pop.VPICount()), -1), Ordered(size_t(Pop.VPICount()), 0) {
        for (size_t g = 0; g < View.GS.size(); ++g) {
            const std::vector<int32_t>& vpis = View.GS[g].VPIs;
            for (size_t k = 0; k < vpis.size(); ++k) {
                Prev[size_t(vpis[k])] = k > 0 ? vpis[k - 1] : -1;
                Next[size_t(vpis[k])] = k + 1 < vpis.size() ? vpis[k + 1] : -1;
            }
            if (!vpis.empty()) Head[g] = vpis[0];
        }
    }

    /// Orders the strips from the last up to strip 1; strip 0 is ordered only as the
    /// parents' strip of strip 1. Then writes the new order into the strips.
    void Run() {
        for (int g = View.GCount() - 1; g >= 1; --g)
            while (Head[size_t(g)] != -1)
                OrderFamily(Head[size_t(g)]);
        for (size_t g = 0; g < View.GS.size(); ++g)
            Apply(g);
    }

private:
    const TCrossing* CrossingOf(int vpi) const {
        return Indiv[size_t(Pop.VPInd[size_t(vpi)])].Crossing;
    }

    /// Orders the parents of member `start` and recursively their ancestors first (parent
    /// 1, then parent 2), then moves the run of sibs around it to the end of its strip's
    /// ordered front. A member already in the front is left where it stands. Parents stand
    /// in earlier strips, so ordering them never moves the member's own strip; the pedigree
    /// may be deep, so the recursion keeps its own stack.
    void OrderFamily(int start) {
        struct Frame {
            int VPI;
            int Stage; // 0 parent 1 next, 1 parent 2 next, 2 the run itself
        };
        std::vector<Frame> stack{{start, 0}};
        while (!stack.empty()) {
            const Frame f = stack.back();
            if (f.Stage == 0 && Ordered[size_t(f.VPI)]) {
                stack.pop_back();
                continue;
            }
            if (f.Stage < 2 && !View.IsFounder(f.VPI)) {
                const TCrossing* x = CrossingOf(f.VPI);
                const int parent = VPIOf(f.Stage == 0 ? x->Parent1 : x->Parent2);
                stack.back().Stage = f.Stage + 1;
                if (parent >= 0 && View.VPIStrip[size_t(parent)] >= 0) stack.push_back({parent, 0});
                continue;
            }
            stack.pop_back();
            if (!Ordered[size_t(f.VPI)]) MoveRun(f.VPI);
        }
    }

    /// Moves the run around member `m` (the maximal stretch of its unordered neighbours
    /// with the same parental crossing; a population founder alone) to the end of the front.
    void MoveRun(int m) {
        int first = m, last = m;
        if (!View.IsFounder(m)) {
            const TCrossing* x = CrossingOf(m);
            while (Prev[size_t(first)] != -1 && CrossingOf(Prev[size_t(first)]) == x)
                first = Prev[size_t(first)];
            while (Next[size_t(last)] != -1 && CrossingOf(Next[size_t(last)]) == x)
                last = Next[size_t(last)];
        }
        const size_t g = size_t(View.VPIStrip[size_t(m)]);
        for (int v = first;;) {
            const int after = Next[size_t(v)];
            Front[g].push_back(v);
            Ordered[size_t(v)] = 1;
            Unlink(g, v);
            if (v == last) break;
            v = after;
        }
    }

    void Unlink(size_t g, int v) {
        const int before = Prev[size_t(v)], after = Next[size_t(v)];
        if (before != -1)
            Next[size_t(before)] = after;
        else
            Head[g] = after;
        if (after != -1) Prev[size_t(after)] = before;
        Prev[size_t(v)] = Next[size_t(v)] = -1;
    }

    /// Strip g in its new order: the front, then the rest.
    void Apply(size_t g) {
        TGenStrip& strip = View.GS[g];
        std::vector<int> order;
        order.reserve(size_t(strip.ICount()));
        for (int v : Front[g])
            order.push_back(View.VPIPos[size_t(v)]);
        for (int v = Head[g]; v != -1; v = Next[size_t(v)])
            order.push_back(View.VPIPos[size_t(v)]);
        strip.Reorder(order);
        for (int k = 0; k < strip.ICount(); ++k)
            View.VPIPos[size_t(strip.VPIs[size_t(k)])] = k;
    }

    TView& View;
    const TViewPop& Pop;
    const TMemberIndex& VPIOf;
    /// Per strip: the ordered front, and the first member of the rest (-1 none).
    std::vector<std::vector<int>> Front;
    std::vector<int> Head;
    /// Per member: its neighbours in the rest of its strip (-1 none).
    std::vector<int> Next, Prev;
    /// Per member: 1 once it stands in the front.
    std::vector<uint8_t> Ordered;
};

} // namespace

void TView::OrderStrips() {
    TStripOrderer(*this).Run();
}
