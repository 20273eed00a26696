#pragma once

#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"
#include "common/PedigreeBuilder.h"
#include "data/DataStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A data set of one small pedigree with every crossing type, a base population in the
/// tree, and helpers that speak in names. Populations are removed by ClearData.
class TPopulationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPopulationHooks();
        ClearData();
        MotherColumn = 2;
    }
    void TearDown() override {
        ClearData();
        MotherColumn = 2;
    }

    /// The family pedigree:
    ///   A, B, C founders; D and D2 full sibs of A x B; E = C x A; F = D x E; G = D selfed;
    ///   H = E x D; I = F x G; J = H x F; K = DH of G; L = A x D (a backcross);
    ///   "Q R" a founder with a blank in its name; U = A x unknown; V = unknown x B.
    static std::vector<TPedRow> FamilyRows() {
        return {{"A", "-", "-"},  {"B", "-", "-"},   {"C", "-", "-"}, {"D", "A", "B"},
                {"D2", "A", "B"}, {"E", "C", "A"},   {"F", "D", "E"}, {"G", "D", "*SELF"},
                {"H", "E", "D"},  {"I", "F", "G"},   {"J", "H", "F"}, {"K", "G", "*DH"},
                {"L", "A", "D"},  {"Q R", "-", "-"}, {"U", "A", "-"}, {"V", "-", "B"}};
    }

    /// Builds the rows and the tree's root with the base population of them.
    static TViewPop& BuildBase(const std::vector<TPedRow>& rows) {
        BuildPedigree(rows);
        return CreateRootPop(*PopTree.AddRoot("Pop"));
    }

    /// A child population of `origin` holding the named individuals.
    static TViewPop& SubPop(TViewPop& origin, const std::vector<std::string>& names) {
        TViewPop& pop = origin.Node->AddChild("Sub")->MakePopulation(-1);
        pop.AddVPInds(Globals(names));
        return pop;
    }

    static int G(const std::string& name) { return FindIndiv(name); }

    static std::vector<int32_t> Globals(const std::vector<std::string>& names) {
        std::vector<int32_t> globals;
        for (const std::string& n : names)
            globals.push_back(G(n));
        return globals;
    }

    /// VPI of the named member.
    static int V(const TViewPop& pop, const std::string& name) { return pop.IndexOfIndiv(G(name)); }

    /// Names of the members whose mark is set in `marks`, in member order.
    static std::vector<std::string> Marked(const TViewPop& pop, const std::vector<uint8_t>& marks) {
        std::vector<std::string> names;
        for (int v = 0; v < pop.VPICount(); ++v)
            if (marks[size_t(v)]) names.push_back(Indiv[size_t(pop.VPInd[size_t(v)])].Name);
        return names;
    }
    static std::vector<std::string> Selected(const TViewPop& pop) { return Marked(pop, pop.Sel); }

    /// Sets the marks of the named members.
    static void Select(TViewPop& pop, const std::vector<std::string>& names, uint8_t value = 1) {
        for (const std::string& n : names)
            pop.Sel[size_t(V(pop, n))] = value;
    }

    /// Names in the display order of the population's list.
    static std::vector<std::string> ListOrder(const TViewPop& pop) {
        std::vector<std::string> names;
        for (const TVPIndItem& item : pop.IndList.Items)
            names.push_back(Indiv[size_t(pop.VPInd[size_t(item.VPI)])].Name);
        return names;
    }
};
