/*
 * Checks the three word classes the data reader tells apart: cross-type indicators, unknown
 * symbols and reserved words. The fixture declares the store's unknown, null-homozygote and
 * confirmed-null symbols before each test and puts the two null symbols back to their defaults
 * afterwards, so every expectation below holds for the symbols declared in SetUp or in the test
 * itself.
 */
#include "data/ReservedWords.h"

#include "data/DataStore.h"

#include <gtest/gtest.h>

namespace {
class ReservedWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The symbols are assigned after ClearData, so the test sees these values whatever
        // ClearData resets.
        ClearData();
        UnknownSymbols = {"-", "na"};
        NullHomozSymbol = "$";
        ConfirmedNullSymbol = "null";
    }
    void TearDown() override {
        // The null symbols go back to their defaults before ClearData, so later tests in the same
        // process do not inherit "$" or "null".
        NullHomozSymbol = DefaultNullHomoz;
        ConfirmedNullSymbol = DefaultConfirmedNull;
        ClearData();
    }
};
} // namespace

TEST_F(ReservedWordsTest, Classes) {
    // Each row gives the answer of all three predicates at once: indicators match without regard
    // to case but only as whole words ("*SELFING" and "SELF" fail), keywords also ignore case but
    // not extra letters ("GROUPS"), and indicators and declared symbols count as reserved.
    struct Case {
        const char* text;
        bool indicator, unknown, reserved;
    } cases[] = {
        {"*SELF", true, false, true},
        {"*self", true, false, true},
        {"*Cross", true, false, true},
        {"*DH", true, false, true},
        {"*mut", true, false, true},
        {"*VP", true, false, true},
        {"*SELFING", false, false, false},
        {"SELF", false, false, false},
        {"-", false, true, true},
        {"na", false, true, true},
        {"NA", false, false, false}, // unknown symbols are case-sensitive
        {"$", false, false, true},
        {"null", false, false, true},
        {"NULL", false, false, false}, // so are the null symbols
        {"Population", false, false, true},
        {"unknown", false, false, true},
        {"nullhomoz", false, false, true},
        {"ConfirmedNull", false, false, true},
        {"nalleles", false, false, true},
        {"ploidy", false, false, true},
        {"Pedigree", false, false, true},
        {"name", false, false, true},
        {"group", false, false, true},
        {"LinkageGroup", false, false, true},
        {"map", false, false, true},
        {"locus", false, false, true},
        {"allelenames", false, false, true},
        {"FounderAlleles", false, false, true},
        {"alleles", false, false, true},
        {"IBDposition", false, false, true},
        {"ibdpositions", false, false, true},
        {"GROUPS", false, false, false},
        {"A1", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCrossTypeIndicator(c.text), c.indicator) << c.text;
        EXPECT_EQ(IsUnknownSymbol(c.text), c.unknown) << c.text;
        EXPECT_EQ(IsReservedWord(c.text), c.reserved) << c.text;
    }
}

TEST_F(ReservedWordsTest, TheFileSymbolsAreReservedAsDeclared) {
    // Reservation follows the current symbols: after redeclaring them, the old "-" and "$" are no
    // longer reserved, and "N0" is reserved only in its declared case.
    UnknownSymbols = {"?"};
    NullHomozSymbol = "0";
    ConfirmedNullSymbol = "N0";
    EXPECT_TRUE(IsReservedWord("?"));
    EXPECT_FALSE(IsReservedWord("-"));
    EXPECT_TRUE(IsReservedWord("0"));
    EXPECT_TRUE(IsReservedWord("N0"));
    EXPECT_FALSE(IsReservedWord("n0"));
    EXPECT_FALSE(IsReservedWord("$"));
}
