/*
 * A table model over a vector of TCheckRow: each row's texts fill the columns, and its Checked
 * flag is a check box in column 0 only. SetRows replaces all rows with a model reset.
 * SetAllChecked, SetChecks and setData change only checks, and they announce only CheckStateRole
 * over the rows they touch. The header list fixes the number of columns, and the columns in
 * RightAligned right-align both their cells and their headers.
 */
#include "app/options/CheckListModel.h"

#include "platform/qt/QtFont.h"

TCheckListModel::TCheckListModel(QStringList headers, std::set<int> rightAligned, QObject* parent)
    : QAbstractTableModel(parent), Headers(std::move(headers)),
      RightAligned(std::move(rightAligned)) {}

void TCheckListModel::SetRows(std::vector<TRow> rows) {
    beginResetModel();
    Items = std::move(rows);
    endResetModel();
}

// Every row is announced even when none changed; an empty list announces nothing, because
// index(-1, 0) would be invalid.
void TCheckListModel::SetAllChecked(bool checked) {
    for (TRow& row : Items)
        row.Checked = checked;
    if (!Items.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void TCheckListModel::SetChecks(const std::vector<bool>& checks) {
    // One notice for the span of changed rows.
    int first = -1, last = -1;
    // The loop stops at the shorter of the two, so extra checks are ignored. If rows 2 and 5
    // change, one notice covers rows 2..5, including the unchanged rows 3 and 4.
    for (size_t i = 0; i < Items.size() && i < checks.size(); ++i) {
        if (Items[i].Checked == checks[i]) continue;
        Items[i].Checked = checks[i];
        if (first < 0) first = int(i);
        last = int(i);
    }
    if (first >= 0) emit dataChanged(index(first, 0), index(last, 0), {Qt::CheckStateRole});
}

std::vector<bool> TCheckListModel::Checks() const {
    std::vector<bool> checks;
    checks.reserve(Items.size());
    for (const TRow& row : Items)
        checks.push_back(row.Checked);
    return checks;
}

int TCheckListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, and the same rule applies to columns
    // below.
    return parent.isValid() ? 0 : int(Items.size());
}

int TCheckListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Headers.size());
}

QVariant TCheckListModel::Alignment(int column) const {
    return QVariant::fromValue(Qt::Alignment(
        (RightAligned.count(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

QVariant TCheckListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // checkIndex has already confirmed that the row and column lie in range.
    const TRow& row = Items[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        const size_t column = size_t(index.column());
        // A row with fewer texts than there are columns shows empty cells in the rest.
        return column < row.Texts.size() ? DisplayQText(row.Texts[column]) : QString();
    }
    case Qt::CheckStateRole:
        if (index.column() == 0) return row.Checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return Alignment(index.column());
    default:
        return {};
    }
}

bool TCheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, PartiallyChecked included, unchecks the row.
    Items[size_t(index.row())].Checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TCheckListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Only column 0 is user-checkable, which matches data and setData answering CheckStateRole
    // there alone.
    if (index.column() == 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TCheckListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the header list get no data.
    if (orientation != Qt::Horizontal || section < 0 || section >= Headers.size()) return {};
    if (role == Qt::DisplayRole) return Headers[section];
    if (role == Qt::TextAlignmentRole) return Alignment(section);
    return {};
}
