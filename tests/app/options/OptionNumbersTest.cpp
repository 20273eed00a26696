/*
 * Tests the number helpers of the option dialogs. ReadNumber parses a comma or a point as the
 * decimal separator and throws an Exception with its own message for a bad format or an
 * out-of-range value. ScaleTrunc turns a read value into a truncated fixed-point integer without
 * the unit lost by plain multiplication. The text helpers format stored fixed-point values for
 * display.
 */
#include "app/options/OptionNumbers.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// Both range ends are allowed: "999.9" at the maximum and "0" at the minimum pass. Two separators,
// as in "1,5,0", and "nan" are format errors.
TEST(OptionNumbers, ReadNumberTakesEitherSeparatorAndRaisesItsOwnTexts) {
    struct TCase {
        const char* Text;
        double Min, Max;
        double Value;      // when no error
        const char* Error; // the message, or null
    };
    const TCase cases[] = {
        {"4,5", 0, 999.9, 4.5, nullptr},
        {"4.5", 0, 999.9, 4.5, nullptr},
        {"999.9", 0, 999.9, 999.9, nullptr},
        {"0", 0, 1, 0, nullptr},
        {"1000", 0, 999.9, 0, "Number out of range"},
        {"-1", 0, 100, 0, "Number out of range"},
        {"0.6", 0, 0.5, 0, "Number out of range"},
        {"abc", 0, 100, 0, "Invalid number format"}, // not the converter's "'abc' is not ..."
        {"", 0, 100, 0, "Invalid number format"},
        {"1,5,0", 0, 100, 0, "Invalid number format"},
        {"nan", 0, 100, 0, "Invalid number format"},
    };
    for (const TCase& t : cases) {
        if (!t.Error) {
            EXPECT_DOUBLE_EQ(ReadNumber(t.Text, t.Min, t.Max), t.Value) << t.Text;
            continue;
        }
        try {
            ReadNumber(t.Text, t.Min, t.Max);
            // Reached only when ReadNumber did not throw.
            ADD_FAILURE() << "no error for " << t.Text;
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), t.Error) << t.Text;
        }
    }
}

// The value is scaled and then truncated, never rounded: "4.567" at 100 gives 456, "0.99999" gives
// 99 and "4,09999" gives 409. "0.0001" at 10000 gives exactly 1.
TEST(OptionNumbers, TypedDecimalsScaleExactly) {
    struct TCase {
        const char* Text;
        int Scale;
        int Expected;
    };
    const TCase cases[] = {
        {"4.1", 100, 410},   {"0.29", 100, 29},     {"0.57", 10000, 5700}, {"1.1", 10000, 11000},
        {"4.567", 100, 456}, {"0.99999", 100, 99},  {"999.9", 100, 99990}, {"0.0001", 10000, 1},
        {"0", 100, 0},       {"4,09999", 100, 409}, {"8.2", 100, 820},     {"0.7", 10000, 7000},
    };
    for (const TCase& t : cases)
        EXPECT_EQ(ScaleTrunc(ReadNumber(t.Text, 0, 1000), t.Scale), t.Expected) << t.Text;
    // Plain floating point loses a unit on these.
    EXPECT_EQ(int(4.1 * 100), 409);
    EXPECT_EQ(int(0.57 * 10000), 5699);
}

// Millimetres are stored in hundredths. MillimetreText shows one decimal (450 gives "4.5"), and
// WholeMillimetreText drops the fraction (1050 gives "10", 99 gives "0"). ThresholdText takes
// ten-thousandths: 9000 gives "0.9" and 500 gives "0.05", while 9500 and 11000 both show "1".
TEST(OptionNumbers, ShownTexts) {
    EXPECT_EQ(MillimetreText(400), "4.0");
    EXPECT_EQ(MillimetreText(450), "4.5");
    EXPECT_EQ(MillimetreText(99990), "999.9");
    EXPECT_EQ(MillimetreText(0), "0.0");
    EXPECT_EQ(WholeMillimetreText(1050), "10");
    EXPECT_EQ(WholeMillimetreText(99), "0");
    EXPECT_EQ(ThresholdText(9000), "0.9");
    EXPECT_EQ(ThresholdText(9500), "1");
    EXPECT_EQ(ThresholdText(500), "0.05");
    EXPECT_EQ(ThresholdText(0), "0");
    EXPECT_EQ(ThresholdText(11000), "1");
}

} // namespace
