#pragma once

#include "charts/PopulationFixture.h"

#include <string>

/// A small data set with every crossing type and a trait column of each type with missing
/// values, its base population in the tree and a sub-population in which a member's parent
/// and a selfing's parent are not members. ClearData removes the populations.
class IndivListFixture : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        SavedNameWidth = NameWidth;
        //   A, B founders; C = A x B; S = C selfed; D = DH of C; M = mutation of B;
        //   P = vegetative propagation of C; U = A x unknown; "Zoé" = S x M; T = S selfed.
        BuildPedigree({{"A", "-", "-"},
                       {"B", "-", "-"},
                       {"C", "A", "B"},
                       {"S", "C", "*SELF"},
                       {"D", "C", "*DH"},
                       {"M", "B", "*MUT"},
                       {"P", "C", "*VP"},
                       {"U", "A", "-"},
                       {"Zo\xc3\xa9", "S", "M"},
                       {"T", "S", "*SELF"}});
        AddLetterTrait("Colour", {'r', 'g', 0, 'r', 'b', 'g', 0, 'r', 'b', 'g'});
        AddIntTrait("H", {12, MissingInt, 7, 130, -4, 12, MissingInt, 5, 0, 12});
        AddRealTrait("Y", {3.5, 1.25, MissingReal, 10, 2.75, 0.5, 1, MissingReal, 3.5, 2}, 2);
        AddLabelTrait("Class", {"high", "low", "", "mid", "high", "", "low", "mid", "high", "low"});
        Base = &CreateRootPop(*PopTree.AddRoot("Pop"));
        Sub = &SubPop(*Base, {"B", "C", "D", "M", "Zo\xc3\xa9", "T"});
    }
    void TearDown() override {
        TPopulationFixture::TearDown();
        NameWidth = SavedNameWidth;
    }

    static std::string NameOf(const TViewPop& pop, int vpi) {
        return Indiv[size_t(pop.VPInd[size_t(vpi)])].Name;
    }

    TViewPop* Base = nullptr;
    TViewPop* Sub = nullptr;

private:
    int32_t SavedNameWidth = 0;
};
