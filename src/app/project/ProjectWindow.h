#pragma once

#include <functional>
#include <string>

class QFont;
class QWidget;
class TProjectWindowSteps;

/// What the file commands, the import, the semi-founder tools and the core's Qt host need
/// of the main window: its project steps, its caption and actions, and the parts of it that
/// closing a project empties. TMainForm gives them.
class TProjectWindow {
public:
    virtual ~TProjectWindow() = default;

    /// The window itself: what Exit closes, a read disables and the progress dialog is
    /// centred on.
    virtual QWidget& Widget() = 0;
    /// The window steps that StartProject and OpenProject take (TMainForm's own, or a
    /// recorder a test put in their place).
    virtual TProjectWindowSteps& ProjectSteps() = 0;
    /// Sets the enabled state of every action from the window's state now.
    virtual void UpdateActions() = 0;

    /// The window's caption, a byte text of the program.
    virtual void SetCaption(const std::string& caption) = 0;
    /// The caption as last set.
    virtual const std::string& Caption() const = 0;
    /// The font of the individuals list, in which the core measures names.
    virtual const QFont& ListFont() const = 0;

    // What ClearData empties in the window (the core's host passes it on).

    /// Closes the legend window and empties it.
    virtual void CloseLegendWindow() = 0;
    /// The individuals list lets go of its population and the chart page of its view; then
    /// both are hidden.
    virtual void HideListAndChart() = 0;
    /// Removes every tab of the tab strip.
    virtual void ClearViewTabs() = 0;
    /// The population tree shows no node until a root exists again.
    virtual void ClearPopulationTree() = 0;

    // What closing a project empties besides (TFileCommands::CloseProject).

    /// The individuals list shows no rows.
    virtual void ClearIndividualsList() = 0;
    /// Empties the information memo.
    virtual void ClearInfo() = 0;
    /// Empties the chart page (nothing rendered, size 0).
    virtual void ClearChartPage() = 0;

    // The tree after a reader made the populations.

    /// Whether the tree's item model was told of every node of PopTree as it was made.
    virtual bool PopTreeMirrorsTree() const = 0;
    /// A reader rebuilt the whole tree: the model shows it anew, expanded, with the shown
    /// population's node selected.
    virtual void PopTreeRebuilt() = 0;
};

/// `command` followed by the window's UpdateActions, also when it raises: what a project
/// command changed shows in the actions' states at once, also when it failed.
std::function<void()> UpdatingActions(TProjectWindow& window, std::function<void()> command);
