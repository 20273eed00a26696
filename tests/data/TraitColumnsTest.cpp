#include "data/TraitColumns.h"

#include "data/DataStore.h"
#include "data/TextHelpers.h"

#include <gtest/gtest.h>

namespace {

struct TTraitCase {
    std::vector<std::string> unknown;
    std::vector<std::string> values;
    uint8_t type;
    std::vector<std::string> categories; // letters or labels
    int width;
    int minIndiv, maxIndiv;          // integer and real columns
    int decimals;                    // real columns
    std::vector<std::string> stored; // each value read back, "?" for missing
};

std::vector<std::string> Categories(const TIndivDatum& d) {
    std::vector<std::string> out;
    for (char c : d.LetterCategories)
        out.push_back(std::string(1, c));
    for (const std::string& s : d.Categories)
        out.push_back(s);
    return out;
}

class TraitColumnsTest : public ::testing::TestWithParam<TTraitCase> {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }
};

} // namespace

TEST_P(TraitColumnsTest, Typing) {
    const TTraitCase& c = GetParam();
    UnknownSymbols = c.unknown;
    Indiv.assign(c.values.size(), TIndiv());
    std::vector<std::string_view> values(c.values.begin(), c.values.end());
    TIndivDatum& d = IndivDatum.emplace_back();
    TypeTraitColumn(d, values);
    EXPECT_EQ(int(d.Type), int(c.type));
    EXPECT_EQ(Categories(d), c.categories);
    EXPECT_EQ(d.CategoryCount(), int(c.categories.size()));
    EXPECT_EQ(d.Width, c.width);
    EXPECT_EQ(d.TableIndex, 0);
    if (d.Type == ttInteger || d.Type == ttReal) {
        EXPECT_EQ(d.MinIndiv, c.minIndiv);
        EXPECT_EQ(d.MaxIndiv, c.maxIndiv);
        EXPECT_EQ(d.Decimals, c.decimals);
    }
    std::vector<std::string> stored;
    for (int i = 0; i < int(c.values.size()); ++i)
        stored.push_back(TraitValueText(0, i, "?"));
    EXPECT_EQ(stored, c.stored);
}

TEST_P(TraitColumnsTest, TheValuesInAnotherOrderGiveTheSameColumn) {
    const TTraitCase& c = GetParam();
    UnknownSymbols = c.unknown;
    Indiv.assign(c.values.size(), TIndiv());
    // Value k belongs to individual n - 1 - k, and the texts are given so.
    const size_t n = c.values.size();
    std::vector<std::string_view> values;
    std::vector<int32_t> individuals;
    for (size_t k = 0; k < n; ++k) {
        values.push_back(c.values[n - 1 - k]);
        individuals.push_back(int32_t(n - 1 - k));
    }
    TIndivDatum& d = IndivDatum.emplace_back();
    TypeTraitColumn(d, values, individuals);
    EXPECT_EQ(int(d.Type), int(c.type));
    EXPECT_EQ(Categories(d), c.categories);
    EXPECT_EQ(d.Width, c.width);
    if (d.Type == ttInteger || d.Type == ttReal) {
        EXPECT_EQ(d.MinIndiv, c.minIndiv);
        EXPECT_EQ(d.MaxIndiv, c.maxIndiv);
        EXPECT_EQ(d.Decimals, c.decimals);
    }
    std::vector<std::string> stored;
    for (int i = 0; i < int(n); ++i)
        stored.push_back(TraitValueText(0, i, "?"));
    EXPECT_EQ(stored, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TraitColumnsTest,
    ::testing::Values(
        // Single digits make a letter column.
        TTraitCase{{"-"},
                   {"1", "2", "-", "3", "2"},
                   ttLetter,
                   {"1", "2", "3"},
                   1,
                   0,
                   0,
                   0,
                   {"1", "2", "?", "3", "2"}},
        TTraitCase{{"-"}, {"10", "2", "-"}, ttInteger, {}, 2, 1, 0, 0, {"10", "2", "?"}},
        // Equal extremes: the first individual holding them.
        TTraitCase{{"-"},
                   {"30", "10", "10", "50", "50"},
                   ttInteger,
                   {},
                   2,
                   1,
                   3,
                   0,
                   {"30", "10", "10", "50", "50"}},
        TTraitCase{{"-"}, {"-15", "7", "+12"}, ttInteger, {}, 3, 0, 2, 0, {"-15", "7", "12"}},
        // Either decimal separator; the most decimals count.
        TTraitCase{{"-"}, {"1.5", "2,25", "3"}, ttReal, {}, 4, 0, 2, 2, {"1.50", "2.25", "3.00"}},
        TTraitCase{{"-"}, {"1.25", "3", "4"}, ttReal, {}, 4, 0, 2, 2, {"1.25", "3.00", "4.00"}},
        TTraitCase{{"-"}, {"-12.5", "1e3", "-"}, ttReal, {}, 6, 0, 1, 1, {"-12.5", "1000.0", "?"}},
        // The missing-value code itself is no integer value.
        TTraitCase{{"-"}, {"-2147483647", "5"}, ttReal, {}, 11, 0, 1, 0, {"-2147483647", "5"}},
        // Labels in byte order: upper case first.
        TTraitCase{{"-"},
                   {"ab", "Ab", "ab", "-"},
                   ttLabel,
                   {"Ab", "ab"},
                   2,
                   0,
                   0,
                   0,
                   {"ab", "Ab", "ab", "?"}},
        TTraitCase{{"-"},
                   {"red", "1.5", "green"},
                   ttLabel,
                   {"1.5", "green", "red"},
                   5,
                   0,
                   0,
                   0,
                   {"red", "1.5", "green"}},
        // Only missing values: a letter column without categories.
        TTraitCase{{"-"}, {"-", "-"}, ttLetter, {}, 1, 0, 0, 0, {"?", "?"}},
        TTraitCase{{"NA"}, {"NA", "NA"}, ttLetter, {}, 2, 0, 0, 0, {"?", "?"}},
        // A wider unknown symbol makes single characters integers, reals or labels.
        TTraitCase{{"NA"}, {"1", "2", "NA"}, ttInteger, {}, 1, 0, 1, 0, {"1", "2", "?"}},
        TTraitCase{{"NA"}, {"a", "b", "NA"}, ttLabel, {"a", "b"}, 1, 0, 0, 0, {"a", "b", "?"}},
        // Every unknown symbol is missing, not only the first.
        TTraitCase{{"-", "x"}, {"b", "x", "a"}, ttLetter, {"a", "b"}, 1, 0, 0, 0, {"b", "?", "a"}},
        // Letters in the order of their code as a signed byte: 0xE9 first.
        TTraitCase{{"-"},
                   {"b", "\xE9", "A"},
                   ttLetter,
                   {"\xE9", "A", "b"},
                   1,
                   0,
                   0,
                   0,
                   {"b", "\xE9", "A"}}));
