#pragma once

#include <QItemSelectionModel>
#include <QTreeView>

/// The view of the individuals list: a QTreeView whose rows are painted selected when the
/// population marks their members (TIndivListModel::RowSelected), the marks that
/// TIndivSelectionModel keeps as the list's selection. A Ctrl press selects an unmarked row
/// and deselects a marked one, and a Ctrl drag continues what the press did. Taking the focus
/// makes no row current: the focused row is the population's current individual, which only
/// the user or the population chooses.
class TIndivListView : public QTreeView {
    Q_OBJECT
public:
    explicit TIndivListView(QWidget* parent = nullptr);

    /// Whether row `row` is painted selected.
    bool RowSelected(int row) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    /// What the last Ctrl press did: Select or Deselect.
    mutable QItemSelectionModel::SelectionFlags CtrlFlag = QItemSelectionModel::Select;
    /// True while the view takes the focus.
    bool TakingFocus = false;
};
