#pragma once

#include <string>

/// What the core asks of the window world while it reads data files and clears the data
/// store. The Qt application implements it at start-up; batch mode and most tests run
/// without one, tests of the window protocol with a recording fake. Every operation does
/// nothing by default.
class THost {
public:
    virtual ~THost() = default;

    /// Plain message box with the text.
    virtual void ShowMessage(const std::string& text) {}

    /// Busy cursor for a long operation: BeginBusy saves the current cursor and shows the
    /// hourglass, EndBusy restores the saved one.
    virtual void BeginBusy() {}
    virtual void EndBusy() {}

    /// Lets the window handle pending events. The host may leave them for a later call
    /// when it processed them only a moment ago.
    virtual void ProcessMessages() {}
    /// The least time in milliseconds between two updates of the progress dialog in the
    /// marker sections of a read, each with the processing of pending events; 0 updates it
    /// at every line.
    virtual int ProgressInterval() { return 30; }

    /// Pixel width of the text in the individuals list's font.
    virtual int ListTextWidth(const std::string& text) { return 0; }

    // The progress dialog of a data-file read.
    virtual void SetProgressFile(const std::string& path) {}       ///< FileLbl
    virtual void SetProgressSection(const std::string& caption) {} ///< ReadLbl1
    virtual void SetProgressItem(const std::string& caption) {}    ///< ReadLbl2
    virtual void SetProgressRange(int max) {}                      ///< bar range 0..max
    virtual void SetProgressPosition(int position) {}
    virtual void SetProgressBarVisible(bool visible) {}
    virtual void StepProgress(int steps) {} ///< `steps` bar steps at once
    virtual void ShowProgressDialog() {}    ///< centred, modeless
    virtual void HideProgressDialog() {}
    /// The dialog's Stop flag: set by its Stop button, cleared by the reader.
    virtual bool StopRequested() { return false; }
    virtual void ClearStopRequested() {}
    virtual void SetMainWindowEnabled(bool enabled) {}

    // The window steps of ClearData.
    virtual void CloseLegendWindow() {}
    virtual void HideListAndChart() {} ///< hides the individuals list and the chart area
    virtual void ClearViewTabs() {}
    /// Empties the population tree widget; the populations themselves go with ClearData's
    /// population step, which follows.
    virtual void ClearPopulationTree() {}
    virtual void SetMainCaption(const std::string& caption) {}
};

/// Run modes: 1 batch (no window), 2 interactive.
constexpr int RunModeBatch = 1;
constexpr int RunModeInteractive = 2;

/// The program's run mode; batch until the application starts its window.
extern int RunMode;

/// The installed host, or null.
extern THost* Host;

/// The host when the program runs interactively (RunMode 2) and one is installed, else
/// null: every window step of the core goes through this.
THost* WindowHost();
