/*
 * Checks the tree's selection for Delete and Combine, and plans a deletion. A refusal is a
 * message, and an empty string means the command may go ahead. PlanDeletion expects a selection
 * that DeleteRefusal has accepted.
 */
#include "charts/PopDeletion.h"

#include "charts/PopTree.h"

namespace {

/// The refusals both commands share; "" when none applies.
std::string SelectionRefusal(const TPopTree& tree, const TPopNode* focused,
                             const TNodeSet& selected, const char* rootMessage) {
    // The root check comes first, so a selection holding the root gets the root message even when
    // the focused node is not selected.
    if (tree.Root() && selected.count(tree.Root())) return rootMessage;
    if (!focused || !selected.count(focused))
        return "Current population must be part of the selection";
    return "";
}

} // namespace

std::string DeleteRefusal(const TPopTree& tree, const TPopNode* focused, const TNodeSet& selected) {
    return SelectionRefusal(tree, focused, selected, "Cannot delete base population");
}

std::string CombineRefusal(const TPopTree& tree, const TPopNode* focused,
                           const TNodeSet& selected) {
    std::string refusal =
        SelectionRefusal(tree, focused, selected, "Cannot combine with base population");
    // The count check runs only after the shared checks pass, so its message never hides theirs.
    if (refusal.empty() && selected.size() < 2) refusal = "At least 2 populations must be selected";
    return refusal;
}

TDeletion PlanDeletion(const TPopTree& tree, const TPopNode& focused, const TNodeSet& selected) {
    TDeletion deletion;
    const TPopNode* top = &focused;
    // Walking up keeps the last selected ancestor met, which is the highest one. For example,
    // focused C under selected B under unselected A gives top B and Shown A.
    for (const TPopNode* up = focused.Parent(); up; up = up->Parent())
        if (selected.count(up)) top = up;
    deletion.Shown = top->Parent();

    // Pre-order without entering the subtree of a node that goes.
    std::vector<TPopNode*> stack;
    if (tree.Root()) stack.push_back(tree.Root());
    while (!stack.empty()) {
        TPopNode* node = stack.back();
        stack.pop_back();
        if (selected.count(node)) {
            deletion.Deleted.push_back(node);
            continue;
        }
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            stack.push_back(node->Child(i));
    }
    return deletion;
}
