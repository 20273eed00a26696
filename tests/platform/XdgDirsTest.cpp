/*
 * Checks the XDG base-directory lookups against the environment. Each case sets or removes the
 * variables through a TScopedEnv, then compares the folders returned, which end in "/". An empty
 * or relative value counts as absent, and the lookups fall back to HOME or to the system defaults.
 */
#include "platform/XdgDirs.h"

#include "common/ScopedEnv.h"

#include <gtest/gtest.h>
#include <optional>

using TDirs = std::vector<std::string>;

TEST(XdgDirs, UserFoldersTakeOnlyAbsolutePaths) {
    // Unset removes the variable, whereas "" sets it to an empty value; both cases must give the
    // same fallback.
    const auto unset = std::nullopt;
    struct Case {
        std::optional<std::string> config, data, home;
        std::string configHome, dataHome;
    } cases[] = {
        {"/x/cfg", "/x/data", "/h", "/x/cfg/", "/x/data/"},
        {"/x/cfg/", "/x/data/", unset, "/x/cfg/", "/x/data/"},
        {"", "", "/h", "/h/.config/", "/h/.local/share/"},
        {unset, unset, "/h/", "/h/.config/", "/h/.local/share/"},
        {"relative/cfg", "relative/data", "/h", "/h/.config/", "/h/.local/share/"},
        {unset, unset, unset, "", ""},
        {"relative", "relative", "relative", "", ""},
    };
    // The last two cases show that without an absolute HOME there is no fallback, and both folders
    // come back as the empty string.
    for (const Case& c : cases) {
        TScopedEnv env;
        env.Set("XDG_CONFIG_HOME", c.config);
        env.Set("XDG_DATA_HOME", c.data);
        env.Set("HOME", c.home);
        EXPECT_EQ(XdgConfigHome(), c.configHome) << c.config.value_or("(unset)");
        EXPECT_EQ(XdgDataHome(), c.dataHome) << c.data.value_or("(unset)");
    }
}

TEST(XdgDirs, SystemDataFoldersKeepTheirOrderAndSkipRelativeEntries) {
    struct Case {
        std::optional<std::string> value;
        TDirs dirs;
    } cases[] = {
        {std::nullopt, {"/usr/local/share/", "/usr/share/"}},
        {"", {"/usr/local/share/", "/usr/share/"}},
        {"/opt/share:/usr/share", {"/opt/share/", "/usr/share/"}},
        {"/a/:relative::/b", {"/a/", "/b/"}},
        {"relative:other", {"/usr/local/share/", "/usr/share/"}},
    };
    // In "/a/:relative::/b" the empty and relative entries are dropped and the rest keep their
    // order; only when no entry is left, as in "relative:other", do the two defaults come back.
    for (const Case& c : cases) {
        TScopedEnv env;
        env.Set("XDG_DATA_DIRS", c.value);
        EXPECT_EQ(XdgDataDirs(), c.dirs) << c.value.value_or("(unset)");
    }
}
