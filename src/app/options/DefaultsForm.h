#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/DefaultsChoice.h"

#include <optional>

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;

/// The defaults dialog: a choice of three things to do with the saved default options. No
/// item is chosen at first; the last choice stays chosen the next time. The caller carries
/// the choice out.
///
/// Caller protocol:
///     if (form.exec() == QDialog::Accepted && form.Choice()) CarryOut(*form.Choice());
class TDefaultsForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    TDefaultsForm(TDialogs& dialogs, QWidget* parent);

    /// The chosen item; none while no item was ever chosen.
    std::optional<TDefaultsChoice> Choice() const;

private:
    QFrame* Bevel1;
    QGroupBox* DefaultsRgroup;
    QButtonGroup* Items;
};
