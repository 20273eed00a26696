#include "app/project/MainFormSteps.h"

#include "app/dialogs/Dialogs.h"
#include "app/main/MainForm.h"
#include "app/project/PopTreeMirror.h"

TMainFormSteps::TMainFormSteps(TMainForm& form, TDialogs& dialogs) : Form(form), Dialogs(dialogs) {}

void TMainFormSteps::ShowMessage(const std::string& text) {
    Dialogs.ShowMessage(text);
}

void TMainFormSteps::NodeAboutToBeAdded(TPopNode*) {
    // The tree widget takes its items as they come; nothing to prepare.
}

void TMainFormSteps::NodeAdded(TPopNode& node) {
    Form.PopTreeItems().NodeAdded(node);
}

void TMainFormSteps::NodeChanged(TPopNode& node) {
    Form.PopTreeItems().NodeChanged(node);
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

void TMainFormSteps::ExpandWholeTree() {
    Form.PopTreeItems().ExpandAll();
}

void TMainFormSteps::SelectRootNode() {
    Form.PopTreeItems().SelectRoot();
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
