/*
 * Builds the populations that the tree's commands create: a sub-population filled from another
 * population's selection, or a combination of several populations. Each fill routine ends in
 * AddOverview, so every population filled here gets one laid-out view. The caller makes the empty
 * population and gives it its name first.
 */
#include "charts/NewPopulations.h"

#include "charts/PopTree.h"
#include "charts/ViewPop.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <unordered_set>

namespace {

void AddOverview(TViewPop& pop) {
    pop.AddView("&Overview", true);
    pop.Views.back()->Recalculate();
}

} // namespace

std::string NextSubpopName(TViewPop& origin) {
    if (!origin.Node) throw Exception("NextSubpopName : population without tree node");
    ++origin.LastSub;
    return origin.Node->Text + "-" + std::to_string(origin.LastSub);
}

void FillSubpop(TViewPop& sub, TViewPop& origin) {
    // Recording with -1 first writes the selection changes into SelScript, so the DefScript copied
    // below includes the latest ones.
    origin.RecordSelectionChange(-1);
    sub.AddVPInds(origin.GetSelected());
    sub.DefScript.Assign(origin.SelScript);
    AddOverview(sub);
}

std::string CombinationName(const TPopNode& root) {
    std::unordered_set<std::string> taken;
    for (int i = 0; i < root.ChildCount(); ++i)
        taken.insert(UpperCase(root.Child(i)->Text));
    // At most ChildCount() numbers are taken, so the loop ends by ChildCount() + 1.
    for (int i = 1;; ++i) {
        // Both sides are upper-cased, so a child named "combination_1" also takes the number 1.
        std::string name = "Combination_" + std::to_string(i);
        if (!taken.count(UpperCase(name))) return name;
    }
}

void FillCombination(TViewPop& combination, const std::vector<const TPopNode*>& nodes) {
    combination.Notes.push_back("This node combines all individuals from the following nodes:");
    // The union is built once and added in one go.
    std::vector<int32_t> members;
    for (const TPopNode* node : nodes) {
        if (const TViewPop* pop = node->Population())
            members.insert(members.end(), pop->VPInd.begin(), pop->VPInd.end());
        combination.Notes.push_back(node->Text);
    }
    // Sorting and unique drop the members that several nodes share, so AddVPInds gets each index
    // once, in ascending order.
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    combination.AddVPInds(members);

    // Selecting and recording every member puts one select line of all members into SelScript for
    // DefScript. The second ClearSelection then leaves the new population with nothing selected.
    combination.ClearSelection();
    std::fill(combination.Sel.begin(), combination.Sel.end(), uint8_t(1));
    combination.RecordSelectionChange(-1);
    combination.DefScript.Assign(combination.SelScript);
    combination.ClearSelection();
    AddOverview(combination);
}
