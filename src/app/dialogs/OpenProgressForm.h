#pragma once

#include "app/dialogs/Dialogs.h"

#include <string>

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

/// The progress dialog of a data-file read: the file, the section and the item being read,
/// a progress bar and a Stop button (also pressed by Escape). Modeless and without a
/// close box. It has no parent widget, so that it stays usable while the reader disables
/// the main window; it is shown in front of the window it is made transient for. The
/// reader drives it through the setters below (by way of the Qt host).
class TOpenProgressForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    explicit TOpenProgressForm(TDialogs& dialogs);

    /// The texts of the labels: the file's path, the section and the item being read
    /// (byte texts of the program, shown through its display conversion).
    void SetFileName(const std::string& path);
    void SetSection(const std::string& caption);
    void SetItem(const std::string& caption);

    /// The bar's range 0 .. max, its position, `steps` steps at once (never past the end)
    /// and whether it shows.
    void SetProgressRange(int max);
    void SetProgress(int position);
    void StepProgress(int steps);
    void SetProgressVisible(bool visible);

    /// True once Stop was pressed, until ClearStopRequested (which the reader calls when it
    /// starts).
    bool StopRequested() const { return Stopped; }
    void ClearStopRequested() { Stopped = false; }

    /// Stop: StopRequested becomes true and the dialog hides; the read ends at its next
    /// stop test with "Opening file aborted".
    void StopBtnClick();

    /// Shows the dialog centred on the screen, in front of `owner` when that is given.
    void ShowCentred(QWidget* owner);

protected:
    /// Escape presses Stop.
    void reject() override;

private:
    QLabel* FileLbl;
    QLabel* ReadLbl1;
    QLabel* ReadLbl2;
    QProgressBar* ProgressBar1;
    QPushButton* StopBtn;
    bool Stopped = false;
};
