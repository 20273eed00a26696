#include "app/list/SelectDlgForm.h"

#include "app/options/OptionDialogFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

/// A generation box: a whole number that lies outside the range may be typed and becomes
/// the nearest end of the range; any other text cannot be typed.
class TGenerationBox : public QSpinBox {
public:
    TGenerationBox() {
        setRange(0, TSelectDlgForm::MaxGenerations);
        setWrapping(false);
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }

    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = QSpinBox::validate(text, pos);
        const bool sign = text == "-" || text == "+";
        return state == QValidator::Invalid && (sign || IsWholeNumber(text))
                   ? QValidator::Intermediate
                   : state;
    }

    void fixup(QString& text) const override {
        if (!IsWholeNumber(text)) return;
        bool ok = false;
        const qlonglong typed = text.toLongLong(&ok);
        const qlonglong nearest = !ok ? (text.startsWith('-') ? minimum() : maximum())
                                  : typed < minimum() ? minimum()
                                  : typed > maximum() ? maximum()
                                                      : typed;
        text = QString::number(nearest);
    }

private:
    static bool IsWholeNumber(const QString& text) {
        static const QRegularExpression wholeNumber("^[+-]?[0-9]+$");
        return wholeNumber.match(text).hasMatch();
    }
};

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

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
    auto* mode = new QButtonGroup(this);
    mode->addButton(SelectRbtn);
    mode->addButton(DeselectRbtn);

    AncestorEd = Named(new TGenerationBox, "AncestorEd");
    AncestorLbl = BuddyLabel("AncestorLbl", "&Ancestor generations", AncestorEd);
    ProgenyEd = Named(new TGenerationBox, "ProgenyEd");
    ProgenyLbl = BuddyLabel("ProgenyLbl", "&Progeny generations", ProgenyEd);

    ParentlineRgrp = Named(new QGroupBox(" &Trace pedigree through "), "ParentlineRgrp");
    ParentlineGroup = new QButtonGroup(this);
    auto* lines = new QVBoxLayout(ParentlineRgrp);
    for (int k = 0; k < 3; ++k) {
        ParentlineItems[k] = new QRadioButton;
        ParentlineItems[k]->setObjectName(QString("ParentlineItem%1").arg(k));
        ParentlineGroup->addButton(ParentlineItems[k], k);
        lines->addWidget(ParentlineItems[k]);
    }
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addLayout(generations);
    layout->addWidget(ParentlineRgrp);
    layout->addWidget(ProgParentsCbx);
    layout->addWidget(SibsCbx);
    layout->addLayout(OkCancelRow(buttons));

    SetValues(TSelectValues{});
}

void TSelectDlgForm::SetValues(const TSelectValues& values) {
    (values.Select ? SelectRbtn : DeselectRbtn)->setChecked(true);
    AncestorEd->setValue(values.Ancestors);
    ProgenyEd->setValue(values.Progeny);
    ParentlineItems[values.Line >= 0 && values.Line <= 2 ? values.Line : 2]->setChecked(true);
    ProgParentsCbx->setChecked(values.ProgParents);
    SibsCbx->setChecked(values.Sibs);
}

TSelectValues TSelectDlgForm::Values() const {
    TSelectValues values;
    values.Select = SelectRbtn->isChecked();
    values.Ancestors = AncestorEd->value();
    values.Progeny = ProgenyEd->value();
    const int line = ParentlineGroup->checkedId();
    values.Line = line >= 0 && line <= 2 ? line : 2;
    values.ProgParents = ProgParentsCbx->isChecked();
    values.Sibs = SibsCbx->isChecked();
    return values;
}

void TSelectDlgForm::SetParentCaptions(int convention) {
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

void TSelectDlgForm::accept() {
    AncestorEd->interpretText();
    ProgenyEd->interpretText();
    QDialog::accept();
}

void TSelectDlgForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AncestorEd->setFocus();
    AncestorEd->selectAll();
}
