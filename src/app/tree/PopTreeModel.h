#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemModel>

class TPopNode;
class TPopTree;

/// The population tree as an item model: one column, one row per node, the root the only
/// top-level row. An index's internal pointer is its TPopNode; it shows the node's text
/// (through the display conversion) and, for an image index 0 to 4, that flag image. Not
/// editable.
///
/// Every change the window makes goes through the model's methods, which make it in the
/// core with the model's notices. The project reader changes the tree itself and reports
/// through NodeAboutToBeAdded, NodeAdded and NodeChanged, and a reader that rebuilt the
/// whole tree calls Reset. From Clear (ClearData's window step, before the populations are
/// deleted) until a root is added or Reset finds one, the model shows nothing.
class TPopTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TPopTreeModel(TPopTree& tree, QObject* parent = nullptr);

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// The node of an index; null for the invalid index.
    static TPopNode* Node(const QModelIndex& index);
    /// The index of a node that the model shows; the invalid index for null or while the
    /// model shows nothing.
    QModelIndex IndexOf(const TPopNode* node) const;
    /// True while the model shows the tree.
    bool Shown() const { return Showing; }
    /// True when the views know of every node of the tree and of no other: each was
    /// announced while the model showed the tree (or was there at the last Reset), and none
    /// went without a notice. A reader that reported every node leaves it true.
    bool MirrorsTree() const;

    // The window's changes.

    /// Appends a node with the text and image index as the last child of `parent`, or as
    /// the root of an empty tree when `parent` is null; returns it. It has no population yet.
    TPopNode* AppendNode(TPopNode* parent, std::string text, int imageIndex);
    /// Deletes the node with its subtree and their populations.
    void DeleteNode(TPopNode* node);
    /// Sorts the children of `node` by `compare` (stably, one level), as the children are
    /// reordered: persistent indexes and the view's selection follow their nodes.
    void SortChildren(TPopNode* node,
                      const std::function<int(const TPopNode&, const TPopNode&)>& compare);
    /// The node's text or image changed.
    void NodeChanged(TPopNode* node);

    // The reports of a reader that changes the tree itself.

    /// A node is about to be appended under `parent` (null: the root of an empty tree).
    void NodeAboutToBeAdded(TPopNode* parent);
    /// The node announced by NodeAboutToBeAdded is there.
    void NodeAdded(TPopNode& node);

    /// Shows nothing until a root is added: the tree is about to be deleted.
    void Clear();
    /// Shows the tree as it is now.
    void Reset();

private:
    TPopTree& Tree;
    bool Showing = false;
    /// NodeAboutToBeAdded began an insertion that NodeAdded ends.
    bool Inserting = false;
    /// The nodes the views know of: those shown at the last reset, the rows inserted since,
    /// less those removed.
    int KnownNodes = 0;
};
