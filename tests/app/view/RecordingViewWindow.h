#pragma once

#include "app/view/RenameForm.h"
#include "app/view/ViewWindow.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"

#include <string>
#include <vector>

/// The window as the view-tab, chart and list commands see it, for tests: a tab strip of
/// captions over CurrentViewPop, a real rename dialog, and a record of every call.
/// RebuildTabs and ShowTab do what FillViewTabs and MainTabctrlChange do to the population
/// (the current view follows the tab); DrawCurrentView draws a dropped chart anew.
class TRecordingViewWindow : public TViewWindow {
public:
    explicit TRecordingViewWindow(TDialogs& dialogs) : Rename(dialogs, nullptr) {}

    int SelectedTab() const override { return Selected; }
    std::string SelectedTabCaption() const override {
        return Selected >= 0 && Selected < int(Tabs.size()) ? Tabs[size_t(Selected)] : "";
    }
    void SetSelectedTabCaption(const std::string& caption) override {
        Calls.push_back("SetSelectedTabCaption " + caption);
        if (Selected >= 0 && Selected < int(Tabs.size())) Tabs[size_t(Selected)] = caption;
    }
    void RebuildTabs(int index) override {
        Calls.push_back("RebuildTabs " + std::to_string(index));
        FillTabs();
        ShowTab(index);
    }
    TView* CurrentChart() const override { return ::CurrentChart(); }
    void DrawCurrentView() override {
        Calls.push_back("DrawCurrentView");
        TViewPop* pop = CurrentViewPop;
        if (!pop || pop->CurrentView < 0 || pop->CurrentView >= pop->ViewCount()) return;
        TView& view = *pop->Views[size_t(pop->CurrentView)];
        if (!view.ChartMetafile) {
            TStringList drawn;
            view.ChartMetafile = view.DrawChart(false, drawn);
        }
    }
    void UpdateLegend(TView& view) override { Calls.push_back("UpdateLegend " + view.Name); }
    TRenameForm& RenameForm() override { return Rename; }
    void PopupViewTabMenu(QPoint screenPoint) override {
        Calls.push_back("PopupViewTabMenu");
        MenuPoints.push_back(screenPoint);
    }

    /// The captions of CurrentViewPop's tabs: "&Individuals", then the views' names.
    void FillTabs() {
        Tabs.clear();
        Selected = -1;
        if (!CurrentViewPop) return;
        Tabs.push_back("&Individuals");
        for (const auto& view : CurrentViewPop->Views)
            Tabs.push_back(view->Name);
    }
    /// Selects tab `index`; its view (index - 1, -1 for the list) becomes current.
    void ShowTab(int index) {
        Selected = index;
        if (CurrentViewPop && index >= 0) CurrentViewPop->CurrentView = index - 1;
    }

    std::vector<std::string> Tabs;
    int Selected = -1;
    std::vector<std::string> Calls;
    std::vector<QPoint> MenuPoints;

private:
    TRenameForm Rename;
};
