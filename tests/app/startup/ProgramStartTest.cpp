// The real program's start: the batch run loads nothing of the window, the window comes from
// the window library beside the program, and a program without it says so.

#include "ProgramWindowStart.h"
#include "common/TempDir.h"
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include <QProcess>

namespace fs = std::filesystem;

namespace {

// Builds an environment with no display variables, so the program cannot reach a real screen.
// Home, configuration and data are placed inside the given temporary folder, so whatever the
// program writes stays there.
QProcessEnvironment PrivateEnvironment(const TTempDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(home.Path()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path() + "config"));
    env.insert("XDG_DATA_HOME", QString::fromStdString(home.Path() + "data"));
    return env;
}

} // namespace

TEST(ProgramStart, TheProgramNeedsNoQtLibrary) {
    // The dynamic loader lists what the program needs and runs nothing of it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this variable set, the glibc dynamic loader prints the libraries the program is linked
    // with and exits without running it. Finding libc but no libQt in that list shows that Qt is
    // not linked into the program itself.
    env.insert("LD_TRACE_LOADED_OBJECTS", "1");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(ARBOLUX_EXE, {});
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string needed = process.readAllStandardOutput().toStdString();
    EXPECT_NE(needed.find("libc.so"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("libQt"), std::string::npos) << needed;
}

TEST(ProgramStart, TheWindowComesFromTheLibraryBesideTheProgram) {
    TTempDir home;
    // An empty result means the process mapped both the window library and Qt's offscreen plugin
    // before it was ended.
    EXPECT_EQ(StartProgramWindow(ARBOLUX_EXE, PrivateEnvironment(home)), "");
}

TEST(ProgramStart, WithoutADisplayTheWindowSaysSoInOneLineAndEndsWithStatusOne) {
    TTempDir home;
    struct Case {
        QStringList args;
        std::vector<std::pair<QString, QString>> env;
    } cases[] = {
        {{}, {}},
        {{"/DATA="}, {}}, // no file named: the window, not the batch run
        {{"/DL=5"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = PrivateEnvironment(home);
        for (const auto& [name, value] : c.env)
            env.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(ARBOLUX_EXE, c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const std::string error = process.readAllStandardError().toStdString();
        // Every failure is prefixed with the row's arguments and the program's stderr, so a
        // failing row can be identified.
        const std::string what = c.args.join(' ').toStdString() + ": " + error;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(process.exitCode(), 1) << what;
        // Exactly one newline means the message is a single line. rfind at position 0 checks that
        // the message begins with the text, and the later find checks that it names the batch form
        // "arbolux /DATA=".
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << what;
        EXPECT_EQ(error.rfind("Arbolux cannot show its window: no display", 0), 0u) << what;
        EXPECT_NE(error.find("arbolux /DATA="), std::string::npos) << what;
    }
}

TEST(ProgramStart, AProgramWithoutItsWindowLibrarySaysWhereItLooked) {
    TTempDir home;
    const std::string lonely = home.Path() + "arbolux";
    // The copy sits alone in the temporary folder, with no window library beside it. The error
    // must name the path it tried beside the program, and also a path under "../lib" relative to
    // it.
    fs::copy_file(ARBOLUX_EXE, lonely);
    QProcess process;
    process.setProcessEnvironment(PrivateEnvironment(home));
    process.start(QString::fromStdString(lonely), {});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    const std::string error = process.readAllStandardError().toStdString();
    EXPECT_NE(error.find("Arbolux cannot show its window: its window library arbolux-window.so "
                         "was not found:\n  " +
                         home.Path() + "arbolux-window.so: "),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(home.Path() + "../lib"), std::string::npos) << error;
}
