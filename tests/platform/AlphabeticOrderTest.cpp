#include "platform/AlphabeticOrder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each row in its order: every earlier text compares below every later one, both ways round.
TEST(AlphabeticOrder, TextsCompareInTheOrderOfTheRow) {
    const std::vector<std::vector<std::string>> rows = {
        // Case is ignored first, then lower case comes first.
        {"Combination_1", "combination_2", "Combination_3"},
        {"alpha", "Alpha", "beta", "Zulu"},
        {"ab", "aB", "Ab", "AB", "ac"},
        // A prefix first; digits one by one.
        {"Pop", "Pop-1", "Pop-10", "Pop-2", "Pop-2-1", "Popa"},
        {"10", "2", "a"},
        // Blanks and symbols before digits, digits before letters.
        {" x", "!x", "_x", "~x", "0x", "9x", "ax"},
        {"a b", "a_b", "a1", "ab"},
        // Hyphens and apostrophes count last: the first place where they stand, then which.
        {"coop", "co'op", "co-op", "co-o-p", "cop"},
        {"ab", "-ab", "a-b", "ab-"},
        // Accents count after the letters, case after the accents.
        {"cote", "Cote", "cot\xc3\xa9", "c\xc3\xb4te", "cotf"},
        // Windows-1252 bytes are the same letters.
        {"Rene", "Ren\xe9", "Renf"},
        {"Sm", "\x8aS", "St", "Zebra", "\x8ez"},
        // Letters that stand for two.
        {"ad", "ae", "\xc3\xa6", "\xc3\x86", "af"},
        {"sr", "ss", "\xc3\x9f", "st"},
        // Other scripts after every letter.
        {"zeta", "\xce\xb1", "\xce\xb2"},
    };
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(CompareAlphabetically(row[i], row[i]), 0) << row[i];
            for (size_t j = i + 1; j < row.size(); ++j) {
                EXPECT_LT(CompareAlphabetically(row[i], row[j]), 0) << row[i] << " < " << row[j];
                EXPECT_GT(CompareAlphabetically(row[j], row[i]), 0) << row[j] << " > " << row[i];
            }
        }
    }
}

TEST(AlphabeticOrder, TextsShownAlikeAreEqual) {
    EXPECT_EQ(CompareAlphabetically("Ren\xe9", "Ren\xc3\xa9"), 0); // Windows-1252 and UTF-8
    EXPECT_EQ(CompareAlphabetically("", ""), 0);
    EXPECT_LT(CompareAlphabetically("", "-"), 0);
}

} // namespace
