#pragma once

#include "app/dialogs/Dialogs.h"

class QDialog;
class QHBoxLayout;
class QPushButton;

/// The OK and Cancel buttons of a small option dialog.
struct TOkCancelButtons {
    QPushButton* Ok;
    QPushButton* Cancel;
};

/// Gives `dialog` the frame of the option dialogs: modal, a plain dialog frame without
/// border icons (a close box that a window manager still shows answers Cancel, as Esc does).
void SetOptionDialogFrame(QDialog& dialog);

/// Gives `dialog` the frame of the option dialogs (SetOptionDialogFrame). Makes its OK button (the
/// default button; accepts) and its Cancel button (rejects) with these object names and texts,
/// their slots inside the guard.
TOkCancelButtons MakeOkCancelButtons(QDialog& dialog, TDialogs& dialogs, const char* okName,
                                     const char* okText, const char* cancelName);

/// A push button with this object name and text.
QPushButton* NamedButton(const char* name, const char* text);

/// A row with the two buttons, centred side by side.
QHBoxLayout* OkCancelRow(const TOkCancelButtons& buttons);
