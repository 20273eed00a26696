#include "charts/ViewPop.h"

#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_set>

namespace {
Exception AlreadyMember(int g) {
    return Exception("TViewPop::AddVPInd : Indiv[" + IntToStr(g) + "] already in VPInd");
}
} // namespace

TViewPop::TViewPop(TPopNode* node, int number) : Node(node) {
    if (number < 0) {
        PopNr = NextPopNr++;
    } else {
        PopNr = number;
        if (number >= NextPopNr) NextPopNr = number + 1;
    }
    TraitSortDown.assign(size_t(TraitCount()), 0);
}

TViewPop::TViewPop() : PopNr(-2) {
    TraitSortDown.assign(size_t(TraitCount()), 0);
}

TViewPop::~TViewPop() {
    while (!Views.empty())
        Views.pop_back();
    if (CurrentViewPop == this) CurrentViewPop = nullptr;
    if (ViewsSourcePop == this) ViewsSourcePop = nullptr;
}

void TViewPop::ResetOrderAndSelection() {
    IndList.Reset(VPICount());
    Sel.assign(VPInd.size(), 0);
}

int TViewPop::AddVPInd(int g) {
    if (g < 0 || g >= IndivCount()) throw Exception("TViewPop::AddVPInd : I not valid");
    auto it = std::lower_bound(VPInd.begin(), VPInd.end(), g);
    if (it != VPInd.end() && *it == g) throw AlreadyMember(g);
    const int position = int(it - VPInd.begin());
    VPInd.insert(it, g);
    ResetOrderAndSelection();
    return position;
}

void TViewPop::AddVPInds(const std::vector<int32_t>& globals) {
    if (globals.empty()) return;
    for (int32_t g : globals)
        if (g < 0 || g >= IndivCount()) throw Exception("TViewPop::AddVPInd : I not valid");
    std::vector<int32_t> added = globals;
    std::sort(added.begin(), added.end());
    bool clash = std::adjacent_find(added.begin(), added.end()) != added.end();
    std::vector<int32_t> merged;
    merged.reserve(VPInd.size() + added.size());
    std::merge(VPInd.begin(), VPInd.end(), added.begin(), added.end(), std::back_inserter(merged));
    clash = clash || std::adjacent_find(merged.begin(), merged.end()) != merged.end();
    if (clash) {
        // Name the first index, in the caller's order, that a one-by-one insertion would
        // have refused.
        std::unordered_set<int32_t> seen;
        for (int32_t g : globals)
            if (ContainsIndiv(g) || !seen.insert(g).second) throw AlreadyMember(g);
    }
    VPInd = std::move(merged);
    ResetOrderAndSelection();
}

int TViewPop::IndexOfIndiv(int g) const {
    if (g < 0 || g >= IndivCount()) return -1;
    auto it = std::lower_bound(VPInd.begin(), VPInd.end(), g);
    return it != VPInd.end() && *it == g ? int(it - VPInd.begin()) : -1;
}

int TViewPop::IndexOfName(std::string_view name) const {
    // Names are unique in the data set, so the name index answers directly. FindIndiv
    // refuses a name that reads as the first unknown symbol once upper-cased; only then
    // are the members scanned.
    if (!UnknownSymbols.empty() && UpperEquals(name, UnknownSymbols[0])) {
        for (int v = 0; v < VPICount(); ++v)
            if (Indiv[size_t(VPInd[size_t(v)])].Name == name) return v;
        return -1;
    }
    return IndexOfIndiv(FindIndiv(name));
}

bool TViewPop::MemberParents(int vpi, int& p1, int& p2) const {
    const TCrossing* x = Indiv[size_t(VPInd[size_t(vpi)])].Crossing;
    if (!x) {
        p1 = p2 = -1;
        return false;
    }
    p1 = IndexOfIndiv(x->Parent1);
    p2 = x->Parent2 == x->Parent1 ? p1 : IndexOfIndiv(x->Parent2);
    return true;
}

int TViewPop::AddIndividuals(const TViewPop& other, bool addParents) {
    AddVPInds(other.VPInd);
    if (!addParents) return 0;

    // Adding the missing parent of every semi-founder until none has a known missing
    // parent reaches one closed set whatever the order, so a work list does it in one walk:
    // a newly added parent is examined itself, and so are its member children, whose
    // status it may have changed.
    std::vector<uint8_t> member(size_t(IndivCount()), 0);
    for (int32_t g : VPInd)
        member[size_t(g)] = 1;
    auto isMember = [&](int32_t g) { return g >= 0 && member[size_t(g)]; };
    std::vector<int32_t> work(VPInd.rbegin(), VPInd.rend());
    std::vector<int32_t> added;
    while (!work.empty()) {
        const int32_t g = work.back();
        work.pop_back();
        const TCrossing* x = Indiv[size_t(g)].Crossing;
        if (!x || x->Type != ctCross) continue;
        const bool in1 = isMember(x->Parent1), in2 = isMember(x->Parent2);
        if (in1 == in2) continue;
        const int32_t missing = in1 ? x->Parent2 : x->Parent1;
        if (missing < 0) continue;
        member[size_t(missing)] = 1;
        added.push_back(missing);
        work.push_back(missing);
        for (const TCrossing* own : Indiv[size_t(missing)].Crossings)
            for (int32_t child : own->Children)
                if (member[size_t(child)]) work.push_back(child);
    }
    AddVPInds(added);

    // In the closed set the missing parent of every remaining semi-founder is unknown.
    bool remaining = false;
    for (int v = 0; v < VPICount() && !remaining; ++v)
        remaining = IsVPSemiFounder(v);
    const int count = int(added.size());
    if (count == 0 && remaining) return MissingInt;
    return remaining ? -count : count;
}

std::vector<int32_t> TViewPop::GetSelected() const {
    std::vector<int32_t> selected;
    // Few marks are set as a rule (a project's every sub-population is counted out of its
    // origin this way): blocks of 64 are passed over at once while they are all clear.
    constexpr size_t Block = 64;
    size_t v = 0;
    for (; v + Block <= Sel.size(); v += Block) {
        uint64_t words[Block / sizeof(uint64_t)];
        std::memcpy(words, Sel.data() + v, Block);
        uint64_t any = 0;
        for (uint64_t word : words)
            any |= word;
        if (!any) continue;
        for (size_t k = v; k < v + Block; ++k)
            if (Sel[k]) selected.push_back(VPInd[k]);
    }
    for (; v < Sel.size(); ++v)
        if (Sel[v]) selected.push_back(VPInd[v]);
    return selected;
}

void TViewPop::ClearSelection() {
    std::fill(Sel.begin(), Sel.end(), 0);
    SelScript.Clear();
    SelSnapshot.clear();
}

int TViewPop::AddView(const std::string& name, bool overview) {
    Views.push_back(std::make_unique<TView>(this, name, overview));
    CurrentView = ViewCount() - 1;
    return ViewCount();
}

int TViewPop::DeleteView(const std::string& name) {
    for (int i = 1; i < ViewCount(); ++i)
        if (Views[size_t(i)]->Name == name) return DeleteViewAt(i);
    return ViewCount();
}

int TViewPop::DeleteViewAt(int index) {
    if (index < 1 || index >= ViewCount()) return ViewCount();
    Views.erase(Views.begin() + index);
    if (CurrentView >= index) --CurrentView;
    return ViewCount();
}

TViewPop& CreateRootPop(TPopNode& node) {
    TViewPop& pop = node.MakePopulation(-1);
    std::vector<int32_t> all(static_cast<size_t>(IndivCount()));
    std::iota(all.begin(), all.end(), 0);
    pop.AddVPInds(all);
    pop.AddView("Overview", true);
    return pop;
}

bool IsItemSelected(const TVPIndItem& item) {
    if (!CurrentViewPop || item.VPI < 0 || item.VPI >= CurrentViewPop->VPICount()) return false;
    return CurrentViewPop->Sel[size_t(item.VPI)] != 0;
}
