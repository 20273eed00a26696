#include "data/BlockIndividuals.h"

#include "data/AlleleNames.h"
#include "data/MarkerTesting.h"

#include <gtest/gtest.h>

TEST(BlockIndividuals, FindsEveryNameWhateverTheOrderOfTheBlocks) {
    SetUpPedigree({"A", "B", "C", "D", "AB"});
    TBlockIndividuals block;
    // Each block: the names of its lines; each must give the individual of that name.
    const std::vector<std::vector<std::string>> blocks = {
        {"A", "B", "C", "D", "AB"},
        {"A", "B", "C", "D", "AB"}, // the same order: every guess is right
        {"A", "C", "D", "AB"},      // B left out
        {"D", "C", "B", "A", "x"},  // reversed, then an unknown name
        {"AB", "A", "B", "b", ""},
    };
    for (const auto& names : blocks) {
        block.Begin();
        for (const std::string& name : names)
            EXPECT_EQ(block.Find(name), IndivIndexByName(name)) << name;
    }
    ClearData();
}

TEST(BlockIndividuals, LinesEndAtReservedWords) {
    // "Locus" can be an individual's name (quoted in the pedigree); it ends a block anyway.
    SetUpPedigree({"A", "Locus"});
    TBlockIndividuals block;
    block.Begin();
    struct Case {
        std::string name;
        bool line;
        int index;
    } cases[] = {{"A", true, 0},  {"Locus", false, 0}, {"B", true, -1}, {"ALLELES", false, 0},
                 {"-", false, 0}, {"", false, 0},      {"A", true, 0}};
    for (const Case& c : cases) {
        int index = 99;
        EXPECT_EQ(block.LineIndividual(c.name, index), c.line) << c.name;
        if (c.line) {
            EXPECT_EQ(index, c.index) << c.name;
        }
    }
    ClearData();
}

TEST(BlockIndividuals, MarksAreCountedPerBlock) {
    SetUpPedigree({"A", "B"});
    TBlockIndividuals block;
    block.Begin();
    EXPECT_TRUE(block.MarkSeen(0));
    EXPECT_FALSE(block.MarkSeen(0));
    EXPECT_TRUE(block.MarkSeen(1));
    block.Begin();
    EXPECT_TRUE(block.MarkSeen(0));
    // A new pedigree starts afresh.
    SetUpPedigree({"A", "B", "C"});
    block.Begin();
    EXPECT_TRUE(block.MarkSeen(2));
    EXPECT_TRUE(block.MarkSeen(0));
    ClearData();
}

TEST(AlleleNameIndex, FindsAsTheListDoes) {
    // Names that share lengths and first and last bytes fall into one slot.
    std::vector<std::string> names = {"102", "112", "122", "A", "C", "a1", "b1", "null1"};
    for (int k = 0; k < 200; ++k)
        names.push_back("x" + std::to_string(k));
    names.resize(MaxAlleleNames);
    TAlleleNameIndex index;
    index.Build(names);
    for (const std::string& name : names)
        EXPECT_EQ(index.Find(name), FindAlleleName(name, names)) << name;
    for (const char* other : {"", "132", "c", "a2", "x", "x1000", "1"})
        EXPECT_EQ(index.Find(other), -1) << other;
}
