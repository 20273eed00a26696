#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/DiscreteColors.h"
#include "platform/Color.h"

#include <vector>

#include <QDialog>

class QListView;
class QPushButton;
class TColorRowsModel;

/// The colour dialog of a letter or label trait: a list of "(missing value)" and the
/// trait's categories, each with its colour, "Change current ..." for the selected row and
/// "Set all" for the gradient from the first category's colour to the last one's. Its rules
/// are those of TDiscreteColors.
///
/// Caller protocol:
///     form.SetColors(options.TraitColors, options.MVCol, trait);
///     if (form.exec() == QDialog::Accepted) { options.TraitColors = form.Colors(); ... }
class TDiscreteColorForm : public QDialog {
    Q_OBJECT
public:
    /// The height of a list row in pixels.
    static constexpr int RowHeight = 16;
    /// The size of the dialog's client area when it opens.
    static constexpr int ClientWidth = 251, ClientHeight = 310;

    /// `dialogs` shows the colour dialog and what escapes a slot.
    TDiscreteColorForm(TDialogs& dialogs, QWidget* parent);

    /// The colours to edit (one per category: their number is the category count), the
    /// missing-value colour and the trait column (an index into IndivDatum).
    void SetColors(std::vector<TColor> colors, TColor missing, int traitIndex);

    int CategoryCount() const { return Rows.CategoryCount(); }
    const std::vector<TColor>& Colors() const { return Rows.Colors; }
    TColor MVColor() const { return Rows.MVColor; }
    int TraitIndex() const { return Rows.TraitIndex; }
    uint8_t TraitKind() const { return Rows.TraitKind; }
    const std::vector<std::string>& CategoryNames() const { return Rows.CategoryNames; }

    // The handlers, bound to the widgets.
    void FormShow();
    void CurrentbtnClick();
    void AllbtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// The selected row of the list; -1 when none.
    int SelectedRow() const;

    TDialogs& Dialogs;
    TDiscreteColors Rows;
    TColorRowsModel* Model;
    QListView* ColorListbox;
    QPushButton* Currentbtn;
    QPushButton* Allbtn;
    QPushButton* OKbtn;
};
