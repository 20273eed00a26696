#pragma once

#include "app/dialogs/Dialogs.h"

#include <string>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The dialog of Add semifounder parents ("Add semifounder parents"): the new data file's
/// name, Browse, and whether the project goes on with the new data file. Made once; it
/// keeps its contents between uses (the import box starts off).
///
/// Caller protocol:
///     form.SetFileName(proposed);
///     if (form.exec() == QDialog::Accepted) AddSFparents(form.FileName(), form.ImportNewData());
class TAddSFparentsForm : public QDialog {
    Q_OBJECT
public:
    TAddSFparentsForm(TDialogs& dialogs, QWidget* parent);

    void SetFileName(const std::string& path);
    /// The absolute name OK took; empty before an OK.
    const std::string& FileName() const { return AcceptedName; }
    bool ImportNewData() const;

    /// OK: the file name is checked (AcceptNewDataFileName); the dialog stays open, its
    /// contents unchanged, when it is refused or the overwrite is declined.
    void accept() override;

private:
    TDialogs& Dialogs;
    QLabel* Label4;
    QLineEdit* FilenameEd;
    QPushButton* Browsebtn;
    QCheckBox* Importcbx;
    QPushButton* OKbtn;
    QPushButton* Cancelbtn;
    std::string AcceptedName;
};
