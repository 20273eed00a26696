#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <QItemSelectionModel>

class TIndivListModel;

/// The selection of the individuals list, kept in the population's marks (Sel) rather
/// than in Qt's row ranges: every selection command of the view (click, Ctrl, Shift,
/// drag, keys, select all) changes the marks of its rows at once. A scattered selection of
/// many members, as after a sort, would make as many ranges, which Qt compares and paints
/// range by range.
///
/// As in Qt, a command with the Current flag replaces the rows of the command before it
/// (a Shift extension or a drag), applied to the marks as they were when that command
/// began; any other command first makes the marks as they are the base. The view paints
/// rows from the marks (TIndivListView); isSelected and selectedRows of the base class
/// stay empty.
class TIndivSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    explicit TIndivSelectionModel(TIndivListModel* model, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override;

    /// The population's marks become the list's selection (after they changed outside the
    /// list, or the rows changed): the base of the next Shift extension.
    void Sync();

signals:
    /// A command of the view changed the marks.
    void MarksEdited();

private:
    void Restore();
    void Apply(int firstRow, int lastRow, SelectionFlags command);

    TIndivListModel* Rows;
    /// The marks before the running command with the Current flag.
    std::vector<uint8_t> Base;
    /// The row ranges that the running command changed.
    std::vector<std::pair<int, int>> CurrentRows;
};
