/*
 * Checks InfoSelectionLines, the Info dialog's selection history, for three kinds of population:
 * the base, a child filled by a relatives rule, and a combination of two populations. Each result
 * starts with a header naming the population and a blank line. Derived populations add the origin
 * and one line that describes how they were selected.
 */
#include "charts/PopInfoLines.h"

#include "PopulationFixture.h"
#include "charts/NewPopulations.h"

// The selection history of the Info dialog.

namespace {

using PopInfoLinesTest = TPopulationFixture;

TEST_F(PopInfoLinesTest, BaseRelativesRuleAndCombination) {
    // The base population yields only the header and the blank line.
    TViewPop& base = BuildBase(FamilyRows());
    EXPECT_EQ(InfoSelectionLines(*base.Node),
              (TStringList{"Selection information for (sub-)population Pop", ""}));

    // The rule line expected below reads it as base individual D with 1 ancestor generation, 2
    // progeny generations and sibs included.
    ASSERT_TRUE(base.SelectRelatives(V(base, "D"), 1, 2, BothParentLines, true, true, false));
    TViewPop& rule = base.Node->AddChild("Pop-1")->MakePopulation(-1);
    FillSubpop(rule, base);
    EXPECT_EQ(InfoSelectionLines(*rule.Node),
              (TStringList{"Selection information for (sub-)population Pop-1", "",
                           "Derived from (sub-)population Pop",
                           "auto select Base individual=D Ancestors=1 Progeny=2 include sibs"}));

    TViewPop& other = SubPop(base, {"A", "Q R"});
    TViewPop& combination = base.Node->AddChild("Combination_1")->MakePopulation(-1);
    // A combination is described by a plain select line listing its members, not by the rules of
    // its sources.
    FillCombination(combination, {rule.Node, other.Node});
    const TStringList lines = InfoSelectionLines(*combination.Node);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Derived from (sub-)population Pop");
    // Builds the expected line from the combination's own members: the first name follows a space,
    // later ones follow ", ". For members A and then D this gives "select A, D".
    std::string select = "select";
    for (int32_t g : combination.VPInd)
        select += std::string(select == "select" ? " " : ", ") + Indiv[size_t(g)].Name;
    EXPECT_EQ(lines[3], select);
    // A name holding a blank, such as Q R, is printed as it stands, without quotes.
    EXPECT_NE(lines[3].find("Q R"), std::string::npos) << "names without quotes";
}

} // namespace
