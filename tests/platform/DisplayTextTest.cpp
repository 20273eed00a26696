/*
 * Checks that DisplayText decodes a byte string as UTF-8 when IsValidUtf8 accepts the whole
 * string, and otherwise reads every byte as one Windows-1252 character. Each case gives the
 * expected validity and the expected UTF-16 result.
 */
#include "platform/DisplayText.h"

#include <gtest/gtest.h>

namespace {

// utf8 is what IsValidUtf8 must report; shown is the UTF-16 text expected from DisplayText.
struct DisplayCase {
    const char* name;
    std::string bytes;
    bool utf8;
    std::u16string shown;
};

// Names as files hold them: UTF-8 from Linux, Windows-1252 from the Windows program.
const DisplayCase DisplayCases[] = {
    {"ASCII", "Plant 12", true, u"Plant 12"},
    {"empty", "", true, u""},
    {"UTF-8, two-byte sequence",
     "C\xC3\xA8"
     "amp",
     true, u"C\u00E8amp"},
    {"UTF-8, three-byte sequence", "5 \xE2\x82\xAC", true, u"5 \u20AC"},
    {"UTF-8, four-byte sequence", "\xF0\x9F\x8C\xB1", true, u"\U0001F331"},
    {"Windows-1252 e-grave",
     "C\xE8"
     "amp",
     false, u"C\u00E8amp"},
    {"Windows-1252 euro sign", "5 \x80", false, u"5 \u20AC"},
    {"Windows-1252 quotes and dashes", "\x93x\x94 \x96", false, u"\u201Cx\u201D \u2013"},
    {"Windows-1252 unassigned byte", "a\x81", false, u"a\u0081"},
    {"UTF-8 mixed with Windows-1252",
     "C\xC3\xA8"
     "amp \xE8",
     false, u"C\u00C3\u00A8amp \u00E8"},
    {"stray continuation byte", "\xA8", false, u"\u00A8"},
    {"truncated sequence", "\xE2\x82", false, u"\u00E2\u201A"},
    {"overlong encoding of '/'", "\xC0\xAF", false, u"\u00C0\u00AF"},
    {"overlong three-byte sequence", "\xE0\x80\xAF", false, u"\u00E0\u20AC\u00AF"},
    {"encoded surrogate", "\xED\xA0\x80", false, u"\u00ED\u00A0\u20AC"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, u"\u00F4\u0090\u20AC\u20AC"},
};

// One invalid sequence anywhere sends the whole string to Windows-1252, so the valid two-byte
// sequence in the mixed case shows as U+00C3 U+00A8. Overlong forms, surrogates and values past
// U+10FFFF count as invalid, and a 0x80 byte inside them shows as U+20AC.
TEST(DisplayText, UsesUtf8WhenValidAndWindows1252Otherwise) {
    for (const DisplayCase& c : DisplayCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.utf8);
        EXPECT_EQ(DisplayText(c.bytes), c.shown);
    }
}

TEST(DisplayText, EveryWindows1252ByteShowsAsOneCharacter) {
    // A byte above 0x7F alone is never valid UTF-8, so it always takes its Windows-1252
    // reading: Latin-1 from 0xA0 on, the typographic characters below.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::u16string shown = DisplayText(std::string(1, char(b)));
        ASSERT_EQ(shown.size(), 1u) << b;
        if (b >= 0xA0) {
            EXPECT_EQ(shown[0], char16_t(b)) << b;
        }
    }
    // Bytes below 0xA0 map to characters outside Latin-1; here 0x8A, 0x9A and 0x9F map to U+0160,
    // U+0161 and U+0178.
    EXPECT_EQ(DisplayText("\x8A\x9A\x9F"), u"\u0160\u0161\u0178");
}

} // namespace
