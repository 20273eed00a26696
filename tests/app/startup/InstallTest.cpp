// cmake --install of this build into a temporary prefix: the files it puts in place, and the
// installed program as the desktop's tools, a batch run and its window see it; its manual,
// man page and AppStream metainfo as Help > Manual, groff and the AppStream checker see them.

#include "FakeDialogs.h"
#include "PrivateDesktop.h"
#include "ProgramWindowStart.h"
#include "app/help/AboutboxForm.h"
#include "app/help/HelpCommands.h"
#include "app/startup/FileAssociation.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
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

// Installs this build in place (so the databases are made too) into a prefix of the
// desktop's folder; returns the prefix, or "" after a failure of the test.
std::string InstallInto(const TPrivateDesktop& desktop) {
    const std::string prefix = desktop.Root.Path() + "prefix";
    QProcessEnvironment env = desktop.ToolEnvironment();
    env.remove("DESTDIR");
    std::string output;
    const int status = RunProgram(
        ARBOLUX_CMAKE, {"--install", ARBOLUX_BUILD_DIR, "--prefix", QString::fromStdString(prefix)},
        env, output);
    EXPECT_EQ(status, 0) << output;
    return status == 0 ? prefix : "";
}

// The lines of a text that begin with `start`, without it.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : SplitLines(text))
        if (line.rfind(start, 0) == 0) found.push_back(line.substr(start.size()));
    return found;
}

// The texts of the elements <tag>...</tag> of an XML text.
std::vector<std::string> ElementTexts(const std::string& xml, const std::string& tag) {
    std::vector<std::string> texts;
    const std::string open = "<" + tag, close = "</" + tag + ">";
    for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const size_t begin = xml.find('>', at);
        const size_t end = xml.find(close, at);
        if (begin == std::string::npos || end == std::string::npos || begin > end) continue;
        texts.push_back(xml.substr(begin + 1, end - begin - 1));
    }
    return texts;
}

} // namespace

TEST(Install, CMakeInstallPutsInTheProgramItsEntryItsTypeAndItsIcon) {
    TPrivateDesktop desktop;
    const std::string prefix = InstallInto(desktop);
    ASSERT_FALSE(prefix.empty());
    std::string output;

    std::vector<std::string> installed = FilesBelow(prefix);
    installed.erase(std::remove_if(installed.begin(), installed.end(), MadeByTheDatabaseHelpers),
                    installed.end());
    EXPECT_EQ(installed, (std::vector<std::string>{
                             "bin/arbolux",
                             ARBOLUX_WINDOW_INSTALL_DIR "/arbolux-window.so",
                             "share/applications/arbolux.desktop",
                             "share/doc/arbolux/ArboluxManual.pdf",
                             "share/icons/hicolor/256x256/apps/arbolux.png",
                             "share/icons/hicolor/48x48/apps/arbolux.png",
                             "share/icons/hicolor/scalable/apps/arbolux.svg",
                             "share/man/man1/arbolux.1",
                             "share/metainfo/arbolux.metainfo.xml",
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

TEST(Install, HelpManualOfTheInstalledProgramOpensTheInstalledManual) {
    TPrivateDesktop desktop;
    const std::string prefix = InstallInto(desktop);
    ASSERT_FALSE(prefix.empty());
    const std::string manual = prefix + "/share/doc/arbolux/ArboluxManual.pdf";
    EXPECT_EQ(ReadFileBytes(manual), ReadFileBytes(ExtractFilePath(ARBOLUX_EXE) + ManualFileName));

    TFakeDialogs dialogs;
    TAboutboxForm about(dialogs, nullptr);
    THelpCommands help(dialogs, about);
    const std::string saved = ProgramDir;
    ProgramDir = prefix + "/bin/";
    help.HelpManualExecute();
    ProgramDir = saved;
    EXPECT_EQ(dialogs.Opened, std::vector<std::string>{manual});
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST(Install, TheManPageAndTheMetainfoPassTheirCheckers) {
    TPrivateDesktop desktop;
    const std::string prefix = InstallInto(desktop);
    ASSERT_FALSE(prefix.empty());
    const std::string share = prefix + "/share/";

    // The man page: groff warns of nothing, and it has the sections a man page has.
    const std::string page = share + "man/man1/arbolux.1";
    const TToolRun groff =
        desktop.RunTool("groff", {"-man", "-ww", "-z", QString::fromStdString(page)});
    EXPECT_EQ(groff.ExitCode, 0);
    EXPECT_EQ(groff.Output, "") << "groff's warnings";
    const std::string roff = ReadFileBytes(page);
    EXPECT_EQ(LinesAfter(roff, ".SH "),
              (std::vector<std::string>{"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES",
                                        "ENVIRONMENT", "EXIT STATUS", "EXAMPLES", "SEE ALSO"}));
    for (const char* item : {"/DATA=", "/DL=", "Arbolux.ini", "Options.ini", ".abd", "TMP",
                             "XDG_CONFIG_HOME", "ArboluxManual.pdf"})
        EXPECT_NE(roff.find(item), std::string::npos) << item;

    // The metainfo: the AppStream checker passes it; it names the installed desktop entry by
    // its id, the program and the project file type.
    const std::string metainfo = share + "metainfo/arbolux.metainfo.xml";
    const TToolRun appstream = desktop.RunTool(
        "appstream-util", {"validate-relax", "--nonet", QString::fromStdString(metainfo)});
    EXPECT_EQ(appstream.ExitCode, 0) << appstream.Output;
    const std::string xml = ReadFileBytes(metainfo);
    EXPECT_EQ(ElementTexts(xml, "id"), std::vector<std::string>{"arbolux"});
    EXPECT_EQ(ElementTexts(xml, "launchable"), std::vector<std::string>{"arbolux.desktop"});
    EXPECT_TRUE(FileExists(share + "applications/arbolux.desktop"));
    EXPECT_EQ(ElementTexts(xml, "mediatype"), std::vector<std::string>{ProjectMimeType});
    EXPECT_EQ(ElementTexts(xml, "binary"), std::vector<std::string>{"arbolux"});
    EXPECT_FALSE(ElementTexts(xml, "summary").empty());
    EXPECT_FALSE(ElementTexts(xml, "description").empty());

    // The desktop entry: checked by its validator, with the metainfo's categories, a generic
    // name and key words.
    const std::string entry = ReadFileBytes(share + "applications/arbolux.desktop");
    std::string categories;
    for (const std::string& category : ElementTexts(xml, "category"))
        categories += category + ";";
    EXPECT_EQ(LinesAfter(entry, "Categories="), std::vector<std::string>{categories});
    EXPECT_EQ(LinesAfter(entry, "GenericName=").size(), 1u);
    ASSERT_EQ(LinesAfter(entry, "Keywords=").size(), 1u);
    EXPECT_NE(LinesAfter(entry, "Keywords=")[0].find("pedigree;"), std::string::npos);
    const TToolRun valid = desktop.RunTool(
        "desktop-file-validate", {QString::fromStdString(share + "applications/arbolux.desktop")});
    EXPECT_EQ(valid.ExitCode, 0) << valid.Output;
}
