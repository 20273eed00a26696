/*
 * Checks that a symbol list acts as an ordered vector of strings that also answers exact
 * membership: duplicates and order are kept, copies, assignment and moves keep their members, a
 * long UNKNOWN line is read in full, and Contains matches whole texts only, including the empty
 * text when it is listed.
 */
#include "data/SymbolList.h"

#include "data/DataFileTesting.h"
#include "data/DataStore.h"

#include <gtest/gtest.h>

TEST(SymbolList, KeepsTheOrderAndTellsMembersExactly) {
    const TSymbolList symbols = {"?", "na", "?", "-"};
    EXPECT_EQ(symbols, (std::vector<std::string>{"?", "na", "?", "-"}));
    EXPECT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols.front(), "?");
    EXPECT_EQ(symbols[1], "na");
    for (const char* member : {"?", "na", "-"})
        EXPECT_TRUE(symbols.Contains(member)) << member;
    for (const char* other : {"NA", "", "n", "na "})
        EXPECT_FALSE(symbols.Contains(other)) << other;
}

TEST(SymbolList, CopiesAndMovesKeepTheirMembers) {
    TSymbolList original = {"x", "y"};
    TSymbolList copy = original;
    TSymbolList assigned;
    assigned = copy;
    TSymbolList moved = std::move(original);
    // All three lists are checked alike; clearing the copy afterwards must leave the assigned list
    // intact, so assignment gave it members of its own.
    for (const TSymbolList* list : {&copy, &assigned, &moved}) {
        EXPECT_TRUE(list->Contains("x"));
        EXPECT_TRUE(list->Contains("y"));
        EXPECT_EQ(*list, (std::vector<std::string>{"x", "y"}));
    }
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_FALSE(copy.Contains("x"));
    EXPECT_TRUE(assigned.Contains("x"));
}

TEST(SymbolList, AFileWithAnUnknownLineOfManySymbolsReadsThemAll) {
    // With twenty thousand symbols, "s19999" and "s7" as the first individual's parents and "s0"
    // as the second's second parent must all read as missing, so lookup reaches the last symbol as
    // well as the first.
    std::string line = "UNKNOWN =";
    for (int k = 0; k < 20000; ++k)
        line += " s" + std::to_string(k);
    TTempDir dir;
    ClearData();
    EXPECT_EQ(ReadDataText(dir, line + "\nA s19999 s7\nB A s0\n"), "");
    ASSERT_EQ(UnknownCount(), 20000);
    EXPECT_EQ(UnknownSymbols[0], "s0"); // the one written for a missing value
    EXPECT_EQ(MissingValueText(), "s0");
    EXPECT_EQ(Indiv[0].Crossing, nullptr);
    ASSERT_NE(Indiv[1].Crossing, nullptr);
    EXPECT_EQ(Indiv[1].Crossing->Parent2, -1);
    ClearData();
}

TEST(SymbolList, TextsThatBeginLikeASymbolOrAreEmpty) {
    const TSymbolList symbols = {"--", "n/a"};
    for (const char* other : {"-", "---", "n", "n/b", "", "a"})
        EXPECT_FALSE(symbols.Contains(other)) << other;
    EXPECT_TRUE(symbols.Contains("--"));
    EXPECT_TRUE(symbols.Contains("n/a"));
    // A byte above 127 begins a symbol as well as any other.
    const TSymbolList high = {"\xE9t\xE9", ""};
    EXPECT_TRUE(high.Contains("\xE9t\xE9"));
    EXPECT_TRUE(high.Contains(""));
    EXPECT_FALSE(high.Contains("\xE9"));
    // An empty list holds nothing, not even the empty text.
    EXPECT_FALSE(TSymbolList().Contains(""));
}
