// cmake --install of this build into a temporary prefix: the files it puts in place, and the
// installed program as the desktop's tools, a batch run and its window see it.

#include "PrivateDesktop.h"
#include "ProgramWindowStart.h"
#include "app/startup/FileAssociation.h"
#include "common/TempDir.h"
#include "platform/Files.h"
#include "platform/StringList.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include <QProcess>

namespace fs = std::filesystem;

namespace {

// The files below `dir`, relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), dir).string());
    std::sort(files.begin(), files.end());
    return files;
}

// What the database helpers made from the installed files.
bool MadeByTheDatabaseHelpers(const std::string& file) {
    return (file.rfind("share/mime/", 0) == 0 && file.rfind("share/mime/packages/", 0) != 0) ||
           file == "share/applications/mimeinfo.cache";
}

int RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env,
               std::string& output) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return -1;
    output = process.readAll().toStdString();
    return process.exitCode();
}

} // namespace

TEST(Install, CMakeInstallPutsInTheProgramItsEntryItsTypeAndItsIcon) {
    TPrivateDesktop desktop;
    const std::string prefix = desktop.Root.Path() + "prefix";
    QProcessEnvironment env = desktop.ToolEnvironment();
    env.remove("DESTDIR"); // installed in place, so the databases are made too
    std::string output;
    ASSERT_EQ(
        RunProgram(ARBOLUX_CMAKE,
                   {"--install", ARBOLUX_BUILD_DIR, "--prefix", QString::fromStdString(prefix)},
                   env, output),
        0)
        << output;

    std::vector<std::string> installed = FilesBelow(prefix);
    installed.erase(std::remove_if(installed.begin(), installed.end(), MadeByTheDatabaseHelpers),
                    installed.end());
    EXPECT_EQ(installed, (std::vector<std::string>{
                             "bin/arbolux",
                             ARBOLUX_WINDOW_INSTALL_DIR "/arbolux-window.so",
                             "share/applications/arbolux.desktop",
                             "share/icons/hicolor/256x256/apps/arbolux.png",
                             "share/icons/hicolor/48x48/apps/arbolux.png",
                             "share/icons/hicolor/scalable/apps/arbolux.svg",
                             "share/mime/packages/arbolux.xml",
                         }));
    const std::string share = prefix + "/share/";
    EXPECT_EQ(ReadFileBytes(share + "icons/hicolor/48x48/apps/arbolux.png"),
              ReadFileBytes(SourcePath("data/arbolux-48.png")));

    // The installed entry differs from the per-user one only in Exec; the installed package
    // is the per-user one with its glob at 50.
    const std::string entry = ReadFileBytes(share + "applications/arbolux.desktop");
    EXPECT_EQ(
        DesktopEntryText(entry, DesktopExecValue("/opt/arbolux")),
        DesktopEntryText(InstalledDataText("arbolux.desktop"), DesktopExecValue("/opt/arbolux")));
    EXPECT_NE(entry.find("\nExec=arbolux %f\n"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(share + "mime/packages/arbolux.xml"),
              PackageText(InstalledDataText("arbolux.xml"), 50));
    const TToolRun valid = desktop.RunTool(
        "desktop-file-validate", {QString::fromStdString(share + "applications/arbolux.desktop")});
    EXPECT_EQ(valid.ExitCode, 0) << valid.Output;

    const TStringList globs2 = LoadStringListFromFile(share + "mime/globs2");
    EXPECT_NE(std::find(globs2.begin(), globs2.end(), "50:application/x-arbolux-project:*.abx"),
              globs2.end());

    // The desktop of a user who has nothing of the program's own yet.
    desktop.Env.Set("XDG_DATA_DIRS", share + ":/usr/share/");
    EXPECT_EQ(desktop.FileType(), ProjectMimeType);
    EXPECT_EQ(desktop.DefaultApplication(), "arbolux.desktop");
    EXPECT_TRUE(fs::is_empty(desktop.Data));

    // The installed program runs.
    const std::string data =
        desktop.Root.Write("demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
    QProcessEnvironment batch = desktop.ToolEnvironment();
    batch.remove("DISPLAY");
    batch.remove("WAYLAND_DISPLAY");
    EXPECT_EQ(RunProgram(QString::fromStdString(prefix + "/bin/arbolux"),
                         {QString::fromStdString("/DATA=" + data)}, batch, output),
              0)
        << output;
    EXPECT_EQ(LoadStringListFromFile(data + ".log").at(2), "OK");
    // Its window comes from the installed window library.
    EXPECT_EQ(StartProgramWindow(prefix + "/bin/arbolux", desktop.ToolEnvironment()), "");
}
