/*
 * Implements the view tab commands (rename, delete, copy and paste options). They act on
 * CurrentViewPop's current view and reflect each change in the tabs and the legend through
 * TViewWindow.
 */
#include "app/main/ViewTabCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/RenameForm.h"
#include "app/main/ViewWindow.h"
#include "charts/Populations.h"
#include "charts/ViewCommands.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"

TViewTabCommands::TViewTabCommands(TDialogs& dialogs, TViewWindow& window)
    : Dialogs(dialogs), Window(window) {}

TView* TViewTabCommands::ShownUserView() const {
    const TViewPop* pop = CurrentViewPop;
    if (!pop || Window.SelectedTab() < 1) return nullptr;
    // View 0 (tab 1) is not a user view, so it yields null and cannot be renamed, deleted or
    // pasted onto. Tab 2 and up map to views 1 and up.
    if (pop->CurrentView < 1 || pop->CurrentView >= pop->ViewCount()) return nullptr;
    return pop->Views[size_t(pop->CurrentView)].get();
}

void TViewTabCommands::MainTabctrlMouseUp(Qt::MouseButton button, int tabAtPoint,
                                          QPoint screenPoint) {
    if (button != Qt::RightButton) return;
    // The menu opens only for a right click on the selected tab, and only from tab 2 up, matching
    // ShownUserView.
    if (tabAtPoint >= 2 && tabAtPoint == Window.SelectedTab()) Window.PopupViewTabMenu(screenPoint);
}

bool TViewTabCommands::PasteEnabled() {
    return CopiedViewOptions != nullptr;
}

void TViewTabCommands::ViewTabRenameExecute() {
    TView* view = ShownUserView();
    if (!view) return;
    TRenameForm& form = Window.RenameForm();
    form.SetName(view->Name);
    if (form.exec() != QDialog::Accepted) return;
    const TViewRename result =
        RenameView(*CurrentViewPop, CurrentViewPop->CurrentView, form.Name());
    // On success the caption is read from the view after RenameView. Other results show their
    // message, if there is one.
    if (result == TViewRename::Renamed)
        Window.SetSelectedTabCaption(view->Name);
    else if (const std::string message = ViewRenameMessage(result); !message.empty())
        Dialogs.ShowMessage(message);
}

void TViewTabCommands::ViewTabDeleteExecute() {
    if (!ShownUserView()) return;
    TViewPop& pop = *CurrentViewPop;
    pop.DeleteViewAt(pop.CurrentView);
    // The tab of the view that is current after the deletion (CurrentView + 1) is selected again,
    // and the project is marked unsaved.
    Window.RebuildTabs(pop.CurrentView + 1);
    ProjectSaved = false;
}

void TViewTabCommands::ViewTabCopyOptionsExecute() {
    // Copying works from any view tab, the first included, while pasting needs a user view.
    if (Window.SelectedTab() < 1) return;
    CopyViewOptions(CurrentViewPop);
}

void TViewTabCommands::ViewTabPasteOptionsExecute() {
    TView* view = ShownUserView();
    // The redraw and the legend update happen only when the paste took place.
    if (!view || !PasteViewOptions(CurrentViewPop)) return;
    Window.DrawCurrentView();
    Window.UpdateLegend(*view);
}
