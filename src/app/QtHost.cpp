/*
 * Implements the core's host interface with Qt: messages go to the dialogs, busy time sets a wait
 * cursor, progress calls update the labels and bar of the open-progress dialog, and the rest act
 * on widgets of the main window. BusyDepth counts nested BeginBusy calls, so each EndBusy undoes
 * one wait cursor.
 */
#include "app/QtHost.h"

#include "app/Dialogs.h"
#include "app/MainForm.h"
#include "app/OpenProgressForm.h"
#include "app/SlotGuard.h"
#include "platform/qt/QtFont.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

TQtHost::TQtHost(TMainForm& form, TOpenProgressForm& progress, TDialogs& dialogs)
    : Form(form), Progress(progress), Dialogs(dialogs) {}

// Ends any busy periods still open, so every override cursor this host set is restored.
TQtHost::~TQtHost() {
    while (BusyDepth > 0)
        EndBusy();
}

void TQtHost::ShowMessage(const std::string& text) {
    Dialogs.ShowMessage(text);
}

void TQtHost::BeginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++BusyDepth;
    Form.UpdateActions();
}

void TQtHost::EndBusy() {
    // An unmatched EndBusy does nothing, keeping restoreOverrideCursor paired with
    // setOverrideCursor.
    if (BusyDepth == 0) return;
    QApplication::restoreOverrideCursor();
    --BusyDepth;
    // The reader ends its busy time before it lets go of the data store, so the commands
    // are enabled again once control is back in the event loop.
    QTimer::singleShot(0, &Form, [this] { RunGuarded(Dialogs, [this] { Form.UpdateActions(); }); });
}

void TQtHost::ProcessMessages() {
    // Events are processed at most once per ProcessInterval, counted from the end of the last
    // processing; the first call always processes, as the timer is not yet valid.
    if (SinceProcessed.isValid() && SinceProcessed.elapsed() < ProcessInterval) return;
    QCoreApplication::processEvents();
    SinceProcessed.start();
}

int TQtHost::ListTextWidth(const std::string& text) {
    const QFont& font = Form.MainListview->font();
    // The metrics are remade only when the list's font changes, so repeated measurements reuse
    // them.
    if (!ListMetrics || font != ListFont) {
        ListFont = font;
        ListMetrics.emplace(font);
    }
    return ListMetrics->horizontalAdvance(Latin1Text(text));
}

void TQtHost::SetProgressFile(const std::string& path) {
    Progress.FileLbl->setText(FileNameText(path));
}

void TQtHost::SetProgressSection(const std::string& caption) {
    Progress.ReadLbl1->setText(Latin1Text(caption));
}

void TQtHost::SetProgressItem(const std::string& caption) {
    Progress.ReadLbl2->setText(Latin1Text(caption));
}

void TQtHost::SetProgressRange(int max) {
    Progress.ProgressBar1->setRange(0, max);
}

void TQtHost::SetProgressPosition(int position) {
    Progress.ProgressBar1->setValue(position);
}

void TQtHost::SetProgressBarVisible(bool visible) {
    Progress.ProgressBar1->setVisible(visible);
}

void TQtHost::StepProgress() {
    QProgressBar* bar = Progress.ProgressBar1;
    // Steps by one without passing the maximum; a value below the minimum starts from it, e.g.
    // range 0 to 10 with value -1 gives 1.
    if (bar->value() < bar->maximum()) bar->setValue(std::max(bar->value(), bar->minimum()) + 1);
}

void TQtHost::ShowProgressDialog() {
    Progress.ShowCentred(&Form);
}

void TQtHost::HideProgressDialog() {
    Progress.hide();
}

bool TQtHost::StopRequested() {
    return Progress.StopRequested;
}

void TQtHost::ClearStopRequested() {
    Progress.StopRequested = false;
}

void TQtHost::SetMainWindowEnabled(bool enabled) {
    Form.setEnabled(enabled);
}

void TQtHost::HideListAndChart() {
    Form.MainListview->hide();
    Form.ViewScrollbox->hide();
}

void TQtHost::ClearViewTabs() {
    // Removing from the last tab keeps the indexes of the tabs still to remove from shifting.
    while (Form.MainTabctrl->count() > 0)
        Form.MainTabctrl->removeTab(Form.MainTabctrl->count() - 1);
}

void TQtHost::ClearPopulationTree() {
    Form.PopTreeView->clear();
}

void TQtHost::SetMainCaption(const std::string& caption) {
    Form.setWindowTitle(Latin1Text(caption));
}
