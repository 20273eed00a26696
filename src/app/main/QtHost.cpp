/*
 * Implements the core's host interface on Qt. Messages go to the dialogs, progress steps to the
 * open-progress form, and window steps to the project window. BusyDepth counts nested
 * BeginBusy/EndBusy pairs, each pushing or popping one override cursor. ProcessMessages throttles
 * event processing to at most once per ProcessInterval. ListTextWidth keeps one width table for
 * the list font and rebuilds it when the font changes.
 */
#include "app/main/QtHost.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/OpenProgressForm.h"
#include "app/dialogs/SlotGuard.h"
#include "app/project/ProjectWindow.h"
#include "data/DataFileReader.h"
#include "platform/qt/QtFont.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

TQtHost::TQtHost(TProjectWindow& window, TOpenProgressForm& progress, TDialogs& dialogs)
    : Window(window), Progress(progress), Dialogs(dialogs) {}

TQtHost::~TQtHost() {
    // Any busy time still open pops its override cursor here, so none stays stacked after the host
    // is gone.
    while (BusyDepth > 0)
        EndBusy();
}

void TQtHost::ShowMessage(const std::string& text) {
    Dialogs.ShowMessage(text);
}

void TQtHost::BeginBusy() {
    // Qt stacks override cursors, so each BeginBusy needs exactly one EndBusy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++BusyDepth;
    Window.UpdateActions();
}

void TQtHost::EndBusy() {
    // An unmatched EndBusy is ignored, so the cursor is never restored more often than it was set.
    if (BusyDepth == 0) return;
    QApplication::restoreOverrideCursor();
    --BusyDepth;
    UpdateActionsWhenReadEnds();
}

void TQtHost::UpdateActionsWhenReadEnds() {
    // The reader ends its busy time before it lets go of the data store, and it may process
    // events once more in between; so the commands are enabled again only when the event
    // loop runs with no read in progress.
    QTimer::singleShot(0, &Window.Widget(), [this] {
        RunGuarded(Dialogs, [this] {
            if (DataFileReadInProgress())
                UpdateActionsWhenReadEnds();
            else
                Window.UpdateActions();
        });
    });
}

void TQtHost::ProcessMessages() {
    // With the interval at 30, a call 12 ms after the last processing returns at once, and one at
    // 31 ms processes events and restarts the timer. A timer that was never started counts as
    // invalid, so the first call always processes.
    if (SinceProcessed.isValid() && SinceProcessed.elapsed() < ProcessInterval) return;
    QCoreApplication::processEvents();
    SinceProcessed.start();
}

int TQtHost::ProgressInterval() {
    return ProcessInterval;
}

int TQtHost::ListTextWidth(const std::string& text) {
    const QFont& font = Window.ListFont();
    // The width table is built on the first call and again whenever the list font differs from the
    // cached one.
    if (!ListWidths || font != ListFont) {
        ListFont = font;
        ListWidths.emplace(font);
    }
    return ListWidths->Width(text);
}

void TQtHost::SetProgressFile(const std::string& path) {
    Progress.SetFileName(path);
}

void TQtHost::SetProgressSection(const std::string& caption) {
    Progress.SetSection(caption);
}

void TQtHost::SetProgressItem(const std::string& caption) {
    Progress.SetItem(caption);
}

void TQtHost::SetProgressRange(int max) {
    Progress.SetProgressRange(max);
}

void TQtHost::SetProgressPosition(int position) {
    Progress.SetProgress(position);
}

void TQtHost::SetProgressBarVisible(bool visible) {
    Progress.SetProgressVisible(visible);
}

void TQtHost::StepProgress(int steps) {
    Progress.StepProgress(steps);
}

void TQtHost::ShowProgressDialog() {
    Progress.ShowCentred(&Window.Widget());
}

void TQtHost::HideProgressDialog() {
    Progress.hide();
}

bool TQtHost::StopRequested() {
    return Progress.StopRequested();
}

void TQtHost::ClearStopRequested() {
    Progress.ClearStopRequested();
}

void TQtHost::SetMainWindowEnabled(bool enabled) {
    Window.Widget().setEnabled(enabled);
}

void TQtHost::CloseLegendWindow() {
    Window.CloseLegendWindow();
}

void TQtHost::HideListAndChart() {
    Window.HideListAndChart();
}

void TQtHost::ClearViewTabs() {
    Window.ClearViewTabs();
}

void TQtHost::ClearPopulationTree() {
    Window.ClearPopulationTree();
}

void TQtHost::SetMainCaption(const std::string& caption) {
    Window.SetCaption(caption);
}
