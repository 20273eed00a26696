#include "app/project/PopTreeMirror.h"

#include "app/dialogs/SlotGuard.h"
#include "app/main/SelectionPalette.h"
#include "charts/PopTree.h"
#include "platform/qt/QtFont.h"

#include <vector>

#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int NodeRole = Qt::UserRole;

} // namespace

TPopTreeMirror::TPopTreeMirror(TDialogs& dialogs, std::function<void()> currentChanged)
    : PopTreeView(new QTreeWidget) {
    PopTreeView->setObjectName("PopTreeView");
    PopTreeView->setHeaderHidden(true);
    PopTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PopTreeView->setIndentation(19);
    PopTreeView->setMinimumHeight(3);
    KeepSelectionVisible(PopTreeView);
    GuardedConnect(dialogs, PopTreeView, &QTreeWidget::currentItemChanged, PopTreeView,
                   std::move(currentChanged));
}

TPopTreeMirror::~TPopTreeMirror() {
    // The widget goes with the window that holds it; its items must not recurse either.
    Clear();
}

QWidget* TPopTreeMirror::Widget() const {
    return PopTreeView;
}

QTreeWidgetItem* TPopTreeMirror::ItemOf(const TPopNode* node) const {
    const auto found = Items.find(node);
    return found == Items.end() ? nullptr : found->second;
}

void TPopTreeMirror::NodeAdded(TPopNode& node) {
    auto* item = new QTreeWidgetItem(QStringList{DisplayQText(node.Text)});
    item->setData(0, NodeRole, QVariant::fromValue(static_cast<void*>(&node)));
    QTreeWidgetItem* parent = ItemOf(node.Parent());
    if (parent)
        parent->addChild(item);
    else
        PopTreeView->addTopLevelItem(item);
    Items[&node] = item;
}

void TPopTreeMirror::NodeChanged(TPopNode& node) {
    if (QTreeWidgetItem* item = ItemOf(&node)) item->setText(0, DisplayQText(node.Text));
}

void TPopTreeMirror::Clear() {
    const QSignalBlocker quiet(PopTreeView);
    // Every expanded or selected item is a persistent index, which the model checks
    // against each removal by walking up its parents: let go of them first.
    PopTreeView->setCurrentItem(nullptr);
    PopTreeView->clearSelection();
    PopTreeView->collapseAll();
    // An item deletes its children recursively, one call per level, and taking an item's
    // children off walks their whole subtrees. So the items are taken off the widget once
    // (one walk over the tree) and then deleted leaf by leaf, each its parent's first
    // child, which a parent lets go of in constant time.
    std::vector<QTreeWidgetItem*> pending;
    for (QTreeWidgetItem* top : PopTreeView->invisibleRootItem()->takeChildren()) {
        pending.push_back(top);
        while (!pending.empty()) {
            QTreeWidgetItem* item = pending.back();
            if (item->childCount() > 0) {
                pending.push_back(item->child(0));
            } else {
                pending.pop_back();
                delete item;
            }
        }
    }
    Items.clear();
}

void TPopTreeMirror::ExpandAll() {
    const QModelIndex root = PopTreeView->model()->index(0, 0);
    if (root.isValid()) PopTreeView->expandRecursively(root, MaxExpandedLevels - 1);
}

void TPopTreeMirror::SelectRoot() {
    QTreeWidgetItem* root = PopTreeView->topLevelItem(0);
    if (!root) return;
    PopTreeView->setCurrentItem(root);
}

TPopNode* TPopTreeMirror::CurrentNode() const {
    const QTreeWidgetItem* item = PopTreeView->currentItem();
    return item ? static_cast<TPopNode*>(item->data(0, NodeRole).value<void*>()) : nullptr;
}

void TPopTreeMirror::SetFocus() {
    PopTreeView->setFocus();
}
