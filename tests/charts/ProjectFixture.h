#pragma once

#include "PopulationFixture.h"
#include "charts/OptionsIni.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "common/RecordingSteps.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "platform/StringList.h"

#include <filesystem>
#include <string>
#include <vector>

/// What a population of the tree holds, for comparing whole trees.
struct TPopSnapshot {
    int Depth = 0;
    std::string Text;
    int PopNr = 0, Flag = 0, LastSub = 0, Ordering = 0, CurrentView = 0;
    std::vector<std::string> Members;
    TStringList Notes;
    std::vector<TSelScriptLine> Script;
    std::vector<std::string> ViewNames;
    std::vector<TViewOptionFields> ViewOptions;
    friend bool operator==(const TPopSnapshot&, const TPopSnapshot&) = default;
};

/// The project-file tests: the golden project "family.abx" over its data file "family.txt"
/// (tests/charts/golden/projects/), temporary directories, and snapshots of the tree.
class TProjectFixture : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        std::error_code ec;
        std::filesystem::remove_all(OptionsIniPath(), ec);
    }

    static std::string GoldenPath(const std::string& name) {
        return SourcePath("tests/charts/golden/projects/" + name);
    }
    static std::string GoldenBytes() { return ReadFileBytes(GoldenPath("family.abx")); }

    /// Copies the data file "family.txt" into `dir` (reading writes its marker cache beside
    /// it).
    static void PlaceData(const TTempDir& dir) {
        dir.Write("family.txt", ReadFileBytes(GoldenPath("family.txt")));
    }
    /// PlaceData, and `project` as "family.abx" beside it; returns the project's path.
    static std::string PlaceProject(const TTempDir& dir, const std::string& project) {
        PlaceData(dir);
        return dir.Write("family.abx", project);
    }

    /// Reads the data file "family.txt" of `dir`.
    static void ReadFamilyData(const TTempDir& dir) {
        ClearData();
        ASSERT_TRUE(ReadDataFile(dir.File("family.txt"))) << LastReadError();
    }

    /// The golden project's tree, made through the population API over the family data.
    static void BuildGoldenTree() {
        TViewPop& root = CreateRootPop(*PopTree.AddRoot("All plants"));
        root.LastSub = 3;
        root.Flag = 1;
        root.Notes = {"Field trial 2023", "Base of every selection"};
        TViewOptions& heights = AddOptionsView(root, "Heights");
        heights.GenerDist = 7;
        heights.IFixedColor = false;
        heights.ColorTrait = 0;
        heights.InfoTraits = {1, 0};
        root.CurrentView = 1;

        TViewPop& line7 = Child(root, "Line 7", {"A", "D", "E", "F"});
        TSelScriptLine& rule = line7.DefScript.AddLine();
        rule.BaseInd = G("D");
        rule.Ancestors = 1;
        rule.Progeny = 1;
        TSelScriptLine& deselect = line7.DefScript.AddLine();
        deselect.N = 1;
        deselect.Inds = Globals({"B"});
        deselect.Select = 0;
        line7.LastSub = 1;
        line7.Flag = 2;
        line7.Notes = {"Crossed in 2019", "", "[Notes_end]"};
        TViewOptions& markers = AddOptionsView(line7, "Markers");
        markers.IndivContents = icMarkers;
        markers.MarkSel = {0, 1};
        markers.IndFront = true;
        line7.CurrentView = 0;

        TViewPop& combined = Child(root, "Combined", {"A", "C", "Q R"});
        ListLine(combined, {"A", "C", "Q R"});
        TViewOptions& leftRight = AddOptionsView(combined, "Left to right");
        leftRight.LeftRight = true;
        leftRight.PageCol = 12632256;
        leftRight.ShowCrossings = false;
        combined.CurrentView = 1;

        TViewPop& sel = Child(line7, "Sel", {"D", "F"});
        ListLine(sel, {"D", "F"});
        sel.SetOrdering(2);
        sel.Flag = 4;
        TViewOptions& bars = AddOptionsView(sel, "IBD bars");
        bars.IndivContents = icIBDprob;
        bars.LG = 0;
        bars.AllIBDmrk = false;
        bars.IBDmrkSel = {0, 1};
        bars.ProbWidthMM = 1500;
        sel.CurrentView = -1;
    }

    /// A sub-population of `origin` with the members, the sub-populations' overview view
    /// and a number from NextPopNr.
    static TViewPop& Child(TViewPop& origin, const std::string& name,
                           const std::vector<std::string>& members) {
        TViewPop& pop = origin.Node->AddChild(name)->MakePopulation(-1);
        pop.AddVPInds(Globals(members));
        pop.AddView("&Overview", true);
        return pop;
    }

    /// Appends a select line listing the named individuals to the population's script.
    static void ListLine(TViewPop& pop, const std::vector<std::string>& names) {
        TSelScriptLine& line = pop.DefScript.AddLine();
        line.N = int(names.size());
        line.Inds = Globals(names);
    }

    static TViewOptions& AddOptionsView(TViewPop& pop, const std::string& name) {
        pop.AddView(name, false);
        return pop.Views.back()->Options;
    }

    /// Every population of the tree in pre-order.
    static std::vector<TPopSnapshot> Snapshot() {
        std::vector<TPopSnapshot> snapshot;
        for (TPopNode* node : PopTree.PreOrder()) {
            const TViewPop& pop = *node->Population();
            TPopSnapshot s;
            for (const TPopNode* up = node->Parent(); up; up = up->Parent())
                ++s.Depth;
            s.Text = node->Text;
            s.PopNr = pop.PopNr;
            s.Flag = pop.Flag;
            s.LastSub = pop.LastSub;
            s.Ordering = pop.Ordering;
            s.CurrentView = pop.CurrentView;
            for (int32_t g : pop.VPInd)
                s.Members.push_back(Indiv[size_t(g)].Name);
            s.Notes = pop.Notes;
            s.Script = pop.DefScript.Lines;
            for (const auto& view : pop.Views) {
                s.ViewNames.push_back(view->Name);
                s.ViewOptions.push_back(view->Options);
            }
            snapshot.push_back(std::move(s));
        }
        return snapshot;
    }

    /// The texts of the tree's nodes in pre-order.
    static std::vector<std::string> NodeTexts() {
        std::vector<std::string> texts;
        for (TPopNode* node : PopTree.PreOrder())
            texts.push_back(node->Text);
        return texts;
    }

    /// OpenProject with steps that do nothing.
    static TProjectOpenResult Open(const std::string& path, bool loadData) {
        TProjectWindowSteps none;
        return OpenProject(path, loadData, none);
    }

    /// The message of what OpenProject raises, or "" when it opens.
    static std::string OpenError(const std::string& path, bool loadData) {
        try {
            Open(path, loadData);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    TTempDir Dir;
};
