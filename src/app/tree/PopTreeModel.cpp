/*
 * Adapts the population tree to Qt's item model and keeps the views told of the changes it makes
 * or is told of. Each index carries its TPopNode as internal pointer, so index, parent and
 * rowCount read the tree directly, and Showing decides whether the single root row exists at all.
 * AppendNode, DeleteNode and SortChildren wrap the tree's own operations in begin/end notices, and
 * a reader must call NodeAboutToBeAdded before and NodeAdded after each append. KnownNodes counts
 * the nodes the views were told of, which MirrorsTree compares with the tree's count.
 */
#include "app/tree/PopTreeModel.h"

#include "app/tree/FlagImageList.h"
#include "charts/PopTree.h"
#include "platform/qt/QtFont.h"

#include <vector>

namespace {
/// The nodes of the subtree of `node`, the node included.
int SubtreeSize(const TPopNode& node) {
    // An explicit stack instead of recursion, so a deep chain of nodes cannot overflow the call
    // stack; a root with two children, one of them with a child, gives 4.
    int count = 0;
    std::vector<const TPopNode*> stack{&node};
    while (!stack.empty()) {
        const TPopNode* n = stack.back();
        stack.pop_back();
        ++count;
        for (int i = 0; i < n->ChildCount(); ++i)
            stack.push_back(n->Child(i));
    }
    return count;
}
} // namespace

TPopTreeModel::TPopTreeModel(TPopTree& tree, QObject* parent)
    : QAbstractItemModel(parent), Tree(tree), Showing(!tree.Empty()),
      KnownNodes(Showing ? tree.Count() : 0) {}

bool TPopTreeModel::MirrorsTree() const {
    // While hidden the views know of no node, so they mirror only an empty tree; a node appended
    // without notices leaves Tree.Count() one above KnownNodes.
    return Showing ? KnownNodes == Tree.Count() : Tree.Empty();
}

QModelIndex TPopTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return QModelIndex();
    if (!parent.isValid())
        return row == 0 && Showing && Tree.Root() ? createIndex(0, 0, Tree.Root()) : QModelIndex();
    const TPopNode* node = Node(parent);
    if (row >= node->ChildCount()) return QModelIndex();
    return createIndex(row, 0, node->Child(row));
}

QModelIndex TPopTreeModel::parent(const QModelIndex& child) const {
    const TPopNode* node = Node(child);
    // A root's parent is null, and IndexOf(null) is the invalid index, which keeps the root a
    // top-level row.
    return node ? IndexOf(node->Parent()) : QModelIndex();
}

int TPopTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return Showing && Tree.Root() ? 1 : 0;
    if (parent.column() != 0) return 0;
    return Node(parent)->ChildCount();
}

int TPopTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TPopTreeModel::data(const QModelIndex& index, int role) const {
    const TPopNode* node = Node(index);
    if (!node) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return DisplayQText(node->Text);
    case Qt::DecorationRole:
        return IsFlagImage(node->ImageIndex) ? QVariant(FlagImage(node->ImageIndex)) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags TPopTreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TPopNode* TPopTreeModel::Node(const QModelIndex& index) {
    return index.isValid() ? static_cast<TPopNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TPopTreeModel::IndexOf(const TPopNode* node) const {
    if (!node || !Showing) return QModelIndex();
    // The row is taken from the node's Index, which has to agree with the row index() gives the
    // same node.
    return createIndex(node->Index(), 0, const_cast<TPopNode*>(node));
}

TPopNode* TPopTreeModel::AppendNode(TPopNode* parent, std::string text, int imageIndex) {
    // The notice comes before the append, so beginInsertRows sees the old child count, which is
    // the new node's row.
    NodeAboutToBeAdded(parent);
    TPopNode* node = parent ? parent->AddChild(std::move(text)) : Tree.AddRoot(std::move(text));
    node->ImageIndex = imageIndex;
    NodeAdded(*node);
    return node;
}

void TPopTreeModel::DeleteNode(TPopNode* node) {
    if (!node) return;
    // Hidden: no view knows the node, so it is deleted without notices.
    if (!Showing) {
        Tree.DeleteNode(node);
        return;
    }
    const QModelIndex index = IndexOf(node);
    beginRemoveRows(index.parent(), index.row(), index.row());
    const bool root = node == Tree.Root();
    // Deleting a node with two leaf children subtracts 3; deleting the root leaves no known node.
    KnownNodes = root ? 0 : KnownNodes - SubtreeSize(*node);
    Tree.DeleteNode(node);
    // Cleared before endRemoveRows, so views querying after the removal find no top-level row.
    if (root) Showing = false;
    endRemoveRows();
}

void TPopTreeModel::SortChildren(
    TPopNode* node, const std::function<int(const TPopNode&, const TPopNode&)>& compare) {
    if (!node) return;
    if (!Showing || node->ChildCount() < 2) {
        node->SortChildren(compare);
        return;
    }
    const QList<QPersistentModelIndex> parents{QPersistentModelIndex(IndexOf(node))};
    emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> order = node->SortChildren(compare);
    std::vector<int> newRow(order.size());
    // order[i] is the old row of the child now at row i; inverting it, order {2,0,1} gives newRow
    // {1,2,0}, so the old row 2 moves to row 0.
    for (size_t i = 0; i < order.size(); ++i)
        newRow[size_t(order[i])] = int(i);
    // Only the direct children change rows; deeper indexes keep their rows under parents whose
    // internal pointers stay.
    for (const QModelIndex& old : persistentIndexList()) {
        TPopNode* child = Node(old);
        if (child && child->Parent() == node)
            changePersistentIndex(old, createIndex(newRow[size_t(old.row())], 0, child));
    }
    emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

void TPopTreeModel::NodeChanged(TPopNode* node) {
    const QModelIndex index = IndexOf(node);
    if (index.isValid()) emit dataChanged(index, index, {Qt::DisplayRole, Qt::DecorationRole});
}

void TPopTreeModel::NodeAboutToBeAdded(TPopNode* parent) {
    if (!parent) {
        // The root of an empty tree: the model shows it from now on.
        if (!Tree.Empty()) return;
        // Views that still show rows of an emptied tree are reset to zero rows first, so that
        // inserting row 0 agrees with them.
        if (Showing) { // a tree emptied without the model knowing
            beginResetModel();
            Showing = false;
            KnownNodes = 0;
            endResetModel();
        }
        beginInsertRows(QModelIndex(), 0, 0);
        Inserting = true;
        return;
    }
    // Under a hidden tree no insertion is begun; NodeAdded then finds Inserting false and does
    // nothing.
    if (!Showing) return;
    beginInsertRows(IndexOf(parent), parent->ChildCount(), parent->ChildCount());
    Inserting = true;
}

void TPopTreeModel::NodeAdded(TPopNode& node) {
    if (!Inserting) return;
    // A root added makes the model show from now on.
    if (!node.Parent()) Showing = true;
    Inserting = false;
    ++KnownNodes;
    endInsertRows();
}

void TPopTreeModel::Clear() {
    beginResetModel();
    // Hidden before the populations are deleted, so views hold no index into nodes that are about
    // to go.
    Showing = false;
    KnownNodes = 0;
    endResetModel();
}

void TPopTreeModel::Reset() {
    beginResetModel();
    Showing = !Tree.Empty();
    KnownNodes = Showing ? Tree.Count() : 0;
    endResetModel();
}
