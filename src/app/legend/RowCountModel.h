#pragma once

#include <QAbstractListModel>

/// The item model of an owner-drawn list that holds only its number of rows: every row is
/// drawn by the list's delegate from what its owner keeps, so the rows carry no data.
class TRowCountModel : public QAbstractListModel {
public:
    explicit TRowCountModel(QObject* parent);

    /// The list has `count` rows (none for a negative count) whose drawing may have changed,
    /// even when their number is the same.
    void SetRowCount(int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int Count = 0;
};
