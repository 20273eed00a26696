// The one home of the window's changes to a project: a change marks the project unsaved once
// it is made, a change that fails leaves the mark, and an undone change gives the old one back.

#include "app/project/ProjectEdits.h"

#include "data/DataStore.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(ProjectEditsTest, AChangeMarksTheProjectUnsavedOnceItIsMade) {
    ProjectSaved = true;
    bool savedDuringTheChange = false;
    EditProject([&] { savedDuringTheChange = ProjectSaved; });
    EXPECT_TRUE(savedDuringTheChange) << "marked after the change, not before";
    EXPECT_FALSE(ProjectSaved);
}

TEST(ProjectEditsTest, AChangeThatRaisesLeavesTheMarkAsItWas) {
    for (const bool saved : {true, false}) {
        ProjectSaved = saved;
        EXPECT_THROW(EditProject([] { throw std::runtime_error("half-way"); }), std::runtime_error);
        EXPECT_EQ(ProjectSaved, saved);
    }
}

TEST(ProjectEditsTest, AnUndoneChangeGivesBackTheSavedStateFromBefore) {
    for (const bool saved : {true, false}) {
        EditProject([] {});
        RestoreProjectSaved(saved);
        EXPECT_EQ(ProjectSaved, saved);
    }
}
