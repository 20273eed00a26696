#pragma once

class TSelectDlgForm;
class TSelectRelativesWindow;

/// Select Relatives: selects or deselects the relatives of CurrentViewPop's current
/// individual as the dialog asks and records the step in the population's selection script.
class TSelectRelativesCommand {
public:
    TSelectRelativesCommand(TSelectDlgForm& dialog, TSelectRelativesWindow& window);

    /// MainTabctrlChanging first; nothing more without a population or a current
    /// individual. The dialog; anything but OK stops, and so does a generation text that is
    /// not an integer (without a message). Then TViewPop::SelectRelatives with
    /// the dialog's values (the manual changes since the last snapshot recorded, the rule
    /// applied and appended, a new snapshot), and the tab shown again with the list kept
    /// visible.
    void Execute();

private:
    TSelectDlgForm& Dialog;
    TSelectRelativesWindow& Window;
};
