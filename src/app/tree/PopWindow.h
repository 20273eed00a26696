#pragma once

/// What the population tree's commands ask of the rest of the window: the individuals list
/// and the tab strip. The main window implements them; tests record them; by default every
/// step does nothing and no tab is selected.
class TPopWindow {
public:
    virtual ~TPopWindow() = default;

    /// Writes the individuals list's selection into its population (MainListviewExit).
    virtual void CommitListSelection() {}
    /// The individuals list shows nothing: its rows and columns are cleared.
    virtual void ClearIndividualsList() {}
    /// Everything that holds a population or one of its views (the list, the chart page)
    /// lets go of it: populations are about to be deleted.
    virtual void ReleasePopulations() {}
    /// Rebuilds the view tabs of CurrentViewPop.
    virtual void FillViewTabs() {}
    /// The selected tab: -1 none, 0 the individuals list, k view k - 1.
    virtual int TabIndex() const { return -1; }
    /// Selects tab `index`.
    virtual void SetTabIndex(int index) {}
    /// Shows what the selected tab stands for.
    virtual void MainTabctrlChange() {}
};
