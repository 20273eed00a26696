#pragma once

#include "app/Dialogs.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

/// The progress dialog of a data-file read: the file, the section and the item being read,
/// a progress bar and a Stop button (also pressed by Escape). Modeless and without a
/// close box. It has no parent widget, so that it stays usable while the reader disables
/// the main window; it is shown in front of the window it is made transient for.
class TOpenProgressForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    explicit TOpenProgressForm(TDialogs& dialogs);

    QLabel* FileLbl;
    QLabel* ReadLbl1;
    QLabel* ReadLbl2;
    QProgressBar* ProgressBar1;
    QPushButton* StopBtn;

    /// Set by the Stop button, cleared by the reader when it starts.
    bool StopRequested = false;

    /// Stop: StopRequested := true and the dialog hides; the read ends at its next stop
    /// test with "Opening file aborted".
    void StopBtnClick();

    /// Shows the dialog centred on the screen, in front of `owner` when that is given.
    void ShowCentred(QWidget* owner);

protected:
    /// Escape presses Stop.
    void reject() override;
};
