#pragma once

#include "app/tools/NewDataFileForm.h"

/// The dialog of Add semifounder parents ("Add semifounder parents"): the new data file's
/// name, Browse, and whether the project goes on with the new data file (TNewDataFileForm).
/// Made once; it keeps its contents between uses (the import box starts off).
///
/// Caller protocol:
///     form.SetFileName(proposed);
///     if (form.exec() == QDialog::Accepted) AddSFparents(form.FileName(), form.ImportNewData());
class TAddSFparentsForm : public TNewDataFileForm {
    Q_OBJECT
public:
    TAddSFparentsForm(TDialogs& dialogs, QWidget* parent);

    /// OK: the file name is checked (AcceptFileName); the dialog stays open, its contents
    /// unchanged, when it is refused or the overwrite is declined.
    void accept() override;
};
