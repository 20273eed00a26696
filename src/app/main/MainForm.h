#pragma once

#include "app/list/SelectRelativesWindow.h"
#include "app/main/ActionState.h"
#include "app/main/MainActions.h"
#include "app/project/ProjectWindow.h"
#include "app/tree/PopWindow.h"
#include "app/view/ViewWindow.h"
#include "charts/ProjectWindowSteps.h"
#include "platform/StringList.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>

class QFont;
class QMenu;
class QPlainTextEdit;
class TAboutboxForm;
class TChartArea;
class TChartCommands;
class TChartDisplay;
class TDataImport;
class TDialogs;
class TExportCommands;
class TFileCommands;
class TLegendForm;
class THelpCommands;
class THost;
class TIndivList;
class TIndivListView;
class TInfoForm;
class TListCommands;
class TOptionsFormEditor;
class TOpenProgressForm;
class TOptionsForm;
class TPopCommands;
class TPopTreeModel;
class TPopTreePanel;
class TPopTreeProjectSteps;
class TQtHost;
class TRecentProjects;
class TRenameForm;
class TSelectDlgForm;
class TSelectRelativesCommand;
class TSmallOptionForms;
class TToolsCommands;
class TUserSettings;
class TView;
class TViewTabCommands;
class TViewToolsCommands;
class TViewTabs;

/// The main window: the population tree and the information memo on the left, the tab
/// strip with the individuals list or the chart area on the right, menus, tool bar and the
/// actions. Its components carry their names as objectName and are its own: other classes
/// change them only through the narrow interfaces it implements (TProjectWindow for the
/// file commands, the import, the tools and the host; TViewWindow for the view-tab, chart and
/// list commands; TPopWindow for the tree's commands; TSelectRelativesWindow; and the core's
/// TProjectWindowSteps). The commands live in one handler class per action category.
/// Constructing it sets the drawing resolution, the program and temporary directories and
/// installs the Qt host of the core; it starts with an empty project.
class TMainForm : public QMainWindow,
                  public TProjectWindow,
                  public TProjectWindowSteps,
                  public TViewWindow,
                  public TPopWindow,
                  public TSelectRelativesWindow {
    Q_OBJECT
public:
    /// `args` are the program's arguments (argument 0 the program), which the first showing
    /// reads; `dialogs` shows every box.
    TMainForm(TStringList args, TDialogs& dialogs);
    ~TMainForm() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the window's parts through their probe (tests/app/MainFormProbe.h).
    friend class TMainFormProbe;

    // Making the window (MainFormLayout.cpp) and connecting its parts.

    void CreateComponents();
    void CreateMenus();
    void CreateToolBar();
    void AttachCommands();
    /// Connects the tab strip, the chart area and the chart display to their handlers.
    void ConnectChart();
    /// The screen's resolution is recorded whenever the window moves to another screen.
    void ConnectScreen();

    // Showing and closing.

    /// First showing: scroll-box measures, the settings read (which renews the file
    /// association), the recent-project items and the recent list, the "/DL=" switch, and
    /// the project named on the command line with its legend widths.
    void FormShow();
    /// May the window close? Never while a data file is being read; otherwise
    /// TFileCommands::AskSaveProject: Cancel keeps the window open, No closes, Yes closes
    /// only when the save succeeded.
    bool FormCloseQuery();
    /// Closing: stores the recent list, then frees the data set.
    void FormClose();
    /// The session manager's commit-data request (logout), which may end the program
    /// without a close event. With unsaved changes and the session manager's leave to show
    /// a box (`interactionAllowed`, asked only then), "Save project ?" as at closing; then
    /// the recent list is stored. Returns false when the logout is to be cancelled: Cancel,
    /// or Yes with a save that was cancelled or failed (its error is shown).
    bool CommitSessionData(const std::function<bool()>& interactionAllowed);
    /// The File menu opens: the recent-project items get their captions and visibility.
    void FileMenuClick();

    /// What the actions' enabled states depend on, as it is now.
    TActionState ActionState() const;

    // TProjectWindow: what the file commands, the import, the tools and the host use.

    QWidget& Widget() override { return *this; }
    /// The window itself, or a recorder a test put in its place.
    TProjectWindowSteps& ProjectSteps() override { return *Steps; }
    /// Sets the enabled state of every action from ActionState().
    void UpdateActions() override;
    void SetCaption(const std::string& caption) override;
    const std::string& Caption() const override { return CaptionText; }
    const QFont& ListFont() const override;
    void CloseLegendWindow() override;
    void HideListAndChart() override;
    void ClearViewTabs() override;
    void ClearPopulationTree() override;
    void ClearIndividualsList() override;
    void ClearInfo() override;
    void ClearChartPage() override;
    bool PopTreeMirrorsTree() const override;
    void PopTreeRebuilt() override;

    // TProjectWindowSteps: the window steps of the project commands, named after the
    // window's routines (the tab strip's are below).

    void ShowMessage(const std::string& text) override;
    void NodeAboutToBeAdded(TPopNode* parent) override;
    void NodeAdded(TPopNode& node) override;
    void NodeChanged(TPopNode& node) override;
    void ExpandWholeTree() override;
    void SelectRootNode() override;
    /// The parent-role captions of the select-relatives and view-options dialogs.
    void SetParentCaptions() override;
    /// The individuals list's trait-column widths.
    void CalcTraitColWidths() override;
    /// The tree's focused node changed: its population is shown (TPopCommands).
    void PopTreeViewChange() override;
    /// The legend window's column widths.
    void CalcLegendWidths() override;
    /// Hides every page of the legend window.
    void HideLegendPages() override;
    /// Shows the legend pages that apply to `view` (also TViewWindow's).
    void UpdateLegend(TView& view) override;

    // The tab strip and what it shows (MainFormTabs.cpp), for the project steps, the tree's
    // commands (TPopWindow) and Select Relatives (TSelectRelativesWindow).

    /// Rebuilds the tabs for CurrentViewPop: "&Individuals", then its views; no tabs
    /// without a population. Tells nobody: the caller sets the index and shows the tab.
    void FillViewTabs() override;
    /// The selected tab: -1 none, 0 the individuals list, k view k - 1.
    int TabIndex() const override;
    /// Selects tab `index` of the strip without showing it.
    void SetTabIndex(int index) override;
    /// Shows what the selected tab stands for: the memo emptied and the legend's pages
    /// hidden; a view tab makes its view current and shows its chart from page state 0,
    /// with the legend pages of the view; the list tab shows the individuals list, with no
    /// current view.
    void MainTabctrlChange() override;
    /// Tab `previous` is being left: the individuals list gives up its current row.
    void MainTabctrlChanging(int previous);
    /// The selected tab is being left (MainTabctrlChanging of it).
    void MainTabctrlChanging() override;
    /// While set, a refill of the individuals list leaves it visible.
    void KeepListVisible(bool keep) override;
    /// Writes the individuals list's selection into its population.
    void CommitListSelection() override;
    /// The list and the chart page let go of their population (HideListAndChart).
    void ReleasePopulations() override;
    /// The information memo shows `lines`, from its first line; none empties it.
    void ShowInfo(const TStringList& lines);
    /// Print (Ctrl+P): the current chart on the printer the print dialog chose.
    void FilePrintAccept();

    // TViewWindow: what the view-tab, chart and list commands use.

    int SelectedTab() const override;
    std::string SelectedTabCaption() const override;
    void SetSelectedTabCaption(const std::string& caption) override;
    void RebuildTabs(int index) override;
    TView* CurrentChart() const override;
    void DrawCurrentView() override;
    TRenameForm& RenameForm() override { return *RenameDlg; }
    void PopupViewTabMenu(QPoint screenPoint) override;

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
    TMainActions MainActions;

    // Left side: population tree and information memo. The tree's view goes before its
    // model.
    std::unique_ptr<TPopTreeModel> PopTreeModel;
    std::unique_ptr<TPopTreePanel> PopTreePanel;
    QPlainTextEdit* InfoMemo;
    // Right side: the tab strip over the individuals list or the chart area.
    TViewTabs* MainTabctrl;
    TIndivListView* MainListview;
    TChartArea* ChartArea;
    TChartDisplay* Display; // with ZoomCombx on the tool bar
    // Menus.
    QMenu* FileMenu;
    std::unique_ptr<TRecentProjects> RecentProjects; // MRUbreak and the recent items
    QMenu* ExportMenu;
    QMenu* ToolsMenu;
    QMenu* HelpMenu;
    QMenu* PopulationMenu;
    QMenu* ViewTabMenu;

    // The dialogs of the window.
    std::unique_ptr<TOpenProgressForm> OpenProgressForm;
    TAboutboxForm* AboutboxForm;
    std::unique_ptr<TSmallOptionForms> OptionForms;
    TSelectDlgForm* SelectDlgForm;
    TOptionsForm* ViewOptionsForm;
    TLegendForm* Legend;
    TInfoForm* InfoForm;
    TRenameForm* RenameDlg;

    // The individuals list over MainListview.
    std::unique_ptr<TIndivList> IndivList;

    // The command handlers.
    std::unique_ptr<TFileCommands> FileCmds;
    std::unique_ptr<TDataImport> Import;
    std::unique_ptr<THelpCommands> HelpCmds;
    std::unique_ptr<TToolsCommands> ToolsCmds;
    std::unique_ptr<TPopCommands> PopCmds;
    std::unique_ptr<TExportCommands> ExportCmds;
    std::unique_ptr<TOptionsFormEditor> OptionsEditor;
    std::unique_ptr<TViewToolsCommands> ViewToolsCmds;
    std::unique_ptr<TViewTabCommands> ViewTabCmds;
    std::unique_ptr<TChartCommands> ChartCmds;
    std::unique_ptr<TListCommands> ListCmds;
    std::unique_ptr<TSelectRelativesCommand> SelectRelatives;

    std::unique_ptr<TUserSettings> UserSettings;

    // The tree's part of the window's project steps.
    std::unique_ptr<TPopTreeProjectSteps> TreeSteps;
    // The project steps in use: the window's own (this), or a test's.
    TProjectWindowSteps* Steps;
    std::string CaptionText;

    std::unique_ptr<TQtHost> QtHost;
    std::optional<THostInstallation> HostInstalled;
    bool Shown = false;
};
