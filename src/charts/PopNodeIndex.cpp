#include "charts/PopNodeIndex.h"

#include "charts/PopTree.h"
#include "charts/ViewPop.h"

TPopNodeIndex::TPopNodeIndex(const TPopTree& tree) {
    // In pre-order the first node of a number is met first, and emplace keeps it.
    for (TPopNode* node : tree.PreOrder())
        if (node->Population()) Nodes.emplace(node->Population()->PopNr, node);
}

TPopNode* TPopNodeIndex::FindNodeByPopId(int number) const {
    auto it = Nodes.find(number);
    return it == Nodes.end() ? nullptr : it->second;
}

void TPopNodeIndex::Add(TPopNode& node) {
    if (node.Population()) Nodes.emplace(node.Population()->PopNr, &node);
}
