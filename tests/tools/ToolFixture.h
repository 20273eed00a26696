#pragma once

#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "common/PedigreeBuilder.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// An empty data store before and after every test, with the populations layer installed,
/// the parent convention unspecified and no project, and a temporary directory.
class TToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPopulationHooks();
        Reset();
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        ClearData();
        MotherColumn = 2;
        Ploidy = 2;
        ProjectDir.clear();
        ProjectName.clear();
        DataDir.clear();
        ProjectSaved = true;
    }

    /// Reads `text` as the data file `name` in Dir.
    ::testing::AssertionResult Read(const std::string& text,
                                    const std::string& name = "data.txt") const {
        ClearData();
        if (ReadDataFile(Dir.Write(name, text))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << LastReadError();
    }

    /// The base population of the data set, made the first time.
    static TViewPop& Base() {
        if (PopTree.Empty()) return CreateRootPop(*PopTree.AddRoot("Pop"));
        return *PopTree.Root()->Population();
    }

    /// One linkage group "LG1" with one locus "L1" whose allele names are `names`.
    static TLocus& AddLocus(const std::vector<std::string>& names) {
        const int g = AddLinkGrp("LG1");
        LinkGrp[size_t(g)]->Loci.push_back(std::make_unique<TLocus>(0, g, "L1", 0.0f));
        ++LocusCount;
        TLocus& locus = *LinkGrp[size_t(g)]->Loci.back();
        locus.AlleleNames = names;
        return locus;
    }

    /// Sets the two homologs of the named individual to signed codes (-1 unknown, -2 null
    /// homozygote, -3 confirmed null) with colour code `color`.
    static void Observe(TLocus& locus, const std::string& name, int h0, int h1, uint8_t color = 0) {
        const int i = FindIndiv(name);
        locus.SetAllele(i, 0, uint8_t(h0 & 0xFF));
        locus.SetAllele(i, 1, uint8_t(h1 & 0xFF));
        locus.SetColorCode(i, 0, color);
        locus.SetColorCode(i, 1, color);
    }

    TTempDir Dir;
};

/// A founder S0 and a chain of `length` selfings S1 = S0 selfed, S2 = S1 selfed, ...
inline std::vector<TPedRow> SelfingChainRows(int length) {
    std::vector<TPedRow> rows = {{"S0", "-", "-"}};
    for (int k = 1; k <= length; ++k)
        rows.push_back({"S" + std::to_string(k), "S" + std::to_string(k - 1), "*SELF"});
    return rows;
}

/// Founders A0 and B0 and `generations` generations of full sibs An, Bn = An-1 x Bn-1:
/// each individual of generation n reaches the founders along 2^n paths.
inline std::vector<TPedRow> FullSibLineRows(int generations) {
    std::vector<TPedRow> rows = {{"A0", "-", "-"}, {"B0", "-", "-"}};
    for (int g = 1; g <= generations; ++g) {
        const std::string a = "A" + std::to_string(g - 1), b = "B" + std::to_string(g - 1);
        rows.push_back({"A" + std::to_string(g), a, b});
        rows.push_back({"B" + std::to_string(g), a, b});
    }
    return rows;
}
