#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/OptionDialogFrame.h"

#include <string>

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

/// What the dialogs of the tools that write a new data file share: the frame of the option
/// dialogs with OK ("OKbtn", "O&K") and Cancel ("Cancelbtn"), and the new data file's widgets:
/// the label "Save new datafile as:" (Label4), the field FilenameEd, the button Browsebtn
/// "&Browse" and the check box Importcbx "&Import new datafile into project" (off). The
/// proposed name goes in by SetFileName; OK's name and the import choice come out. Made once,
/// it keeps its contents between uses.
///
/// A tool's dialog adds its own widgets in the rows of a grid above the file's (LayOut) and
/// checks them in its accept before AcceptFileName.
class TNewDataFileForm : public QDialog {
    Q_OBJECT
public:
    void SetFileName(const std::string& path);
    /// The absolute name OK took; empty before an OK.
    const std::string& FileName() const { return AcceptedName; }
    /// Whether the project goes on with the new data file.
    bool ImportNewData() const;

protected:
    /// The dialog `name` with the caption `title`, its buttons' slots inside the guard of
    /// `dialogs`, which also shows the messages and questions.
    TNewDataFileForm(TDialogs& dialogs, QWidget* parent, const char* name, const char* title);

    /// Lays out `grid` with the new data file's widgets from `row` on (the label, the field
    /// with Browse beside it, the check box), then the OK and Cancel row.
    void LayOut(QGridLayout* grid, int row);

    /// OK on the file's name: CheckNewDataFileName, with the name of a file the tool writes
    /// beside it. A refused name shows its message and an existing file asks "Overwrite
    /// existing file ?" (Yes/No); then the dialog stays open, its contents unchanged.
    /// Otherwise the absolute name is taken and the dialog accepted.
    void AcceptFileName(const std::string& besideName = "");

    TDialogs& Dialogs;

private:
    /// Browse: the save dialog, starting from the field's directory and file name and without
    /// a question of its own about an existing file (OK asks); the chosen name goes into the
    /// field.
    void BrowsebtnClick();

    TOkCancelButtons Buttons;
    QLabel* Label4;
    QLineEdit* FilenameEd;
    QPushButton* Browsebtn;
    QCheckBox* Importcbx;
    std::string AcceptedName;
};
