/*
 * Gives one test a desktop of its own. The constructor makes home, configuration, data and system
 * folders under a fresh temporary root and points the XDG variables at them through Env. NewConfig
 * can later swap in another configuration folder. RunTool starts a desktop tool in
 * ToolEnvironment, which reads those variables back from this process, so a tool sees whatever
 * values they hold when it runs. InstallSystemPackage, FileType and DefaultApplication are built
 * on RunTool, and RivalPackage writes the XML of a competing MIME type for them to use.
 */
#include "PrivateDesktop.h"

#include "common/QtSettingsPaths.h"
#include "platform/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace fs = std::filesystem;

TPrivateDesktop::TPrivateDesktop()
    : Home(Root.Path() + "home/"), Config(Root.Path() + "config/"), Data(Root.Path() + "data/"),
      System(Root.Path() + "system/") {
    // The folders are made first, so every variable set below names a directory that already
    // exists.
    for (const std::string& dir : {Home, Config, Data, System})
        fs::create_directories(dir);
    Env.Set("HOME", Home);
    Env.Set("XDG_CONFIG_HOME", Config);
    Env.Set("XDG_DATA_HOME", Data);
    // The private system folder comes before /usr/share, so a package compiled into it by
    // InstallSystemPackage is looked up ahead of the host's own MIME data.
    Env.Set("XDG_DATA_DIRS", System + ":/usr/share/");
    // This is called after XDG_CONFIG_HOME is set, as in NewConfig, so the settings follow the
    // folder just chosen.
    SettingsFollowConfigHome();
}

std::string TPrivateDesktop::NewConfig() {
    // The counter is shared by every desktop in the test process, so a name never repeats within a
    // run: the first call makes config1/, the next config2/, and so on.
    static int count = 0;
    Config = Root.Path() + "config" + std::to_string(++count) + "/";
    fs::create_directories(Config);
    Env.Set("XDG_CONFIG_HOME", Config);
    SettingsFollowConfigHome();
    return Config;
}

QProcessEnvironment TPrivateDesktop::ToolEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The values come from the process environment rather than from the fields, so a value a test
    // set directly through Env (a relative XDG_CONFIG_HOME, say) reaches the tool too; a variable
    // that is unset is skipped.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        const char* value = std::getenv(name);
        if (value) env.insert(name, QString::fromLocal8Bit(value));
    }
    env.insert("XDG_CURRENT_DESKTOP", "GNOME");
    return env;
}

TToolRun TPrivateDesktop::RunTool(const QString& tool, const QStringList& args) const {
    TToolRun run;
    // findExecutable searches PATH and gives an empty text when nothing is found; the test then
    // fails, but the caller still gets a TToolRun with ExitCode -1 and empty Output and carries
    // on.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << "the tool " << tool.toStdString()
                      << " is missing (scripts/setup.sh installs it)";
        return run;
    }
    QProcess process;
    process.setProcessEnvironment(ToolEnvironment());
    // With no input, a tool that reads stdin sees end-of-file at once; merged channels put its
    // error text into Output as well.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // A tool that takes longer than 60 seconds or crashes fails the test and leaves ExitCode at
    // -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << tool.toStdString() << " did not end normally";
        return run;
    }
    run.ExitCode = process.exitCode();
    // Trimming drops the final newline, so a query's one-line answer compares directly with a type
    // name.
    run.Output = process.readAll().trimmed().toStdString();
    return run;
}

void TPrivateDesktop::InstallSystemPackage(const std::string& name, const std::string& xml) const {
    const std::string packages = System + "mime/packages/";
    fs::create_directories(packages);
    WriteFileBytes(packages + name, xml);
    // update-mime-database rebuilds the database from every package under System/mime; a nonzero
    // exit fails the check and prints the tool's output.
    const TToolRun run = RunTool("update-mime-database", {QString::fromStdString(System + "mime")});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
}

std::string TPrivateDesktop::FileType() const {
    const std::string file = Root.Path() + "x.abx";
    // The sample file is written only once per desktop; later calls query the same file.
    if (!FileExists(file)) WriteFileBytes(file, "ArboluxFileVersion=1\n");
    return RunTool("xdg-mime", {"query", "filetype", QString::fromStdString(file)}).Output;
}

std::string TPrivateDesktop::DefaultApplication() const {
    return RunTool("xdg-mime", {"query", "default", "application/x-arbolux-project"}).Output;
}

// For example, RivalPackage(80) gives a glob with pattern "*.abx" and weight "80" and no
// case-sensitive attribute; the type is declared a subclass of text/plain.
std::string RivalPackage(int weight, const std::string& pattern, bool caseSensitive) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-rival\">\n"
           "    <comment>Rival file</comment>\n"
           "    <sub-class-of type=\"text/plain\"/>\n"
           "    <glob pattern=\"" +
           pattern + "\" weight=\"" + std::to_string(weight) + "\"" +
           (caseSensitive ? " case-sensitive=\"true\"" : "") +
           "/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}
