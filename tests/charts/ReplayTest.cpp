#include "PopulationFixture.h"
#include "common/RandomPedigree.h"

#include <random>

namespace {

class ReplayTest : public TPopulationFixture {
protected:
    int Below(int n) { return int(Random() % uint32_t(n)); }

    /// What a user does on a population before Create Subpop: clicks that select or
    /// deselect members by hand, clearing the whole selection, and select-relatives
    /// commands; then Create Subpop records the last changes.
    void Session(TViewPop& pop, int steps) {
        for (int step = 0; step < steps; ++step) {
            const int kind = Below(20);
            if (kind < 10) {
                for (int k = 1 + Below(3); k > 0; --k) {
                    uint8_t& mark = pop.Sel[size_t(Below(pop.VPICount()))];
                    mark = mark ? 0 : 1;
                }
            } else if (kind == 10) {
                pop.ClearSelection();
            } else {
                const int base = Below(pop.VPICount());
                if (Below(2)) pop.Sel[size_t(base)] = uint8_t(Below(2)); // the click on it
                pop.SelectRelatives(base, Below(5), Below(5), Below(4), Below(4) != 0,
                                    Below(3) == 0, Below(3) == 0);
                ++RuleCommands;
            }
        }
        pop.RecordSelectionChange(-1);
    }

    /// Create Subpop: the selected members of `origin` with its script as theirs.
    static TViewPop& CreateSubpop(TViewPop& origin) {
        TViewPop& sub = origin.Node->AddChild("Sub")->MakePopulation(-1);
        sub.AddVPInds(origin.GetSelected());
        sub.DefScript.Assign(origin.SelScript);
        return sub;
    }

    /// The sub-population's script written to a project file, read back against the origin
    /// and replayed on it, gives the selection that made the sub-population.
    static void ExpectReplayGivesMembers(TViewPop& origin, const TViewPop& sub) {
        TStringList file{"Origin " + std::to_string(origin.PopNr)};
        sub.DefScript.Write(false, file);
        TSelectionScript read;
        int i = 1;
        ASSERT_TRUE(read.Read(i, file, &origin));
        EXPECT_EQ(i, int(file.size()) - 1);
        std::fill(origin.Sel.begin(), origin.Sel.end(), 1); // replay starts from cleared
        ASSERT_TRUE(read.Apply(origin));
        EXPECT_EQ(origin.GetSelected(), sub.VPInd);
    }

    std::mt19937 Random{2024};
    int RuleCommands = 0;
};

TEST_F(ReplayTest, ReplayingTheRecordedScriptReproducesTheSelection) {
    int lines = 0, listLines = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        TViewPop& base = BuildBase(RandomPedigree(400, seed));
        Session(base, 30);
        TViewPop& sub = CreateSubpop(base);
        ExpectReplayGivesMembers(base, sub);
        lines += sub.DefScript.Count();
        for (const TSelScriptLine& line : sub.DefScript.Lines)
            listLines += line.N > 0;

        // One level down: a session on the sub-population and a population made from it.
        if (sub.VPICount() < 2) continue;
        Session(sub, 20);
        TViewPop& subSub = CreateSubpop(sub);
        ExpectReplayGivesMembers(sub, subSub);
    }
    // The sessions produced both kinds of lines.
    EXPECT_GT(RuleCommands, 100);
    EXPECT_GT(listLines, 20);
    EXPECT_GT(lines, listLines);
}

} // namespace
