/*
 * Builds the main window: its widgets, dialogs and one command handler per action category, all
 * wired to the shared TMainActions, with the Qt host installed as the core's host. The window then
 * relays the project, tree, tab and legend steps to those parts through its interfaces. A command
 * runs from an action's slot inside a handler, which calls back into the window. UpdateActions
 * gathers a TActionState once and lets MainActions set every action's enabled state from it. The
 * constructor's order matters, because each object takes references to parts made before it.
 * Closing and logout go through the save question, which is refused while a data file is being
 * read.
 */
#include "app/main/MainForm.h"

#include "app/chart/ChartArea.h"
#include "app/chart/ChartCommands.h"
#include "app/chart/ChartDisplay.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/OpenProgressForm.h"
#include "app/dialogs/SlotGuard.h"
#include "app/export/ExportCommands.h"
#include "app/help/AboutboxForm.h"
#include "app/help/HelpCommands.h"
#include "app/legend/LegendForm.h"
#include "app/list/IndivList.h"
#include "app/list/IndivListView.h"
#include "app/list/ListCommands.h"
#include "app/list/SelectDlgForm.h"
#include "app/list/SelectRelativesCommand.h"
#include "app/main/QtHost.h"
#include "app/options/OptionsForm.h"
#include "app/options/OptionsFormEditor.h"
#include "app/options/SmallOptionForms.h"
#include "app/project/DataImport.h"
#include "app/project/FileCommands.h"
#include "app/project/RecentProjects.h"
#include "app/startup/CommandLine.h"
#include "app/startup/ProgramDirs.h"
#include "app/startup/UserSettings.h"
#include "app/tools/ToolsCommands.h"
#include "app/tree/InfoForm.h"
#include "app/tree/PopCommands.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "app/tree/PopTreeProjectSteps.h"
#include "app/view/RenameForm.h"
#include "app/view/ViewTabCommands.h"
#include "app/view/ViewTabs.h"
#include "app/view/ViewToolsCommands.h"
#include "charts/ChartResolution.h"
#include "charts/Populations.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Host.h"
#include "platform/qt/DeviceResolution.h"
#include "platform/qt/QtFont.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QTreeView>

// Saved is initialised from the core's current Host before the body replaces it, so the destructor
// can put the previous host back.
TMainForm::THostInstallation::THostInstallation(THost* host) : Saved(Host) {
    Host = host;
}

TMainForm::THostInstallation::~THostInstallation() {
    Host = Saved;
}

TMainForm::TMainForm(TStringList args, TDialogs& dialogs)
    : Args(std::move(args)), Dialogs(dialogs), MainActions(this, dialogs) {
    setObjectName("MainForm");
    setWindowTitle("Arbolux");
    resize(822, 637);
    // CreateComponents must come first: the list, tree steps, commands and layout below take
    // references to MainListview, PopTreeModel and PopTreePanel, which it creates.
    CreateComponents();
    CreateMenus();
    CreateToolBar();
    IndivList = std::make_unique<TIndivList>(*MainListview, dialogs);

    OpenProgressForm = std::make_unique<TOpenProgressForm>(dialogs);
    AboutboxForm = new TAboutboxForm(dialogs, this);
    OptionForms = std::make_unique<TSmallOptionForms>(dialogs, this);
    SelectDlgForm = new TSelectDlgForm(dialogs, this);
    ViewOptionsForm = new TOptionsForm(dialogs, *OptionForms, this);
    Legend = new TLegendForm(this);
    InfoForm = new TInfoForm(dialogs, this);
    TreeSteps = std::make_unique<TPopTreeProjectSteps>(*PopTreeModel, *PopTreePanel);
    // The window acts as its own project steps; ProjectSteps() hands out whatever Steps points to.
    Steps = this;
    PopCmds = std::make_unique<TPopCommands>(dialogs, *PopTreePanel, *InfoForm, *this);
    FileCmds = std::make_unique<TFileCommands>(*this, dialogs);
    Import = std::make_unique<TDataImport>(*this, *FileCmds, dialogs);
    // Opening a recent project is followed by UpdateActions, so the enabled states match the data
    // just loaded.
    RecentProjects =
        std::make_unique<TRecentProjects>(*FileMenu, dialogs, [this](const std::string& path) {
            FileCmds->OpenRecentProject(path);
            UpdateActions();
        });
    HelpCmds = std::make_unique<THelpCommands>(dialogs, *AboutboxForm);
    ToolsCmds = std::make_unique<TToolsCommands>(*Legend);
    // PopCmds must already exist here; ToolsCmds keeps only its pointer.
    ToolsCmds->SetPopCommands(PopCmds.get());
    ToolsCmds->EnableSemiFounderTools(dialogs, *this, *FileCmds);
    ExportCmds = std::make_unique<TExportCommands>(dialogs);
    RenameDlg = new TRenameForm(dialogs, this);
    OptionsEditor = std::make_unique<TOptionsFormEditor>(*ViewOptionsForm);
    ViewToolsCmds = std::make_unique<TViewToolsCommands>(*this, OptionsEditor.get());
    ViewTabCmds = std::make_unique<TViewTabCommands>(dialogs, *this);
    ChartCmds = std::make_unique<TChartCommands>(dialogs, *this);
    ListCmds = std::make_unique<TListCommands>(dialogs, *this);
    UserSettings = std::make_unique<TUserSettings>(dialogs);
    QtHost = std::make_unique<TQtHost>(*this, *OpenProgressForm, dialogs);
    // HostInstalled is declared after QtHost, so it is destroyed first, and the previous host is
    // restored before QtHost is freed.
    HostInstalled.emplace(QtHost.get());
    ConnectChart();
    // Commands are attached only after every handler exists, and AttachCommands ends with the
    // first UpdateActions.
    AttachCommands();

    SetChartResolution(QueryScreenPPI(), QueryPrinterPPI());
    // With no arguments, an empty path is passed instead of Args[0].
    ProgramDir = ProgramDirectory(Args.empty() ? std::string() : Args[0]);
    DataDir = ProgramDir;
    TempDir = TemporaryDirectory();

    ChartArea->ClearPage();

    // Start with an empty project, which ClearData marks saved; nothing is asked.
    FileCmds->CloseProject();
    PopTreePanel->Widget()->setFocus();
}

TMainForm::~TMainForm() = default;

// Each handler attaches its own actions. Print belongs to the window and is attached directly
// below.
void TMainForm::AttachCommands() {
    FileCmds->Attach(MainActions);
    Import->Attach(MainActions);
    HelpCmds->Attach(MainActions);
    ToolsCmds->Attach(MainActions);
    PopCmds->Attach(MainActions);
    ExportCmds->Attach(MainActions);
    ViewToolsCmds->Attach(MainActions);
    ViewTabCmds->Attach(MainActions);
    ChartCmds->Attach(MainActions);
    ListCmds->Attach(MainActions);
    ViewTabCmds->WatchTabBar(MainTabctrl->TabBar());
    GuardedConnect(Dialogs, PopTreePanel.get(), &TPopTreePanel::PopupRequested, this,
                   [this](const QPoint& pos) { PopulationMenu->popup(pos); });
    MainActions.Attach(MainActions.FilePrint, [this] { FilePrintAccept(); });
    // On logout, a false result from CommitSessionData cancels the session manager's shutdown.
    // allowsInteraction is wrapped in a lambda so it is asked only when a box may be needed.
    GuardedConnect(Dialogs, qApp, &QGuiApplication::commitDataRequest, this,
                   [this](QSessionManager& manager) {
                       if (!CommitSessionData([&] { return manager.allowsInteraction(); }))
                           manager.cancel();
                   });
    // Refreshing the enabled states whenever a menu opens keeps them current even if no command
    // called UpdateActions. The File menu gets a second handler after this one, and Qt runs the
    // two in connection order.
    for (QMenu* menu : {FileMenu, ExportMenu, ToolsMenu, HelpMenu, PopulationMenu, ViewTabMenu})
        GuardedConnect(Dialogs, menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    GuardedConnect(Dialogs, FileMenu, &QMenu::aboutToShow, this, [this] { FileMenuClick(); });
    UpdateActions();
}

// DataLoaded means at least one individual is present. ProjectOpen means the population tree is
// not empty. These are independent flags.
TActionState TMainForm::ActionState() const {
    TActionState state;
    state.Reading = DataFileReadInProgress();
    state.DataLoaded = IndivCount() > 0;
    state.ProjectOpen = !PopTree.Empty();
    state.CurrentPop = CurrentViewPop;
    state.ViewsSource = ViewsSourcePop;
    state.TabIndex = MainTabctrl->TabIndex();
    return state;
}

void TMainForm::UpdateActions() {
    const TActionState state = ActionState();
    MainActions.UpdateActions(state);
    // The recent-project items are not among MainActions, so they are disabled here while a read
    // runs.
    RecentProjects->SetEnabled(!state.Reading);
}

void TMainForm::FileMenuClick() {
    RecentProjects->FileMenuClick();
}

const QFont& TMainForm::ListFont() const {
    return MainListview->font();
}

void TMainForm::HideListAndChart() {
    // The populations go right after: the list lets go of its population first.
    IndivList->Release();
    // The page lets go of its view too, before hiding lays it out.
    ChartArea->ClearPage();
    ChartArea->SetVisible(false);
}

void TMainForm::CloseLegendWindow() {
    Legend->CloseLegend();
}

void TMainForm::ClearViewTabs() {
    MainTabctrl->Clear();
}

void TMainForm::ClearPopulationTree() {
    PopTreeModel->Clear();
}

void TMainForm::SetCaption(const std::string& caption) {
    CaptionText = caption;
    setWindowTitle(DisplayQText(caption));
}

void TMainForm::ClearIndividualsList() {
    IndivList->Release();
}

void TMainForm::CommitListSelection() {
    IndivList->MainListviewExit();
}

// This goes through HideListAndChart, so the chart area is hidden as well as released.
void TMainForm::ReleasePopulations() {
    HideListAndChart();
}

void TMainForm::ClearInfo() {
    InfoMemo->clear();
}

void TMainForm::ClearChartPage() {
    ChartArea->ClearPage();
}

void TMainForm::FormShow() {
    // The scroll box is measured before the settings, and before a command-line project can draw
    // into it.
    ChartArea->MeasureScrollbox();
    UserSettings->ReadRegistrySettings();
    // The recent-project items; the File menu gives them captions and shows the used ones.
    RecentProjects->CreateItems();
    UserSettings->LoadMRUList();

    // The draw limit from the arguments is read before the command-line project opens. The legend
    // widths are computed only once a project was opened.
    ReadDrawLimitParam(Args);
    const std::string project = GetProjectParam(Args);
    if (!project.empty()) {
        FileCmds->OpenProjectFile(project);
        Steps->CalcLegendWidths();
    }
    UpdateActions();
}

bool TMainForm::FormCloseQuery() {
    // The reader lets the window handle events; the data must not go while it reads.
    if (DataFileReadInProgress()) return false;
    return FileCmds->AskSaveProject();
}

// The recent list is stored before ClearData frees the data set.
void TMainForm::FormClose() {
    UserSettings->SaveMRUList();
    ClearData();
}

bool TMainForm::CommitSessionData(const std::function<bool()>& interactionAllowed) {
    bool proceed = true;
    // Short-circuiting calls interactionAllowed last, only when there are unsaved changes and no
    // read is running.
    if (!ProjectSaved && !DataFileReadInProgress() && interactionAllowed()) {
        // A failed save is shown here: the logout must be cancelled, not go on past it.
        proceed = false;
        // proceed is set to false first, so an exception caught by the guard leaves the logout
        // cancelled.
        RunGuarded(Dialogs, [&] { proceed = FileCmds->AskSaveProject(); });
    }
    // The recent list is stored even when the logout is cancelled.
    UserSettings->SaveMRUList();
    return proceed;
}

void TMainForm::ShowMessage(const std::string& text) {
    Dialogs.ShowMessage(text);
}

void TMainForm::NodeAboutToBeAdded(TPopNode* parent) {
    TreeSteps->NodeAboutToBeAdded(parent);
}

void TMainForm::NodeAdded(TPopNode& node) {
    TreeSteps->NodeAdded(node);
}

void TMainForm::NodeChanged(TPopNode& node) {
    TreeSteps->NodeChanged(node);
}

void TMainForm::ExpandWholeTree() {
    TreeSteps->ExpandWholeTree();
}

void TMainForm::SelectRootNode() {
    TreeSteps->SelectRootNode();
}

void TMainForm::SetParentCaptions() {
    SelectDlgForm->SetParentCaptions(MotherColumn);
    ViewOptionsForm->SetParentCaptions(MotherColumn);
}

void TMainForm::CalcTraitColWidths() {
    IndivList->CalcTraitColWidths();
}

int TMainForm::TabIndex() const {
    return MainTabctrl->TabIndex();
}

void TMainForm::PopTreeViewChange() {
    PopCmds->PopTreeViewChange();
}

bool TMainForm::PopTreeMirrorsTree() const {
    return PopTreeModel->MirrorsTree();
}

void TMainForm::PopTreeRebuilt() {
    PopCmds->TreeRebuilt();
}

void TMainForm::CalcLegendWidths() {
    Legend->CalcLegendWidths();
}

void TMainForm::HideLegendPages() {
    Legend->HideLegendPages();
}

void TMainForm::UpdateLegend(TView& view) {
    Legend->UpdateLegend(&view);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event at each showing. Shown limits the screen hookup and FormShow to the
    // first one.
    if (Shown) return;
    Shown = true;
    ConnectScreen();
    RunGuarded(Dialogs, [this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    const bool ran = RunGuarded(Dialogs, [&] {
        canClose = FormCloseQuery();
        if (canClose) FormClose();
    });
    // The close is accepted only when the guarded run completed and the close query agreed. If the
    // guard caught an exception in either step, the window stays open.
    event->setAccepted(ran && canClose);
}

int TMainForm::SelectedTab() const {
    return MainTabctrl->TabIndex();
}

std::string TMainForm::SelectedTabCaption() const {
    return MainTabctrl->TabText(MainTabctrl->TabIndex());
}

void TMainForm::SetSelectedTabCaption(const std::string& caption) {
    MainTabctrl->SetTabText(MainTabctrl->TabIndex(), caption);
}

// The list's row is committed while the old tab still exists. FillViewTabs notifies nobody, so the
// index is set and MainTabctrlChange shows the new tab explicitly.
void TMainForm::RebuildTabs(int index) {
    // The list's selection is kept before its tab goes.
    MainTabctrlChanging(MainTabctrl->TabIndex());
    FillViewTabs();
    MainTabctrl->SetTabIndex(index);
    MainTabctrlChange();
}

TView* TMainForm::CurrentChart() const {
    return ::CurrentChart();
}

void TMainForm::DrawCurrentView() {
    // With no current population, nothing is drawn.
    if (CurrentViewPop) Display->DrawCurrentView(*CurrentViewPop);
}

void TMainForm::PopupViewTabMenu(QPoint screenPoint) {
    ViewTabMenu->popup(screenPoint);
}
