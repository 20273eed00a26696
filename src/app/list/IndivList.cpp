/*
 * Binds the individuals list view to a row model of the current view population and to a selection
 * model. It turns the view's focus, mark edits and header clicks into the population's CurrentVPI,
 * its selection and the sort order. IsShown gates the writes of CurrentVPI: it is false while the
 * list is filled, hidden or released, so focus changes raised then leave it alone. FillIndivList
 * rebuilds the rows and column widths. Enter and Exit move the current individual between the
 * population and the view's focus, and a column click runs Exit, the sort, then Enter.
 */
#include "app/list/IndivList.h"

#include "app/dialogs/SlotGuard.h"
#include "app/list/IndivListModel.h"
#include "app/list/IndivListView.h"
#include "app/list/IndivSelectionModel.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/NumberText.h"
#include "platform/qt/QtFont.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>

TIndivList::TIndivList(TIndivListView& view, TDialogs& dialogs, QObject* parent)
    : QObject(parent), View(view), Rows(new TIndivListModel(this)),
      Selection(new TIndivSelectionModel(Rows, this)) {
    View.setModel(Rows);
    View.setSelectionModel(Selection);
    View.setSelectionMode(QAbstractItemView::ExtendedSelection);
    View.setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view never sorts itself; the model sorts on header clicks through
    // MainListviewColumnClick.
    View.setSortingEnabled(false);
    QHeaderView& header = *View.header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::Interactive);
    header.setSectionsClickable(true);
    header.setSortIndicatorShown(false);
    GuardedConnect(dialogs, &header, &QHeaderView::sectionClicked, this,
                   [this](int column) { MainListviewColumnClick(column); });
    // New rows, or the same rows in another order: no Shift extension goes on.
    GuardedConnect(dialogs, Rows, &QAbstractItemModel::modelReset, this,
                   [this] { Selection->Sync(); });
    GuardedConnect(dialogs, Rows, &QAbstractItemModel::layoutChanged, this,
                   [this] { Selection->Sync(); });
    GuardedConnect(dialogs, Selection, &TIndivSelectionModel::MarksEdited, this,
                   [this] { MainListviewSelectItem(); });
    // The focused row's member is the current individual as soon as the focus moves.
    GuardedConnect(dialogs, Selection, &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& current) {
                       // VPIOfRow gives a negative value when there is no such row. Such moves,
                       // and any move while the list is not shown, leave CurrentVPI unchanged.
                       const int vpi = Rows->VPIOfRow(current.row());
                       if (IsShown && vpi >= 0) Rows->Population()->CurrentVPI = vpi;
                   });
}

TIndivList::~TIndivList() {
    // The view may outlive the list: it keeps no pointer to the models.
    View.setModel(nullptr);
}

int TIndivList::TextWidth(const std::string& text) const {
    return QFontMetrics(View.font()).horizontalAdvance(DisplayQText(text));
}

void TIndivList::CalcTraitColWidths() {
    const QFontMetrics metrics(View.font());
    auto width = [&](const std::string& text) {
        return metrics.horizontalAdvance(DisplayQText(text));
    };
    // Each trait's list width is the widest of its name and its value texts. Numeric traits
    // measure the values of the individuals holding the minimum and maximum; label traits measure
    // every category; other types measure the name alone.
    for (int t = 0; t < TraitCount(); ++t) {
        TIndivDatum& d = IndivDatum[size_t(t)];
        int w = width(d.Name);
        if (d.Type == ttInteger || d.Type == ttReal) {
            for (int i : {d.MinIndiv, d.MaxIndiv})
                if (i >= 0 && i < IndivCount())
                    w = std::max(w, width(TraitValueText(t, i, MissingValueText())));
        } else if (d.Type == ttLabel) {
            for (const std::string& label : d.Categories)
                w = std::max(w, width(label));
        }
        d.ListWidth = w;
    }
}

void TIndivList::FillIndivList() {
    View.setVisible(KeepVisible);
    // IsShown stays false across the reset, so focus changes it causes do not overwrite
    // CurrentVPI.
    IsShown = false;
    Rows->SetPopulation(CurrentViewPop);
    SetColumnWidths();
    View.setVisible(true);
    IsShown = true;
    // With no population, the empty list is shown without taking focus.
    if (!CurrentViewPop) return;
    View.setFocus();
    MainListviewEnter();
}

void TIndivList::SetColumnWidths() {
    // Every column is padded by the width of four spaces.
    const int pad = TextWidth("    ");
    const int nameCol = std::max(int(NameWidth), TextWidth("Parent 0")) + pad;
    QHeaderView& header = *View.header();
    // Column 0 fits the largest individual number or "Nr", whichever is wider. For example, 1200
    // individuals size it by the text "1200".
    header.resizeSection(0, std::max(TextWidth(IntToStr(IndivCount())), TextWidth("Nr")) + pad);
    for (int column = 1; column <= 3; ++column)
        header.resizeSection(column, nameCol);
    // The header count bounds the loop, so no section beyond the model's columns is resized.
    for (int t = 0; t < TraitCount() && 4 + t < header.count(); ++t)
        header.resizeSection(4 + t, IndivDatum[size_t(t)].ListWidth + pad);
}

void TIndivList::MainListviewEnter() {
    TViewPop* pop = Rows->Population();
    if (!IsShown || !pop) return;
    // Syncs the selection model first; a negative row then clears the focus instead of moving it.
    Selection->Sync();
    FocusRow(Rows->RowOfVPI(pop->CurrentVPI));
    View.viewport()->update();
}

void TIndivList::FocusRow(int row) {
    if (row < 0)
        Selection->clearCurrentIndex();
    else
        Selection->setCurrentIndex(Rows->index(row, 0), QItemSelectionModel::NoUpdate);
}

void TIndivList::MainListviewExit() {
    TViewPop* pop = Rows->Population();
    if (!IsShown || !pop) return;
    // Stores the focused row's individual back into the population before anything reorders the
    // rows.
    const int vpi = Rows->VPIOfRow(View.currentIndex().row());
    if (vpi >= 0) pop->CurrentVPI = vpi;
    Selection->Sync();
}

void TIndivList::MainListviewSelectItem() {
    View.viewport()->update();
    TViewPop* pop = Rows->Population();
    // When no mark in Sel equals 1, the population's selection is cleared entirely.
    if (pop && std::find(pop->Sel.begin(), pop->Sel.end(), 1) == pop->Sel.end())
        pop->ClearSelection();
}

void TIndivList::MainListviewColumnClick(int column) {
    TViewPop* pop = Rows->Population();
    if (IsShown && pop) {
        // Exit saves the focused individual and the sort reorders the rows. Enter then refocuses
        // that same individual at its new row, and the scroll brings it into view.
        MainListviewExit();
        Rows->SortColumn(column);
        MainListviewEnter();
        if (View.currentIndex().isValid())
            View.scrollTo(View.currentIndex(), QAbstractItemView::EnsureVisible);
    }
    // The viewport is repainted even when nothing was sorted.
    View.viewport()->update();
}

void TIndivList::Hide() {
    IsShown = false;
    View.hide();
}

void TIndivList::Release() {
    // IsShown is cleared first, so no focus change during the teardown writes CurrentVPI.
    IsShown = false;
    // The rows go first: hiding lays the view out, which must not reach the population.
    Rows->Release();
    View.hide();
}
