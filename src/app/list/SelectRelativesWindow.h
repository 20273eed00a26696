#pragma once

/// What the Select Relatives command asks of the window around it: the tab strip and the
/// individuals list. The main window implements it; tests record it.
class TSelectRelativesWindow {
public:
    virtual ~TSelectRelativesWindow() = default;

    /// The tab being left gives up its selection (the list's into the population).
    virtual void MainTabctrlChanging() = 0;
    /// While set, a refill of the individuals list leaves it visible.
    virtual void KeepListVisible(bool keep) = 0;
    /// Shows what the selected tab stands for again: the list or the chart.
    virtual void MainTabctrlChange() = 0;
};
