#include "charts/ChartInfo.h"

#include "ChartFixture.h"

// The information memo's lines for a member's box and for a crossing symbol.

namespace {

class ChartInfoTest : public TChartFixture {
protected:
    void SetUp() override {
        TChartFixture::SetUp();
        // A, B, C founders; D and D2 = A x B; G = D selfed; K = DH of G; M = mutant of A;
        // W = clone of B; U = A x unknown; V = unknown x B.
        BuildPedigree({{"A", "-", "-"},
                       {"B", "-", "-"},
                       {"C", "-", "-"},
                       {"D", "A", "B"},
                       {"D2", "A", "B"},
                       {"G", "D", "*SELF"},
                       {"K", "G", "*DH"},
                       {"M", "A", "*MUT"},
                       {"W", "B", "*VP"},
                       {"U", "A", "-"},
                       {"V", "-", "B"}});
        AddIntTrait("Height", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, MissingInt});
        AddLabelTrait("Colour", {"red", "", "", "blue", "", "", "", "", "", "", "green"});
        // The population of the chart leaves out D2 and W, which are offspring of shown
        // crossings all the same.
        TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
        Pop = &SubPop(base, {"A", "B", "C", "D", "G", "K", "M", "U", "V"});
        View = &NewView(*Pop);
    }

    /// The hit of the member's box, as HitTest gives it.
    THitResult Box(const std::string& name) const { return {0, V(*Pop, name), nullptr}; }
    /// The hit of the symbol of the named individual's parental crossing.
    static THitResult Symbol(const std::string& child) {
        return {1, -1, Indiv[size_t(G(child))].Crossing};
    }

    TViewPop* Pop = nullptr;
    TView* View = nullptr;
};

TEST_F(ChartInfoTest, ParentLinesByTheParentConvention) {
    View->Options.InfoSelected = false;
    View->Options.InfoParents = true;
    View->Options.InfoTraits = {0, 0};
    struct Case {
        std::string name;
        THitResult hit;
        int motherColumn;
        TStringList lines;
    } cases[] = {
        {"founder", Box("A"), 0, {"A", "Founder", ""}},
        {"cross, parent 1 the mother",
         Box("D"),
         0,
         {"D", "Female parent: A", "Male parent: B", ""}},
        {"cross, parent 2 the mother",
         Box("D"),
         1,
         {"D", "Male parent: A", "Female parent: B", ""}},
        {"cross, no convention", Box("D"), 2, {"D", "Parent1: A", "Parent2: B", ""}},
        {"selfing", Box("G"), 0, {"G", "Parent : D", ""}},
        {"doubled haploid", Box("K"), 2, {"K", "Parent : G", ""}},
        {"mutant", Box("M"), 2, {"M", "Parent : A", ""}},
        {"unknown parent 2", Box("U"), 2, {"U", "Parent1: A", "Parent2: ?", ""}},
        {"unknown parent 1", Box("V"), 0, {"V", "Female parent: ?", "Male parent: B", ""}},
        // A crossing lists every child in the data set, members or not.
        {"cross symbol",
         Symbol("D"),
         0,
         {"Cross", "Female parent: A", "Male parent: B", "Offspring:", "D", "D2"}},
        {"cross with an unknown parent",
         Symbol("U"),
         2,
         {"Cross", "Parent1: A", "Parent2: ?", "Offspring:", "U"}},
        {"selfing symbol", Symbol("G"), 2, {"Selfing", "Parent : D", "Offspring:", "G"}},
        {"doubled haploid symbol",
         Symbol("K"),
         1,
         {"DHproduction", "Parent : G", "Offspring:", "K"}},
        {"mutation symbol", Symbol("M"), 2, {"Mutation", "Parent : A", "Offspring:", "M"}},
        {"cloning symbol", Symbol("W"), 2, {"Cloning", "Parent : B", "Offspring:", "W"}},
        {"between boxes", {0, -1, nullptr}, 2, {}},
        {"off every strip", {-1, -1, nullptr}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotherColumn = c.motherColumn;
        EXPECT_EQ(ChartInfoLines(*View, c.hit), c.lines);
    }
}

TEST_F(ChartInfoTest, TheOptionsChooseTheLines) {
    struct Case {
        std::string name;
        bool infoSelected, infoParents;
        std::vector<uint8_t> infoTraits;
        std::string member, selected;
        TStringList lines;
    } cases[] = {
        {"nothing but the name", false, false, {0, 0}, "D", "", {"D", ""}},
        {"selected", true, false, {0, 0}, "D", "D", {"D (selected)", ""}},
        {"not selected", true, false, {0, 0}, "D", "A", {"D (not selected)", ""}},
        {"one trait", false, false, {0, 1}, "A", "", {"A", "", "Colour: red"}},
        {"a missing value", false, false, {1, 0}, "V", "", {"V", "", "Height: -"}},
        {"a missing label", false, false, {1, 1}, "B", "", {"B", "", "Height: 11", "Colour: -"}},
        {"everything",
         true,
         true,
         {1, 1},
         "D",
         "D",
         {"D (selected)", "Parent1: A", "Parent2: B", "", "Height: 13", "Colour: blue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View->Options.InfoSelected = c.infoSelected;
        View->Options.InfoParents = c.infoParents;
        View->Options.InfoTraits = c.infoTraits;
        Pop->ClearSelection();
        if (!c.selected.empty()) Select(*Pop, {c.selected});
        EXPECT_EQ(ChartInfoLines(*View, Box(c.member)), c.lines);
        // The options of the boxes do not change what a symbol says.
        EXPECT_EQ(ChartInfoLines(*View, Symbol("G")),
                  (TStringList{"Selfing", "Parent : D", "Offspring:", "G"}));
    }
}

TEST_F(ChartInfoTest, AMissingValueIsWrittenAsTheFirstUnknownSymbol) {
    UnknownSymbols = {"NA", "-"};
    View->Options.InfoSelected = false;
    View->Options.InfoParents = false;
    View->Options.InfoTraits = {1, 1};
    EXPECT_EQ(ChartInfoLines(*View, Box("V")),
              (TStringList{"V", "", "Height: NA", "Colour: green"}));
}

TEST_F(ChartInfoTest, TraitFlagsBeyondTheOptionsCountAsOff) {
    View->Options.InfoSelected = false;
    View->Options.InfoParents = false;
    View->Options.InfoTraits = {1};
    EXPECT_EQ(ChartInfoLines(*View, Box("A")), (TStringList{"A", "", "Height: 10"}));
    View->Options.InfoTraits.clear();
    EXPECT_EQ(ChartInfoLines(*View, Box("A")), (TStringList{"A", ""}));
}

} // namespace
