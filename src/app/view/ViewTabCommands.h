#pragma once

#include <memory>

#include <QObject>
#include <QPoint>
#include <Qt>

class QTabBar;
class TDialogs;
class TMainActions;
class TViewWindow;

/// The commands of the view-tab menu (Rename View, Delete View, Copy View options, Paste
/// View options) and the right click that opens the menu. They act only while a view tab
/// is shown, on the current view of CurrentViewPop when it is a user view (index >= 1).
class TViewTabCommands {
public:
    TViewTabCommands(TDialogs& dialogs, TViewWindow& window);
    ~TViewTabCommands();
    TViewTabCommands(const TViewTabCommands&) = delete;
    TViewTabCommands& operator=(const TViewTabCommands&) = delete;

    /// Attaches the four commands of the view-tab menu, enabled while a user view's tab is
    /// selected; Paste View options only while options are copied (PasteEnabled).
    void Attach(TMainActions& actions);

    /// Makes the mouse buttons released on `tabBar` reach MainTabctrlMouseUp, with the tab
    /// under the point (QTabBar::tabAt) and the point on the screen.
    void WatchTabBar(QTabBar* tabBar);

    /// A mouse button released on the tab strip over tab `tabAtPoint` (-1 none) at
    /// `screenPoint`: the right button on the selected tab, when that is a user view's tab
    /// (index >= 2), opens the view-tab menu there.
    void MainTabctrlMouseUp(Qt::MouseButton button, int tabAtPoint, QPoint screenPoint);

    /// Whether "Paste View options" is enabled: exactly while options are copied.
    static bool PasteEnabled();

    /// The rename dialog with the view's name; on OK RenameView: the selected tab's caption
    /// follows a new name, a refused one shows its message.
    void ViewTabRenameExecute();
    /// Deletes the view shown (no question); the tabs are rebuilt and the view left of it
    /// shown. The project is then unsaved (EditProject).
    void ViewTabDeleteExecute();
    /// CopyViewOptions of the population shown, while a user view's tab is shown.
    void ViewTabCopyOptionsExecute();
    /// PasteViewOptions into the view shown, which is then drawn again at its first zoom
    /// entry, and the legend shows its new options.
    void ViewTabPasteOptionsExecute();

private:
    TDialogs& Dialogs;
    TViewWindow& Window;
    /// Passes the tab strip's mouse releases on (WatchTabBar).
    std::unique_ptr<QObject> TabBarFilter;
};
