#pragma once

#include "app/main/ActionState.h"

class TDialogs;
class TInfoForm;
class TMainActions;
class TPopTreeModel;
class TPopTreePanel;
class TPopWindow;

/// The commands of the population tree: its change event (PopTreeViewChange), the popup
/// menu's commands (category Pop) and Create Subpop, which TToolsCommands attaches. Every
/// change of the tree goes through the panel's model. Without a project the Pop commands do
/// nothing.
class TPopCommands {
public:
    /// Runs PopTreeViewChange on the panel's FocusedNodeChanged and SelectionEmptied, inside
    /// the guard of `dialogs`, which also shows every message and question.
    TPopCommands(TDialogs& dialogs, TPopTreePanel& panel, TInfoForm& info, TPopWindow& window);

    /// Attaches the Pop commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// "Add Views from source": a views source other than the population shown.
    static bool AddViewsEnabled(const TActionState& state);
    /// "Set as Views source": a population shown that is not the views source.
    static bool ViewsSourceEnabled(const TActionState& state);

    /// Shows the population of the focused node: without a selected node the node of
    /// CurrentViewPop is selected again (which runs this anew); otherwise, when another
    /// population than CurrentViewPop is to be shown from the list tab, the list's selection
    /// is committed; the list is cleared, CurrentViewPop := the node's population, the view
    /// tabs are filled and the population's current view (-1 when out of range) shown.
    void PopTreeViewChange();

    /// After a reader rebuilt the whole tree (OpenProject): the model is reset, every node
    /// expanded and the node of CurrentViewPop selected again, without showing it anew.
    void TreeRebuilt();

    /// Create Subpop: a sub-population of the selected members of CurrentViewPop (the list's
    /// selection committed first when the list tab is shown) under its node, named by
    /// NextSubpopName and shown. "Error: CurrentViewPop==NULL in CreateSubpop" without a
    /// population, "No individuals selected" without a selection.
    void ToolsCreateSubpopExecute();
    /// Delete: every selected population with its sub-populations, after the question; then
    /// the parent of the topmost one above the focused node is shown.
    void PopDeleteExecute();
    /// Info: the selection history, notes and flag of CurrentViewPop; the notes and the flag
    /// are taken over only when they were changed.
    void PopInfoExecute();
    /// Set as Views source: ViewsSourcePop := CurrentViewPop.
    void PopViewsSourceExecute();
    /// Add Views from source: copies of the views source's views into CurrentViewPop; the
    /// tab index stays.
    void PopAddViewsExecute();
    /// Sorts the children of the focused node by their texts (CompareAlphabetically: case
    /// ignored first, the same in every locale); equal texts keep their order.
    void PopSortAlphaExecute();
    /// Sorts the children of the focused node by population number.
    void PopSortOrigExecute();
    /// Combine subpops: one population under the root of every member of the selected
    /// populations, in the order they were selected; shown afterwards.
    void PopCombinePopsExecute();

private:
    TPopTreeModel& Model() const;

    TDialogs& Dialogs;
    TPopTreePanel& Panel;
    TInfoForm& Info;
    TPopWindow& Window;
};
