#pragma once

#include <string>

class TPopNode;
class TView;

/// The window's part in starting and opening a project, and the other window steps that the
/// project and file commands take at their places. StartProject and OpenProject call them;
/// the main window implements them, tests record them, and without a window every step does
/// nothing.
class TProjectWindowSteps {
public:
    virtual ~TProjectWindowSteps() = default;

    /// A message box with the text.
    virtual void ShowMessage(const std::string& text) {}

    // The population tree widget's mirror of PopTree. Nodes are only ever appended as the
    // last child of their parent (the root as the first node of an empty tree).

    /// A node is about to be appended under `parent` (null: the root of an empty tree).
    virtual void NodeAboutToBeAdded(TPopNode* parent) {}
    /// The node has been appended; it may not hold its population yet.
    virtual void NodeAdded(TPopNode& node) {}
    /// The node's text, flag or population changed.
    virtual void NodeChanged(TPopNode& node) {}

    // The window steps of StartProject and OpenProject.

    /// The parent-role captions of the select-relatives and view-options dialogs, from
    /// MotherColumn; after the data file has been read.
    virtual void SetParentCaptions() {}
    /// The individuals list's trait-column widths for the data set.
    virtual void CalcTraitColWidths() {}
    /// Rebuilds the view tabs of CurrentViewPop.
    virtual void FillViewTabs() {}
    /// Selects tab `index` (0 the individuals list, k the population's view k - 1).
    virtual void SetTabIndex(int index) {}
    /// Shows what the selected tab stands for.
    virtual void MainTabctrlChange() {}
    /// Expands every node of the tree widget.
    virtual void ExpandWholeTree() {}
    /// Selects the root's item; the window's selection handler (PopTreeViewChange) then
    /// makes its population current and shows it.
    virtual void SelectRootNode() {}
    /// The tree widget's selected node changed: its population becomes CurrentViewPop.
    virtual void PopTreeViewChange() {}

    // The legend window's steps.

    /// The legend's column widths for the data set; after a data file was imported and
    /// after a project was opened.
    virtual void CalcLegendWidths() {}
    /// Hides every page of the legend window.
    virtual void HideLegendPages() {}
    /// Shows the legend pages that apply to `view`, with their contents.
    virtual void UpdateLegend(TView& view) {}
};
