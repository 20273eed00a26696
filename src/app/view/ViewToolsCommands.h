#pragma once

class TMainActions;
class TViewOptionsEditor;
class TViewWindow;

/// The view commands of the Tools category: Create View and View Options.
class TViewToolsCommands {
public:
    /// `editor` runs the view-options dialog; without one View Options is not attached.
    TViewToolsCommands(TViewWindow& window, TViewOptionsEditor* editor);

    /// Attaches Create View (enabled with a population shown) and, with an editor, View
    /// Options (enabled while a view tab is shown).
    void Attach(TMainActions& actions);

    /// Runs View Options through `editor` from now on (an attached action stays attached).
    void SetEditor(TViewOptionsEditor* editor) { Editor = editor; }

    /// "Create View": a new view of CurrentViewPop (CreateView), whose tab is then shown
    /// among the rebuilt tabs. Works from the list tab too; nothing without a population.
    void ToolsCreateViewExecute();
    /// "View Options": while a user view's tab is shown, the editor on a copy of the view's
    /// options; after OK the view takes them (ApplyViewOptions), is drawn again at its first
    /// zoom entry and the legend shows them. Nothing on the list tab, on the overview view,
    /// or without an editor.
    void ToolsViewOptionsExecute();

private:
    TViewWindow& Window;
    TViewOptionsEditor* Editor;
};
