/*
 * Serves the individuals list straight from a TViewPop and keeps no rows of its own: rowCount
 * follows IndList, and CellText builds each cell when asked, from the row's VPI, its global index
 * in VPInd, and the data set's Indiv and trait tables. VPIOfRow is the single gate from a row to a
 * member, and both RowSelected and CellText go through it. A released model or a row out of range
 * therefore gives -1, an empty text or an unselected row. SetPopulation and Release wrap their
 * changes in a model reset. SortColumn keeps Qt's persistent indexes, such as the view's current
 * index, on their members while the rows are reordered.
 */
#include "app/list/IndivListModel.h"

#include "charts/ListText.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"
#include "platform/qt/QtFont.h"

#include <exception>

namespace {
// Column layout: 0 Nr, 1 Name, 2 and 3 the two parents, traits from 4 on; it must match the
// captions that SetPopulation builds.
constexpr int NrColumn = 0;
constexpr int NameColumn = 1;
constexpr int FirstTraitColumn = 4;
} // namespace

TIndivListModel::TIndivListModel(QObject* parent) : QAbstractTableModel(parent) {}

void TIndivListModel::SetPopulation(TViewPop* population) {
    beginResetModel();
    Pop = population;
    // Captions is rebuilt from the data set's traits on every call, so columnCount follows it;
    // with three traits there are 4 + 3 = 7 columns.
    Captions = {"Nr", "Name", DisplayQText(ParentLabel(0)), DisplayQText(ParentLabel(1))};
    for (const TIndivDatum& d : IndivDatum)
        Captions.push_back(DisplayQText(d.Name));
    endResetModel();
}

void TIndivListModel::Release() {
    beginResetModel();
    Pop = nullptr;
    Captions.clear();
    endResetModel();
}

int TIndivListModel::VPIOfRow(int row) const {
    // A VPI outside 0..VPICount-1 counts as a missing row, so callers may index VPInd with any
    // non-negative result.
    if (!Pop || row < 0 || row >= Pop->IndList.Count()) return -1;
    const int vpi = Pop->IndList.GetItem(row).VPI;
    return vpi >= 0 && vpi < Pop->VPICount() ? vpi : -1;
}

int TIndivListModel::RowOfVPI(int vpi) const {
    return Pop && vpi >= 0 && vpi < Pop->VPICount() ? Pop->IndList.IndexOfVPI(vpi) : -1;
}

bool TIndivListModel::RowSelected(int row) const {
    const int vpi = VPIOfRow(row);
    // Sel is bounded separately, since VPIOfRow only checks vpi against VPICount.
    return vpi >= 0 && size_t(vpi) < Pop->Sel.size() && Pop->Sel[size_t(vpi)] != 0;
}

void TIndivListModel::SortColumn(int column) {
    if (!Pop) return;
    emit layoutAboutToBeChanged();
    // Persistent indexes are turned into members before the sort, because afterwards their rows
    // hold other members.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> vpis;
    vpis.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        vpis.push_back(VPIOfRow(index.row()));
    Pop->SortList(column);
    if (!before.isEmpty()) {
        // The new row of every member, found once for all the indexes.
        std::vector<int> rowOf(size_t(Pop->VPICount()), -1);
        for (int r = 0; r < Pop->IndList.Count(); ++r)
            rowOf[size_t(Pop->IndList.GetItem(r).VPI)] = r;
        QModelIndexList after;
        after.reserve(before.size());
        for (qsizetype k = 0; k < before.size(); ++k) {
            const int vpi = vpis[size_t(k)];
            // An index whose row had no member becomes invalid; any other keeps its column and
            // follows its member, e.g. member 7 moving from row 2 to row 5 takes its index from
            // row 2 to row 5.
            after.push_back(vpi < 0 ? QModelIndex()
                                    : index(rowOf[size_t(vpi)], before[k].column()));
        }
        changePersistentIndexList(before, after);
    }
    emit layoutChanged();
}

std::string TIndivListModel::CellText(int row, int column) const {
    const int vpi = VPIOfRow(row);
    if (vpi < 0 || column < 0 || size_t(column) >= Captions.size()) return {};
    try {
        // g indexes Indiv; columns 2 and 3 become parent numbers 0 and 1 for ListParentText.
        const int g = Pop->VPInd[size_t(vpi)];
        if (column == NrColumn) return IntToStr(g);
        if (column == NameColumn) return Indiv[size_t(g)].Name;
        if (column < FirstTraitColumn) return ListParentText(*Pop, g, column - 2);
        const int t = column - FirstTraitColumn;
        // A trait column at or past TraitCount, possible when the traits changed after
        // SetPopulation, stays empty; a missing value shows as MissingValueText.
        return t < TraitCount() ? TraitValueText(t, g, MissingValueText()) : std::string();
    } catch (const std::exception&) {
        // A row that cannot be made stays empty.
        return {};
    }
}

int TIndivListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no item has children, and a released model has no rows.
    return parent.isValid() || !Pop ? 0 : Pop->IndList.Count();
}

int TIndivListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Captions.size());
}

QVariant TIndivListModel::data(const QModelIndex& index, int role) const {
    // Only display text comes from here; the selected look is painted by the view from
    // RowSelected.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return DisplayQText(CellText(index.row(), index.column()));
}

QVariant TIndivListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        size_t(section) >= Captions.size())
        return {};
    return Captions[size_t(section)];
}

Qt::ItemFlags TIndivListModel::flags(const QModelIndex& index) const {
    // Rows must be selectable, or the view would send no selection commands to
    // TIndivSelectionModel.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
