/*
 * Checks the number text conversions. TryStrToInt and TryStrToFloat follow a strict grammar;
 * StrToInt and StrToFloat throw EConvertError quoting the input cut to 200 characters; FloatToStrF
 * writes fixed and general forms with its own rounding and special texts.
 */
#include "platform/NumberText.h"

#include "platform/Exception.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

TEST(StrToInt, AcceptsDecimalIntegersAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"  12", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"$10", false, 0},
        {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -99 shows that a rejected text leaves the output untouched.
        int32_t v = -99;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(v, -99) << c.text;
    }
}

TEST(StrToInt, RaisesTheConversionMessageQuotingAtMost200Characters) {
    struct Case {
        std::function<void()> convert;
        std::string message;
    } cases[] = {
        {[] { StrToInt("abc"); }, "'abc' is not a valid integer value"},
        {[] { StrToInt(std::string(1000000, '7') + "x"); },
         "'" + std::string(200, '7') + "...' is not a valid integer value"},
        {[] { StrToFloat("x1"); }, "'x1' is not a valid floating point value"},
        {[] { StrToFloat(std::string(300, 'y')); },
         "'" + std::string(200, 'y') + "...' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        try {
            c.convert();
            ADD_FAILURE() << "no exception: " << c.message;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
}

TEST(StrToFloat, GrammarCases) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"2.5", true, 2.5},  {"-2.5", true, -2.5}, {"+3", true, 3},         {".5", true, 0.5},
        {"5.", true, 5},     {"1e3", true, 1000},  {"1.5E-2", true, 0.015}, {" 7 ", true, 7},
        {"2,5", false, 0},   {"", false, 0},       {".", false, 0},         {"e5", false, 0},
        {"1e", false, 0},    {"inf", false, 0},    {"nan", false, 0},       {"INF", false, 0},
        {"0x1p3", false, 0}, {"1e999", false, 0},  {"1.2.3", false, 0},     {"1 2", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    double v;
    // The third argument is the decimal separator, so with ',' the text "2,5" is accepted.
    EXPECT_TRUE(TryStrToFloat("2,5", v, ','));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_THROW(StrToFloat("x"), EConvertError);
}

TEST(FloatToStrF, FixedFormat) {
    struct Case {
        double value;
        int precision, digits;
        const char* text;
    } cases[] = {
        {0.5, 4, 2, "0.50"},
        {120.0 / 240.0, 4, 2, "0.50"},
        {12.5, 8, 2, "12.50"},
        {12.125, 8, 2, "12.13"}, // halves round away from zero
        {-12.125, 8, 2, "-12.13"},
        {2.675, 8, 2, "2.67"},     // 2.675 is just below 2.675 in binary
        {123.456, 4, 2, "123.50"}, // 4 significant digits, then zeros
        {1.0, 8, 3, "1.000"},
        {0.0, 8, 3, "0.000"},
        {-0.001, 8, 2, "0.00"}, // no minus sign on a value that rounds to zero
        {0.999, 8, 2, "1.00"},
        {9.995, 8, 2, "9.99"},    // binary 9.99499999...
        {99.995, 8, 2, "100.00"}, // binary 99.995000000000004...
        {0.0123, 8, 3, "0.012"},
        {1234.5, 100, 1, "1234.5"}, // precision is capped
        {7, 8, 0, "7"},
        {0.6, 8, 0, "1"},
        {3.14159, 8, 3, "3.142"},
        {123456.0, 3, 2, "1.23E5"}, // more digits before the point than precision
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, ffFixed, c.precision, c.digits), c.text)
            << c.value << " " << c.precision << " " << c.digits;
}

TEST(FloatToStrF, GeneralFormat) {
    struct Case {
        double value;
        int precision;
        // The value gets at most precision significant digits with trailing zeros dropped. The
        // exponent form is used for 12345 at 4 digits and for 1E-5, with no plus sign or padding,
        // while 0.0001234 stays fixed.
        const char* text;
    } cases[] = {
        {12.5, 4, "12.5"},           {12.0, 4, "12"},         {0.25, 4, "0.25"},
        {12.3456, 4, "12.35"},       {12345.0, 4, "1.235E4"}, {0.00001, 4, "1E-5"},
        {0.0001234, 4, "0.0001234"}, {0.0, 4, "0"},           {-3.5, 4, "-3.5"},
        {1e20, 15, "1E20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, ffGeneral, c.precision, 0), c.text) << c.value;
}

TEST(FloatToStrF, NonFiniteValuesHaveAText) {
    // Non-finite values give INF, -INF or NAN in either format.
    EXPECT_EQ(FloatToStrF(std::numeric_limits<double>::infinity(), ffFixed, 8, 2), "INF");
    EXPECT_EQ(FloatToStrF(-std::numeric_limits<double>::infinity(), ffFixed, 8, 2), "-INF");
    EXPECT_EQ(FloatToStrF(std::nan(""), ffGeneral, 8, 2), "NAN");
}
