/*
 * Checks the tokenizer's rules for separators, words and items on a line and across a string list.
 * Positions are 1-based and move past each token; words split at any separator, while items also
 * honor a leading double quote, so a quoted item may hold spaces and high bytes. Scan collects
 * tokens until it gets an empty one.
 */
#include "data/Tokenizer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// All words (or items) of a text, with the position after each.
std::vector<std::pair<std::string, int>> Scan(const std::string& text, bool items) {
    std::vector<std::pair<std::string, int>> out;
    int pos = 1;
    // The guard stops the loop after 20 calls should the scanner never return an empty token; the
    // final empty token is kept in the output with its position.
    for (int guard = 0; guard < 20; ++guard) {
        std::string t;
        if (items)
            NextItem(pos, t, text);
        else
            NextWord(pos, t, text);
        out.emplace_back(t, pos);
        if (t.empty()) break;
    }
    return out;
}
using Tokens = std::vector<std::pair<std::string, int>>;
} // namespace

TEST(Tokenizer, SeparatorRuleTakesTheCodeAsASignedByte) {
    // Every byte above 127 counts as a separator, as a negative signed char would, along with
    // space, tab, CR and NUL; '!', the quote and 127 do not.
    EXPECT_TRUE(IsSeparator(' '));
    EXPECT_TRUE(IsSeparator('\t'));
    EXPECT_TRUE(IsSeparator('\0'));
    EXPECT_TRUE(IsSeparator('\r'));
    EXPECT_TRUE(IsSeparator(char(0x80)));
    EXPECT_TRUE(IsSeparator(char(0xE9)));
    EXPECT_TRUE(IsSeparator(char(0xFF)));
    EXPECT_FALSE(IsSeparator('!'));
    EXPECT_FALSE(IsSeparator('"'));
    EXPECT_FALSE(IsSeparator(char(127)));
}

TEST(Tokenizer, WordsAndItems) {
    // A quote opens an item only at its start, so "ab\"c" stays one token in both modes; an
    // unclosed quote runs to the end of the line, a semicolon inside a word is kept, and a
    // trailing CR moves the position past it without giving a token.
    struct Case {
        std::string text;
        bool items;
        Tokens tokens;
    } cases[] = {
        {"  abc def", false, {{"abc", 6}, {"def", 10}, {"", 10}}},
        {"\"two words\" x", true, {{"two words", 12}, {"x", 14}, {"", 14}}},
        {"\"open", true, {{"open", 7}, {"", 7}}},
        {"ab\"c d\"", false, {{"ab\"c", 5}, {"d\"", 8}, {"", 8}}},
        {"ab\"c d\"", true, {{"ab\"c", 5}, {"d\"", 8}, {"", 8}}},
        {"caf\xE9lait", false, {{"caf", 4}, {"lait", 9}, {"", 9}}},
        {"\"caf\xE9 au lait\"", true, {{"caf\xE9 au lait", 15}, {"", 15}}},
        {"\"\" x", true, {{"", 3}}}, // an empty quoted item reads as empty
        {"a;b ;c", false, {{"a;b", 4}, {";c", 7}, {"", 7}}},
        {"x\r", false, {{"x", 2}, {"", 3}}},
        {"", false, {{"", 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scan(c.text, c.items), c.tokens) << c.text;
}

TEST(Tokenizer, NextTokenOutsideTheListLeavesThePosition) {
    // A line index outside the list gives an empty item and leaves the position untouched, both
    // one past the end and at -1.
    TStringList list{"a \"b c\""};
    int pos = 1;
    std::string item;
    NextToken(0, pos, item, list);
    EXPECT_EQ(item, "a");
    NextToken(0, pos, item, list);
    EXPECT_EQ(item, "b c");
    pos = 3;
    NextToken(1, pos, item, list);
    EXPECT_EQ(item, "");
    EXPECT_EQ(pos, 3);
    NextToken(-1, pos, item, list);
    EXPECT_EQ(item, "");
    EXPECT_EQ(pos, 3);
}

TEST(Tokenizer, SkipBlanksInListPassesEmptyLinesAndComments) {
    // Empty lines, lines of blanks and lines holding only a comment are passed, and the position
    // lands on the first token, 3 in "  token ; rest". From after "token" the rest of that line is
    // a comment, so the next line starts at 1; from 5, past the end of "last", the list is
    // exhausted.
    TStringList list{"", "   \t", "; a comment", "  ;x", "  token ; rest", "last"};
    int line = 0, pos = 1;
    SkipBlanksInList(line, pos, list);
    EXPECT_EQ(line, 4);
    EXPECT_EQ(pos, 3);
    pos = 8; // after "token"
    SkipBlanksInList(line, pos, list);
    EXPECT_EQ(line, 5);
    EXPECT_EQ(pos, 1);
    pos = 5;
    SkipBlanksInList(line, pos, list);
    EXPECT_EQ(line, 6); // exhausted: index equals the count
    EXPECT_EQ(pos, 5);  // and the position is left as it was
    SkipBlanksInList(line, pos, list);
    EXPECT_EQ(line, 6);
}
