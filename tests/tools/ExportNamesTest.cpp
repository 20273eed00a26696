/*
 * Tests how the export's proposed directory and file name are chosen from the global project, data
 * and program names. TearDown clears all five globals so that no case leaks into other tests.
 */
#include "tools/ExportNames.h"

#include "data/DataStore.h"

#include <gtest/gtest.h>

namespace {

class ExportNamesTest : public ::testing::Test {
protected:
    void TearDown() override {
        ProjectDir.clear();
        DataDir.clear();
        ProgramDir.clear();
        ProjectName.clear();
        DataName.clear();
    }
};

} // namespace

// Each case falls back to the next name only when the one before it is empty; with all three empty
// the directory is empty too.
TEST_F(ExportNamesTest, DirectoryIsTheProjectsElseTheDatasElseTheProgramsDirectory) {
    struct Case {
        const char *project, *data, *program, *expected;
    } cases[] = {
        {"/p/", "/d/", "/bin/", "/p/"},
        {"", "/d/", "/bin/", "/d/"},
        {"", "", "/bin/", "/bin/"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        ProjectDir = c.project;
        DataDir = c.data;
        ProgramDir = c.program;
        EXPECT_EQ(ExportDirectory(), c.expected) << c.project << "|" << c.data;
    }
}

// The name is cut at its first dot, so "my.project" gives "my", and any directory part is dropped,
// so "old/Trial" gives "Trial". Spaces are kept.
TEST_F(ExportNamesTest, FileNameIsTheProjectsElseTheDatasNameWithoutExtension) {
    struct Case {
        const char *project, *data, *expected;
    } cases[] = {
        {"Trial", "cross", "Trial_Export.txt"},
        {"", "cross", "cross_Export.txt"},
        {"", "", ""},
        {"my.project", "cross", "my_Export.txt"},
        {"", "lines.v2", "lines_Export.txt"},
        {"old/Trial", "", "Trial_Export.txt"},
        {"field trial", "", "field trial_Export.txt"},
    };
    for (const Case& c : cases) {
        ProjectName = c.project;
        DataName = c.data;
        EXPECT_EQ(ExportFileName(), c.expected) << c.project << "|" << c.data;
    }
}
