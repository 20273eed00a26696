/*
 * A test double for the project window's steps. Each override turns its call into a readable line
 * that names the node's or view's text or the index. It passes that line to Record, which appends
 * it and then calls the same step on Forward when one is set.
 */
#pragma once

#include "charts/PopTree.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/View.h"

#include <string>
#include <vector>

/// Window steps that record every call as a line ("FillViewTabs", "SetTabIndex 1",
/// "NodeAdded Line 7", ...) and then pass it on to `Forward` when one is given (the main
/// window's own steps, so that the window still follows the project).
class TRecordingSteps : public TProjectWindowSteps {
public:
    explicit TRecordingSteps(TProjectWindowSteps* forward = nullptr) : Forward(forward) {}

    void ShowMessage(const std::string& text) override {
        Record("ShowMessage " + text, &TProjectWindowSteps::ShowMessage, text);
    }
    void NodeAboutToBeAdded(TPopNode* parent) override {
        // A null parent is recorded as "-" and still forwarded as null.
        Record("NodeAboutToBeAdded " + (parent ? parent->Text : std::string("-")),
               &TProjectWindowSteps::NodeAboutToBeAdded, parent);
    }
    void NodeAdded(TPopNode& node) override {
        Record("NodeAdded " + node.Text, &TProjectWindowSteps::NodeAdded, node);
    }
    void NodeChanged(TPopNode& node) override {
        Record("NodeChanged " + node.Text, &TProjectWindowSteps::NodeChanged, node);
    }
    void SetParentCaptions() override {
        Record("SetParentCaptions", &TProjectWindowSteps::SetParentCaptions);
    }
    void CalcTraitColWidths() override {
        Record("CalcTraitColWidths", &TProjectWindowSteps::CalcTraitColWidths);
    }
    void FillViewTabs() override { Record("FillViewTabs", &TProjectWindowSteps::FillViewTabs); }
    void SetTabIndex(int index) override {
        Record("SetTabIndex " + std::to_string(index), &TProjectWindowSteps::SetTabIndex, index);
    }
    void MainTabctrlChange() override {
        Record("MainTabctrlChange", &TProjectWindowSteps::MainTabctrlChange);
    }
    void ExpandWholeTree() override {
        Record("ExpandWholeTree", &TProjectWindowSteps::ExpandWholeTree);
    }
    void SelectRootNode() override {
        Record("SelectRootNode", &TProjectWindowSteps::SelectRootNode);
    }
    void PopTreeViewChange() override {
        Record("PopTreeViewChange", &TProjectWindowSteps::PopTreeViewChange);
    }
    void CalcLegendWidths() override {
        Record("CalcLegendWidths", &TProjectWindowSteps::CalcLegendWidths);
    }
    void HideLegendPages() override {
        Record("HideLegendPages", &TProjectWindowSteps::HideLegendPages);
    }
    void UpdateLegend(TView& view) override {
        Record("UpdateLegend " + view.Name, &TProjectWindowSteps::UpdateLegend, view);
    }

    std::vector<std::string> Calls;

private:
    // Args comes from the step's own parameter list and Given from the arguments passed, so
    // references such as TPopNode& reach Forward unchanged through std::forward.
    template <class... Args, class... Given>
    void Record(std::string call, void (TProjectWindowSteps::*step)(Args...), Given&&... args) {
        // The line is recorded before forwarding, so it is kept even when the forwarded step
        // throws.
        Calls.push_back(std::move(call));
        // A call through a pointer to a virtual member dispatches virtually, so Forward's own
        // override runs.
        if (Forward) (Forward->*step)(std::forward<Given>(args)...);
    }

    // Not owned; it must outlive this object for as long as steps are called.
    TProjectWindowSteps* Forward;
};
