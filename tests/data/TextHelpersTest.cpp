/*
 * Checks the text helpers that reading and writing share: number parsing that takes a dot or a
 * comma as decimal separator, quoting names so they read back as one item, parent labels chosen by
 * MotherColumn, trait and category values as text, and map positions with one decimal. Tests that
 * set store globals (MotherColumn, Indiv, the trait tables) reset them or clear the store before
 * they end.
 */
#include "data/TextHelpers.h"

#include "data/DataStore.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(TextHelpers, StrToFloatAnyTakesEitherSeparator) {
    // Only one separator of either kind is taken, so "1,2,3" and "1.2,3" fail; a leading space, a
    // sign, a bare leading or trailing separator and an exponent are accepted, while "nan", "inf"
    // and a lone sign are refused. The throwing form must give the same value or throw
    // EConvertError.
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"2.5", true, 2.5}, {"2,5", true, 2.5},   {"-0,25", true, -0.25},
        {"7", true, 7},     {"1,5e2", true, 150}, {"abc", false, 0},
        {"", false, 0},     {"1,2,3", false, 0},  {"1.2,3", false, 0},
        {"nan", false, 0},  {"inf", false, 0},    {"+0.5", true, 0.5},
        {"5.", true, 5},    {".5", true, 0.5},    {"-", false, 0},
        {"1,", true, 1},    {" 2.5", true, 2.5},  {"123456789012345.6", true, 123456789012345.6},
        {"0.1", true, 0.1}, {"1-2", false, 0},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(TryStrToFloatAny(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
            EXPECT_DOUBLE_EQ(StrToFloatAny(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(StrToFloatAny(c.text), EConvertError) << c.text;
        }
    }
}

TEST(TextHelpers, StrToFloatAnyIsCorrectlyRounded) {
    // Short plain forms and long ones give the nearest double, bit for bit.
    for (const char* text : {"0.1", "0,3", "2.675", "-0.7", "99999999999999.9", "0.000000000000001",
                             "1.0000000000000001", "123456789.123456789"}) {
        // Each text, with its comma turned into a dot, is parsed by strtod as the reference;
        // EXPECT_EQ on doubles is exact, so the results must match bit for bit.
        double v = 0;
        ASSERT_TRUE(TryStrToFloatAny(text, v)) << text;
        std::string dotted(text);
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        EXPECT_EQ(v, std::strtod(dotted.c_str(), nullptr)) << text;
    }
    // The sign of zero must survive the parse.
    double negativeZero = 1;
    ASSERT_TRUE(TryStrToFloatAny("-0", negativeZero));
    EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(TextHelpers, QuoteNameQuotesWhatWouldNotReadBackAsTheSameItem) {
    // A name is quoted when leaving it bare would change how it reads: a space, a tab or a byte
    // above 127 splits it, a leading ";" starts a comment and a leading quote starts a quoted
    // item. readsBack says whether the result scans back whole; a quote inside quotes or a line
    // feed does not.
    struct Case {
        std::string text, quoted;
        bool readsBack;
    } cases[] = {
        {"Abc123", "Abc123", true},
        {"two words", "\"two words\"", true},
        {"tab\there", "\"tab\there\"", true},
        {"caf\xE9", "\"caf\xE9\"", true},
        {"", "", true},
        {"a\"b", "a\"b", true},
        {"a;b", "a;b", true},
        // Unquoted, these would read as a comment, respectively a quoted item.
        {";x", "\";x\"", true},
        {"; x", "\"; x\"", true},
        {"\"x", "\"\"x\"", false},
        // Without an escape a double quote cannot stand inside quotes.
        {"a \"b", "\"a \"b\"", false},
        {"line\nfeed", "\"line\nfeed\"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuoteName(c.text), c.quoted) << c.text;
        EXPECT_EQ(NameReadsBack(c.text), c.readsBack) << c.text;
        // An empty name quotes to nothing, so scanning its line would give the following item
        // instead of the name.
        if (!c.readsBack || c.text.empty()) continue;
        // The item rule gives the text back, whole.
        int pos = 1;
        // The tab and the following item check that scanning stops at the end of the name and does
        // not run into the next item.
        const std::string line = QuoteName(c.text) + "\tnext";
        EXPECT_EQ(ScanItem(pos, line), c.text) << c.text;
    }
}

TEST(TextHelpers, ParentLabelsFollowTheConvention) {
    // MotherColumn 0 puts the female first, 1 puts the male first and 2 gives neutral labels; the
    // caption adds the word after a space except in the neutral case.
    struct Case {
        int motherColumn;
        const char* label0;
        const char* label1;
        const char* caption0;
        const char* caption1;
    } cases[] = {
        {0, "Female", "Male", "Female parent", "Male parent"},
        {1, "Male", "Female", "Male parent", "Female parent"},
        {2, "Parent1", "Parent2", "Parent1", "Parent2"},
    };
    for (const Case& c : cases) {
        MotherColumn = c.motherColumn;
        EXPECT_EQ(ParentLabel(0), c.label0);
        EXPECT_EQ(ParentLabel(1), c.label1);
        EXPECT_EQ(ParentCaption(0, "parent"), c.caption0);
        EXPECT_EQ(ParentCaption(1, "parent"), c.caption1);
    }
    // MotherColumn is left at 2, the neutral setting, for the tests that follow.
    MotherColumn = 2;
}

TEST(TextHelpers, TraitValueTextByTypeAndMissing) {
    // Two individuals and one column of each trait type, each column pointing at row 0 of its own
    // table, with individual 1 holding the missing value. The real column's 2 decimals turn
    // 3.14159 into "3.14", the label value 1 picks "late", and a missing value gives the caller's
    // text unchanged, even with a space in it.
    ClearData();
    Indiv.assign(2, TIndiv());
    auto addColumn = [](uint8_t type, int tableIndex) {
        TIndivDatum d;
        d.Type = type;
        d.TableIndex = tableIndex;
        IndivDatum.push_back(d);
    };
    addColumn(ttLetter, 0);
    LetterTraits.push_back({'b', MissingLetter});
    addColumn(ttInteger, 0);
    IntTraits.push_back({-12, MissingInt});
    addColumn(ttReal, 0);
    IndivDatum.back().Width = 5;
    IndivDatum.back().Decimals = 2;
    RealTraits.push_back({3.14159, MissingReal});
    addColumn(ttLabel, 0);
    IndivDatum.back().Categories = {"early", "late"};
    LabelTraits.push_back({1, MissingInt});

    const char* expected[] = {"b", "-12", "3.14", "late"};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(TraitValueText(t, 0, "?"), expected[t]) << t;
        EXPECT_EQ(TraitValueText(t, 1, "miss ing"), "miss ing") << t;
    }
    ClearData();
}

TEST(TextHelpers, CategoryTextOfLetterAndLabelColumns) {
    // Letter and label columns map an index to their category list; an index past the end, a
    // negative one, or a column of another type gives the empty text.
    TIndivDatum letters;
    letters.Type = ttLetter;
    letters.LetterCategories = {'A', 'B', 'C'};
    TIndivDatum labels;
    labels.Type = ttLabel;
    labels.Categories = {"early", "late"};
    TIndivDatum integers;
    integers.Type = ttInteger;
    struct Case {
        const TIndivDatum* column;
        int category;
        const char* expected;
    } cases[] = {
        {&letters, 0, "A"},   {&letters, 2, "C"}, {&letters, 3, ""},  {&letters, -1, ""},
        {&labels, 1, "late"}, {&labels, 2, ""},   {&integers, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CategoryText(*c.column, c.category), c.expected) << c.category;
}

TEST(TextHelpers, MapPositionsHaveOneDecimal) {
    // Positions are rounded to one decimal with halves away from zero: 12.25 gives "12.3", 99.96
    // carries to "100.0", and 12.35f widened from float gives "12.4".
    struct Case {
        double position;
        const char* expected;
    } cases[] = {
        {0, "0.0"},   {12.5, "12.5"},   {12.25, "12.3"}, // halves away from zero
        {-3, "-3.0"}, {99.96, "100.0"}, {double(12.35f), "12.4"}, {1234.5, "1234.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapPositionText(c.position), c.expected) << c.position;
}
