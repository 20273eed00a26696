/*
 * A list model that stores only a row count, so that delegates can draw each row from data kept
 * elsewhere.
 */
#include "app/legend/RowCountModel.h"

#include <algorithm>

TRowCountModel::TRowCountModel(QObject* parent) : QAbstractListModel(parent) {}

void TRowCountModel::SetRowCount(int count) {
    beginResetModel();
    // A negative count becomes 0; the reset repaints the view even when the count is unchanged.
    Count = std::max(count, 0);
    endResetModel();
}

int TRowCountModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count;
}

QVariant TRowCountModel::data(const QModelIndex&, int) const {
    return {};
}
