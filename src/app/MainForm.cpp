/*
 * Builds the main window and ties it to the core. The constructor creates the widgets, menus,
 * dialogs and command handlers, installs the Qt host as the core's Host for the window's lifetime,
 * and starts with an empty project. The first show event runs FormShow once, which adds the
 * recent-project items and opens a project named on the command line. A close event asks
 * FormCloseQuery and, when that allows it, frees the data with FormClose, both run through
 * RunGuarded.
 */
#include "app/MainForm.h"

#include "app/AboutboxForm.h"
#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/FileCommands.h"
#include "app/HelpCommands.h"
#include "app/OpenProgressForm.h"
#include "app/ProgramDirs.h"
#include "app/QtHost.h"
#include "app/SlotGuard.h"
#include "charts/ChartResolution.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Host.h"
#include "platform/qt/DeviceResolution.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

// Saves the core's current Host before replacing it, so the destructor can put that one back.
TMainForm::THostInstallation::THostInstallation(THost* host) : Saved(Host) {
    Host = host;
}

TMainForm::THostInstallation::~THostInstallation() {
    Host = Saved;
}

TMainForm::TMainForm(TStringList args, TDialogs& dialogs)
    : Actions(this, dialogs), Args(std::move(args)), Dialogs(dialogs) {
    setObjectName("MainForm");
    setWindowTitle("Arbolux");
    resize(822, 637);
    CreateComponents();
    CreateMenus();
    CreateToolBar();

    OpenProgressForm = std::make_unique<TOpenProgressForm>(dialogs);
    AboutboxForm = new TAboutboxForm(dialogs, this);
    FileCommands = std::make_unique<TFileCommands>(*this);
    HelpCommands = std::make_unique<THelpCommands>(dialogs, *AboutboxForm);
    QtHost = std::make_unique<TQtHost>(*this, *OpenProgressForm, dialogs);
    // Members are destroyed in reverse order of declaration, so HostInstalled restores the
    // previous Host before QtHost is deleted.
    HostInstalled.emplace(QtHost.get());
    AttachCommands();

    SetChartResolution(GetScreenPPI(), GetPrinterPPI());
    // ProgramDirectory gets an empty string when there are no arguments.
    ProgramDir = ProgramDirectory(Args.empty() ? std::string() : Args[0]);
    DataDir = ProgramDir;
    TempDir = TemporaryDirectory();

    SettingScrollRange = false;
    PageBitmap = QImage();
    PagePanel->resize(0, 0);
    ViewImage->resize(0, 0);

    // Start with an empty project; nothing is asked, as there is nothing to save.
    ProjectSaved = true;
    FileCommands->CloseProject();
    PopTreeView->setFocus();
}

TMainForm::~TMainForm() = default;

void TMainForm::AttachCommands() {
    Actions.Attach(Actions.FileExit, [this] { FileCommands->FileExitExecute(); });
    Actions.Attach(Actions.HelpManual, [this] { HelpCommands->HelpManualExecute(); });
    Actions.Attach(Actions.HelpAbout, [this] { HelpCommands->HelpAboutExecute(); });
    // Each listed menu recomputes the enabled state of the actions just before it opens.
    for (QMenu* menu : {FileMenu, ExportMenu, ToolsMenu, HelpMenu, PopulationMenu, ViewTabMenu})
        GuardedConnect(Dialogs, menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
}

void TMainForm::UpdateActions() {
    Actions.UpdateActions();
}

void TMainForm::FormShow() {
    // The scroll box's width less its client width without scroll bars: its two frame edges.
    ScrollbarMargin = 2 * ViewScrollbox->frameWidth();
    LastScrollboxWidth = ViewScrollbox->width();
    LastScrollboxHeight = ViewScrollbox->height();
    // The page moves when a scroll bar's thumb is released, not while it is dragged.
    ViewScrollbox->horizontalScrollBar()->setTracking(false);
    ViewScrollbox->verticalScrollBar()->setTracking(false);

    // The recent-project items; the File menu gives them captions and shows the used ones.
    for (int k = 1; k <= 5; ++k) {
        // Items named MRUItem1 to MRUItem5 stay hidden until the File menu gives them captions.
        auto* item = new QAction("&" + QString::number(k), this);
        item->setObjectName("MRUItem" + QString::number(k));
        item->setVisible(false);
        FileMenu->addAction(item);
        MRUItems.push_back(item);
    }

    ReadDrawLimitParam(Args);
    const std::string project = GetProjectParam(Args);
    if (!project.empty()) FileCommands->OpenProjectFile(project);
}

bool TMainForm::FormCloseQuery() {
    // The reader lets the window handle events; the data must not go while it reads.
    if (DataFileReadInProgress()) return false;
    if (ProjectSaved) return true;
    // Yes closes only if SaveProject succeeds; Cancel and any other answer keep the window open.
    switch (Dialogs.Confirm("Save project ?", TButtons::YesNoCancel)) {
    case TAnswer::Yes:
        return FileCommands->SaveProject();
    case TAnswer::No:
        return true;
    default:
        return false;
    }
}

void TMainForm::FormClose() {
    ClearData();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A show event comes on every showing of the window, so Shown lets FormShow run only on the
    // first.
    if (Shown) return;
    Shown = true;
    RunGuarded(Dialogs, [this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    // The close is accepted only when the guarded code ran through and the query allowed it;
    // canClose stays false otherwise.
    const bool ran = RunGuarded(Dialogs, [&] {
        canClose = FormCloseQuery();
        if (canClose) FormClose();
    });
    event->setAccepted(ran && canClose);
}
