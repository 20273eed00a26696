/*
 * Builds the part that every tool dialog writing a new data file shares: OK and Cancel, a name
 * field with a Browse button, and an import check box. A derived dialog constructs this base and
 * calls LayOut with its own grid and the first free row. It passes the proposed name in through
 * SetFileName and, in its own accept, calls AcceptFileName. That call stores the absolute name and
 * closes the dialog only when the name passes its checks. Browse only fills the field; all
 * checking waits for OK.
 */
#include "app/tools/NewDataFileForm.h"

#include "app/dialogs/SlotGuard.h"
#include "platform/qt/QtFont.h"
#include "tools/NewDataFileChecks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewDataFileForm::TNewDataFileForm(TDialogs& dialogs, QWidget* parent, const char* name,
                                   const char* title)
    : QDialog(parent), Dialogs(dialogs) {
    setObjectName(name);
    setWindowTitle(title);
    Buttons = MakeOkCancelButtons(*this, dialogs, "OKbtn", "O&K", "Cancelbtn");
    Label4 = new QLabel("Save new datafile as:");
    Label4->setObjectName("Label4");
    FilenameEd = new QLineEdit;
    FilenameEd->setObjectName("FilenameEd");
    Label4->setBuddy(FilenameEd);
    Browsebtn = NamedButton("Browsebtn", "&Browse");
    Importcbx = new QCheckBox("&Import new datafile into project");
    Importcbx->setObjectName("Importcbx");
    // Browse's handler runs inside the guard of `dialogs`, like the OK and Cancel buttons made
    // above.
    GuardedConnect(dialogs, Browsebtn, &QPushButton::clicked, this, [this] { BrowsebtnClick(); });
}

void TNewDataFileForm::SetFileName(const std::string& path) {
    FilenameEd->setText(FileNameText(path));
}

bool TNewDataFileForm::ImportNewData() const {
    return Importcbx->isChecked();
}

// The derived dialog's own widgets occupy rows 0 to row - 1, and this adds three more. The label
// spans both columns, the field and Browse share row + 1, and the check box spans row + 2.
void TNewDataFileForm::LayOut(QGridLayout* grid, int row) {
    grid->addWidget(Label4, row, 0, 1, 2);
    grid->addWidget(FilenameEd, row + 1, 0);
    grid->addWidget(Browsebtn, row + 1, 1);
    grid->addWidget(Importcbx, row + 2, 0, 1, 2);
    // This installs the dialog's layout, so LayOut is called once per dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The stretch keeps the grid at the top and the buttons at the bottom when the dialog grows.
    layout->addStretch();
    layout->addLayout(OkCancelRow(Buttons));
}

void TNewDataFileForm::BrowsebtnClick() {
    const std::string text = FileNameBytes(FilenameEd->text());
    // Example: "/data/run/pop.dat" gives InitialDir "/data/run/" and FileName "pop.dat". A bare
    // "pop.dat" sets no InitialDir and keeps the whole text as the name.
    const size_t slash = text.rfind('/');
    TFileDialogRequest request;
    if (slash != std::string::npos) request.InitialDir = text.substr(0, slash + 1);
    request.FileName = slash == std::string::npos ? text : text.substr(slash + 1);
    request.ConfirmOverwrite = false;
    TFileDialogResult result;
    // On Cancel in the save dialog the field keeps its text.
    if (Dialogs.SaveFileName(request, result)) FilenameEd->setText(FileNameText(result.FileName));
}

void TNewDataFileForm::AcceptFileName(const std::string& besideName) {
    const TNewDataFileName name =
        CheckNewDataFileName(FileNameBytes(FilenameEd->text()), besideName);
    // A refused name returns without accepting, so the dialog stays open and AcceptedName keeps
    // its last value.
    if (!name.Error.empty()) {
        Dialogs.ShowMessage(name.Error);
        return;
    }
    if (name.AskOverwrite &&
        Dialogs.Confirm("Overwrite existing file ?", TButtons::YesNo) != TAnswer::Yes)
        return;
    // The name is stored before accept so that FileName() already holds it when exec() returns.
    AcceptedName = name.Path;
    QDialog::accept();
}
