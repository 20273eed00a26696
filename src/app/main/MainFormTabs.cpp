// The tab strip of the main window and what it shows: the individuals list or the chart of
// a view, with the information memo, the legend and printing.

#include "app/chart/ChartArea.h"
#include "app/chart/ChartDisplay.h"
#include "app/chart/ChartPrint.h"
#include "app/dialogs/SlotGuard.h"
#include "app/legend/LegendForm.h"
#include "app/list/IndivList.h"
#include "app/list/SelectRelativesCommand.h"
#include "app/main/MainForm.h"
#include "app/tools/ToolsCommands.h"
#include "app/view/ViewTabs.h"
#include "charts/ChartResolution.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "platform/qt/DeviceResolution.h"
#include "platform/qt/QtFont.h"

#include <QPlainTextEdit>
#include <QWindow>

// Signal handlers run under GuardedConnect with Dialogs. The Select Relatives command is made here
// with the form itself as its window steps. The tools commands attach Select Relatives only once
// they hold the command, so this must run before their Attach.
void TMainForm::ConnectChart() {
    GuardedConnect(Dialogs, MainTabctrl, &TViewTabs::Changing, this,
                   [this](int previous) { MainTabctrlChanging(previous); });
    GuardedConnect(Dialogs, MainTabctrl, &TViewTabs::Changed, this,
                   [this] { MainTabctrlChange(); });
    GuardedConnect(Dialogs, ChartArea, &TChartArea::Resized, this,
                   [this] { Display->ViewScrollboxResize(); });
    GuardedConnect(
        Dialogs, ChartArea, &TChartArea::PageClicked, this,
        [this](QPoint point, TChartClick click) { Display->ViewImageMouseUp(point, click); });
    GuardedConnect(Dialogs, ChartArea, &TChartArea::PageHovered, this,
                   [this](QPoint point) { Display->ViewImageMouseMove(point); });
    GuardedConnect(Dialogs, ChartArea, &TChartArea::FocusLeft, this,
                   [this] { Display->ViewScrollboxExit(); });
    GuardedConnect(Dialogs, Display, &TChartDisplay::InfoChanged, this,
                   [this](const TStringList& lines) { ShowInfo(lines); });
    GuardedConnect(Dialogs, Display, &TChartDisplay::ZoomChosen, this,
                   [this] { MainTabctrl->SetFocus(); });

    SelectRelatives = std::make_unique<TSelectRelativesCommand>(*SelectDlgForm, *this);
    ToolsCmds->SetSelectRelatives(SelectRelatives.get());
}

void TMainForm::ConnectScreen() {
    // Before the native window exists windowHandle() is null, and no screen change is followed.
    // Afterwards each screen change resets the current screen PPI from the new screen.
    QWindow* window = windowHandle();
    if (!window) return;
    GuardedConnect(Dialogs, window, &QWindow::screenChanged, this,
                   [](QScreen* screen) { SetCurrentScreenPPI(ScreenPPIOf(screen)); });
}

void TMainForm::FillViewTabs() {
    MainTabctrl->FillViewTabs(CurrentViewPop);
}

void TMainForm::SetTabIndex(int index) {
    MainTabctrl->SetTabIndex(index);
}

// Tab 0 is the individuals list, and tabs 1 to ViewCount() show the views, one each. Any other
// index hides both the list and the chart. Without a population nothing changes, not even the memo
// or the legend.
void TMainForm::MainTabctrlChange() {
    TViewPop* pop = CurrentViewPop;
    if (!pop) return;
    ClearInfo();
    HideLegendPages();
    const int tab = MainTabctrl->TabIndex();
    // The tab maps to view tab - 1: with 3 views, tab 3 selects view 2 and tab 4 falls through to
    // hide everything.
    if (tab >= 1 && tab <= pop->ViewCount()) {
        IndivList->Hide();
        ChartArea->SetVisible(true);
        // CurrentView is set before drawing, because DrawCurrentView and the legend read the view
        // from the population.
        pop->CurrentView = tab - 1;
        Display->InvalidatePage();
        Display->DrawCurrentView(*pop);
        UpdateLegend(*pop->Views[size_t(pop->CurrentView)]);
        return;
    }
    ChartArea->SetVisible(false);
    // The page lets go of the view it showed: the next display builds it anew anyway.
    Display->ClearPage();
    if (tab == 0) {
        IndivList->FillIndivList(); // hides the list meanwhile unless it is kept visible
        // On the list tab, -1 marks that no view is current.
        pop->CurrentView = -1;
    } else {
        IndivList->Hide();
    }
}

void TMainForm::MainTabctrlChanging(int previous) {
    // The list gives up its selection only when the tab being left is the list tab (0) or none
    // (below 0).
    if (previous < 1) IndivList->MainListviewExit();
}

void TMainForm::MainTabctrlChanging() {
    // This form of the step takes the tab shown now, as TSelectRelativesSteps calls it before
    // anything changes the tab.
    MainTabctrlChanging(MainTabctrl->TabIndex());
}

void TMainForm::KeepListVisible(bool keep) {
    IndivList->SetKeepListVisible(keep);
}

void TMainForm::ShowInfo(const TStringList& lines) {
    // An empty list leaves the memo cleared.
    InfoMemo->clear();
    if (lines.empty()) return;
    QStringList texts;
    for (const std::string& line : lines)
        texts << DisplayQText(line);
    InfoMemo->setPlainText(texts.join('\n'));
    // The text is scrolled to its first line, so a long block of information shows its start.
    InfoMemo->moveCursor(QTextCursor::Start);
    InfoMemo->ensureCursorVisible();
}

void TMainForm::FilePrintAccept() {
    PrintChartCommand(Dialogs, CurrentChart());
}
