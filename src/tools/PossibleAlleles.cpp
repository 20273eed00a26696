#include "tools/PossibleAlleles.h"

#include "data/DataStore.h"

#include <bit>
#include <limits>

int TAlleleSet::Smallest() const {
    for (size_t w = 0; w < Bits.size(); ++w)
        if (Bits[w]) return int(w * 64) + std::countr_zero(Bits[w]) - 3;
    return std::numeric_limits<int>::max();
}

bool TAlleleSet::HoldsOtherThanUnknown() const {
    TAlleleSet others = *this;
    others.Remove(-1);
    return !others.Empty();
}

std::vector<int> TAlleleSet::Codes() const {
    std::vector<int> codes;
    for (int code = -3; code <= 252; ++code)
        if (Holds(code)) codes.push_back(code);
    return codes;
}

namespace {

// The distinct codes of i's homologs, -2 counting as -3 when it is the smallest, or always
// with nullAsConfirmed.
TAlleleSet OwnSet(int i, const TLocus& locus, bool nullAsConfirmed) {
    TAlleleSet set;
    for (int h = 0; h < Ploidy; ++h)
        set.Add(SignedAlleleCode(locus.GetAllele(i, h)));
    if (set.Holds(-2) && (nullAsConfirmed || set.Smallest() == -2)) {
        set.Remove(-2);
        set.Add(-3);
    }
    return set;
}

} // namespace

TAlleleSetWalk::TAlleleSetWalk() : Sets(size_t(IndivCount())), Stamp(size_t(IndivCount()), 0) {}

void TAlleleSetWalk::NewRound() {
    if (++Current == 0) {
        // After 2^32 rounds the stamps start again.
        std::fill(Stamp.begin(), Stamp.end(), 0);
        Current = 1;
    }
}

const TAlleleSet& TAlleleSetWalk::Find(int i, const TLocus& locus, bool nullAsConfirmed) {
    // Parents have lower indices than their children, so the walk ends; an individual is
    // on the stack at most once at a time.
    Stack.assign(1, i);
    while (!Stack.empty()) {
        const int j = Stack.back();
        if (Done(j)) {
            Stack.pop_back();
            continue;
        }
        const TAlleleSet own = OwnSet(j, locus, nullAsConfirmed);
        const TCrossing* x = Indiv[size_t(j)].Crossing;
        if (own.HoldsOtherThanUnknown() || !x || x->Parent1 < 0 ||
            (x->Type == ctCross && x->Parent2 < 0)) {
            Finish(j, own);
            Stack.pop_back();
            continue;
        }
        if (!Done(x->Parent1)) {
            Stack.push_back(x->Parent1);
            continue;
        }
        const TAlleleSet& first = Sets[size_t(x->Parent1)];
        if (first.Holds(-1) || x->Type != ctCross) {
            Finish(j, first);
            Stack.pop_back();
            continue;
        }
        if (!Done(x->Parent2)) {
            Stack.push_back(x->Parent2);
            continue;
        }
        const TAlleleSet& second = Sets[size_t(x->Parent2)];
        TAlleleSet set = first;
        // An unknown second parent adds the unknown code, not its own codes: what the
        // first parent can give stays possible.
        if (second.OpensWithUnknown())
            set.Add(-1);
        else
            set.Unite(second);
        Finish(j, set);
        Stack.pop_back();
    }
    return Sets[size_t(i)];
}

TAlleleSet PossibleAlleles(int i, const TLocus& locus) {
    return TPossibleAlleles().Of(i, locus);
}
