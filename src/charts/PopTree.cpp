#include "charts/PopTree.h"

#include "charts/ViewPop.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cstddef>

TPopNode::TPopNode(TPopNode* parent, std::string text)
    : Text(std::move(text)), ParentNode(parent) {}

TPopNode::~TPopNode() {
    // Deleting a subtree must not recurse once per level: a tree may be thousands of levels
    // deep. The descendants are detached in pre-order and destroyed from the back, which is
    // each node's children last first, then the node: the order of a recursive deletion.
    std::vector<std::unique_ptr<TPopNode>> detached;
    std::vector<std::unique_ptr<TPopNode>> stack;
    for (auto it = Children.rbegin(); it != Children.rend(); ++it)
        stack.push_back(std::move(*it));
    Children.clear();
    while (!stack.empty()) {
        std::unique_ptr<TPopNode> node = std::move(stack.back());
        stack.pop_back();
        for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it)
            stack.push_back(std::move(*it));
        node->Children.clear();
        detached.push_back(std::move(node));
    }
    while (!detached.empty())
        detached.pop_back();
    Pop.reset();
}

void TPopNode::RenumberChildren(size_t from) {
    for (size_t i = from; i < Children.size(); ++i)
        Children[i]->Position = int(i);
}

TPopNode* TPopNode::AddChild(std::string text) {
    TPopNode* child =
        Children.emplace_back(std::make_unique<TPopNode>(this, std::move(text))).get();
    child->Position = int(Children.size()) - 1;
    return child;
}

std::vector<int>
TPopNode::SortChildren(const std::function<int(const TPopNode&, const TPopNode&)>& compare) {
    std::vector<int> order(Children.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(*Children[size_t(a)], *Children[size_t(b)]) < 0;
    });
    std::vector<std::unique_ptr<TPopNode>> sorted;
    sorted.reserve(Children.size());
    for (int old : order)
        sorted.push_back(std::move(Children[size_t(old)]));
    Children = std::move(sorted);
    RenumberChildren(0);
    return order;
}

TViewPop& TPopNode::MakePopulation(int number) {
    Pop.reset();
    Pop = std::make_unique<TViewPop>(this, number);
    return *Pop;
}

TPopTree::TPopTree() = default;
TPopTree::~TPopTree() = default;

int TPopTree::Count() const {
    return int(PreOrder().size());
}

TPopNode* TPopTree::AddRoot(std::string text) {
    if (RootNode) throw Exception("TPopTree::AddRoot : tree not empty");
    RootNode = std::make_unique<TPopNode>(nullptr, std::move(text));
    return RootNode.get();
}

void TPopTree::DeleteNode(TPopNode* node) {
    if (!node) return;
    if (node == RootNode.get()) {
        RootNode.reset();
        return;
    }
    TPopNode* parent = node->ParentNode;
    if (!parent) return; // not a node of this tree
    auto& siblings = parent->Children;
    const size_t at = size_t(node->Position);
    if (at >= siblings.size() || siblings[at].get() != node) return;
    siblings.erase(siblings.begin() + std::ptrdiff_t(at));
    parent->RenumberChildren(at);
}

void TPopTree::Clear() {
    RootNode.reset();
}

std::vector<TPopNode*> TPopTree::PreOrder() const {
    std::vector<TPopNode*> order;
    if (!RootNode) return order;
    // An explicit stack, children pushed last first so they come out in order.
    std::vector<TPopNode*> stack{RootNode.get()};
    while (!stack.empty()) {
        TPopNode* node = stack.back();
        stack.pop_back();
        order.push_back(node);
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            stack.push_back(node->Child(i));
    }
    return order;
}

void CollectSelectedNodes(std::vector<TPopNode*>& list, TPopNode* node, const TNodeSet& selected) {
    if (!node || selected.empty()) return;
    // Pre-order with an explicit stack: the tree may be thousands of levels deep.
    std::vector<TPopNode*> stack{node};
    while (!stack.empty()) {
        TPopNode* n = stack.back();
        stack.pop_back();
        if (selected.count(n)) list.push_back(n);
        for (int i = n->ChildCount() - 1; i >= 0; --i)
            stack.push_back(n->Child(i));
    }
}

int CompareOrigOrder(const TPopNode& a, const TPopNode& b) {
    const TViewPop* pa = a.Population();
    const TViewPop* pb = b.Population();
    if (!pa || !pb) return int(bool(pa)) - int(bool(pb));
    // Compared, not subtracted: numbers from a file may lie far apart.
    return (pa->PopNr > pb->PopNr) - (pa->PopNr < pb->PopNr);
}
