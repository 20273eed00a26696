/*
 * Tests TViewPop::SortList and ExportList. SortList columns are numbered 0 for member order, 1 for
 * the name, 2 and 3 for the two parents, and 4 plus k for trait k. Clicking the same column again
 * flips the direction, which is kept per column in SortDown and TraitSortDown. Sorts are stable,
 * so the order left by an earlier sort decides ties. ExportList writes one tab-separated row per
 * member in list order, with an optional header whose parent labels follow MotherColumn.
 */
#include "PopulationFixture.h"

namespace {

class PopListTest : public TPopulationFixture {
protected:
    using Names = std::vector<std::string>;

    /// Sorts by `column` once per expected order and checks each result.
    static void ExpectSorts(TViewPop& pop, int column, const std::vector<Names>& orders) {
        // Every pass sorts the same column again, so orders[k] is the expected result after k + 1
        // clicks.
        for (size_t k = 0; k < orders.size(); ++k) {
            pop.SortList(column);
            EXPECT_EQ(ListOrder(pop), orders[k]) << "column " << column << " sort " << k + 1;
        }
    }

    /// P, Q founders; R = P x Q; S = DH of Q; T = P selfed; U = Q x P; W = unknown x P.
    static std::vector<TPedRow> ParentRows(bool numeric) {
        // Gives either the letter name or its number, so the same pedigree can be built with text
        // names or all-numeric names.
        auto n = [numeric](const char* text, const char* number) {
            return std::string(numeric ? number : text);
        };
        return {{n("P", "1"), "-", "-"},
                {n("Q", "2"), "-", "-"},
                {n("R", "3"), n("P", "1"), n("Q", "2")},
                {n("S", "4"), n("Q", "2"), "*DH"},
                {n("T", "5"), n("P", "1"), "*SELF"},
                {n("U", "6"), n("Q", "2"), n("P", "1")},
                {n("W", "7"), "-", n("P", "1")}};
    }
};

TEST_F(PopListTest, NamesAlternateDirectionPerClick) {
    TViewPop& pop = BuildBase({{"a10", "-", "-"}, {"A2", "-", "-"}, {"B", "-", "-"}});
    // Names compare by bytes, so upper-case A2 and B come before lower-case a10.
    ExpectSorts(pop, 1, {{"A2", "B", "a10"}, {"a10", "B", "A2"}, {"A2", "B", "a10"}});
    // Three clicks ended ascending, and the stored value is 1, so the next click on column 1 sorts
    // descending.
    EXPECT_EQ(pop.SortDown[1], 1);
    // Column 0 was never clicked here and keeps 0.
    EXPECT_EQ(pop.SortDown[0], 0);
    // Column 0 restores member order first, and its second click reverses it.
    ExpectSorts(pop, 0, {{"a10", "A2", "B"}, {"B", "A2", "a10"}});
}

TEST_F(PopListTest, NamesCompareByBytesAndNumericNamesByValue) {
    struct Case {
        std::vector<std::string> names;
        Names ascending;
    } cases[] = {
        {{"10", "9", "100", "-3"}, {"-3", "9", "10", "100"}},
        {{"b", "ab", "a", "\xE9t\xE9", "Z"}, {"Z", "a", "ab", "b", "\xE9t\xE9"}},
        {{"10", "9", "x"}, {"10", "9", "x"}}, // not all numeric: compared as text
    };
    for (const Case& c : cases) {
        std::vector<TPedRow> rows;
        for (const std::string& n : c.names)
            rows.push_back({n, "-", "-"});
        TViewPop& pop = BuildBase(rows);
        pop.SortList(1);
        EXPECT_EQ(ListOrder(pop), c.ascending);
    }
}

TEST_F(PopListTest, ParentsWithFoundersAndDoubledHaploids) {
    for (bool numeric : {false, true}) {
        TViewPop& pop = BuildBase(ParentRows(numeric));
        // The pedigree built from numbers alone must switch on NamesNumeric, and the one built
        // from letters must not.
        ASSERT_EQ(NamesNumeric, numeric);
        auto names = [numeric](const Names& text) {
            if (!numeric) return text;
            Names result;
            for (const std::string& t : text)
                result.push_back(std::to_string(t[0] - 'P' + 1 - (t[0] == 'W')));
            return result;
        };
        // Founders and the unknown parent (empty, or the lowest number) first, ties in the
        // previous order; descending reverses the ties as well.
        ExpectSorts(pop, 2,
                    {names({"P", "Q", "W", "R", "T", "S", "U"}),
                     names({"U", "S", "T", "R", "W", "Q", "P"})});
        // Resetting to member order makes the parent-2 sort start from the same tie order in both
        // passes.
        pop.SortList(0); // back to member order
        // Parent 2: doubled haploids (" ", or the second lowest number) right after founders;
        // a selfing's parent 2 is its parent 1.
        ExpectSorts(pop, 3, {names({"P", "Q", "S", "T", "U", "W", "R"})});
        // Clears the tree so the numeric pass can add a new root; AddRoot refuses a tree that is
        // not empty.
        ClearData();
    }
}

TEST_F(PopListTest, TraitsWithMissingValues) {
    BuildPedigree(
        {{"A", "-", "-"}, {"B", "-", "-"}, {"C", "-", "-"}, {"D", "-", "-"}, {"E", "-", "-"}});
    // Trait values are given per individual, A to E. Missing entries use the Missing constants, or
    // an empty label.
    AddLetterTrait("Letter", {'b', MissingLetter, 'a', 'b', '\xE9'});
    AddIntTrait("Int", {5, MissingInt, 3, 5, MissingInt});
    AddRealTrait("Real", {2.5, MissingReal, -1.0, 2.5, MissingReal}, 1);
    AddLabelTrait("Label", {"tall", "", "short", "tall", ""});
    TViewPop& pop = CreateRootPop(*PopTree.AddRoot("Pop"));
    struct Case {
        int trait;
        Names ascending, descending;
    } cases[] = {
        // Letters as signed bytes: 0xE9 is below every ASCII letter and below "missing" 0.
        {0, {"E", "B", "C", "A", "D"}, {"A", "D", "C", "B", "E"}},
        // Equal values keep their previous order in both directions.
        {1, {"B", "E", "C", "A", "D"}, {"A", "D", "C", "B", "E"}},
        {2, {"B", "E", "C", "A", "D"}, {"A", "D", "C", "B", "E"}},
        {3, {"B", "E", "C", "A", "D"}, {"A", "D", "C", "B", "E"}},
    };
    for (const Case& c : cases) {
        // Reset brings the list back to member order before each sort so ties start alike. It
        // leaves TraitSortDown as it is, so the second sort below runs descending.
        pop.IndList.Reset(pop.VPICount());
        pop.SortList(4 + c.trait);
        EXPECT_EQ(ListOrder(pop), c.ascending) << c.trait;
        pop.IndList.Reset(pop.VPICount());
        pop.SortList(4 + c.trait);
        EXPECT_EQ(ListOrder(pop), c.descending) << c.trait;
        // Two clicks bring the trait's direction back to ascending.
        EXPECT_EQ(pop.TraitSortDown[size_t(c.trait)], 0);
    }
}

TEST_F(PopListTest, SortsNestTheLastColumnIsPrimary) {
    BuildPedigree({{"D", "-", "-"}, {"B", "-", "-"}, {"C", "-", "-"}, {"A", "-", "-"}});
    AddIntTrait("Int", {2, 1, 2, 1});
    TViewPop& pop = CreateRootPop(*PopTree.AddRoot("Pop"));
    // Names sort first to A, B, C, D. The trait sort then keeps that order inside each value: A
    // and B (1), then C and D (2).
    pop.SortList(1);
    pop.SortList(4);
    EXPECT_EQ(ListOrder(pop), (Names{"A", "B", "C", "D"}));
    pop.SortList(1); // name descending
    pop.SortList(4); // trait descending: ties keep the descending names
    EXPECT_EQ(ListOrder(pop), (Names{"D", "C", "B", "A"}));
}

// Setting trait 0 to an unknown type makes its column change nothing in the list while its
// direction still flips to 1.
TEST_F(PopListTest, AnUnknownTraitTypeOnlyFlipsTheDirection) {
    BuildPedigree({{"B", "-", "-"}, {"A", "-", "-"}});
    AddIntTrait("Int", {2, 1});
    IndivDatum[0].Type = 9;
    TViewPop& pop = CreateRootPop(*PopTree.AddRoot("Pop"));
    pop.SortList(4);
    EXPECT_EQ(ListOrder(pop), (Names{"B", "A"}));
    EXPECT_EQ(pop.TraitSortDown[0], 1);
    // Columns past the last trait and negative columns leave the order unchanged.
    pop.SortList(5); // no such column
    pop.SortList(-1);
    EXPECT_EQ(ListOrder(pop), (Names{"B", "A"}));
}

TEST_F(PopListTest, SortingComparesThroughThePopulationItSorts) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& sub = SubPop(base, {"L", "D", "B"});
    // The current population is set to base while sub is sorted, so the expected result shows the
    // comparison working on sub's own members.
    CurrentViewPop = &base;
    sub.SortList(1);
    EXPECT_EQ(ListOrder(sub), (Names{"B", "D", "L"}));
    // By parent 1: B is a founder and goes first. D and L both have parent A and keep their name
    // order. The second click reverses the whole list, ties included.
    sub.SortList(2);
    EXPECT_EQ(ListOrder(sub), (Names{"B", "D", "L"}));
    sub.SortList(2);
    EXPECT_EQ(ListOrder(sub), (Names{"L", "D", "B"}));
}

TEST_F(PopListTest, ExportListRowsAndHeader) {
    TViewPop& base = BuildBase(FamilyRows());
    TViewPop& sub = SubPop(base, {"A", "D", "F", "G", "K", "U", "Q R"});
    TStringList rows = sub.ExportList(false);
    const std::string t = "\t";
    // The first field is the individual's index in the pedigree rows, e.g. D is row 3 and Q R row
    // 13.
    EXPECT_EQ(rows, (TStringList{
                        "0" + t + "A" + t + "-" + t + "-", // founder
                        "3" + t + "D" + t + "A" + t + "-", // parent 2 B outside
                        "6" + t + "F" + t + "D" + t + "-", // parent 2 E outside
                        "7" + t + "G" + t + "D" + t + "D", // selfing
                        "11" + t + "K" + t + "G" + t + "*DH", "13" + t + "Q R" + t + "-" + t + "-",
                        "14" + t + "U" + t + "A" + t + "-", // unknown parent 2
                    }));
    TViewPop& outside = SubPop(base, {"F", "G", "K"});
    // With these symbols a parent outside the population is written as "?". G's parent 1, D, is
    // outside, while its selfing entry still names D.
    UnknownSymbols = {"?", "-"};
    // Two clicks on the name column give descending order K, G, F.
    outside.SortList(1);
    outside.SortList(1); // descending
    EXPECT_EQ(outside.ExportList(false),
              (TStringList{"11" + t + "K" + t + "G" + t + "*DH",
                           "7" + t + "G" + t + "?" + t + "D", // selfed, parent outside
                           "6" + t + "F" + t + "?" + t + "?"}));

    // MotherColumn picks the parent labels of the header: 2 gives Parent1/Parent2, 0 Female/Male,
    // and 1 Male/Female.
    struct Case {
        int motherColumn;
        std::string header;
    } cases[] = {
        {2, "Nr" + t + "Name" + t + "Parent1" + t + "Parent2"},
        {0, "Nr" + t + "Name" + t + "Female" + t + "Male"},
        {1, "Nr" + t + "Name" + t + "Male" + t + "Female"},
    };
    for (const Case& c : cases) {
        MotherColumn = c.motherColumn;
        TStringList lines = outside.ExportList(true);
        // The header line comes first, followed by the three member rows.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.header);
    }
}

TEST_F(PopListTest, ExportListWithTraits) {
    BuildPedigree({{"A", "-", "-"}, {"B", "A", "*VP"}, {"C", "B", "*MUT"}});
    AddIntTrait("Height", {12, MissingInt, 7});
    AddRealTrait("Yield", {2.25, 1.5, MissingReal}, 2);
    AddLabelTrait("Colour", {"red", "", "blue"});
    TViewPop& pop = CreateRootPop(*PopTree.AddRoot("Pop"));
    const std::string t = "\t";
    // Each trait adds a header field and a column. A missing int or an empty label is written as
    // "-". The real trait was added with 2 as its last argument and prints 1.5 as 1.50. The
    // markers *VP and *MUT appear as parent 2.
    EXPECT_EQ(pop.ExportList(true),
              (TStringList{"Nr" + t + "Name" + t + "Parent1" + t + "Parent2" + t + "Height" + t +
                               "Yield" + t + "Colour",
                           "0" + t + "A" + t + "-" + t + "-" + t + "12" + t + "2.25" + t + "red",
                           "1" + t + "B" + t + "A" + t + "*VP" + t + "-" + t + "1.50" + t + "-",
                           "2" + t + "C" + t + "B" + t + "*MUT" + t + "7" + t + "-" + t + "blue"}));
}

} // namespace
