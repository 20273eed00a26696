#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/list/SelectValues.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

/// The Select Relatives dialog ("Select"): select or deselect, the ancestor and progeny
/// generations (0..1000), the parent line to trace, and whether to include the progeny's
/// parents and the sibs. The dialog keeps its values between uses.
///
/// Caller protocol:
///     if (form.exec() == QDialog::Accepted) Apply(form.Values());
class TSelectDlgForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    TSelectDlgForm(TDialogs& dialogs, QWidget* parent);

    /// Most generations either box takes.
    static constexpr int MaxGenerations = 1000;

    void SetValues(const TSelectValues& values);
    TSelectValues Values() const;

    /// The captions of the parent lines for a parent convention (MotherColumn): 0
    /// "Female line", "Male line"; 1 "Male line", "Female line"; otherwise "First parent",
    /// "Second parent"; the third is "Both". Until the first call: "Parent 1", "Parent 2",
    /// "Both".
    void SetParentCaptions(int convention);

    /// OK: the typed generations are taken (a number outside 0..1000 as the nearest end),
    /// then the dialog closes with Accepted.
    void accept() override;

protected:
    /// Every opening starts in the ancestor box.
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* SelectRbtn;
    QRadioButton* DeselectRbtn;
    QLabel* AncestorLbl;
    QSpinBox* AncestorEd;
    QLabel* ProgenyLbl;
    QSpinBox* ProgenyEd;
    QGroupBox* ParentlineRgrp;
    QRadioButton* ParentlineItems[3];
    QButtonGroup* ParentlineGroup;
    QCheckBox* ProgParentsCbx;
    QCheckBox* SibsCbx;
    QPushButton* OKbtn;
    QPushButton* Cancelbtn;
};
