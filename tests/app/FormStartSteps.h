#pragma once

#include "app/list/IndivList.h"
#include "app/main/MainForm.h"
#include "charts/ProjectWindowSteps.h"

/// The window's steps of starting a project, taken by the window itself.
class TFormStartSteps : public TProjectWindowSteps {
public:
    explicit TFormStartSteps(TMainForm& form) : Form(form) {}
    void CalcTraitColWidths() override { Form.IndividualsList().CalcTraitColWidths(); }
    void FillViewTabs() override { Form.FillViewTabs(); }
    void SetTabIndex(int index) override { Form.SetTabIndex(index); }
    void MainTabctrlChange() override { Form.MainTabctrlChange(); }

private:
    TMainForm& Form;
};
