#include "platform/ValidFileName.h"

#include <gtest/gtest.h>
#include <string>

// The proposed names of the save commands: the six characters that cannot stand in a file
// name become "_", dots too when asked; everything else stays.
TEST(ValidFileName, ReplacesTheCharactersThatCannotStandInAFileName) {
    struct Case {
        std::string text;
        bool replaceDots;
        std::string name;
    } cases[] = {
        {"F2/x.y-View1", true, "F2_x_y-View1"},
        {"a\\b", false, "a_b"},
        {"a/b", false, "a_b"},
        {"a:b", false, "a_b"},
        {"a|b", false, "a_b"},
        {"a?b", false, "a_b"},
        {"a*b", false, "a_b"},
        {"\\/:|?*", true, "______"},
        {"x.y", false, "x.y"},
        {"x.y", true, "x_y"},
        {".", false, "."},
        {".", true, "_"},
        {"Base-&Individuals", true, "Base-&Individuals"},
        {"a b\tc", true, "a b\tc"},
        {"Gr\xC3\xBC\xC3\x9F-<View>", true, "Gr\xC3\xBC\xC3\x9F-<View>"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MakeValidFileName(c.text, c.replaceDots), c.name);
    }
}
