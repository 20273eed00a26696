#pragma once

#include "charts/PopTree.h"

#include <vector>

#include <QObject>
#include <QPoint>

class QItemSelection;
class QModelIndex;
class QTreeView;
class QWidget;
class TDialogs;
class TPopTreeModel;

/// The population tree on screen: a tree view named "PopTreeView" over a TPopTreeModel,
/// with multiple selection, indent 19 and the selection shown also without the focus.
///
/// A press of either mouse button on a node that is part of a multiple selection keeps the
/// selection and makes that node the focused one; on any other node, without Ctrl or Shift,
/// that node becomes the only selected one (Ctrl and Shift keep their meaning); a press on
/// no node changes nothing. A right press then asks for the population menu at the point.
/// The order in which nodes became selected is kept beside the view's selection, which only
/// knows tree order.
class TPopTreePanel : public QObject {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes the panel's handlers of the view's and the model's
    /// signals.
    TPopTreePanel(TPopTreeModel& model, TDialogs& dialogs, QObject* parent = nullptr);
    ~TPopTreePanel() override;

    /// The tree view, for the window to place.
    QWidget* Widget() const;
    TPopTreeModel& Model() const { return TreeModel; }

    /// The focused node (the view's current one), or null.
    TPopNode* FocusedNode() const;
    /// The selected nodes in tree order (pre-order).
    std::vector<TPopNode*> SelectedNodes() const;
    /// The selected nodes as a set.
    TNodeSet SelectedSet() const;
    /// The selected nodes in the order in which they became selected; nodes selected
    /// together (a Shift range) in tree order.
    std::vector<TPopNode*> SelectionOrder() const;
    bool HasSelection() const;

    /// Makes `node` the only selected node and the focused one, and shows it: its ancestors
    /// are expanded (down to MaxExpandedLevels levels) and the view scrolls to it.
    void SelectNode(TPopNode* node);
    /// Expands every node down to MaxExpandedLevels levels (the root's level the first).
    void ExpandAll();
    /// The view lays out expanded nodes recursively, one call per level: with the usual
    /// 8 MB stack it overflowed below 250,000 levels. Nodes deeper than this stay
    /// collapsed, so that no project file can make the window overflow its stack.
    static constexpr int MaxExpandedLevels = 10000;

    /// While one exists, the panel sends neither FocusedNodeChanged nor SelectionEmptied:
    /// for a command that deletes nodes and chooses the node shown afterwards itself.
    class TQuiet {
    public:
        explicit TQuiet(TPopTreePanel& panel) : Panel(panel) { ++Panel.QuietDepth; }
        ~TQuiet() { --Panel.QuietDepth; }
        TQuiet(const TQuiet&) = delete;
        TQuiet& operator=(const TQuiet&) = delete;

    private:
        TPopTreePanel& Panel;
    };

signals:
    /// Another node became the focused one.
    void FocusedNodeChanged();
    /// The last selected node was deselected while the tree shows nodes.
    void SelectionEmptied();
    /// A right press on the tree: the population menu is to pop up at `globalPos`.
    void PopupRequested(const QPoint& globalPos);

private:
    class TTreeView;

    void CurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    /// Nodes that go with the rows from `first` to `last` under `parent` leave the order.
    void RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void RightPressed(const QPoint& viewportPos);

    TPopTreeModel& TreeModel;
    TTreeView* View;
    /// The selected nodes in the order in which they became selected.
    std::vector<const TPopNode*> Order;
    int QuietDepth = 0;
};
