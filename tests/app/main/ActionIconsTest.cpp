/*
 * Checks the pictures the main window's actions get. Each action listed by TMainActions::All must
 * have a drawn icon at two sizes that differs pixel for pixel from every other action's icon.
 * Theme icon names must come only from a fixed freedesktop set, each used once. After
 * SetActionIcons, every action must show a picture of its own. The fixture builds the action table
 * on a bare owner widget with fake dialogs, and pictures are compared as 20x20 ARGB32 images
 * through Alike.
 */
#include "app/main/ActionIcons.h"

#include "FakeDialogs.h"
#include "app/main/MainActions.h"

#include <gtest/gtest.h>
#include <set>

#include <QAction>
#include <QImage>
#include <QWidget>

namespace {

// Rendering at one size and converting to one pixel format means QImage's == is true only when the
// pixels match, whatever format the pixmap was made in.
QImage Pixels(const QIcon& icon) {
    return icon.pixmap(20, 20).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// The names of the actions whose pictures equal another's.
std::vector<std::string> Alike(const std::vector<std::pair<std::string, QImage>>& pictures) {
    // Compares every unordered pair once, j starting past i: for n pictures that is n(n-1)/2
    // comparisons. Each match adds "first = second", so a failing test names the clashing actions.
    std::vector<std::string> alike;
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            if (pictures[i].second == pictures[j].second)
                alike.push_back(pictures[i].first + " = " + pictures[j].first);
    return alike;
}

class ActionIconsTest : public ::testing::Test {
protected:
    QWidget Owner;
    TFakeDialogs Dialogs;
    TMainActions Actions{&Owner, Dialogs};
};

TEST_F(ActionIconsTest, EveryActionHasItsOwnDrawnIcon) {
    std::vector<std::pair<std::string, QImage>> pictures;
    for (const QAction* action : Actions.All()) {
        const std::string name = action->objectName().toStdString();
        const QIcon icon = DrawnActionIcon(name);
        ASSERT_FALSE(icon.isNull()) << name;
        pictures.emplace_back(name, Pixels(icon));
        // Drawn for single and double density.
        EXPECT_EQ(icon.availableSizes().size(), 2u) << name;
    }
    // Comparing with an empty vector prints any clashing pairs when it fails.
    EXPECT_EQ(Alike(pictures), std::vector<std::string>{});
    // An unknown action name gives a null icon, not a fallback picture.
    EXPECT_TRUE(DrawnActionIcon("NoSuchAction").isNull());
}

TEST_F(ActionIconsTest, ThemeNamesAreFreedesktopNamesUsedOnce) {
    // The freedesktop theme icon names that fit our commands.
    const std::set<QString> standard = {"document-open",  "document-save",    "document-save-as",
                                        "document-print", "application-exit", "view-sort-ascending",
                                        "help-contents",  "help-about"};
    std::set<QString> used;
    for (const QAction* action : Actions.All()) {
        const QString theme = ActionThemeIconName(action->objectName().toStdString());
        if (theme.isEmpty()) continue;
        EXPECT_TRUE(standard.count(theme)) << theme.toStdString();
        EXPECT_TRUE(used.insert(theme).second) << theme.toStdString() << " used twice";
    }
    // Equality, not just membership, also requires every standard name to be taken by some action.
    EXPECT_EQ(used, standard);
    EXPECT_EQ(ActionThemeIconName("FileOpen"), "document-open");
    EXPECT_EQ(ActionThemeIconName("ToolsCreateView"), "");
}

TEST_F(ActionIconsTest, SetsIconsThatTellEveryActionApart) {
    SetActionIcons(Actions);
    std::vector<std::pair<std::string, QImage>> shown;
    for (const QAction* action : Actions.All()) {
        const std::string name = action->objectName().toStdString();
        ASSERT_FALSE(action->icon().isNull()) << name;
        shown.emplace_back(name, Pixels(action->icon()));
    }
    EXPECT_EQ(Alike(shown), std::vector<std::string>{});
}

} // namespace
