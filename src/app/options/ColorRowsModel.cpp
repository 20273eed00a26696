/*
 * A list model that reads a TColorRows on every query and keeps no copy. The owner therefore calls
 * RowsReset when the number of rows changes, and RowsChanged when rows change in place.
 * MakeColorRowDelegate builds the delegate that draws the same rows.
 */
#include "app/options/ColorRowsModel.h"

#include "charts/ColorItem.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RecordedRowDelegate.h"

TColorRowsModel::TColorRowsModel(const TColorRows& rows, QObject* parent)
    : QAbstractListModel(parent), Rows(rows) {}

void TColorRowsModel::RowsReset() {
    beginResetModel();
    endResetModel();
}

void TColorRowsModel::RowsChanged(int row) {
    const int count = rowCount();
    if (count == 0) return;
    // A row of -1 covers 0..count - 1, and a row past the end is ignored. With 5 rows,
    // RowsChanged(-1) announces rows 0..4 and RowsChanged(7) announces nothing.
    const int first = row < 0 ? 0 : row, last = row < 0 ? count - 1 : row;
    if (first >= count || last >= count) return;
    emit dataChanged(index(first), index(last));
}

int TColorRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows.RowCount();
}

QVariant TColorRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return DisplayQText(Rows.RowText(index.row()));
    case Qt::DecorationRole:
        return ToQColor(Rows.RowColor(index.row()));
    default:
        return {};
    }
}

TRecordedRowDelegate* MakeColorRowDelegate(const TColorRows& rows, int rowHeight, QObject* parent) {
    return new TRecordedRowDelegate(
        [&rows](TCanvas& canvas, int row, const TRect& rect) {
            DrawColorItem(canvas, rows.RowColor(row), rows.RowText(row), rect, rect.Height());
        },
        rowHeight, parent);
}
