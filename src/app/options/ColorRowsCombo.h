#pragma once

#include "app/options/ColorRows.h"

#include <QComboBox>

class TColorRowsModel;
class TRecordedRowDelegate;

/// A drop-down list of colour rows: every row, in the list and in the closed box, is drawn
/// with DrawColorItem in a font as high as the row. The owner tells its model of every
/// change of the rows.
class TColorRowsCombo : public QComboBox {
public:
    TColorRowsCombo(const TColorRows& rows, int rowHeight, QWidget* parent = nullptr);

    TColorRowsModel& RowsModel() { return *Model; }
    const TRecordedRowDelegate& RowDelegate() const { return *Delegate; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColorRowsModel* Model;
    TRecordedRowDelegate* Delegate;
};
