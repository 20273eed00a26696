/*
 * Builds the file-name part that the new-data-file tool dialogs share: a label, a name field, a
 * Browse button and an import box. These sit below a form's own rows and above OK and Cancel.
 * Browse fills the field from a save dialog. AcceptNewDataFileName checks the field when OK is
 * pressed.
 */
#include "app/tools/NewDataFileField.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/OptionDialogFrame.h"
#include "platform/qt/QtFont.h"
#include "tools/NewDataFileChecks.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewDataFileWidgets MakeNewDataFileWidgets(QDialog& dialog, TDialogs& dialogs) {
    TNewDataFileWidgets w;
    w.Label4 = new QLabel("Save new datafile as:");
    w.Label4->setObjectName("Label4");
    w.FilenameEd = new QLineEdit;
    w.FilenameEd->setObjectName("FilenameEd");
    w.Label4->setBuddy(w.FilenameEd);
    w.Browsebtn = NamedButton("Browsebtn", "&Browse");
    w.Importcbx = new QCheckBox("&Import new datafile into project");
    w.Importcbx->setObjectName("Importcbx");
    // The lambda keeps a pointer to the field rather than to w, because w is returned by value.
    QLineEdit* field = w.FilenameEd;
    GuardedConnect(dialogs, w.Browsebtn, &QPushButton::clicked, &dialog,
                   [field, &dialogs] { BrowseNewDataFile(*field, dialogs); });
    return w;
}

void LayOutToolDialog(QDialog& dialog, QGridLayout* grid, int row, const TNewDataFileWidgets& w,
                      const TOkCancelButtons& buttons) {
    grid->addWidget(w.Label4, row, 0, 1, 2);
    grid->addWidget(w.FilenameEd, row + 1, 0);
    grid->addWidget(w.Browsebtn, row + 1, 1);
    grid->addWidget(w.Importcbx, row + 2, 0, 1, 2);
    // The vertical layout is set on the dialog itself, and its stretch keeps the OK and Cancel row
    // at the bottom when the dialog grows taller.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(OkCancelRow(buttons));
}

void BrowseNewDataFile(QLineEdit& field, TDialogs& dialogs) {
    const std::string text = FileNameBytes(field.text());
    // The text is split at the last slash: "/home/u/a.dat" gives the folder "/home/u/" and the
    // name "a.dat". Text without a slash is all name, and no folder is set.
    const size_t slash = text.rfind('/');
    TFileDialogRequest request;
    if (slash != std::string::npos) request.InitialDir = text.substr(0, slash + 1);
    request.FileName = slash == std::string::npos ? text : text.substr(slash + 1);
    // The overwrite question is left to AcceptNewDataFileName when OK is pressed.
    request.ConfirmOverwrite = false;
    TFileDialogResult result;
    if (dialogs.SaveFileName(request, result)) field.setText(FileNameText(result.FileName));
}

std::optional<std::string> AcceptNewDataFileName(const QLineEdit& field, TDialogs& dialogs,
                                                 const std::string& besideName) {
    const TNewDataFileName name = CheckNewDataFileName(FileNameBytes(field.text()), besideName);
    if (!name.Error.empty()) {
        dialogs.ShowMessage(name.Error);
        return std::nullopt;
    }
    // A declined overwrite returns none, just as a refused name does.
    if (name.AskOverwrite &&
        dialogs.Confirm("Overwrite existing file ?", TButtons::YesNo) != TAnswer::Yes)
        return std::nullopt;
    return name.Path;
}
