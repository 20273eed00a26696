/*
 * Tests command-line reading, the display check and the program's folders, each as a table of
 * cases run through one function. A failing case reports the arguments or variables that produced
 * it. The draw limit is a global value, so its test resets it before every case and again at the
 * end. The display and folder tests set or unset environment variables through a TScopedEnv. Each
 * case sets every variable its function reads, so no value carries over from the case before.
 */
#include "app/startup/CommandLine.h"

#include "app/startup/DisplayCheck.h"
#include "app/startup/ProgramDirs.h"
#include "charts/ChartResolution.h"
#include "common/ScopedEnv.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Puts a fixed program path in front as argument 0, so each case lists only the real arguments.
// The first real argument is then always at index 1.
TStringList Args(std::initializer_list<std::string> args) {
    TStringList list = {"/usr/bin/arbolux"};
    list.insert(list.end(), args);
    return list;
}

} // namespace

// The switch name is matched in any case, but only as exactly DATA, and only the first /DATA=
// counts. A relative name is joined to the current folder and normalised, so "./a/../d.txt" gives
// cwd + "d.txt". The value is expanded before it is trimmed: "\t" becomes cwd plus a tab, and
// trimming leaves just cwd, while an empty value stays "". The expected values show that cwd ends
// in a separator.
TEST(CommandLine, DataSwitchInAnyCaseGivesTheFullPathOfItsFile) {
    const std::string cwd = GetCurrentDir();
    struct Case {
        TStringList args;
        std::string expected;
    } cases[] = {
        {Args({"/data=sub/d.txt"}), cwd + "sub/d.txt"},
        {Args({"/DATA=/srv/cross.txt"}), "/srv/cross.txt"},
        {Args({"/DL=500", "/Data=./a/../d.txt", "/DATA=other.txt"}), cwd + "d.txt"},
        // Expanded first, then trimmed: blanks before the name stay part of it.
        {Args({"/DATA=  lead.txt"}), cwd + "  lead.txt"},
        {Args({"/DATA= d.txt \t"}), cwd + " d.txt"},
        {Args({"/DATA=\t"}), cwd},
        {Args({"/DATA="}), ""},
        {Args({"/tmp/p.abx"}), ""},
        {Args({"/DATAFILE=d.txt", "/DAT=d.txt"}), ""},
        {Args({}), ""},
    };
    // Joins the arguments into one line, which is printed only if the case fails.
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        EXPECT_EQ(GetDataParam(c.args), c.expected) << line;
    }
}

// Switches and empty arguments are skipped. Of "p.abx" and "q.abx" only the first counts, and a
// relative path gets the current folder and is normalised. An absolute path that begins with "/"
// still counts as a project, while "/dl=3" and "/data=d.txt" do not.
TEST(CommandLine, ProjectIsTheFirstArgumentThatIsNoSwitch) {
    const std::string cwd = GetCurrentDir();
    struct Case {
        TStringList args;
        std::string expected;
    } cases[] = {
        {Args({"/DL=500", "/tmp/p.abx"}), "/tmp/p.abx"},
        {Args({"/home/me/p.abx"}), "/home/me/p.abx"},
        {Args({"p.abx", "q.abx"}), cwd + "p.abx"},
        {Args({"", "dir/../p.abx"}), cwd + "p.abx"},
        {Args({"/dl=3", "/data=d.txt"}), ""},
        {Args({}), ""},
    };
    // For Args({}) the last argument is the program path itself.
    for (const Case& c : cases)
        EXPECT_EQ(GetProjectParam(c.args), c.expected) << c.args.back();
}

// A value that is not a number, is empty or does not fit an int leaves DrawLimit unchanged. Only
// the first /DL= is read, so "/DL=abc" followed by "/DL=7" still leaves 1000.
TEST(CommandLine, DrawLimitSwitchTakesAnyIntegerAndIgnoresOtherText) {
    struct Case {
        TStringList args;
        int expected;
    } cases[] = {
        {Args({"/DL=500", "/tmp/p.abx"}), 500},
        {Args({"/DL=abc"}), 1000},
        {Args({"/dl=0"}), 0},
        {Args({"/DL=-3"}), -3},
        {Args({"/DL=abc", "/DL=7"}), 1000}, // only the first switch counts
        {Args({"/DL="}), 1000},
        {Args({"/DL=99999999999"}), 1000},
        {Args({"/tmp/p.abx"}), 1000},
    };
    for (const Case& c : cases) {
        // The starting value of 1000 shows whether a case changed the limit at all.
        DrawLimit = 1000;
        ReadDrawLimitParam(c.args);
        // Index 1 is the first argument after the program path; every case has one.
        EXPECT_EQ(DrawLimit, c.expected) << c.args[1];
    }
    // Restores the value, so later tests start from 1000 again.
    DrawLimit = 1000;
}

// The window has a display if QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is set and not empty. It
// also has one if -platform, --platform or -display appears among the arguments after argument 0.
// "-platformtheme" does not count. The last case builds its list without Args, so its "-platform"
// sits in argument 0 and is ignored.
TEST(DisplayCheck, TheWindowNeedsADisplayOrAChosenPlatform) {
    using Env = std::optional<std::string>;
    struct Case {
        Env platform, display, wayland;
        TStringList args;
        bool expected;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, Args({}), false},
        {"", "", "", Args({"/DATA=", "p.abx"}), false},
        {"offscreen", std::nullopt, std::nullopt, Args({}), true},
        {std::nullopt, ":0", std::nullopt, Args({}), true},
        {std::nullopt, std::nullopt, "wayland-0", Args({}), true},
        {std::nullopt, std::nullopt, std::nullopt, Args({"-platform", "offscreen"}), true},
        {std::nullopt, std::nullopt, std::nullopt, Args({"--platform", "vnc"}), true},
        {std::nullopt, std::nullopt, std::nullopt, Args({"-display", ":1"}), true},
        {std::nullopt, std::nullopt, std::nullopt, Args({"-platformtheme", "x"}), false},
        {std::nullopt, std::nullopt, std::nullopt, {"-platform"}, false}, // argument 0
    };
    // std::nullopt unsets a variable, and an empty string sets it to empty. Both count as having
    // no display.
    TScopedEnv env;
    for (const Case& c : cases) {
        env.Set("QT_QPA_PLATFORM", c.platform);
        env.Set("DISPLAY", c.display);
        env.Set("WAYLAND_DISPLAY", c.wayland);
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        // Unset variables print as "-".
        EXPECT_EQ(WindowHasDisplay(c.args), c.expected)
            << c.platform.value_or("-") << " " << c.display.value_or("-") << " "
            << c.wayland.value_or("-") << " " << line;
    }
}

// TMP is used first, then TEMP, then /tmp. An empty variable counts as unset. A slash is added
// only when missing, so "/var/tmp/" stays as it is.
TEST(ProgramDirs, TempDirIsTmpThenTempThenSlashTmpAlwaysEndingInASlash) {
    struct Case {
        std::optional<std::string> tmp, temp;
        std::string expected;
    } cases[] = {
        {"/var/tmp", "/other", "/var/tmp/"},     {"/var/tmp/", std::nullopt, "/var/tmp/"},
        {std::nullopt, "/scratch", "/scratch/"}, {"", "/scratch/", "/scratch/"},
        {std::nullopt, std::nullopt, "/tmp/"},   {"", "", "/tmp/"},
    };
    TScopedEnv env;
    for (const Case& c : cases) {
        env.Set("TMP", c.tmp);
        env.Set("TEMP", c.temp);
        EXPECT_EQ(TemporaryDirectory(), c.expected) << c.tmp.value_or("(unset)");
    }
}

// GetEnvVar reads an unset variable as "", the same as an empty one.
TEST(ProgramDirs, EnvironmentVariablesAreEmptyWhenNotSet) {
    TScopedEnv env;
    env.Set("ARBOLUX_TEST_VARIABLE", "value with blanks");
    EXPECT_EQ(GetEnvVar("ARBOLUX_TEST_VARIABLE"), "value with blanks");
    env.Set("ARBOLUX_TEST_VARIABLE", std::nullopt);
    EXPECT_EQ(GetEnvVar("ARBOLUX_TEST_VARIABLE"), "");
}

TEST(ProgramDirs, ProgramDirIsTheDirectoryOfTheRunningProgram) {
    // Whatever argument 0 says: the system knows where the executable is.
    const std::string dir = ProgramDirectory("somewhere/else/arbolux");
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(FileExists(dir + "app_tests")) << dir;
}
