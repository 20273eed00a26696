#pragma once

#include "app/chart/ChartArea.h"
#include "app/main/MainForm.h"
#include "app/options/OptionsFormEditor.h"
#include "app/project/RecentProjects.h"
#include "app/view/ViewToolsCommands.h"

#include <functional>
#include <vector>

class QAction;

/// The tests' one way into the main window: its parts, command classes and window steps,
/// which the program reaches only through the window's interfaces. The friend of TMainForm.
///
/// Example:
///     Probe(form).Actions().FileOpen->trigger();
class TMainFormProbe {
public:
    explicit TMainFormProbe(TMainForm& form) : Form(form) {}

    /// The program's arguments.
    const TStringList& Arguments() const { return Form.Args; }
    /// The actions of the window's commands, their states gathered and set anew, and the
    /// state they were set from.
    TMainActions& Actions() const { return Form.MainActions; }
    void UpdateActions() const { Form.UpdateActions(); }
    TActionState ActionState() const { return Form.ActionState(); }
    /// The host of the core that the window installed.
    TQtHost& CoreHost() const { return *Form.QtHost; }

    // The window's dialogs, lists and command handlers.
    TOpenProgressForm& ProgressForm() const { return *Form.OpenProgressForm; }
    TAboutboxForm& AboutBox() const { return *Form.AboutboxForm; }
    TSmallOptionForms& SmallOptionForms() const { return *Form.OptionForms; }
    TOptionsForm& OptionsForm() const { return *Form.ViewOptionsForm; }
    /// The legend window, made hidden with the main window.
    TLegendForm& LegendForm() const { return *Form.Legend; }
    TFileCommands& FileCommands() const { return *Form.FileCmds; }
    TUserSettings& Settings() const { return *Form.UserSettings; }
    TIndivList& IndividualsList() const { return *Form.IndivList; }
    TSelectDlgForm& SelectDlg() const { return *Form.SelectDlgForm; }
    /// The chart of the shown view, its zoom list and the chart area's handlers.
    TChartDisplay& ChartDisplay() const { return *Form.Display; }
    /// Width of the rendered chart page; 0 when it is to be rendered again.
    int ChartPageWidth() const { return Form.ChartArea->PageWidth(); }
    /// The scroll box's frame margin measured at the first showing.
    int ChartScrollbarMargin() const { return Form.ChartArea->ScrollbarMargin(); }
    /// The population tree: its item model over PopTree and the view with its selection.
    TPopTreeModel& PopTreeItems() const { return *Form.PopTreeModel; }
    TPopTreePanel& PopTreeView() const { return *Form.PopTreePanel; }
    TInfoForm& PopInfoForm() const { return *Form.InfoForm; }

    /// The five recent-project items after MRUbreak in the File menu, made by the first
    /// showing, and the separator before them.
    const std::vector<QAction*>& MRUItems() const { return Form.RecentProjects->Items(); }
    QAction* MRUbreak() const { return Form.RecentProjects->Break(); }
    void FileMenuClick() const { Form.FileMenuClick(); }
    bool CommitSessionData(const std::function<bool()>& interactionAllowed) const {
        return Form.CommitSessionData(interactionAllowed);
    }

    /// The window steps of the project commands: the window's own, or `steps` in their
    /// place (null gives the window's own back).
    TProjectWindowSteps& ProjectSteps() const { return Form.ProjectSteps(); }
    void SetProjectSteps(TProjectWindowSteps* steps) const {
        Form.Steps = steps ? steps : &static_cast<TProjectWindowSteps&>(Form);
    }
    /// What View Options edits a view's options with: the view-options dialog, or `editor`
    /// in its place (null gives the dialog back).
    void SetViewOptionsEditor(TViewOptionsEditor* editor) const {
        Form.ViewToolsCmds->SetEditor(editor ? editor : Form.OptionsEditor.get());
    }

    // The window's own steps, as the commands and the core call them.
    const std::string& Caption() const { return Form.Caption(); }
    void SetCaption(const std::string& caption) const { Form.SetCaption(caption); }
    const QFont& ListFont() const { return Form.ListFont(); }
    void SetParentCaptions() const { Form.SetParentCaptions(); }
    void CalcLegendWidths() const { Form.CalcLegendWidths(); }
    void HideLegendPages() const { Form.HideLegendPages(); }
    void UpdateLegend(TView& view) const { Form.UpdateLegend(view); }
    void FillViewTabs() const { Form.FillViewTabs(); }
    void SetTabIndex(int index) const { Form.SetTabIndex(index); }
    void MainTabctrlChange() const { Form.MainTabctrlChange(); }
    void RebuildTabs(int index) const { Form.RebuildTabs(index); }

private:
    TMainForm& Form;
};

/// The probe of `form`.
inline TMainFormProbe Probe(TMainForm& form) {
    return TMainFormProbe(form);
}
