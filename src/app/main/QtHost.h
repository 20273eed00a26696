#pragma once

#include "platform/Host.h"
#include "platform/qt/NameWidths.h"

#include <optional>

#include <QElapsedTimer>
#include <QFont>

class TDialogs;
class TProjectWindow;
class TOpenProgressForm;

/// The window steps of the core on Qt: message boxes through the dialogs, the busy
/// cursor, processing pending events (at most every ProcessInterval milliseconds), the
/// list font's text width, the progress dialog, and the main window's part of ClearData
/// (closing and emptying the legend window among it).
class TQtHost : public THost {
public:
    TQtHost(TProjectWindow& window, TOpenProgressForm& progress, TDialogs& dialogs);
    ~TQtHost() override;

    void ShowMessage(const std::string& text) override;
    void BeginBusy() override;
    void EndBusy() override;
    void ProcessMessages() override;
    int ProgressInterval() override;
    int ListTextWidth(const std::string& text) override;

    void SetProgressFile(const std::string& path) override;
    void SetProgressSection(const std::string& caption) override;
    void SetProgressItem(const std::string& caption) override;
    void SetProgressRange(int max) override;
    void SetProgressPosition(int position) override;
    void SetProgressBarVisible(bool visible) override;
    void StepProgress(int steps) override;
    void ShowProgressDialog() override;
    void HideProgressDialog() override;
    bool StopRequested() override;
    void ClearStopRequested() override;
    void SetMainWindowEnabled(bool enabled) override;

    void CloseLegendWindow() override;
    void HideListAndChart() override;
    void ClearViewTabs() override;
    void ClearPopulationTree() override;
    void SetMainCaption(const std::string& caption) override;

    /// Pending events are processed when at least this many milliseconds have passed since
    /// they were last processed; the first call always processes them. The progress dialog
    /// of a read is updated at most as often.
    int ProcessInterval = 30;

private:
    /// Updates the window's actions once the event loop runs with no data file being read.
    void UpdateActionsWhenReadEnds();

    TProjectWindow& Window;
    TOpenProgressForm& Progress;
    TDialogs& Dialogs;
    QElapsedTimer SinceProcessed;
    int BusyDepth = 0;
    // The list font's name widths, made again when the font changes.
    QFont ListFont;
    std::optional<TNameWidths> ListWidths;
};
