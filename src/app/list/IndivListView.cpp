/*
 * Adapts QTreeView to a selection that lives in the population's marks. drawRow paints a row
 * selected when the model's RowSelected says so, since the selection model keeps no Qt ranges.
 * selectionCommand turns Ctrl toggling into a plain Select or Deselect, chosen when the mouse is
 * pressed. focusInEvent and moveCursor together keep the incoming focus from choosing a current
 * row.
 */
#include "app/list/IndivListView.h"

#include "app/list/IndivListModel.h"

#include <QEvent>

TIndivListView::TIndivListView(QWidget* parent) : QTreeView(parent) {}

bool TIndivListView::RowSelected(int row) const {
    // Over any other model no row is painted selected.
    const auto* rows = qobject_cast<const TIndivListModel*>(model());
    return rows && rows->RowSelected(row);
}

void TIndivListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    if (RowSelected(index.row())) row.state |= QStyle::State_Selected;
    QTreeView::drawRow(painter, row, index);
}

QItemSelectionModel::SelectionFlags TIndivListView::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QTreeView::selectionCommand(index, event);
    // Commands without Toggle, and commands not caused by an event, pass through unchanged.
    if (!(command & QItemSelectionModel::Toggle) || !event) return command;
    // Qt decides a Ctrl press by its own ranges, which this list does not use.
    if (event->type() == QEvent::MouseButtonPress)
        CtrlFlag =
            RowSelected(index.row()) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select;
    else if (event->type() != QEvent::MouseMove)
        return command;
    return (command & ~QItemSelectionModel::Toggle) | CtrlFlag;
}

void TIndivListView::focusInEvent(QFocusEvent* event) {
    // The flag is cleared right after the base call, so moveCursor is held back only while that
    // call runs.
    TakingFocus = true;
    QTreeView::focusInEvent(event);
    TakingFocus = false;
}

QModelIndex TIndivListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Without a current row Qt takes the one this returns while the focus comes in.
    if (TakingFocus) return {};
    return QTreeView::moveCursor(action, modifiers);
}
