#pragma once

#include <unordered_map>

class TPopNode;
class TPopTree;

/// Finds tree nodes by the number of their population, as the project reader looks up the
/// origin of every section: the first node in the tree's pre-order whose population has the
/// number. Made from the tree as it is and kept up to date by the reader, so a look-up does
/// not walk the tree.
class TPopNodeIndex {
public:
    /// Indexes every node of `tree` that holds a population.
    explicit TPopNodeIndex(const TPopTree& tree);

    /// The first node in pre-order whose population has `number`, or null.
    TPopNode* FindNodeByPopId(int number) const;
    /// True when a node's population has `number`.
    bool Contains(int number) const { return Nodes.count(number) != 0; }
    /// Records a node just appended to the tree whose population has a number that no
    /// indexed node has (the reader passes over a section whose number is taken, so a number
    /// never stands for two nodes); for a number already indexed nothing changes.
    void Add(TPopNode& node);

private:
    std::unordered_map<int, TPopNode*> Nodes;
};
