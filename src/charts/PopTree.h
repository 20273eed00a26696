#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class TViewPop;

/// The image index of a node that shows no flag: sub-populations and combinations made in
/// the window get it until a flag is chosen for them (flag images are 0 to 4).
constexpr int NoFlagImage = 57;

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
    /// Position among the parent's children; 0 for the root. Kept with the node, so that
    /// the tree widget asks it of any node at no cost.
    int Index() const { return Position; }
    /// Appends a child node with the text and returns it.
    TPopNode* AddChild(std::string text);

    /// The node's population, or null.
    TViewPop* Population() const { return Pop.get(); }
    /// Makes the node's population with TViewPop(this, number) and returns it; a population
    /// the node held before is destroyed.
    TViewPop& MakePopulation(int number);

    /// Sorts the children by `compare` (negative: a before b), stably and one level only:
    /// the grandchildren keep their order. Returns, for each new position, the old one.
    std::vector<int>
    SortChildren(const std::function<int(const TPopNode& a, const TPopNode& b)>& compare);

    /// The population's name.
    std::string Text;
    /// The flag image the tree shows: 0 to 4 a flag image, any other value none. 0 for a new
    /// node; the project reader sets the section's flag.
    int ImageIndex = 0;

private:
    friend class TPopTree;

    /// Numbers the children from `from` on by their place in Children.
    void RenumberChildren(size_t from);

    TPopNode* ParentNode;
    int Position = 0;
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

/// A set of nodes, such as the tree's selected ones.
using TNodeSet = std::unordered_set<const TPopNode*>;

/// Appends to `list` every node of the subtree of `node` (the node included) that is in
/// `selected`, in pre-order. Null `node` appends nothing.
void CollectSelectedNodes(std::vector<TPopNode*>& list, TPopNode* node, const TNodeSet& selected);

/// The order of creation or of the project file: negative when a's population has the lower
/// number, 0 for the same, positive for the higher. A node without a population comes first.
int CompareOrigOrder(const TPopNode& a, const TPopNode& b);
