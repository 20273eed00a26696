#pragma once

#include "app/MainActions.h"
#include "platform/StringList.h"

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QMainWindow>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QTabBar;
class QToolBar;
class QTreeView;
class QTreeWidget;
class TAboutboxForm;
class TDialogs;
class TFileCommands;
class THelpCommands;
class THost;
class TOpenProgressForm;
class TQtHost;

/// The main window: the population tree and the information memo on the left, the tab
/// strip with the individuals list or the chart on the right, menus, tool bar and the
/// actions. Its components carry their names as objectName. The commands live in one
/// handler class per action category. Constructing it sets the drawing resolution, the
/// program and temporary directories and installs the Qt host of the core; it starts with
/// an empty project.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    /// `args` are the program's arguments (argument 0 the program), which the first showing
    /// reads; `dialogs` shows every box.
    TMainForm(TStringList args, TDialogs& dialogs);
    ~TMainForm() override;

    // Tool bar.
    QToolBar* ToolBar1;
    QComboBox* ZoomCombx;
    // Left side: population tree and information memo.
    QFrame* LeftPanel;
    QSplitter* Splitter1;
    QFrame* LeftTopPanel;
    QTreeWidget* PopTreeView;
    QFrame* LeftMidPanel;
    QPlainTextEdit* InfoMemo;
    // Right side: the tab strip over the individuals list or the chart page.
    QSplitter* Splitter2;
    QFrame* MainPanel;
    QTabBar* MainTabctrl;
    QTreeView* MainListview;
    QScrollArea* ViewScrollbox;
    QFrame* PagePanel;
    QLabel* ViewImage;
    // Menus.
    QMenu* FileMenu;
    QAction* MRUbreak;
    /// The five recent-project items after MRUbreak, made by the first showing.
    std::vector<QAction*> MRUItems;
    QMenu* ExportMenu;
    QMenu* ToolsMenu;
    QMenu* HelpMenu;
    QMenu* PopulationMenu;
    QMenu* SortMenu;
    QMenu* ViewTabMenu;

    TMainActions Actions;

    // The dialogs of the window.
    std::unique_ptr<TOpenProgressForm> OpenProgressForm;
    TAboutboxForm* AboutboxForm;

    // The command handlers.
    std::unique_ptr<TFileCommands> FileCommands;
    std::unique_ptr<THelpCommands> HelpCommands;

    // The chart page: the rendered page (width 0: to be rendered again), the scroll box's
    // frame width and last size, and the guard of setting the scroll range.
    QImage PageBitmap;
    int ScrollbarMargin = 0;
    int LastScrollboxWidth = 0;
    int LastScrollboxHeight = 0;
    bool SettingScrollRange = false;

    /// The program's arguments.
    const TStringList& Arguments() const { return Args; }

    /// The host of the core that the window installed.
    TQtHost& CoreHost() { return *QtHost; }

    /// First showing: scroll-box measures, the recent-project items, the "/DL=" switch and
    /// the project named on the command line.
    void FormShow();

    /// May the window close? Yes when the project is saved; otherwise "Save project ?":
    /// Cancel keeps the window open, No closes, Yes closes only when the save succeeded.
    /// Never while a data file is being read.
    bool FormCloseQuery();

    /// Closing: frees the data set.
    void FormClose();

    /// Computes the enabled state of every action.
    void UpdateActions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateComponents();
    void CreateMenus();
    void CreateToolBar();
    void AttachCommands();

    // Makes a host the core's Host while it exists, and restores the previous one.
    class THostInstallation {
    public:
        explicit THostInstallation(THost* host);
        ~THostInstallation();
        THostInstallation(const THostInstallation&) = delete;
        THostInstallation& operator=(const THostInstallation&) = delete;

    private:
        THost* Saved;
    };

    TStringList Args;
    TDialogs& Dialogs;
    std::unique_ptr<TQtHost> QtHost;
    std::optional<THostInstallation> HostInstalled;
    bool Shown = false;
};
