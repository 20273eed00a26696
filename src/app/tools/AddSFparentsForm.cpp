/*
 * A new-data-file dialog with no fields of its own, whose OK only checks the file name.
 */
#include "app/tools/AddSFparentsForm.h"

#include <QGridLayout>

TAddSFparentsForm::TAddSFparentsForm(TDialogs& dialogs, QWidget* parent)
    : TNewDataFileForm(dialogs, parent, "AddSFparentsForm", "Add semifounder parents") {
    LayOut(new QGridLayout, 0);
    resize(425, 195);
}

void TAddSFparentsForm::accept() {
    AcceptFileName();
}
