/*
 * Runs the view-tab menu's commands and opens that menu on a right click. WatchTabBar installs a
 * filter that passes the strip's mouse releases to MainTabctrlMouseUp inside the dialogs guard.
 * Attach hooks the four execute methods to the main actions and enables them by the selected tab.
 * Each command first asks ShownUserView and does nothing without a view. It then acts on
 * CurrentViewPop and its CurrentView.
 */
#include "app/view/ViewTabCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/SlotGuard.h"
#include "app/main/MainActions.h"
#include "app/project/ProjectEdits.h"
#include "app/view/RenameForm.h"
#include "app/view/ViewWindow.h"
#include "charts/Populations.h"
#include "charts/ViewCommands.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>

namespace {

/// Passes the mouse buttons released on a tab strip to MainTabctrlMouseUp, inside the guard.
class TTabBarMouseFilter : public QObject {
public:
    TTabBarMouseFilter(TDialogs& dialogs, TViewTabCommands& commands, QTabBar* tabBar)
        : Dialogs(dialogs), Commands(commands), TabBar(tabBar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The QPointer becomes null once the tab strip is destroyed, so a late event never reaches
        // a deleted strip.
        if (TabBar && watched == TabBar && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint point = mouse->position().toPoint();
            RunGuarded(Dialogs, [&] {
                Commands.MainTabctrlMouseUp(mouse->button(), TabBar->tabAt(point),
                                            TabBar->mapToGlobal(point));
            });
        }
        // Returning false lets the tab strip handle the release as usual after the command has
        // seen it.
        return false;
    }

private:
    TDialogs& Dialogs;
    TViewTabCommands& Commands;
    QPointer<QTabBar> TabBar;
};

} // namespace

TViewTabCommands::TViewTabCommands(TDialogs& dialogs, TViewWindow& window)
    : Dialogs(dialogs), Window(window) {}

TViewTabCommands::~TViewTabCommands() = default;

void TViewTabCommands::Attach(TMainActions& actions) {
    // The menu opens only over a user view's tab; its items act on the view shown.
    const auto userTab = [](const TActionState& state) { return state.TabIndex >= 2; };
    actions.Attach(
        actions.ViewTabRename, [this] { ViewTabRenameExecute(); }, userTab);
    actions.Attach(
        actions.ViewTabDelete, [this] { ViewTabDeleteExecute(); }, userTab);
    actions.Attach(
        actions.ViewTabCopyOptions, [this] { ViewTabCopyOptionsExecute(); }, userTab);
    actions.Attach(
        actions.ViewTabPasteOptions, [this] { ViewTabPasteOptionsExecute(); },
        [userTab](const TActionState& state) { return userTab(state) && PasteEnabled(); });
}

void TViewTabCommands::WatchTabBar(QTabBar* tabBar) {
    // The filter goes with the commands; a deleted filter leaves the tab strip's list.
    TabBarFilter = std::make_unique<TTabBarMouseFilter>(Dialogs, *this, tabBar);
    tabBar->installEventFilter(TabBarFilter.get());
}

void TViewTabCommands::MainTabctrlMouseUp(Qt::MouseButton button, int tabAtPoint,
                                          QPoint screenPoint) {
    if (button != Qt::RightButton) return;
    // Only a right click on the selected tab opens the menu, because the menu's commands act on
    // the view shown, which is then the tab clicked.
    if (tabAtPoint >= 2 && tabAtPoint == Window.SelectedTab()) Window.PopupViewTabMenu(screenPoint);
}

bool TViewTabCommands::PasteEnabled() {
    // CopiedViewOptions is not a member, so the check is static and the enable lambda in Attach
    // can call it without `this`.
    return CopiedViewOptions != nullptr;
}

void TViewTabCommands::ViewTabRenameExecute() {
    TView* view = ShownUserView(Window);
    if (!view) return;
    TRenameForm& form = Window.RenameForm();
    form.SetName(view->Name);
    if (form.exec() != QDialog::Accepted) return;
    // CurrentView is the index ShownUserView has just checked, so `view` points at the view
    // renamed, and the caption is read back from its Name.
    const TViewRename result =
        RenameView(*CurrentViewPop, CurrentViewPop->CurrentView, form.Name());
    if (result == TViewRename::Renamed)
        Window.SetSelectedTabCaption(view->Name);
    else if (const std::string message = ViewRenameMessage(result); !message.empty())
        Dialogs.ShowMessage(message);
}

void TViewTabCommands::ViewTabDeleteExecute() {
    if (!ShownUserView(Window)) return;
    TViewPop& pop = *CurrentViewPop;
    EditProject([&] {
        // Inside EditProject, the deletion and the rebuilt tabs count as one edit of the project.
        pop.DeleteViewAt(pop.CurrentView);
        // The +1 turns the population's current view index into its tab index, because tab 0 is
        // the list.
        Window.RebuildTabs(pop.CurrentView + 1);
    });
}

void TViewTabCommands::ViewTabCopyOptionsExecute() {
    if (!ShownUserView(Window)) return;
    CopyViewOptions(CurrentViewPop);
}

void TViewTabCommands::ViewTabPasteOptionsExecute() {
    TView* view = ShownUserView(Window);
    // When PasteViewOptions refuses, the chart and the legend are left as they were.
    if (!view || !PasteViewOptions(CurrentViewPop)) return;
    Window.DrawCurrentView();
    Window.UpdateLegend(*view);
}
