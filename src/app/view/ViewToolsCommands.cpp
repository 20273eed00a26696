/*
 * Runs the Tools view commands. Create View adds a view and rebuilds the tabs on it. View Options
 * edits a copy of the shown view's options, applies it only after OK, then redraws the view and
 * its legend.
 */
#include "app/view/ViewToolsCommands.h"

#include "app/main/MainActions.h"
#include "app/view/ViewWindow.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewCommands.h"
#include "charts/ViewPop.h"

TViewToolsCommands::TViewToolsCommands(TViewWindow& window, TViewOptionsEditor* editor)
    : Window(window), Editor(editor) {}

void TViewToolsCommands::Attach(TMainActions& actions) {
    actions.Attach(
        actions.ToolsCreateView, [this] { ToolsCreateViewExecute(); },
        [](const TActionState& state) { return state.CurrentPop != nullptr; });
    if (Editor)
        actions.Attach(
            actions.ToolsViewOptions, [this] { ToolsViewOptionsExecute(); },
            [](const TActionState& state) { return state.ViewTabShown(); });
}

void TViewToolsCommands::ToolsCreateViewExecute() {
    TViewPop* pop = CurrentViewPop;
    if (!pop) return;
    const int index = CreateView(*pop);
    // The new view's tab is its index plus one, because tab 0 is the list.
    Window.RebuildTabs(index + 1);
}

void TViewToolsCommands::ToolsViewOptionsExecute() {
    TView* view = ShownUserView(Window);
    // Editor is checked again because SetEditor may change it after Attach.
    if (!Editor || !view) return;
    // The editor works on a copy, so Cancel leaves the view's own options untouched.
    TViewOptions options = view->Options;
    if (!Editor->EditViewOptions(options)) return;
    ApplyViewOptions(*view, options);
    Window.DrawCurrentView();
    Window.UpdateLegend(*view);
}
