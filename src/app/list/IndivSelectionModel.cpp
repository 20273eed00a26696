/*
 * Keeps the list's selection directly in pop->Sel: select() maps each range of rows to VPIs
 * through IndList and writes their marks. Base holds the marks as they were when the last command
 * without Current began, and CurrentRows holds the ranges written since then. A following Current
 * command (a Shift extension or a drag) first puts those rows back to Base and then applies its
 * own ranges. Every command that can change marks emits MarksEdited.
 */
#include "app/list/IndivSelectionModel.h"

#include "app/list/IndivListModel.h"
#include "charts/ViewPop.h"

#include <algorithm>

TIndivSelectionModel::TIndivSelectionModel(TIndivListModel* model, QObject* parent)
    : QItemSelectionModel(model, parent), Rows(model) {}

void TIndivSelectionModel::Sync() {
    const TViewPop* pop = Rows->Population();
    Base = pop ? pop->Sel : std::vector<uint8_t>();
    CurrentRows.clear();
}

void TIndivSelectionModel::select(const QItemSelection& selection, SelectionFlags command) {
    TViewPop* pop = Rows->Population();
    // Nothing is done unless there is exactly one mark per listed row.
    if (!pop || pop->Sel.size() != size_t(pop->IndList.Count())) return;
    // A Base of another size belongs to other rows, so it is taken again from the marks.
    if (Base.size() != pop->Sel.size()) Sync();
    if (command & Clear) {
        std::fill(pop->Sel.begin(), pop->Sel.end(), 0);
        std::fill(Base.begin(), Base.end(), 0);
        CurrentRows.clear();
    }
    // Example: a drag over rows 3..5 that shrinks to 3..4 first restores rows 3..5 from Base, then
    // marks 3..4, so row 5 gets its old mark back.
    if (command & Current)
        Restore();
    else
        Sync();
    if (command & (Select | Deselect | Toggle)) {
        for (const QItemSelectionRange& range : selection) {
            if (!range.isValid()) continue;
            const int first = std::max(range.top(), 0);
            // Ranges are clipped to the listed rows, and a range wholly outside them is skipped.
            const int last = std::min(range.bottom(), pop->IndList.Count() - 1);
            if (first > last) continue;
            Apply(first, last, command);
            CurrentRows.emplace_back(first, last);
        }
    }
    if (command & (Clear | Current | Select | Deselect | Toggle)) emit MarksEdited();
}

void TIndivSelectionModel::Restore() {
    TViewPop& pop = *Rows->Population();
    for (const auto& [first, last] : CurrentRows)
        for (int r = first; r <= last; ++r) {
            const int vpi = pop.IndList.GetItem(r).VPI;
            pop.Sel[size_t(vpi)] = Base[size_t(vpi)];
        }
    CurrentRows.clear();
}

void TIndivSelectionModel::Apply(int firstRow, int lastRow, SelectionFlags command) {
    TViewPop& pop = *Rows->Population();
    for (int r = firstRow; r <= lastRow; ++r) {
        const size_t vpi = size_t(pop.IndList.GetItem(r).VPI);
        if (command & Select)
            pop.Sel[vpi] = 1;
        else if (command & Deselect)
            pop.Sel[vpi] = 0;
        else
            pop.Sel[vpi] = Base[vpi] ? 0 : 1;
    }
}
