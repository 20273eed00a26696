#pragma once

#include <functional>
#include <unordered_map>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TDialogs;
class TPopNode;

/// The population tree widget PopTreeView as a mirror of the core's PopTree: one item per
/// TPopNode (the node in the item's data), appended as its parent's last child as the
/// core appends the node, with the node's text. The window places Widget(); the mirror
/// owns what the widget shows.
class TPopTreeMirror {
public:
    /// Makes the widget. `currentChanged` runs (inside the guard, messages to `dialogs`)
    /// whenever the selected item changes.
    TPopTreeMirror(TDialogs& dialogs, std::function<void()> currentChanged);
    ~TPopTreeMirror();
    TPopTreeMirror(const TPopTreeMirror&) = delete;
    TPopTreeMirror& operator=(const TPopTreeMirror&) = delete;

    /// The widget, for the window's layout and its caption label.
    QWidget* Widget() const;

    /// Appends the item of a node just appended to the tree: under its parent's item, or as
    /// the first item for the root. The node may not hold its population yet.
    void NodeAdded(TPopNode& node);
    /// Shows the node's text again.
    void NodeChanged(TPopNode& node);
    /// Removes every item, without recursing once per tree level and without reporting a
    /// change of the selected item; the nodes may be deleted afterwards.
    void Clear();
    /// Expands every item down to MaxExpandedLevels levels below the root's level.
    void ExpandAll();
    /// The widget lays out expanded items recursively, one call per level: with the usual
    /// 8 MB stack it managed 20,000 levels and overflowed at 50,000. Items deeper than this
    /// stay collapsed, so that no project file can make the window overflow its stack.
    static constexpr int MaxExpandedLevels = 10000;
    /// Makes the root's item the selected and current one, which reports the change.
    void SelectRoot();
    /// The node of the current item, or null.
    TPopNode* CurrentNode() const;
    /// Gives the widget the keyboard focus.
    void SetFocus();

private:
    QTreeWidgetItem* ItemOf(const TPopNode* node) const;

    QTreeWidget* PopTreeView;
    std::unordered_map<const TPopNode*, QTreeWidgetItem*> Items;
};
