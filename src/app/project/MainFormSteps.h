#pragma once

#include "app/tree/PopTreeProjectSteps.h"
#include "app/tree/PopWindowSteps.h"

class TDialogs;
class TMainForm;

/// The main window's part in starting, opening and showing a project, and the steps the
/// population tree's commands ask of the window: messages through the dialogs, the
/// population tree's model and view following PopTree (TPopTreeProjectSteps), and the
/// window's steps, each run by the TMainForm member of its name.
class TMainFormSteps : public TPopTreeProjectSteps, public TPopWindowSteps {
public:
    TMainFormSteps(TMainForm& form, TDialogs& dialogs, TPopTreeModel& model, TPopTreePanel& panel);

    void ShowMessage(const std::string& text) override;
    void SetParentCaptions() override;
    void CalcTraitColWidths() override;
    void FillViewTabs() override;
    void SetTabIndex(int index) override;
    void MainTabctrlChange() override;
    void PopTreeViewChange() override;
    void CalcLegendWidths() override;
    void HideLegendPages() override;
    void UpdateLegend(TView& view) override;

    void CommitListSelection() override;
    void ClearIndividualsList() override;
    void ReleasePopulations() override;
    int TabIndex() const override;

private:
    TMainForm& Form;
    TDialogs& Dialogs;
};
