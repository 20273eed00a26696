/*
 * Forwards each window step to the TMainForm member of its name, except ShowMessage, which goes to
 * the dialogs, and ReleasePopulations; the tree's model and panel are handed to
 * TPopTreeProjectSteps.
 */
#include "app/project/MainFormSteps.h"

#include "app/dialogs/Dialogs.h"
#include "app/main/MainForm.h"

TMainFormSteps::TMainFormSteps(TMainForm& form, TDialogs& dialogs, TPopTreeModel& model,
                               TPopTreePanel& panel)
    : TPopTreeProjectSteps(model, panel), Form(form), Dialogs(dialogs) {}

// Messages go through TDialogs, not through the form.
void TMainFormSteps::ShowMessage(const std::string& text) {
    Dialogs.ShowMessage(text);
}

void TMainFormSteps::SetParentCaptions() {
    Form.SetParentCaptions();
}

void TMainFormSteps::CalcTraitColWidths() {
    Form.CalcTraitColWidths();
}

void TMainFormSteps::FillViewTabs() {
    Form.FillViewTabs();
}

void TMainFormSteps::SetTabIndex(int index) {
    Form.SetTabIndex(index);
}

void TMainFormSteps::MainTabctrlChange() {
    Form.MainTabctrlChange();
}

void TMainFormSteps::PopTreeViewChange() {
    Form.PopTreeViewChange();
}

void TMainFormSteps::CalcLegendWidths() {
    Form.CalcLegendWidths();
}

void TMainFormSteps::HideLegendPages() {
    Form.HideLegendPages();
}

void TMainFormSteps::UpdateLegend(TView& view) {
    Form.UpdateLegend(view);
}

void TMainFormSteps::CommitListSelection() {
    Form.CommitListSelection();
}

void TMainFormSteps::ClearIndividualsList() {
    Form.ClearIndividualsList();
}

// Releasing the populations here only hides the form's list and chart; this call frees nothing.
void TMainFormSteps::ReleasePopulations() {
    Form.HideListAndChart();
}

int TMainFormSteps::TabIndex() const {
    return Form.TabIndex();
}
