#pragma once

#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

class TViewPop;

/// The rows of the individuals list: one row per member of a population in the order of
/// its list (IndList), with the columns "Nr" (the global index), "Name", the two parent
/// columns (ParentLabel) and one column per trait. Texts are made when the view asks for
/// them; the model keeps no rows of its own. A row is selected when the population marks
/// its member (Sel).
///
/// The model holds a pointer to its population: the owner lets go of it (Release) before
/// the population can be deleted.
class TIndivListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TIndivListModel(QObject* parent = nullptr);

    /// Shows `population` (null: the columns without rows). The columns and their captions
    /// are those of the data set now.
    void SetPopulation(TViewPop* population);
    /// Lets go of the population: no rows, no columns.
    void Release();
    TViewPop* Population() const { return Pop; }

    /// VPI of the member in `row`, or -1 for a row the list does not have.
    int VPIOfRow(int row) const;
    /// Row of member `vpi`, or -1.
    int RowOfVPI(int vpi) const;
    /// Whether the population marks the member in `row`.
    bool RowSelected(int row) const;

    /// Sorts the rows by `column` (TViewPop::SortList, which flips that column's
    /// direction) and moves the persistent indexes with their members.
    void SortColumn(int column);

    /// The text of a cell, as the program's bytes.
    std::string CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TViewPop* Pop = nullptr;
    std::vector<QString> Captions;
};
