/*
 * A dialog that edits the category colours and the missing-value colour kept in Rows, a
 * TDiscreteColors. The list view reads Rows through TColorRowsModel and draws each row with the
 * colour-row delegate. SetColors loads the colours and clears the category names. On each opening,
 * FormShow calls Rows.TakeCategoryNames, resets the model and selects the first row. The edit
 * buttons change Rows in place and then tell the model through RowsChanged.
 */
#include "app/options/DiscreteColorForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/ColorRowsModel.h"
#include "app/options/OptionDialogFrame.h"
#include "platform/Canvas.h"
#include "platform/qt/EmptyCaption.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TDiscreteColorForm::TDiscreteColorForm(TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Dialogs(dialogs) {
    setObjectName("DiscreteColorForm");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "OKbtn", "OK", "Cancelbtn");
    OKbtn = buttons.Ok;

    // The model holds a reference to the member Rows, and both are owned by this form.
    Model = new TColorRowsModel(Rows, this);
    ColorListbox = new QListView;
    ColorListbox->setObjectName("ColorListbox");
    ColorListbox->setModel(Model);
    ColorListbox->setItemDelegate(MakeColorRowDelegate(Rows, RowHeight, ColorListbox));
    ColorListbox->setUniformItemSizes(true);
    ColorListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    ColorListbox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wide enough for the swatch and "(missing value)" in the rows' font.
    TCanvas measure;
    // The measuring font is as high as a row, which is the font the delegate draws in.
    measure.Font.Height = RowHeight;
    // The minimum width is 25 pixels before the text, the width of the missing-value row's text, 8
    // pixels after it, and both frame borders.
    ColorListbox->setMinimumWidth(25 + measure.TextWidth(TDiscreteColors::MissingValueRow) + 8 +
                                  2 * ColorListbox->frameWidth());

    Currentbtn = NamedButton("Currentbtn", "Change current ...");
    Allbtn = NamedButton("Allbtn", "Set all");

    // The buttons in two rows below the list, so that the dialog keeps its 251 pixels of
    // width with the list's widest row whole.
    auto* edit = new QHBoxLayout;
    edit->addWidget(Currentbtn);
    edit->addWidget(Allbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ColorListbox, 1);
    layout->addLayout(edit);
    layout->addLayout(OkCancelRow(buttons));
    resize(ClientWidth, ClientHeight);

    GuardedConnect(dialogs, Currentbtn, &QPushButton::clicked, this, [this] { CurrentbtnClick(); });
    GuardedConnect(dialogs, Allbtn, &QPushButton::clicked, this, [this] { AllbtnClick(); });
}

void TDiscreteColorForm::SetColors(std::vector<TColor> colors, TColor missing, int traitIndex) {
    Rows.Colors = std::move(colors);
    Rows.MVColor = missing;
    Rows.TraitIndex = traitIndex;
    Rows.CategoryNames.clear();
    Model->RowsReset();
}

void TDiscreteColorForm::FormShow() {
    Rows.TakeCategoryNames();
    // The category names change the row texts, so the model is reset before the view is used.
    Model->RowsReset();
    // In single selection, making row 0 current also selects it, so "Change current" works without
    // a click.
    ColorListbox->setCurrentIndex(Model->index(0));
    OKbtn->setFocus();
}

void TDiscreteColorForm::CurrentbtnClick() {
    const int row = SelectedRow();
    TColor* color = Rows.RowColorField(row);
    // When RowColorField gives no field, no colour dialog opens; only the edited row is announced.
    if (color && Dialogs.ChooseColor(*color)) Model->RowsChanged(row);
}

void TDiscreteColorForm::AllbtnClick() {
    // SetAll reports whether it changed anything, and RowsChanged() with no row announces every
    // row.
    if (Rows.SetAll()) Model->RowsChanged();
}

int TDiscreteColorForm::SelectedRow() const {
    const QModelIndexList selected = ColorListbox->selectionModel()->selectedIndexes();
    // Gives -1 when no row is selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TDiscreteColorForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowEmptyCaption(*this); // the dialog has no caption
    if (!event->spontaneous()) RunGuarded(Dialogs, [this] { FormShow(); });
}
