/*
 * Runs the population tree commands: delete, info, the two sorts, views from a source population,
 * combining and Create Subpop. They share the global CurrentViewPop (the population the window
 * shows), the tree model behind the panel, and ViewsSourcePop. PopTreeViewChange is where the
 * window moves to a newly focused population. Changes to populations, notes, flags and views run
 * inside EditProject. Commands that add a node hold a TNewNodeGuard, so a failure while filling
 * the new population removes the node and restores the shown population.
 */
#include "app/tree/PopCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "app/main/MainActions.h"
#include "app/project/ProjectEdits.h"
#include "app/tree/InfoForm.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "app/tree/PopWindow.h"
#include "charts/NewPopulations.h"
#include "charts/PopDeletion.h"
#include "charts/PopInfoLines.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "charts/ViewsFromSource.h"
#include "data/DataStore.h"
#include "platform/AlphabeticOrder.h"

#include <algorithm>

namespace {

bool ProjectOpen(const TActionState& state) {
    return state.ProjectOpen;
}

/// Removes a node just appended again when what follows fails, so that no half-made
/// population stays in the tree.
class TNewNodeGuard {
public:
    // `node` is the node just appended; `shown` is the population that CurrentViewPop returns to
    // if the node is removed.
    TNewNodeGuard(TPopTreeModel& model, TPopNode* node, TViewPop* shown)
        : Model(model), Node(node), Shown(shown) {}
    // This runs during unwinding when filling throws: the node is deleted from the model, then
    // CurrentViewPop is restored.
    ~TNewNodeGuard() {
        if (!Node) return;
        Model.DeleteNode(Node);
        CurrentViewPop = Shown;
    }
    // Called once filling succeeded, so the destructor leaves the node in place.
    void Keep() { Node = nullptr; }

private:
    TPopTreeModel& Model;
    TPopNode* Node;
    TViewPop* Shown;
};

} // namespace

TPopCommands::TPopCommands(TDialogs& dialogs, TPopTreePanel& panel, TInfoForm& info,
                           TPopWindow& window)
    : Dialogs(dialogs), Panel(panel), Info(info), Window(window) {
    // A focus change and an emptied selection both go through PopTreeViewChange, inside the guard
    // of Dialogs.
    GuardedConnect(Dialogs, &Panel, &TPopTreePanel::FocusedNodeChanged, &Panel,
                   [this] { PopTreeViewChange(); });
    GuardedConnect(Dialogs, &Panel, &TPopTreePanel::SelectionEmptied, &Panel,
                   [this] { PopTreeViewChange(); });
}

TPopTreeModel& TPopCommands::Model() const {
    return Panel.Model();
}

void TPopCommands::Attach(TMainActions& actions) {
    actions.Attach(
        actions.PopDelete, [this] { PopDeleteExecute(); }, ProjectOpen);
    actions.Attach(
        actions.PopInfo, [this] { PopInfoExecute(); }, ProjectOpen);
    actions.Attach(
        actions.PopSortAlpha, [this] { PopSortAlphaExecute(); }, ProjectOpen);
    actions.Attach(
        actions.PopSortOrig, [this] { PopSortOrigExecute(); }, ProjectOpen);
    actions.Attach(
        actions.PopViewsSource, [this] { PopViewsSourceExecute(); }, ViewsSourceEnabled);
    actions.Attach(
        actions.PopAddViews, [this] { PopAddViewsExecute(); }, AddViewsEnabled);
    actions.Attach(
        actions.PopCombinePops, [this] { PopCombinePopsExecute(); }, ProjectOpen);
}

bool TPopCommands::AddViewsEnabled(const TActionState& state) {
    // Add Views needs a chosen source that is not the population shown; Views Source needs a shown
    // population that is not already the source.
    return state.ViewsSource && state.ViewsSource != state.CurrentPop;
}

bool TPopCommands::ViewsSourceEnabled(const TActionState& state) {
    return state.CurrentPop && state.CurrentPop != state.ViewsSource;
}

void TPopCommands::PopTreeViewChange() {
    // An emptied selection is put back on the shown population's node, so the tree keeps a
    // selection.
    if (!Panel.HasSelection()) {
        if (CurrentViewPop && CurrentViewPop->Node) Panel.SelectNode(CurrentViewPop->Node);
        return;
    }
    const TPopNode* node = Panel.FocusedNode();
    TViewPop* pop = node ? node->Population() : nullptr;
    if (!pop) return;
    // The list's selection is written back to the previous population only when that population
    // exists, differs from the new one, and the list tab (index 0 or less) is showing.
    if (pop != CurrentViewPop && Window.TabIndex() <= 0 && CurrentViewPop)
        Window.CommitListSelection();
    Window.ClearIndividualsList();
    CurrentViewPop = pop;
    Window.FillViewTabs();
    // Tab index is CurrentView + 1: view -1 is the list tab 0, view 0 is tab 1. An out-of-range
    // view falls back to the list.
    if (pop->CurrentView < -1 || pop->CurrentView >= pop->ViewCount()) pop->CurrentView = -1;
    Window.SetTabIndex(pop->CurrentView + 1);
    Window.MainTabctrlChange();
}

void TPopCommands::TreeRebuilt() {
    // The reset drops the selection. TQuiet keeps re-selecting from running PopTreeViewChange a
    // second time for a population already shown.
    Model().Reset();
    Panel.ExpandAll();
    if (!CurrentViewPop || !CurrentViewPop->Node) return;
    // The population is shown already: only the selection the reset took is restored.
    TPopTreePanel::TQuiet quiet(Panel);
    Panel.SelectNode(CurrentViewPop->Node);
}

void TPopCommands::ToolsCreateSubpopExecute() {
    if (!CurrentViewPop || !CurrentViewPop->Node) {
        Dialogs.ShowMessage("Error: CurrentViewPop==NULL in CreateSubpop");
        return;
    }
    TViewPop& origin = *CurrentViewPop;
    // The list's selection is committed first, so Sel reflects what the list shows.
    if (Window.TabIndex() <= 0) Window.CommitListSelection();
    // Counted before the list is cleared, so that the list still shows the population
    // when there is nothing to make.
    if (std::none_of(origin.Sel.begin(), origin.Sel.end(), [](uint8_t s) { return s != 0; })) {
        Dialogs.ShowMessage("No individuals selected");
        return;
    }
    Window.ClearIndividualsList();

    EditProject([&] {
        // With CurrentViewPop null, the PopTreeViewChange that selecting the new node triggers
        // commits no cleared list into the origin.
        CurrentViewPop = nullptr;
        // If filling fails, LastSub is put back, so the next attempt gets the same name that
        // NextSubpopName gave.
        const int lastSub = origin.LastSub;
        TPopNode* node = Model().AppendNode(origin.Node, NextSubpopName(origin), NoFlagImage);
        // The guard is declared after the append. A throw from FillSubpop deletes the node and
        // shows the origin again, and then EditProject sees the exception.
        TNewNodeGuard guard(Model(), node, &origin);
        try {
            FillSubpop(node->MakePopulation(-1), origin);
        } catch (...) {
            origin.LastSub = lastSub;
            throw;
        }
        guard.Keep();
        // Selecting the new node shows it through PopTreeViewChange.
        Panel.SelectNode(node);
    });
}

void TPopCommands::PopDeleteExecute() {
    if (PopTree.Empty()) return;
    TPopNode* focused = Panel.FocusedNode();
    const TNodeSet selected = Panel.SelectedSet();
    const std::string refusal = DeleteRefusal(PopTree, focused, selected);
    if (!refusal.empty()) {
        Dialogs.ShowMessage(refusal);
        return;
    }
    // Two or more selected nodes get the plural question.
    const char* question =
        selected.size() >= 2
            ? "Deleting multiple populations including any sub-populations; proceed?"
            : "Deleting current population including any sub-populations; proceed?";
    if (Dialogs.Confirm(question, TButtons::YesNo) != TAnswer::Yes) return;

    EditProject([&] {
        // The plan, made before anything is removed, gives the nodes to delete and the node to
        // show afterwards.
        const TDeletion deletion = PlanDeletion(PopTree, *focused, selected);
        // The window lets go of the populations before their nodes are deleted.
        Window.ReleasePopulations();
        {
            // The node shown next is chosen here, not by the view's reaction to the removal.
            TPopTreePanel::TQuiet quiet(Panel);
            for (TPopNode* node : deletion.Deleted)
                Model().DeleteNode(node);
            Panel.SelectNode(deletion.Shown);
        }
        // Setting CurrentViewPop first makes PopTreeViewChange see no change of population. It
        // therefore commits no list selection into a deleted population.
        CurrentViewPop = deletion.Shown->Population();
        PopTreeViewChange();
    });
}

void TPopCommands::PopInfoExecute() {
    if (PopTree.Empty() || !CurrentViewPop || !CurrentViewPop->Node) return;
    TViewPop& pop = *CurrentViewPop;
    TPopNode& node = *pop.Node;
    Info.SetFlag(pop.Flag);
    Info.SetSelMemoLines(InfoSelectionLines(node));
    Info.SetNotes(pop.Notes);
    Info.exec();
    // Notes are written back only when edited, so an unedited Info leaves the project unchanged.
    if (Info.NotesModified()) EditProject([&] { pop.Notes = Info.Notes(); });
    // Example: pop.Flag 7 shows as no item; picking item 3 sets flag 3 and tree image 3. Picking
    // the item already shown changes nothing.
    if (Info.FlagChosen() && Info.Flag() != pop.Flag) {
        EditProject([&] {
            pop.Flag = Info.Flag();
            node.ImageIndex = pop.Flag;
            Model().NodeChanged(&node);
        });
    }
}

void TPopCommands::PopViewsSourceExecute() {
    if (PopTree.Empty() || !CurrentViewPop) return;
    // This only remembers the source; the project is not edited.
    ViewsSourcePop = CurrentViewPop;
}

void TPopCommands::PopAddViewsExecute() {
    if (PopTree.Empty() || !ViewsSourcePop || NextPopNr <= 1 || !CurrentViewPop ||
        ViewsSourcePop == CurrentViewPop)
        return;
    TViewPop& pop = *CurrentViewPop;
    EditProject([&] {
        AddViewsFromSource(pop, *ViewsSourcePop);
        // The tab shown is kept across the refill. A tab above 0 also becomes the population's
        // current view, for example tab 2 gives view 1.
        const int tab = Window.TabIndex();
        Window.FillViewTabs();
        Window.SetTabIndex(tab);
        if (tab > 0) pop.CurrentView = tab - 1;
    });
}

void TPopCommands::PopSortAlphaExecute() {
    if (PopTree.Empty()) return;
    // Only the children of the focused node are reordered.
    Model().SortChildren(Panel.FocusedNode(), [](const TPopNode& a, const TPopNode& b) {
        return CompareAlphabetically(a.Text, b.Text);
    });
}

void TPopCommands::PopSortOrigExecute() {
    if (PopTree.Empty()) return;
    Model().SortChildren(Panel.FocusedNode(), CompareOrigOrder);
}

void TPopCommands::PopCombinePopsExecute() {
    if (PopTree.Empty()) return;
    const TNodeSet selected = Panel.SelectedSet();
    const std::string refusal = CombineRefusal(PopTree, Panel.FocusedNode(), selected);
    if (!refusal.empty()) {
        Dialogs.ShowMessage(refusal);
        return;
    }
    // The list's selection is kept, as Create Subpop keeps it.
    if (CurrentViewPop && Window.TabIndex() <= 0) Window.CommitListSelection();
    Window.ClearIndividualsList();
    // The order in which the nodes were selected is what FillCombination receives.
    const std::vector<TPopNode*> order = Panel.SelectionOrder();
    TViewPop* shown = CurrentViewPop;
    // As in Create Subpop, CurrentViewPop is cleared so that selecting the new node commits
    // nothing into the previous population. On failure the guard restores `shown`.
    CurrentViewPop = nullptr;

    EditProject([&] {
        TPopNode* root = PopTree.Root();
        // A combination is always appended under the root, whatever nodes were combined.
        TPopNode* node = Model().AppendNode(root, CombinationName(*root), NoFlagImage);
        TNewNodeGuard guard(Model(), node, shown);
        FillCombination(node->MakePopulation(-1),
                        std::vector<const TPopNode*>(order.begin(), order.end()));
        guard.Keep();
        Panel.SelectNode(node);
    });
}
