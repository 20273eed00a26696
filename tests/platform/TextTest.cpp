/*
 * Checks the ASCII-only text helpers: case folding leaves bytes above 127 as they are, Trim strips
 * blanks and line ends at both sides, and Excerpt cuts at 200 characters and adds "...".
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

TEST(Text, CaseFoldingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase("Ploidy = 4; \xE9t\xC9"), "PLOIDY = 4; \xE9T\xC9");
    EXPECT_EQ(LowerCase("ABC-xyz"), "abc-xyz");
    EXPECT_TRUE(SameText("Pedigree", "PEDIGREE"));
    EXPECT_FALSE(SameText("Pedigree", "PEDIGREES"));
    // UpperEquals upper-cases only its first argument, so "*SELF" against "*self" fails.
    EXPECT_TRUE(UpperEquals("*self", "*SELF"));
    EXPECT_FALSE(UpperEquals("*SELF", "*self"));
}

TEST(Text, TrimAndReplace) {
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(ReplaceAll("a.b.c", ".", ","), "a,b,c");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, ExcerptsKeepAtMost200CharactersOfAText) {
    EXPECT_EQ(Excerpt(""), "");
    EXPECT_EQ(Excerpt(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(Excerpt(std::string(201, 'a')), std::string(200, 'a') + "...");
    EXPECT_EQ(Excerpt(std::string(10000000, 'b')), std::string(200, 'b') + "...");
}
