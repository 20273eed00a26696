/*
 * Builds the Select dialog's widgets in code and moves TSelectValues into and out of them. The
 * constructor creates the OK and Cancel buttons through MakeOkCancelButtons, the select/deselect
 * pair, two generation fields with mnemonic labels, three parent-line radio buttons with ids 0..2
 * and two check boxes. It stacks them top to bottom and then shows the default TSelectValues.
 * SetValues and Values map the parent line through the button ids and treat anything outside 0..2
 * as Both (2). Values fails as a whole when either generation text is not an integer.
 */
#include "app/list/SelectDlgForm.h"

#include "app/list/GenerationBox.h"
#include "app/options/OptionDialogFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sets the Qt object name and returns the same widget, so a widget can be created and named in one
// expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// The buddy makes the label's & mnemonic move the focus to `buddy`.
QLabel* BuddyLabel(const char* name, const char* caption, QWidget* buddy) {
    auto* label = Named(new QLabel(caption), name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TSelectDlgForm::TSelectDlgForm(TDialogs& dialogs, QWidget* parent) : QDialog(parent) {
    setObjectName("SelectDlgForm");
    setWindowTitle("Select");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "OKbtn", "O&K", "Cancelbtn");
    OKbtn = buttons.Ok;
    Cancelbtn = buttons.Cancel;

    SelectRbtn = Named(new QRadioButton("&Select"), "SelectRbtn");
    DeselectRbtn = Named(new QRadioButton("&Deselect"), "DeselectRbtn");
    // The group makes the two buttons exclusive, so checking one mode unchecks the other.
    auto* mode = new QButtonGroup(this);
    mode->addButton(SelectRbtn);
    mode->addButton(DeselectRbtn);

    AncestorEd = Named(new TGenerationBox(MaxGenerations), "AncestorEd");
    AncestorLbl = BuddyLabel("AncestorLbl", "&Ancestor generations", AncestorEd);
    ProgenyEd = Named(new TGenerationBox(MaxGenerations), "ProgenyEd");
    ProgenyLbl = BuddyLabel("ProgenyLbl", "&Progeny generations", ProgenyEd);

    ParentlineRgrp = Named(new QGroupBox(" &Trace pedigree through "), "ParentlineRgrp");
    ParentlineGroup = new QButtonGroup(this);
    auto* lines = new QVBoxLayout(ParentlineRgrp);
    for (int k = 0; k < 3; ++k) {
        ParentlineItems[k] = new QRadioButton;
        ParentlineItems[k]->setObjectName(QString("ParentlineItem%1").arg(k));
        // The id k is what checkedId returns in Values, so this order fixes 0 as the first parent,
        // 1 as the second and 2 as both.
        ParentlineGroup->addButton(ParentlineItems[k], k);
        lines->addWidget(ParentlineItems[k]);
    }
    // Neutral captions until SetParentCaptions is called.
    ParentlineItems[0]->setText("Parent 1");
    ParentlineItems[1]->setText("Parent 2");
    ParentlineItems[2]->setText("Both");

    ProgParentsCbx = Named(new QCheckBox("&Include progeny parents"), "ProgParentsCbx");
    SibsCbx = Named(new QCheckBox("I&nclude sibs"), "SibsCbx");

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(SelectRbtn);
    modeRow->addWidget(DeselectRbtn);
    modeRow->addStretch();
    auto* generations = new QFormLayout;
    generations->addRow(AncestorLbl, AncestorEd);
    generations->addRow(ProgenyLbl, ProgenyEd);
    // Set on the dialog, this layout reparents the widgets added below to the dialog, which then
    // deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addLayout(generations);
    layout->addWidget(ParentlineRgrp);
    layout->addWidget(ProgParentsCbx);
    layout->addWidget(SibsCbx);
    layout->addLayout(OkCancelRow(buttons));

    // Called last, because SetValues touches every control.
    SetValues(TSelectValues{});
}

void TSelectDlgForm::SetValues(const TSelectValues& values) {
    (values.Select ? SelectRbtn : DeselectRbtn)->setChecked(true);
    AncestorEd->SetText(QString::number(values.Ancestors));
    ProgenyEd->SetText(QString::number(values.Progeny));
    ParentlineItems[values.Line >= 0 && values.Line <= 2 ? values.Line : 2]->setChecked(true);
    ProgParentsCbx->setChecked(values.ProgParents);
    SibsCbx->setChecked(values.Sibs);
}

std::optional<TSelectValues> TSelectDlgForm::Values() const {
    // Both fields are read before either is checked, and a bad text in either discards the whole
    // result.
    const std::optional<int32_t> ancestors = AncestorEd->Value(), progeny = ProgenyEd->Value();
    if (!ancestors || !progeny) return std::nullopt;
    TSelectValues values;
    values.Select = SelectRbtn->isChecked();
    values.Ancestors = *ancestors;
    values.Progeny = *progeny;
    // checkedId is -1 when no button is checked, which maps to 2 as in SetValues.
    const int line = ParentlineGroup->checkedId();
    values.Line = line >= 0 && line <= 2 ? line : 2;
    values.ProgParents = ProgParentsCbx->isChecked();
    values.Sibs = SibsCbx->isChecked();
    return values;
}

void TSelectDlgForm::SetParentCaptions(int convention) {
    // Convention 0 puts the female line first and 1 the male line first; any other value, e.g. 2
    // or -1, gives the neutral captions.
    const char* first = convention == 0   ? "Female line"
                        : convention == 1 ? "Male line"
                                          : "First parent";
    const char* second = convention == 0   ? "Male line"
                         : convention == 1 ? "Female line"
                                           : "Second parent";
    ParentlineItems[0]->setText(first);
    ParentlineItems[1]->setText(second);
    ParentlineItems[2]->setText("Both");
}

void TSelectDlgForm::showEvent(QShowEvent* event) {
    // The focus is set after the base handler, so each showing starts in the ancestor field with
    // its text selected, ready to be typed over.
    QDialog::showEvent(event);
    AncestorEd->setFocus();
    AncestorEd->selectAll();
}
