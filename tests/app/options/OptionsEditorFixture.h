#pragma once

#include "FakeDialogs.h"
#include "FakeSmallOptionDialogs.h"
#include "app/options/OptionsEditor.h"
#include "charts/OptionsIni.h"
#include "common/PedigreeBuilder.h"
#include "data/DataStore.h"
#include "data/LocusOrder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// The option editor over a small data set, its dialogs answered by the fakes. The data
/// store is empty before and after every test, and there is no "Options.ini".
class OptionsEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearData();
        Ploidy = 2;
        MotherColumn = 2;
        RemoveOptionsIni();
    }
    void TearDown() override {
        Made.reset();
        ClearData();
        RemoveOptionsIni();
    }

    /// Five individuals (founders A and B; C = A x B, D = A x C, E = C x D); the traits
    /// Height (integer), "Flower colour" (labels blue, red, white) and Shape (letters R, S,
    /// T); the groups Chr1 (M3 at 0 cM, M1 at 10) and Chr2 (M2 at 0, A5 at 10 and B4 at 20),
    /// so that the loci in map order are M3, M1, M2, A5, B4 and by name A5, B4, M1, M2, M3;
    /// three colour codes; four founder alleles, with the founder tables when `founders`
    /// (alleles 0 and 1 from A, 2 from B, 3 without a founder; shown 3, 0, 1, 2).
    static void BuildData(bool founders = true) {
        BuildPedigree(
            {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "A", "C"}, {"E", "C", "D"}});
        AddIntTrait("Height", {10, 12, MissingInt, 15, 11});
        AddLabelTrait("Flower colour", {"red", "white", "blue", "", "red"});
        AddLetterTrait("Shape", {'R', 'S', 'T', 'S', 'R'});
        AddGroup("Chr1", {{"M3", 0.0f}, {"M1", 10.0f}});
        AddGroup("Chr2", {{"M2", 0.0f}, {"A5", 10.0f}, {"B4", 20.0f}});
        BuildSortedLoci();
        ColorCodeCount = 3;
        NALLELES = 4;
        HasFounderAlleles = true;
        if (founders) {
            FounderAlleleIndiv = {0, 0, 1, -1};
            FounderAlleleHomolog = {0, 1, 0, -1};
            FounderAlleleOrder = {3, 0, 1, 2};
        }
    }

    /// Appends a linkage group with loci of these names and positions.
    static void AddGroup(const std::string& name,
                         const std::vector<std::pair<std::string, float>>& loci) {
        const int g = AddLinkGrp(name);
        TLinkGrp& group = *LinkGrp[size_t(g)];
        for (const auto& [locus, position] : loci) {
            group.Loci.push_back(std::make_unique<TLocus>(group.nLoci(), g, locus, position));
            ++LocusCount;
        }
    }

    /// `count` founders with a label trait "Colour" of `count` distinct labels.
    static void BuildLabelFounders(int count) {
        std::vector<TPedRow> rows;
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i) {
            rows.push_back({"F" + std::to_string(i), "-", "-"});
            labels.push_back("c" + std::to_string(100 + i));
        }
        BuildPedigree(rows);
        AddLabelTrait("Colour", labels);
    }

    /// The editor, made on first use (so that its options take the data store's counts),
    /// shown as the dialog is.
    TOptionsEditor& Editor() {
        if (!Made) {
            Made = std::make_unique<TOptionsEditor>(Dialogs, Small);
            Made->FormShow();
        }
        return *Made;
    }
    /// The editor with these options, shown.
    TOptionsEditor& Show(const TViewOptions& options) {
        TOptionsEditor& editor = Editor();
        editor.Options = options;
        editor.FormShow();
        return editor;
    }

    static void RemoveOptionsIni() {
        std::error_code ec;
        std::filesystem::remove_all(OptionsIniPath(), ec);
    }

    TFakeDialogs Dialogs;
    TFakeSmallOptionDialogs Small;

private:
    std::unique_ptr<TOptionsEditor> Made;
};
