#pragma once

#include <string>

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDialogs;

/// The rename dialog "Rename": the edit `RenameEd` with the name, "O&K" (the default
/// button, accepts) and "&Cancel" (rejects, as Esc does); no border icons. It holds no data
/// of its own.
///
/// Caller protocol:
///     form.SetName(view.Name);
///     if (form.exec() == QDialog::Accepted) RenameView(pop, index, form.Name());
class TRenameForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    TRenameForm(TDialogs& dialogs, QWidget* parent);

    /// The name shown in the edit, all of it selected.
    void SetName(const std::string& name);
    /// The text of the edit as program text.
    std::string Name() const;

private:
    QLineEdit* RenameEd;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
