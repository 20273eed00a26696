/*
 * Puts a tree view over the model with the window's mouse rule and turns its selection signals
 * into the panel's own. The view subclass stops scrolling from expanding below MaxExpandedLevels
 * and rewrites what a press selects. The selection model's currentChanged and selectionChanged,
 * and the model's removal and reset notices, reach handlers through the dialogs' guard; these keep
 * Order, the order of selection kept beside Qt's tree-ordered one. A TQuiet raises QuietDepth,
 * which silences FocusedNodeChanged and SelectionEmptied while a command chooses the shown node
 * itself.
 */
#include "app/tree/PopTreePanel.h"

#include "app/dialogs/SlotGuard.h"
#include "app/main/SelectionPalette.h"
#include "app/tree/PopTreeModel.h"

#include <algorithm>

#include <QMouseEvent>
#include <QTreeView>

/// The tree view with the program's mouse rule.
class TPopTreePanel::TTreeView : public QTreeView {
public:
    explicit TTreeView(TPopTreePanel& panel) : Panel(panel) {}

    // Qt expands every ancestor of a node it scrolls to, one at a time from the lowest;
    // a node below MaxExpandedLevels levels is left where it is.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        // With MaxExpandedLevels 10000, a node with 10001 ancestors returns before Qt scrolls or
        // expands anything.
        int level = 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            if (++level > MaxExpandedLevels) return;
        QTreeView::scrollTo(index, hint);
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        if (event && (event->type() == QEvent::MouseButtonPress ||
                      event->type() == QEvent::MouseButtonRelease)) {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            const bool shiftOrCtrl = mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
            // A press on no node keeps the selection as it is.
            if (!index.isValid()) return QItemSelectionModel::NoUpdate;
            if (!shiftOrCtrl) {
                // A node of a multiple selection keeps it, on press and on release; any
                // other node becomes the only selected one at the press.
                if (selectionModel()->isSelected(index) &&
                    selectionModel()->selectedRows().size() > 1)
                    return QItemSelectionModel::NoUpdate;
                return event->type() == QEvent::MouseButtonPress
                           ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
            }
        }
        // Ctrl or Shift clicks, and keyboard and other events, follow Qt's own rule.
        return QTreeView::selectionCommand(index, event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The base handler runs first, so the pressed node is already current and selected when
        // the menu is asked for.
        QTreeView::mousePressEvent(event);
        if (event->button() == Qt::RightButton) Panel.RightPressed(event->position().toPoint());
    }

private:
    TPopTreePanel& Panel;
};

TPopTreePanel::TPopTreePanel(TPopTreeModel& model, TDialogs& dialogs, QObject* parent)
    : QObject(parent), TreeModel(model), View(new TTreeView(*this)) {
    View->setObjectName("PopTreeView");
    View->setHeaderHidden(true);
    View->setSelectionMode(QAbstractItemView::ExtendedSelection);
    View->setSelectionBehavior(QAbstractItemView::SelectRows);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setIndentation(19);
    View->setMinimumHeight(3);
    View->setContextMenuPolicy(Qt::PreventContextMenu); // the right press opens the menu
    View->setModel(&model);
    // The selection stays as visible as with the focus when the tree loses it.
    KeepSelectionVisible(View);

    GuardedConnect(dialogs, View->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& current, const QModelIndex& previous) {
                       CurrentChanged(current, previous);
                   });
    GuardedConnect(dialogs, View->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                       SelectionChanged(selected, deselected);
                   });
    GuardedConnect(dialogs, &model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                   [this](const QModelIndex& parent, int first, int last) {
                       RowsAboutToBeRemoved(parent, first, last);
                   });
    // A reset invalidates every node Order holds, so it starts empty.
    GuardedConnect(dialogs, &model, &QAbstractItemModel::modelAboutToBeReset, this,
                   [this] { Order.clear(); });
}

TPopTreePanel::~TPopTreePanel() {
    // The view is the window's child once placed; one that never was goes with the panel.
    if (!View->parent()) delete View;
}

QWidget* TPopTreePanel::Widget() const {
    return View;
}

TPopNode* TPopTreePanel::FocusedNode() const {
    return TPopTreeModel::Node(View->selectionModel()->currentIndex());
}

TNodeSet TPopTreePanel::SelectedSet() const {
    TNodeSet set;
    for (const QModelIndex& index : View->selectionModel()->selectedRows())
        set.insert(TPopTreeModel::Node(index));
    return set;
}

std::vector<TPopNode*> TPopTreePanel::SelectedNodes() const {
    std::vector<TPopNode*> nodes;
    const TNodeSet set = SelectedSet();
    const QModelIndex root = TreeModel.index(0, 0);
    CollectSelectedNodes(nodes, TPopTreeModel::Node(root), set);
    return nodes;
}

std::vector<TPopNode*> TPopTreePanel::SelectionOrder() const {
    TNodeSet rest = SelectedSet();
    std::vector<TPopNode*> order;
    // Order's entries come first, each erased from rest so that no node appears twice; entries no
    // longer selected are skipped.
    for (const TPopNode* node : Order)
        if (rest.erase(node)) order.push_back(const_cast<TPopNode*>(node));
    // Nodes the bookkeeping missed follow in tree order.
    CollectSelectedNodes(order, TPopTreeModel::Node(TreeModel.index(0, 0)), rest);
    return order;
}

bool TPopTreePanel::HasSelection() const {
    return View->selectionModel()->hasSelection();
}

void TPopTreePanel::SelectNode(TPopNode* node) {
    const QModelIndex index = TreeModel.IndexOf(node);
    if (!index.isValid()) return;
    // Every collapsed ancestor down to MaxExpandedLevels levels is expanded, the highest
    // first.
    std::vector<QModelIndex> ancestors;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ancestors.push_back(up);
    // Ancestors were gathered lowest first, so walking from rbegin expands from the root down and
    // stops after MaxExpandedLevels; with 3 ancestors all three are expanded.
    const size_t shown = std::min(ancestors.size(), size_t(MaxExpandedLevels));
    for (auto it = ancestors.rbegin(); it != ancestors.rbegin() + shown; ++it)
        if (!View->isExpanded(*it)) View->expand(*it);
    // This emits currentChanged, and FocusedNodeChanged follows when the node differs from the
    // current one and no TQuiet exists.
    View->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    View->scrollTo(index);
}

void TPopTreePanel::ExpandAll() {
    // Expanded without recursion, laid out once.
    const QModelIndex root = TreeModel.index(0, 0);
    // The depth counts levels below the root, so with the root itself MaxExpandedLevels levels are
    // expanded; the invalid root of a hidden model expands nothing.
    if (root.isValid()) View->expandRecursively(root, MaxExpandedLevels - 1);
}

void TPopTreePanel::CurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // A current index cleared to invalid, or one set again unchanged, sends nothing.
    if (QuietDepth == 0 && current.isValid() && current != previous) emit FocusedNodeChanged();
}

void TPopTreePanel::SelectionChanged(const QItemSelection& selected,
                                     const QItemSelection& deselected) {
    TNodeSet gone;
    for (const QModelIndex& index : deselected.indexes())
        gone.insert(TPopTreeModel::Node(index));
    // Deselected nodes leave Order before the newly selected ones are appended in tree order, so a
    // Shift range enters as one block.
    std::erase_if(Order, [&](const TPopNode* node) { return gone.count(node) != 0; });
    TNodeSet added;
    for (const QModelIndex& index : selected.indexes())
        added.insert(TPopTreeModel::Node(index));
    std::vector<TPopNode*> inTreeOrder;
    CollectSelectedNodes(inTreeOrder, TPopTreeModel::Node(TreeModel.index(0, 0)), added);
    Order.insert(Order.end(), inTreeOrder.begin(), inTreeOrder.end());

    // rowCount above zero keeps the signal back while the model shows nothing, as after Clear.
    if (QuietDepth == 0 && !HasSelection() && TreeModel.rowCount() > 0) emit SelectionEmptied();
}

void TPopTreePanel::RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    TNodeSet removed;
    for (int row = first; row <= last; ++row)
        removed.insert(TPopTreeModel::Node(TreeModel.index(row, 0, parent)));
    std::erase_if(Order, [&](const TPopNode* node) {
        // Removing a row removes its subtree, so an entry goes when it or any ancestor is among
        // the removed rows; the nodes still exist while the rows are only about to be removed.
        for (const TPopNode* up = node; up; up = up->Parent())
            if (removed.count(up)) return true;
        return false;
    });
}

void TPopTreePanel::RightPressed(const QPoint& viewportPos) {
    // Press positions are in viewport coordinates, mapped to global ones for the menu.
    emit PopupRequested(View->viewport()->mapToGlobal(viewportPos));
}
