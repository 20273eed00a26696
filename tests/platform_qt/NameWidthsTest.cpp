#include "platform/qt/NameWidths.h"

#include "platform/qt/QtFont.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QFontMetrics>

// Names measured through the shared digit patterns are exactly as wide as each name measured
// on its own, in the fonts a list may have, whatever order the names come in.
TEST(NameWidths, EveryNameIsAsWideAsMeasuredAlone) {
    // The names put digits next to letters, punctuation and other digits ("11", "I11", "111"),
    // include pairs a font may kern such as "AV" and "T.", an empty name, one name in both UTF-8
    // and Windows-1252 spellings, and "1" twice, so a repeat measured after others must still
    // match.
    const std::vector<std::string> names = {"I473",
                                            "I1",
                                            "I999999",
                                            "I100000",
                                            "P1-23",
                                            "P9-87",
                                            "BC2F3-1023/5",
                                            "1",
                                            "7",
                                            "11",
                                            "17",
                                            "Wide name 123",
                                            "W111",
                                            "W999",
                                            "\"quoted 42\"",
                                            "A.7",
                                            "x",
                                            "",
                                            "C\xC3\xA8"
                                            "amp 12",
                                            "C\xE8"
                                            "amp 12",
                                            "\xE2\x82\xAC"
                                            "90",
                                            "f1l",
                                            "fil",
                                            "AV7",
                                            "7AV",
                                            "T.1",
                                            "1.T",
                                            "I11",
                                            "I21",
                                            "I12",
                                            "111",
                                            "1"};
    std::vector<QFont> fonts;
    // Each size is pushed plain, then the same QFont is made bold and pushed again: four sizes
    // give eight fonts.
    for (int pixels : {9, 12, 17, 40}) {
        QFont font("Arial");
        font.setPixelSize(pixels);
        fonts.push_back(font);
        font.setBold(true);
        fonts.push_back(font);
    }
    // A default-constructed QFont brings the total to nine fonts.
    fonts.emplace_back(); // the application's font
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        for (int round = 0; round < 2; ++round) {
            TNameWidths widths(font);
            for (size_t k = 0; k < names.size(); ++k) {
                // In round 1, k = 0 picks names[31], the last "1", so the order is fully reversed.
                const std::string& name = round == 0 ? names[k] : names[names.size() - 1 - k];
                // The expected width is computed from the displayed QString, so byte spellings are
                // decoded by DisplayQText before Qt measures them.
                EXPECT_EQ(widths.Width(name), metrics.horizontalAdvance(DisplayQText(name)))
                    << name << " in " << font.toString().toStdString();
            }
        }
    }
}

// In the list's font (Liberation Sans for "Arial") the digits have one advance, but "11" is
// kerned: "1" stands for itself, every other digit for "0".
TEST(NameWidths, DigitsShapedAlikeShareAMeasurement) {
    QFont font("Arial");
    font.setPixelSize(12);
    const TNameWidths widths(font);
    EXPECT_EQ(widths.DigitStandIn('1'), '1');
    // This covers every digit except '1'.
    for (char d : std::string("0234567789"))
        EXPECT_EQ(widths.DigitStandIn(d), '0') << d;
}
