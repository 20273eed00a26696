#pragma once

class TViewPop;

/// What the enabled states of the main window's actions depend on, gathered once by
/// TMainForm::ActionState before the actions are set. Each command class gives, for each
/// of its actions, a rule on this state (TMainActions::Attach); a new command adds its
/// rule and, where it needs one, a field here and its gathering in TMainForm::ActionState.
struct TActionState {
    /// A data file is being read (the reader lets the window handle events meanwhile).
    bool Reading = false;
    /// The data store holds individuals.
    bool DataLoaded = false;
    /// A project is open: the population tree has a root.
    bool ProjectOpen = false;
    /// The population shown in the window, or null.
    TViewPop* CurrentPop = nullptr;
    /// The population whose views "Add Views from source" copies, or null.
    TViewPop* ViewsSource = nullptr;
    /// The selected tab of the tab strip: -1 none, 0 the individuals list, i >= 1 view i - 1.
    int TabIndex = -1;

    /// A view's chart tab is shown.
    bool ViewTabShown() const { return TabIndex >= 1; }
};

/// The rule of an action that is enabled whenever its command is attached.
inline bool AlwaysEnabled(const TActionState&) {
    return true;
}
