/*
 * Tests the one warning text an export shows, chosen by how many individuals were added and
 * whether semi-founders remain.
 */
#include "tools/ExportWarning.h"

#include <gtest/gtest.h>

// With none added and none remaining there is no warning. The texts join their lines with CR LF.
TEST(ExportWarningTest, OneMessageByAddedCountAndRemainingSemiFounders) {
    struct Case {
        int added;
        bool remain;
        const char* expected;
    } cases[] = {
        {0, false, ""},
        {1, false, "Warning: 1 individuals added to avoid exporting semi-founders"},
        {12, false, "Warning: 12 individuals added to avoid exporting semi-founders"},
        {0, true,
         "Warning: exported data contain semi-founders and may be incompatible with Quilven\r\n"
         "(see list in export file)"},
        {3, true,
         "Warning: 3 individuals added trying to avoid exporting semi-founders but not "
         "successful,\r\nmay be incompatible with Quilven\r\n(see list in export file)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportWarning(c.added, c.remain), c.expected) << c.added << " " << c.remain;
}
