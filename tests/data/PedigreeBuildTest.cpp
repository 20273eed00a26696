#include "data/PedigreeBuild.h"

#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/WorkerPool.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using TLine = std::array<const char*, 3>;

class PedigreeBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearData();
        UnknownSymbols = {"-", "?"};
    }
    void TearDown() override { ClearData(); }

    // Builds the lines (in pedigree order) into a fresh Indiv, with the unknown symbols as
    // they are; returns the error message of
    // the first line that fails, or "".
    static std::string Build(const std::vector<TLine>& lines) {
        std::vector<std::string> symbols = UnknownSymbols;
        ClearData();
        UnknownSymbols = symbols;
        Indiv.assign(lines.size(), TIndiv());
        TPedigreeBuilder builder;
        try {
            for (size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(builder.AddIndiv(lines[i][0], lines[i][1], lines[i][2]), int(i));
        } catch (const Exception& e) {
            return e.Message;
        }
        return "";
    }

    static int CrossingCount() {
        int n = 0;
        for (TCrossing* c = FirstCrossing; c; c = c->Next)
            ++n;
        return n;
    }
};

} // namespace

TEST_F(PedigreeBuildTest, CrossingTypesAndParents) {
    struct Case {
        TLine line;
        int type, parent1, parent2;
    } cases[] = {
        {{"C", "A", "B"}, ctCross, 0, 1},
        {{"C", "A", "A"}, ctSelfing, 0, 0},
        {{"C", "A", "*SELF"}, ctSelfing, 0, 0},
        {{"C", "A", "*self"}, ctSelfing, 0, 0}, // indicators compare upper-cased
        {{"C", "B", "*DH"}, ctDH, 1, 1},
        {{"C", "A", "*Mut"}, ctMutation, 0, 0},
        {{"C", "B", "*vp"}, ctVegProp, 1, 1},
        {{"C", "A", "-"}, ctCross, 0, -1},
        {{"C", "?", "B"}, ctCross, -1, 1},
        // Names are case-sensitive everywhere: p1 and P1 are two parents of a cross.
        {{"C", "p1", "P1"}, ctCross, 2, 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(
            Build({{"A", "-", "-"}, {"B", "-", "?"}, {"p1", "-", "-"}, {"P1", "-", "-"}, c.line}),
            "")
            << c.line[1] << " " << c.line[2];
        const TIndiv& child = Indiv[4];
        ASSERT_NE(child.Crossing, nullptr);
        EXPECT_EQ(child.Crossing->Type, c.type) << c.line[1] << " " << c.line[2];
        EXPECT_EQ(child.Crossing->Parent1, c.parent1);
        EXPECT_EQ(child.Crossing->Parent2, c.parent2);
        EXPECT_EQ(child.Crossing->Children, std::vector<int32_t>{4});
        EXPECT_EQ(child.Name, "C");
        EXPECT_EQ(FindIndiv("C"), 4);
        // A crossing is listed at each known parent, a uniparental one once.
        int listed = 0;
        for (const TIndiv& ind : Indiv)
            listed += ind.CrossingCount();
        EXPECT_EQ(listed, (c.parent1 >= 0) + (c.type == ctCross && c.parent2 >= 0));
    }
}

TEST_F(PedigreeBuildTest, FoundersHaveNoCrossing) {
    ASSERT_EQ(Build({{"A", "-", "-"}, {"B", "?", "-"}}), "");
    EXPECT_EQ(Indiv[0].Crossing, nullptr);
    EXPECT_EQ(Indiv[1].Crossing, nullptr);
    EXPECT_EQ(FirstCrossing, nullptr);
}

TEST_F(PedigreeBuildTest, Messages) {
    struct Case {
        std::vector<TLine> lines;
        std::string message;
    } cases[] = {
        {{{"A", "-", "-"}, {"A", "-", "-"}}, "Duplicate Indiv A"},
        {{{"A", "-", "-"}, {"C", "Z", "A"}}, "Parent 1 of C doesn't appear before C"},
        {{{"A", "-", "-"}, {"C", "A", "Z"}}, "Parent 2 of C doesn't appear before C"},
        {{{"A", "-", "-"}, {"C", "-", "*DH"}},
         "Parent 1 of C is unknown and cannot be part of uniparental inheritance"},
        {{{"A", "-", "-"}, {"C", "?", "*SELF"}},
         "Parent 1 of C is unknown and cannot be part of uniparental inheritance"},
        // *CROSS passes the sort, but a cross needs a second parent.
        {{{"A", "-", "-"}, {"C", "A", "*CROSS"}}, "Parent 2 of C doesn't appear before C"},
        // A parent must come before its offspring.
        {{{"C", "A", "-"}, {"A", "-", "-"}}, "Parent 1 of C doesn't appear before C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.lines), c.message) << c.message;
}

TEST_F(PedigreeBuildTest, FullSibsShareOneCrossingHalfSibsDoNot) {
    ASSERT_EQ(Build({{"A", "-", "-"},
                     {"B", "-", "-"},
                     {"S1", "A", "B"},
                     {"S2", "A", "B"},
                     {"R", "B", "A"}, // parents in the other columns: another crossing
                     {"H1", "A", "-"},
                     {"H2", "A", "-"}, // an unknown parent is never shared
                     {"F1", "A", "A"},
                     {"F2", "A", "*SELF"}, // selfed offspring of one parent share
                     {"D1", "A", "*DH"}}),
              "");
    EXPECT_EQ(Indiv[2].Crossing, Indiv[3].Crossing);
    EXPECT_EQ(Indiv[2].Crossing->Children, (std::vector<int32_t>{2, 3}));
    EXPECT_NE(Indiv[4].Crossing, Indiv[2].Crossing);
    EXPECT_NE(Indiv[5].Crossing, Indiv[6].Crossing);
    EXPECT_EQ(Indiv[7].Crossing, Indiv[8].Crossing);
    EXPECT_NE(Indiv[9].Crossing, Indiv[7].Crossing);
    EXPECT_EQ(CrossingCount(), 6);
    // The list is in creation order, with serial numbers from 0.
    int serial = 0;
    for (TCrossing* c = FirstCrossing; c; c = c->Next)
        EXPECT_EQ(c->Serial, serial++);
    EXPECT_EQ(LastCrossing->Children, std::vector<int32_t>{9});
    // A is parent of every crossing; B of the two crosses with it.
    EXPECT_EQ(Indiv[0].CrossingCount(), 6);
    EXPECT_EQ(Indiv[1].CrossingCount(), 2);
}

TEST_F(PedigreeBuildTest, UnknownSymbolsCompareAsWritten) {
    // A symbol declared in lower case is an unknown parent like any other.
    UnknownSymbols = {"na"};
    ASSERT_EQ(Build({{"A", "na", "na"}, {"B", "A", "na"}}), "");
    EXPECT_EQ(Indiv[0].Crossing, nullptr);
    EXPECT_EQ(Indiv[1].Crossing->Parent2, -1);
    // An individual named x is a parent although X is an unknown symbol.
    UnknownSymbols = {"X", "-"};
    ASSERT_EQ(Build({{"x", "-", "-"}, {"c", "x", "-"}}), "");
    ASSERT_NE(Indiv[1].Crossing, nullptr);
    EXPECT_EQ(Indiv[1].Crossing->Parent1, 0);
}

namespace {

// The crossings in comparable form: per individual its crossing's serial and the serials
// of its crossings as a parent; per crossing, in list order, its fields and children.
std::vector<std::string> CrossingDump() {
    auto serial = [](const TCrossing* c) { return c ? std::to_string(c->Serial) : "-"; };
    std::vector<std::string> dump;
    for (const TIndiv& ind : Indiv) {
        std::string row = serial(ind.Crossing) + ":";
        for (const TCrossing* c : ind.Crossings)
            row += " " + serial(c);
        dump.push_back(row);
    }
    for (const TCrossing* c = FirstCrossing; c; c = c->Next) {
        std::string row = serial(c) + " " + std::to_string(c->Type) + " " +
                          std::to_string(c->Parent1) + " " + std::to_string(c->Parent2) + ":";
        for (int32_t child : c->Children)
            row += " " + std::to_string(child);
        dump.push_back(row + " after " + serial(c->Prev));
    }
    return dump;
}

} // namespace

TEST_F(PedigreeBuildTest, JoiningAllAtOnceMakesTheSameCrossingsAsOneByOne) {
    // Parent 0 has 22,000 children in crosses with ten others, parent 1 thousands more;
    // families of full sibs, half sibs with an unknown parent, selfings, founders between
    // them; more crossings than the first chunks of the crossing store hold.
    std::vector<TParentage> parentage(40000);
    for (size_t v = 12; v < parentage.size(); ++v) {
        TParentage& p = parentage[v];
        const int kind = int(v % 7);
        p.Type = kind == 6 ? ctSelfing : ctCross;
        p.Parent1 = kind < 4 ? 0 : int32_t(v % 5 == 0 ? 1 : v / 3);
        p.Parent2 = p.Type == ctSelfing ? p.Parent1 : kind == 5 ? -1 : int32_t(2 + v % 10);
        if (v % 97 == 0) p = TParentage(); // a founder
    }
    Indiv.assign(parentage.size(), TIndiv());
    for (size_t v = 0; v < parentage.size(); ++v)
        TPedigreeBuilder::JoinCrossing(int(v), parentage[v]);
    const std::vector<std::string> oneByOne = CrossingDump();
    ASSERT_EQ(Indiv[0].CrossingCount(), 10);
    ASSERT_GT(Indiv[0].Crossings[0]->ChildCount(), 2000);
    ClearData();
    UnknownSymbols = {"-", "?"};
    Indiv.assign(parentage.size(), TIndiv());
    TWorkerPool pool(2);
    TPedigreeBuilder::JoinCrossings(parentage, pool);
    EXPECT_EQ(CrossingDump(), oneByOne);
    // The crossings found through the index are those in the list.
    for (const TCrossing* c = FirstCrossing; c; c = c->Next) {
        if (c->Parent1 < 0 || c->Parent2 < 0) continue;
        ASSERT_EQ(FindCrossing(c->Parent1, c->Parent2, c->Type)->Serial, c->Serial);
    }
}

TEST_F(PedigreeBuildTest, ParentageRulesAndTheirErrors) {
    struct Case {
        bool taken;
        const char *parent1, *parent2;
        int32_t named1, named2;
        TBuildError error;
        TParentage parentage;
    } cases[] = {
        {true, "-", "-", -1, -1, TBuildError::Duplicate, {}},
        {false, "-", "?", -1, -1, TBuildError::None, {}},
        {false, "A", "B", 3, 4, TBuildError::None, {ctCross, 3, 4}},
        {false, "A", "-", 3, -1, TBuildError::None, {ctCross, 3, -1}},
        {false, "-", "B", -1, 4, TBuildError::None, {ctCross, -1, 4}},
        {false, "A", "A", 3, 3, TBuildError::None, {ctSelfing, 3, 3}},
        {false, "A", "*vp", 3, -1, TBuildError::None, {ctVegProp, 3, 3}},
        {false, "A", "B", -1, 4, TBuildError::Parent1NotBefore, {}},
        {false, "A", "B", 3, -1, TBuildError::Parent2NotBefore, {}},
        {false, "A", "*CROSS", 3, -1, TBuildError::Parent2NotBefore, {}},
        {false, "A", "*CROSS", 3, 5, TBuildError::None, {ctCross, 3, 5}}, // one named *CROSS
        {false, "?", "*DH", -1, -1, TBuildError::Uniparental, {}},
        {false, "A", "*MUT", -1, -1, TBuildError::Parent1NotBefore, {}},
    };
    for (const Case& c : cases) {
        TParentage parentage;
        const TBuildError error =
            FindParentage(c.taken, c.parent1, c.named1, c.parent2, c.named2, parentage);
        EXPECT_EQ(int(error), int(c.error)) << c.parent1 << " " << c.parent2;
        if (error != TBuildError::None) continue;
        EXPECT_EQ(parentage.Type, c.parentage.Type) << c.parent1 << " " << c.parent2;
        EXPECT_EQ(parentage.Parent1, c.parentage.Parent1);
        EXPECT_EQ(parentage.Parent2, c.parentage.Parent2);
    }
    EXPECT_EQ(BuildErrorMessage(TBuildError::Parent2NotBefore, "C"),
              "Parent 2 of C doesn't appear before C");
}
