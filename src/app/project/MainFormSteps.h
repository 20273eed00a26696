#pragma once

#include "charts/ProjectWindowSteps.h"

class TDialogs;
class TMainForm;

/// The main window's part in starting, opening and showing a project: messages through the
/// dialogs, the population tree widget following PopTree, and the window's steps, each run
/// by the TMainForm member of its name.
class TMainFormSteps : public TProjectWindowSteps {
public:
    TMainFormSteps(TMainForm& form, TDialogs& dialogs);

    void ShowMessage(const std::string& text) override;
    void NodeAboutToBeAdded(TPopNode* parent) override;
    void NodeAdded(TPopNode& node) override;
    void NodeChanged(TPopNode& node) override;
    void SetParentCaptions() override;
    void CalcTraitColWidths() override;
    void FillViewTabs() override;
    void SetTabIndex(int index) override;
    void MainTabctrlChange() override;
    void ExpandWholeTree() override;
    void SelectRootNode() override;
    void PopTreeViewChange() override;
    void CalcLegendWidths() override;
    void HideLegendPages() override;
    void UpdateLegend(TView& view) override;

private:
    TMainForm& Form;
    TDialogs& Dialogs;
};
