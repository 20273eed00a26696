#pragma once

#include "platform/Host.h"

#include <functional>
#include <string>
#include <vector>

/// A host for tests: records every call as a line ("ShowMessage: text", "StepProgress",
/// ...) and answers the Stop flag and text widths as configured.
class TRecordingHost : public THost {
public:
    /// Installs itself as Host with RunMode 2; the destructor restores both.
    TRecordingHost();
    ~TRecordingHost() override;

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

    /// Number of recorded lines equal to `line`.
    int Count(const std::string& line) const;
    /// True when a recorded line begins with `prefix`.
    bool Has(const std::string& prefix) const;
    /// The messages shown with ShowMessage, in order.
    std::vector<std::string> Messages() const;

    std::vector<std::string> Calls;
    /// Text width per character of ListTextWidth.
    int CharWidth = 7;
    /// When >= 0, the Stop flag is set by the StepProgress call that reaches this many steps.
    int StopAfterSteps = -1;
    /// What ProgressInterval answers: 0 updates the progress at every line, so that each
    /// step of the protocol is recorded.
    int ProgressIntervalMs = 0;
    /// Called on every ProcessMessages, e.g. to act in the middle of a read.
    std::function<void()> OnProcessMessages;

    bool Stop = false;
    bool DialogVisible = false;
    bool MainWindowEnabled = true;
    /// The bar steps, and the StepProgress calls that made them.
    int Steps = 0;
    int StepCalls = 0;

private:
    THost* SavedHost;
    int SavedRunMode;
};
