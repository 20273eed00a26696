/*
 * Builds the shared frame of the small option dialogs: the window flags and modality, named OK and
 * Cancel buttons that accept or reject inside the guard, and a centred row for them. The buttons
 * are created without a parent and are reparented to the dialog when the row's layout is installed
 * in it.
 */
#include "app/options/OptionDialogFrame.h"

#include "app/dialogs/SlotGuard.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QPushButton* NamedButton(const char* name, const char* text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

void SetOptionDialogFrame(QDialog& dialog) {
    // CustomizeWindowHint together with only WindowTitleHint drops the minimise, maximise and
    // close buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setModal(true);
}

TOkCancelButtons MakeOkCancelButtons(QDialog& dialog, TDialogs& dialogs, const char* okName,
                                     const char* okText, const char* cancelName) {
    SetOptionDialogFrame(dialog);
    TOkCancelButtons buttons{NamedButton(okName, okText), NamedButton(cancelName, "Cancel")};
    buttons.Ok->setDefault(true);
    // The lambdas capture the dialog by reference, so they rely on the dialog still existing
    // whenever a button is clicked.
    GuardedConnect(dialogs, buttons.Ok, &QPushButton::clicked, &dialog,
                   [&dialog] { dialog.accept(); });
    GuardedConnect(dialogs, buttons.Cancel, &QPushButton::clicked, &dialog,
                   [&dialog] { dialog.reject(); });
    return buttons;
}

QHBoxLayout* OkCancelRow(const TOkCancelButtons& buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.Ok);
    row->addWidget(buttons.Cancel);
    row->addStretch();
    return row;
}
