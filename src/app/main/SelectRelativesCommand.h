#pragma once

class TSelectDlgForm;

/// The window steps around the Select Relatives command: the main window implements them
/// with its tab strip and individuals list, tests record them.
class TSelectRelativesSteps {
public:
    virtual ~TSelectRelativesSteps() = default;

    /// The tab being left gives up its selection (the list's into the population).
    virtual void MainTabctrlChanging() = 0;
    /// While set, a refill of the individuals list leaves it visible.
    virtual void KeepListVisible(bool keep) = 0;
    /// Shows what the selected tab stands for again: the list or the chart.
    virtual void MainTabctrlChange() = 0;
};

/// Select Relatives: selects or deselects the relatives of CurrentViewPop's current
/// individual as the dialog asks and records the step in the population's selection script.
class TSelectRelativesCommand {
public:
    TSelectRelativesCommand(TSelectDlgForm& dialog, TSelectRelativesSteps& steps);

    /// MainTabctrlChanging first; nothing more without a population or a current
    /// individual. The dialog; anything but OK stops, and so does a generation text that is
    /// not an integer (without a message). Then TViewPop::SelectRelatives with
    /// the dialog's values (the manual changes since the last snapshot recorded, the rule
    /// applied and appended, a new snapshot), and the tab shown again with the list kept
    /// visible.
    void Execute();

private:
    TSelectDlgForm& Dialog;
    TSelectRelativesSteps& Steps;
};
