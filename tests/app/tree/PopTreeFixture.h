#pragma once

#include "FakeDialogs.h"
#include "app/tree/InfoForm.h"
#include "app/tree/PopCommands.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "app/tree/PopTreeProjectSteps.h"
#include "app/tree/PopWindow.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/ViewPop.h"
#include "common/PedigreeBuilder.h"
#include "data/DataStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QTreeView>

/// The window as the tree's commands see it, its calls recorded as lines ("FillViewTabs",
/// "SetTabIndex 2", ...). The tab index is what the test or SetTabIndex made it; OnCommit
/// stands for the list writing its selection into the population.
class TRecordingPopWindow : public TPopWindow {
public:
    void CommitListSelection() override {
        Calls.push_back("CommitListSelection");
        if (OnCommit) OnCommit();
    }
    void ClearIndividualsList() override { Calls.push_back("ClearIndividualsList"); }
    void ReleasePopulations() override { Calls.push_back("ReleasePopulations"); }
    void FillViewTabs() override { Calls.push_back("FillViewTabs"); }
    int TabIndex() const override { return Tab; }
    void SetTabIndex(int index) override {
        Calls.push_back("SetTabIndex " + std::to_string(index));
        Tab = index;
    }
    void MainTabctrlChange() override { Calls.push_back("MainTabctrlChange"); }

    int Tab = -1;
    std::vector<std::string> Calls;
    std::function<void()> OnCommit;
};

/// A small pedigree and a project started on it (base population "Pop"), shown by the tree
/// panel over its model, with the commands, their recorded window steps and dialogs answered
/// by the test.
class PopTreeTest : public ::testing::Test {
protected:
    PopTreeTest() {
        InstallPopulationHooks();
        ClearData();
        ProjectSaved = true;
    }
    ~PopTreeTest() override {
        Commands.reset();
        Info.reset();
        Panel.reset();
        Model.reset();
        ClearData();
        ProjectSaved = true;
    }

    /// Founders A, B, C, Q; D = A x B; E = C x D; F = D x E; G = E selfed; H = F x G.
    static std::vector<TPedRow> Rows() {
        return {{"A", "-", "-"}, {"B", "-", "-"},     {"C", "-", "-"},
                {"Q", "-", "-"}, {"D", "A", "B"},     {"E", "C", "D"},
                {"F", "D", "E"}, {"G", "E", "*SELF"}, {"H", "F", "G"}};
    }

    /// The model, the panel (shown) and the commands over the tree as it is.
    void MakeWindow() {
        Model = std::make_unique<TPopTreeModel>(PopTree);
        Panel = std::make_unique<TPopTreePanel>(*Model, Dialogs);
        Info = std::make_unique<TInfoForm>(Dialogs);
        Commands = std::make_unique<TPopCommands>(Dialogs, *Panel, *Info, Window);
        View().resize(240, 400);
        View().show();
    }

    /// The pedigree and a project on it, with the root selected.
    void StartOnPedigree() {
        BuildPedigree(Rows());
        PopulationName = "Pop";
        MakeWindow();
        TPopTreeProjectSteps steps(*Model, *Panel);
        StartProject(steps);
        Panel->SelectNode(PopTree.Root());
        Window.Calls.clear();
    }

    QTreeView& View() const { return static_cast<QTreeView&>(*Panel->Widget()); }

    /// The tree as "text" per node in pre-order, children indented by two blanks.
    static std::vector<std::string> TreeLines() {
        std::vector<std::string> lines;
        for (const TPopNode* node : PopTree.PreOrder()) {
            std::string indent;
            for (const TPopNode* up = node->Parent(); up; up = up->Parent())
                indent += "  ";
            lines.push_back(indent + node->Text);
        }
        return lines;
    }

    /// The node with that text (the first in pre-order), or null.
    static TPopNode* NodeNamed(const std::string& text) {
        for (TPopNode* node : PopTree.PreOrder())
            if (node->Text == text) return node;
        return nullptr;
    }
    static TViewPop& PopNamed(const std::string& text) {
        TPopNode* node = NodeNamed(text);
        if (!node || !node->Population()) throw std::runtime_error("no population " + text);
        return *node->Population();
    }

    static std::vector<std::string> Members(const TViewPop& pop) {
        std::vector<std::string> names;
        for (int32_t g : pop.VPInd)
            names.push_back(Indiv[size_t(g)].Name);
        return names;
    }
    /// Marks the named members of `pop` selected (1) or not.
    static void Mark(TViewPop& pop, const std::vector<std::string>& names, uint8_t value = 1) {
        for (const std::string& name : names)
            pop.Sel[size_t(pop.IndexOfIndiv(FindIndiv(name)))] = value;
    }
    static std::vector<std::string> Selected(const TViewPop& pop) {
        std::vector<std::string> names;
        for (int v = 0; v < pop.VPICount(); ++v)
            if (pop.Sel[size_t(v)]) names.push_back(Indiv[size_t(pop.VPInd[size_t(v)])].Name);
        return names;
    }

    /// A sub-population of CurrentViewPop of the named members, made by Create Subpop; its
    /// node is selected and it is shown.
    TViewPop& CreateSubpop(const std::vector<std::string>& names) {
        Mark(*CurrentViewPop, names);
        Commands->ToolsCreateSubpopExecute();
        return *CurrentViewPop;
    }

    /// A population under the node named `parent`, made through the model: the named members
    /// and the overview view.
    TViewPop& AddPop(const std::string& parent, const std::string& text,
                     const std::vector<std::string>& members) {
        TPopNode* node = Model->AppendNode(NodeNamed(parent), text, NoFlagImage);
        TViewPop& pop = node->MakePopulation(-1);
        std::vector<int32_t> globals;
        for (const std::string& name : members)
            globals.push_back(FindIndiv(name));
        pop.AddVPInds(globals);
        pop.AddView("&Overview", true);
        View().expandAll();
        return pop;
    }

    /// The texts of the selected nodes in tree order, and of the focused node.
    std::vector<std::string> SelectedTexts() const {
        std::vector<std::string> texts;
        for (const TPopNode* node : Panel->SelectedNodes())
            texts.push_back(node->Text);
        return texts;
    }
    std::string FocusedText() const {
        const TPopNode* node = Panel->FocusedNode();
        return node ? node->Text : "";
    }

    /// Selects the named nodes as the user does, with Ctrl-clicks after a plain click on the
    /// first (the root being selected alone before); the last one is then the focused one.
    void ClickSelect(const std::vector<std::string>& texts);
    /// A mouse click on the node's row.
    void Click(const std::string& text, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    TFakeDialogs Dialogs;
    TRecordingPopWindow Window;
    std::unique_ptr<TPopTreeModel> Model;
    std::unique_ptr<TPopTreePanel> Panel;
    std::unique_ptr<TInfoForm> Info;
    std::unique_ptr<TPopCommands> Commands;
};
