/*
 * Builds the modal rename dialog and moves a name into and out of its edit. The buttons close it
 * through accept and reject, which give exec its result. A name passes through DisplayQText on the
 * way in and StoredText on the way out.
 */
#include "app/view/RenameForm.h"

#include "app/dialogs/SlotGuard.h"
#include "platform/qt/QtFont.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRenameForm::TRenameForm(TDialogs& dialogs, QWidget* parent) : QDialog(parent) {
    setObjectName("RenameForm");
    setWindowTitle("Rename");
    // No border icons; a close box that a window manager still shows rejects, as Esc does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    RenameEd = new QLineEdit(this);
    RenameEd->setObjectName("RenameEd");
    RenameEd->setMinimumWidth(220);
    OKBtn = new QPushButton("O&K", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    // Both slots go through GuardedConnect with `dialogs`, so whatever escapes them is shown there
    // instead of leaving the slot.
    GuardedConnect(dialogs, OKBtn, &QPushButton::clicked, this, [this] { accept(); });
    GuardedConnect(dialogs, CancelBtn, &QPushButton::clicked, this, [this] { reject(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RenameEd);
    layout->addLayout(buttons);
    // The size is fixed after the layout holds its widgets, so sizeHint already covers the edit's
    // 220-pixel minimum and the button row.
    setFixedSize(sizeHint());
}

void TRenameForm::SetName(const std::string& name) {
    RenameEd->setText(DisplayQText(name));
    // With all of the text selected, the first key typed replaces the old name.
    RenameEd->selectAll();
    RenameEd->setFocus();
}

std::string TRenameForm::Name() const {
    return StoredText(RenameEd->text());
}
