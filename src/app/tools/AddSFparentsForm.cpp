#include "app/tools/AddSFparentsForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/OptionDialogFrame.h"
#include "app/tools/NewDataFileField.h"
#include "platform/qt/QtFont.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAddSFparentsForm::TAddSFparentsForm(TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Dialogs(dialogs) {
    setObjectName("AddSFparentsForm");
    setWindowTitle("Add semifounder parents");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "OKbtn", "O&K", "Cancelbtn");
    OKbtn = buttons.Ok;
    Cancelbtn = buttons.Cancel;
    const TNewDataFileWidgets file = MakeNewDataFileWidgets(*this, dialogs);
    Label4 = file.Label4;
    FilenameEd = file.FilenameEd;
    Browsebtn = file.Browsebtn;
    Importcbx = file.Importcbx;

    LayOutToolDialog(*this, new QGridLayout, 0, file, buttons);
    resize(425, 195);
}

void TAddSFparentsForm::SetFileName(const std::string& path) {
    FilenameEd->setText(FileNameText(path));
}

bool TAddSFparentsForm::ImportNewData() const {
    return Importcbx->isChecked();
}

void TAddSFparentsForm::accept() {
    const std::optional<std::string> path = AcceptNewDataFileName(*FilenameEd, Dialogs);
    if (!path) return;
    AcceptedName = *path;
    QDialog::accept();
}
