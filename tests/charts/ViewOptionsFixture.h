#pragma once

#include "charts/OptionsIni.h"
#include "charts/Populations.h"
#include "charts/ViewOptions.h"
#include "common/PedigreeBuilder.h"
#include "data/DataStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// The data store for view-options tests, with the counts the options take from it, and an
/// "Options.ini" that a test may write and that is removed afterwards.
class TViewOptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPopulationHooks();
        ClearData();
        SavedPloidy = Ploidy;
        SavedMotherColumn = MotherColumn;
        Ploidy = 2;
        MotherColumn = 2;
        RemoveOptionsIni();
    }
    void TearDown() override {
        ClearData();
        Ploidy = SavedPloidy;
        MotherColumn = SavedMotherColumn;
        RemoveOptionsIni();
    }

    /// Five individuals; traits Height (integer), "Flower colour" (labels blue, red, white),
    /// Shape (letters R to V) and a second Height (real); the groups Chr1 (M1, M2, M3) and
    /// "Chr 2" (M4, "M 5"); three colour codes and four founder alleles.
    static void BuildData() {
        BuildPedigree(
            {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "A", "B"}, {"D", "A", "C"}, {"E", "C", "D"}});
        AddIntTrait("Height", {10, 12, MissingInt, 15, 11});
        AddLabelTrait("Flower colour", {"red", "white", "blue", "", "red"});
        AddLetterTrait("Shape", {'R', 'S', 'T', 'V', 'U'});
        AddRealTrait("Height", {1.5, 2.5, 3.5, MissingReal, 0.5}, 1);
        AddGroup("Chr1", {"M1", "M2", "M3"});
        AddGroup("Chr 2", {"M4", "M 5"});
        ColorCodeCount = 3;
        NALLELES = 4;
    }

    /// Appends a linkage group with loci of these names.
    static void AddGroup(const std::string& name, const std::vector<std::string>& loci) {
        const int g = AddLinkGrp(name);
        for (const std::string& locus : loci) {
            auto& grp = *LinkGrp[size_t(g)];
            grp.Loci.push_back(
                std::make_unique<TLocus>(grp.nLoci(), g, locus, 10.0f * grp.nLoci()));
            ++LocusCount;
        }
    }

    static void WriteOptionsIni(const std::string& content) {
        const std::filesystem::path path = OptionsIniPath();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    static void RemoveOptionsIni() {
        std::error_code ec;
        std::filesystem::remove_all(OptionsIniPath(), ec);
    }

    /// True when `lines` hold `run` as consecutive lines.
    static bool HasRun(const TStringList& lines, const TStringList& run) {
        return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
    }

private:
    int SavedPloidy = 2;
    int SavedMotherColumn = 2;
};
