#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/list/SelectValues.h"

#include <optional>

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TGenerationBox;

/// The Select Relatives dialog ("Select"): select or deselect, the ancestor and progeny
/// generations (fields that take the text as typed; their up-downs step within 0..1000), the
/// parent line to trace, and whether to include the progeny's parents and the sibs. The
/// dialog keeps its values, the texts as typed, between uses.
///
/// Caller protocol:
///     if (form.exec() == QDialog::Accepted)
///         if (const auto values = form.Values()) Apply(*values);
class TSelectDlgForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    TSelectDlgForm(TDialogs& dialogs, QWidget* parent);

    /// Most generations either up-down steps to; a typed number may be larger.
    static constexpr int MaxGenerations = 1000;

    void SetValues(const TSelectValues& values);
    /// What the controls show; nothing when a generation field's text is not an integer
    /// (TryStrToInt), whatever its value. Typed integers are taken as they are, also negative
    /// ones or ones over MaxGenerations.
    std::optional<TSelectValues> Values() const;

    /// The captions of the parent lines for a parent convention (MotherColumn): 0
    /// "Female line", "Male line"; 1 "Male line", "Female line"; otherwise "First parent",
    /// "Second parent"; the third is "Both". Until the first call: "Parent 1", "Parent 2",
    /// "Both".
    void SetParentCaptions(int convention);

protected:
    /// Every opening starts in the ancestor box.
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* SelectRbtn;
    QRadioButton* DeselectRbtn;
    QLabel* AncestorLbl;
    TGenerationBox* AncestorEd;
    QLabel* ProgenyLbl;
    TGenerationBox* ProgenyEd;
    QGroupBox* ParentlineRgrp;
    QRadioButton* ParentlineItems[3];
    QButtonGroup* ParentlineGroup;
    QCheckBox* ProgParentsCbx;
    QCheckBox* SibsCbx;
    QPushButton* OKbtn;
    QPushButton* Cancelbtn;
};
