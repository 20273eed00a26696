#pragma once

#include "app/options/ColorRows.h"

#include <QAbstractListModel>

class TRecordedRowDelegate;

/// The item model of a colour list over its rows: the row's text as display text, its
/// colour as decoration. The owner tells it of every change of the rows.
class TColorRowsModel : public QAbstractListModel {
public:
    TColorRowsModel(const TColorRows& rows, QObject* parent);

    /// The rows were replaced (their number may have changed).
    void RowsReset();
    /// Row `row` changed, or every row with -1.
    void RowsChanged(int row = -1);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const TColorRows& Rows;
};

/// The delegate that draws each row of a colour list with DrawColorItem, `rowHeight` pixels
/// high, in a font as high as the row.
TRecordedRowDelegate* MakeColorRowDelegate(const TColorRows& rows, int rowHeight, QObject* parent);
