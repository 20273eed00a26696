#pragma once

#include <memory>
#include <string>
#include <vector>

class TViewPop;

/// One node of the population tree. It owns its population and its child nodes; deleting
/// a node destroys the populations of its whole subtree. The node's text is the
/// population's name. The tree widget of the main window mirrors these nodes.
class TPopNode {
public:
    TPopNode(TPopNode* parent, std::string text);
    /// Destroys the children (last first, each with its subtree), then the node's
    /// population; without recursion, whatever the depth.
    ~TPopNode();
    TPopNode(const TPopNode&) = delete;
    TPopNode& operator=(const TPopNode&) = delete;

    TPopNode* Parent() const { return ParentNode; }
    int ChildCount() const { return int(Children.size()); }
    TPopNode* Child(int index) const { return Children[size_t(index)].get(); }
    /// Position among the parent's children; 0 for the root.
    int Index() const;
    /// Appends a child node with the text and returns it.
    TPopNode* AddChild(std::string text);

    /// The node's population, or null.
    TViewPop* Population() const { return Pop.get(); }
    /// Makes the node's population with TViewPop(this, number) and returns it; a population
    /// the node held before is destroyed.
    TViewPop& MakePopulation(int number);

    /// The population's name.
    std::string Text;

private:
    friend class TPopTree;

    TPopNode* ParentNode;
    std::vector<std::unique_ptr<TPopNode>> Children;
    std::unique_ptr<TViewPop> Pop;
};

/// The tree of populations: the base population at the root, every sub-population under
/// the population it was made from.
class TPopTree {
public:
    TPopTree();
    ~TPopTree();
    TPopTree(const TPopTree&) = delete;
    TPopTree& operator=(const TPopTree&) = delete;

    /// The root node, or null when the tree is empty.
    TPopNode* Root() const { return RootNode.get(); }
    bool Empty() const { return !RootNode; }
    /// Number of nodes.
    int Count() const;
    /// Makes the root node of an empty tree. Raises Exception "TPopTree::AddRoot : tree not
    /// empty" when there is a root already.
    TPopNode* AddRoot(std::string text);
    /// Deletes the node with its subtree and their populations (the root empties the tree).
    void DeleteNode(TPopNode* node);
    /// Deletes the root, if any.
    void Clear();
    /// Every node in pre-order: a node, then each child with its descendants, in order.
    std::vector<TPopNode*> PreOrder() const;

private:
    std::unique_ptr<TPopNode> RootNode;
};
