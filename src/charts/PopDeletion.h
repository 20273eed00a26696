#pragma once

#include "charts/PopTree.h"

#include <string>
#include <vector>

// What the tree's Delete and Combine commands check and what Delete removes. The selection
// is the tree's: the selected nodes and the focused one.

/// Why Delete refuses the selection, or "" when it may go ahead: "Cannot delete base
/// population" when the root is selected (also with others), "Current population must be
/// part of the selection" when the focused node is not selected (or there is none).
std::string DeleteRefusal(const TPopTree& tree, const TPopNode* focused, const TNodeSet& selected);

/// Why Combine refuses the selection, or "": "Cannot combine with base population", "Current
/// population must be part of the selection" as for Delete, then "At least 2 populations
/// must be selected".
std::string CombineRefusal(const TPopTree& tree, const TPopNode* focused, const TNodeSet& selected);

/// What Delete removes and shows.
struct TDeletion {
    /// The nodes to delete, each with its subtree: every selected node that has no selected
    /// ancestor, in pre-order. So every selected node goes, once.
    std::vector<TPopNode*> Deleted;
    /// The node shown afterwards: the parent of the highest selected node at or above the
    /// focused one.
    TPopNode* Shown = nullptr;
};

/// The deletion of a selection that DeleteRefusal accepts.
TDeletion PlanDeletion(const TPopTree& tree, const TPopNode& focused, const TNodeSet& selected);
