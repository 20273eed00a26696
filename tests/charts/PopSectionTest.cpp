#include "PopulationFixture.h"
#include "charts/OptionsIni.h"
#include "common/TempDir.h"
#include "platform/Exception.h"
#include "platform/StringList.h"

#include <filesystem>

namespace {

class PopSectionTest : public TPopulationFixture {
protected:
    void SetUp() override {
        TPopulationFixture::SetUp();
        std::error_code ec;
        // The error_code overload keeps remove_all from throwing when the options file does not
        // exist.
        std::filesystem::remove_all(OptionsIniPath(), ec);
    }

    // Golden files are read from the source tree, so they are found from any build directory.
    static TStringList Golden(const std::string& name) {
        return LoadStringListFromFile(SourcePath("tests/charts/golden/sections/" + name));
    }
};

TEST_F(PopSectionTest, SectionsMatchTheirGoldenText) {
    TViewPop& base = BuildBase(FamilyRows());

    TViewPop& line7 = base.Node->AddChild("Line 7")->MakePopulation(-1);
    line7.AddVPInds(Globals({"D", "E", "F", "Q R"}));
    TSelScriptLine& list = line7.DefScript.AddLine();
    // N matches the number of individuals listed in Inds.
    list.N = 2;
    list.Inds = Globals({"D", "Q R"});
    TSelScriptLine& rule = line7.DefScript.AddLine();
    rule.BaseInd = G("E");
    rule.Ancestors = 2;
    rule.Progeny = 1;
    rule.ProgParents = 1;
    TSelScriptLine& deselect = line7.DefScript.AddLine();
    deselect.N = 1;
    deselect.Inds = Globals({"F"});
    // Select = 0 turns this line into a deselection of F.
    deselect.Select = 0;
    line7.SetOrdering(3);
    line7.LastSub = 2;
    line7.Flag = 4;
    // The notes include an empty line and a line equal to "[Notes_end]", both of which must appear
    // in the written text as the golden file records it.
    line7.Notes = {"Crossed in 2019", "", "[Notes_end]"};
    line7.AddView("&Overview", true);
    line7.AddView("Tall plants", false);
    line7.Views[1]->Options.GenerDist = 7;
    line7.Views[1]->Options.LeftRight = true;
    line7.AddView("Names only", false);
    // The current view is the second one, Tall plants, which has its own options.
    line7.CurrentView = 1;

    TViewPop& sel = line7.Node->AddChild("Sel")->MakePopulation(-1);
    sel.AddVPInds(Globals({"D", "E"}));
    sel.AddView("&Overview", true);
    // Sel has a view but no current view and an empty script.
    sel.CurrentView = -1;

    struct Case {
        const char* golden;
        const TViewPop* pop;
    } cases[] = {
        {"BasePopulation.txt", &base},
        {"SubPopulationWithView.txt", &line7},
        {"OnlyOverviewEmptyScript.txt", &sel},
    };
    for (const Case& c : cases) {
        // The "before" line checks that WriteSection appends to the list and leaves what was
        // already there.
        TStringList lines = {"before"};
        c.pop->WriteSection(lines);
        TStringList expected = Golden(c.golden);
        expected.insert(expected.begin(), "before");
        EXPECT_EQ(lines, expected) << c.golden;
    }
}

TEST_F(PopSectionTest, PopulationWithoutNodeRaises) {
    BuildPedigree(FamilyRows());
    // A default TViewPop belongs to no tree node.
    TViewPop pop;
    TStringList lines;
    EXPECT_THROW(pop.WriteSection(lines), Exception);
    // The throw must come before any line is appended.
    EXPECT_TRUE(lines.empty());
}

} // namespace
