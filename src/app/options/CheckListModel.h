#pragma once

#include "app/options/CheckRow.h"

#include <set>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

/// The item model of a check-box list in report style: rows of texts, one per column, with
/// a check box in the first column.
class TCheckListModel : public QAbstractTableModel {
public:
    using TRow = TCheckRow;

    /// The column headers; the columns in `rightAligned` align right.
    TCheckListModel(QStringList headers, std::set<int> rightAligned, QObject* parent);

    void SetRows(std::vector<TRow> rows);
    const std::vector<TRow>& Rows() const { return Items; }
    /// Checks or unchecks every row.
    void SetAllChecked(bool checked);
    /// The check of each row from `checks` (rows beyond it keep theirs); the rows whose
    /// check changed are announced.
    void SetChecks(const std::vector<bool>& checks);
    /// The check of each row, in row order.
    std::vector<bool> Checks() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Alignment(int column) const;

    QStringList Headers;
    std::set<int> RightAligned;
    std::vector<TRow> Items;
};
