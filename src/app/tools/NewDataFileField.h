#pragma once

#include "app/dialogs/Dialogs.h"

#include <optional>
#include <string>

class QCheckBox;
class QDialog;
class QGridLayout;
struct TOkCancelButtons;
class QLabel;
class QLineEdit;
class QPushButton;

// The new data file's field of the tool dialogs that write one.

/// The widgets of the new data file in a tool dialog: the label "Save new datafile as:"
/// (Label4), the field FilenameEd, the button Browsebtn "&Browse" (BrowseNewDataFile,
/// inside the guard) and the check box Importcbx "&Import new datafile into project" (off).
struct TNewDataFileWidgets {
    QLabel* Label4;
    QLineEdit* FilenameEd;
    QPushButton* Browsebtn;
    QCheckBox* Importcbx;
};
TNewDataFileWidgets MakeNewDataFileWidgets(QDialog& dialog, TDialogs& dialogs);

/// Lays out a tool dialog: `grid` with the new data file's widgets from `row` on (the
/// label, the field with Browse beside it, the check box), then the OK and Cancel row.
void LayOutToolDialog(QDialog& dialog, QGridLayout* grid, int row, const TNewDataFileWidgets& w,
                      const TOkCancelButtons& buttons);

/// Browse: the save dialog, starting from the field's directory and file name and without
/// a question of its own about an existing file (OK asks); the chosen name goes into the
/// field.
void BrowseNewDataFile(QLineEdit& field, TDialogs& dialogs);

/// OK: checks the field's name (CheckNewDataFileName, with the name of a file the tool
/// writes beside it). A refused name shows its message; an existing file asks "Overwrite
/// existing file ?" (Yes/No). Returns the absolute name to write, or nothing when the
/// dialog is to stay open.
std::optional<std::string> AcceptNewDataFileName(const QLineEdit& field, TDialogs& dialogs,
                                                 const std::string& besideName = "");
