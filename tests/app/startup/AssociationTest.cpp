// The file association on the real main window, checked with the desktop's own tools: what
// each start writes, asks and leaves to update-mime-database, and what xdg-mime (through
// GLib) then says about a project file. Also the helpers' argument lists and time limit.

#include "MainWindowFixture.h"
#include "MissingStartProject.h"
#include "PrivateDesktop.h"
#include "app/startup/FileAssociation.h"
#include "app/startup/ProgramDirs.h"
#include "app/startup/UserSettings.h"
#include "common/TempDir.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "platform/XdgDirs.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <QSettings>

namespace fs = std::filesystem;

namespace {

// The MIME type of the rival package; it is the type named in the expected question and the type
// GLib reports when the rival wins.
const char* const Rival = "application/x-rival";

// Our glob as update-mime-database compiled it into the per-user database; none without.
std::optional<int> CompiledGlob(const std::string& dataHome) {
    // globs2 lines read "weight:type:glob", so the text from the first colon on is compared with
    // ":type:*.abx" and the weight before it is parsed; for example "50:<our type>:*.abx" gives
    // 50. A missing file or no matching line gives none.
    std::string globs2;
    if (!ReadRegularFile(dataHome + "mime/globs2", globs2)) return std::nullopt;
    for (const std::string& line : SplitLines(globs2)) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos &&
            line.substr(colon) == std::string(":") + ProjectMimeType + ":*.abx")
            return std::stoi(line.substr(0, colon));
    }
    return std::nullopt;
}

// Returns the raw text of AskAssociate in the INI file, so the test can check that "1" or "0" was
// actually stored.
std::string StoredAskAssociate(const std::string& path) {
    return QSettings(QString::fromStdString(path), QSettings::IniFormat)
        .value("AskAssociate")
        .toString()
        .toStdString();
}

// The claims on "*.abx" in the databases of these folders, one text each.
std::vector<std::string> ClaimsIn(const std::vector<std::string>& dirs) {
    // Folders without a mime/globs2 are skipped. Each claim becomes one readable line, so a
    // failing assertion names the file, the type and the weight.
    std::vector<std::string> found;
    for (const std::string& dir : dirs) {
        std::string globs2;
        if (!ReadRegularFile(dir + "mime/globs2", globs2)) continue;
        for (const TGlobClaim& claim : RivalClaims(globs2))
            found.push_back(dir + "mime/globs2 gives *.abx to " + claim.Type + " (weight " +
                            std::to_string(claim.Weight) + ")");
    }
    return found;
}

// A start of the program on the private desktop.
class AssociationWindowTest : public MainWindowTest {
protected:
    // The private desktop's system folder is left out because rows install their own rival there.
    // Any other claim would add questions the table does not expect, so the ASSERT stops the test
    // before it starts.
    void SetUp() override {
        std::vector<std::string> dirs = XdgDataDirs();
        dirs.erase(std::remove(dirs.begin(), dirs.end(), Desktop.System), dirs.end());
        ASSERT_EQ(ClaimsIn(dirs), std::vector<std::string>{})
            << "something on this machine claims the project extension";
    }

    // A start counts only when StartProject.TakeError finds the missing-project error. Taking that
    // error out of Dialogs.Messages lets later checks expect an empty list.
    TMainForm& Start() {
        TMainForm& form = MakeForm({StartProject.Path});
        form.show();
        if (StartProject.TakeError(Dialogs.Messages)) ++Starts;
        return form;
    }

    // The weight written in our package source, as opposed to CompiledGlob, which reads the
    // compiled database. It is none when the package file is absent.
    std::optional<int> PackageGlob() const {
        std::string package;
        return ReadRegularFile(Desktop.Package(), package) ? PackageGlobWeight(package)
                                                           : std::nullopt;
    }

    TPrivateDesktop Desktop;
    TMissingStartProject StartProject;
    int Starts = 0; // the starts that went on to the project on the command line
};

// One row of the association table, with what the first and the second start give.
struct TAssociationRow {
    const char* Name;
    std::optional<int> RivalWeight; // the rival's glob; none: no rival
    std::optional<int> OursBefore;  // our glob before the first start; none: no package
    bool Ask;                       // AskAssociate in the settings file before
    std::optional<TAnswer> Answer;  // the answer to every question
    bool Asked;                     // the first start asks
    std::optional<int> Glob;        // our glob after the first start
    bool AskAfter;                  // AskAssociate after it
    bool AskedAgain;                // the second start asks
};

// gtest prints the parameter with this in failure messages, so only the row name appears instead
// of the struct's bytes.
void PrintTo(const TAssociationRow& row, std::ostream* out) {
    *out << row.Name;
}

class AssociationTableTest : public AssociationWindowTest,
                             public ::testing::WithParamInterface<TAssociationRow> {};

const auto None = std::nullopt;

// clang-format off
const TAssociationRow AssociationRows[] = {
    {"NoRival",                  None, None, true,  None,              false, 50,   true,  false},
    {"NoRivalNotAsking",         None, None, false, None,              false, 50,   false, false},
    {"NoRivalOursHigher",        None, 70,   true,  None,              false, 70,   true,  false},
    {"OursAlreadyBeatsTheRival", 60,   61,   true,  None,              false, 61,   true,  false},
    {"Rival50Yes",               50,   None, true,  TAnswer::Yes,      true,  51,   true,  false},
    {"Rival60Yes",               60,   None, true,  TAnswer::Yes,      true,  61,   true,  false},
    {"Rival100Yes",              100,  None, true,  TAnswer::Yes,      true,  100,  true,  true},
    {"Rival50No",                50,   None, true,  TAnswer::No,       true,  None, true,  true},
    {"Rival60No",                60,   50,   true,  TAnswer::No,       true,  None, true,  true},
    {"Rival100No",               100,  None, true,  TAnswer::No,       true,  None, true,  true},
    {"Rival50NoToAll",           50,   None, true,  TAnswer::NoToAll,  true,  None, false, false},
    {"Rival60NoToAll",           60,   None, true,  TAnswer::NoToAll,  true,  None, false, false},
    {"Rival100NoToAll",          100,  None, true,  TAnswer::NoToAll,  true,  None, false, false},
    {"Rival50Escape",            50,   None, true,  TAnswer::Cancel,   true,  None, false, false},
    {"Rival60Escape",            60,   None, true,  TAnswer::Cancel,   true,  None, false, false},
    {"Rival100Escape",           100,  None, true,  TAnswer::Cancel,   true,  None, false, false},
    {"Rival60NotAsking",         60,   50,   false, None,              false, None, false, false},
};
// clang-format on

} // namespace

// The other window tests run the association in the test main's folders and get no question
// only while nothing there claims the extension.
TEST(Association, NothingOnThisMachineClaimsTheProjectExtension) {
    // Unlike the fixture, this checks the user's own data folder too, placed first as in the XDG
    // search order.
    std::vector<std::string> dirs = XdgDataDirs();
    dirs.insert(dirs.begin(), XdgDataHome());
    EXPECT_EQ(ClaimsIn(dirs), std::vector<std::string>{});
}

TEST_P(AssociationTableTest, TwoStartsRegisterTheProjectType) {
    const TAssociationRow& row = GetParam();
    // The rival is in place before the first start, so that start already sees the claim.
    if (row.RivalWeight) Desktop.InstallSystemPackage("rival.xml", RivalPackage(*row.RivalWeight));
    if (row.OursBefore)
        WriteFileBytes(Desktop.Package(),
                       PackageText(InstalledDataText("arbolux.xml"), *row.OursBefore));
    // Writing AskAssociate=0 beforehand gives the NotAsking rows.
    if (!row.Ask) WriteFileBytes(Desktop.SettingsFile(), "[General]\nAskAssociate=0\n");
    const std::vector<std::string> question{AssociationQuestion(Rival)};

    // Both starts share one fixture, so the second sees the package, settings and compiled
    // database the first left behind.
    for (const int start : {1, 2}) {
        const std::string when = start == 1 ? "first start" : "second start";
        const bool asks = start == 1 ? row.Asked : row.AskedAgain;
        Dialogs.Questions.clear();
        // An answer is queued only for a start that should ask.
        if (asks && row.Answer) Dialogs.SetNextAnswer(*row.Answer);
        Start();
        EXPECT_EQ(Dialogs.Questions, asks ? question : std::vector<std::string>{}) << when;
        EXPECT_EQ(AskAssociate, row.AskAfter) << when;
        EXPECT_EQ(StoredAskAssociate(Desktop.SettingsFile()), row.AskAfter ? "1" : "0") << when;
        EXPECT_EQ(PackageGlob(), row.Glob) << when;
        // The package source and the compiled database must give the same weight. A mismatch means
        // update-mime-database was not run or ran on stale input.
        EXPECT_EQ(CompiledGlob(Desktop.Data), row.Glob) << when;
        EXPECT_TRUE(fs::exists(Desktop.Package())) << when;
        // GLib gives our type while our glob outweighs the rival's, or no rival is there.
        const bool ours = !row.RivalWeight || (row.Glob && *row.Glob >= *row.RivalWeight);
        // For example, Rival60No leaves no glob of ours, so GLib gives the rival type. In every
        // row the default application stays ours.
        EXPECT_EQ(Desktop.FileType(), ours ? ProjectMimeType : Rival) << when;
        EXPECT_EQ(Desktop.DefaultApplication(), "arbolux.desktop") << when;
        EXPECT_TRUE(Dialogs.Messages.empty()) << when;
        // Starts accumulates across the loop, so it must equal the number of the start.
        EXPECT_EQ(Starts, start) << when << ": the window started";
    }
}

// The row name becomes the test name suffix, so each row is reported separately.
INSTANTIATE_TEST_SUITE_P(Rows, AssociationTableTest, ::testing::ValuesIn(AssociationRows),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first start has no rival and writes weight 50. A rival at 60 then outweighs it, and No
// removes our glob from the source and the compiled database alike.
TEST_F(AssociationWindowTest, ARivalArrivingLaterAndAnsweredNoRemovesOurGlob) {
    Start();
    EXPECT_EQ(PackageGlob(), 50);
    EXPECT_EQ(Desktop.FileType(), ProjectMimeType);

    Desktop.InstallSystemPackage("rival.xml", RivalPackage(60));
    Dialogs.SetNextAnswer(TAnswer::No);
    Start();
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{AssociationQuestion(Rival)});
    EXPECT_EQ(PackageGlob(), std::nullopt);
    EXPECT_EQ(CompiledGlob(Desktop.Data), std::nullopt);
    EXPECT_EQ(Desktop.FileType(), Rival);
    EXPECT_EQ(Desktop.DefaultApplication(), "arbolux.desktop");
}

TEST_F(AssociationWindowTest, AnUpperCaseRivalCountsUnlessItsGlobIsCaseSensitive) {
    Desktop.InstallSystemPackage("rival.xml", RivalPackage(60, "*.ABX", true));
    Start();
    EXPECT_TRUE(Dialogs.Questions.empty()) << "*.ABX, case-sensitive, is not *.abx";
    EXPECT_EQ(PackageGlob(), 50);

    Desktop.InstallSystemPackage("rival.xml", RivalPackage(60, "*.ABX"));
    Dialogs.SetNextAnswer(TAnswer::Yes);
    Start();
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{AssociationQuestion(Rival)});
    EXPECT_EQ(PackageGlob(), 61);
    EXPECT_EQ(Desktop.FileType(), ProjectMimeType);
}

// desktop-file-validate must exit 0 with no output. The entry must equal the installed template
// with this program's Exec value substituted.
TEST_F(AssociationWindowTest, TheEntryOfAStartPassesTheValidatorAndStartsThisProgram) {
    Start();
    const std::string entry = ReadFileBytes(Desktop.Entry());
    const TToolRun run =
        Desktop.RunTool("desktop-file-validate", {QString::fromStdString(Desktop.Entry())});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output, "");
    const std::string program = ProgramFile("");
    EXPECT_NE(entry.find("\nExec=" + DesktopExecValue(program) + "\n"), std::string::npos) << entry;
    EXPECT_EQ(DesktopEntryText(InstalledDataText("arbolux.desktop"), DesktopExecValue(program)),
              entry);
}

namespace {

// Recorders named as the helpers, first in PATH: each call appends its name, its number of
// arguments and the arguments to a log, one a line.
class HelperTest : public AssociationWindowTest {
protected:
    // The base SetUp still runs its check for foreign claims. Putting Bin first in PATH makes the
    // recorders shadow the real helpers.
    void SetUp() override {
        AssociationWindowTest::SetUp();
        Desktop.Env.Set("ARBOLUX_HELPER_LOG", Log);
        Desktop.Env.Set("PATH", Bin + ":" + std::getenv("PATH"));
    }

    // The script logs "name argc" and then each argument on its own line. Calling it with one
    // folder logs two lines. The text in `more` runs after logging, and owner_all makes the script
    // executable.
    void Recorder(const std::string& name, const std::string& more = "") const {
        const std::string path =
            Desktop.Root.Write("bin/" + name, "#!/bin/sh\n{ echo \"" + name +
                                                  " $#\"; for a in \"$@\"; do printf '%s\\n' "
                                                  "\"$a\"; done; } >> \"$ARBOLUX_HELPER_LOG\"\n" +
                                                  more);
        fs::permissions(path, fs::perms::owner_all);
    }

    // No log file means no helper ran at all.
    TStringList Calls() const {
        return FileExists(Log) ? LoadStringListFromFile(Log) : TStringList();
    }

    // Desktop belongs to the base class and is constructed first, so these initializers can use
    // it. Root.Path() ends in a separator.
    const std::string Bin = Desktop.Root.Path() + "bin";
    const std::string Log = Desktop.Root.Path() + "helpers.log";
};

} // namespace

// If the program handed the folder name to a shell, "$(touch pwned)" would create a file called
// pwned in one of the four folders checked below.
TEST_F(HelperTest, HelpersGetTheFolderAsTheirOneArgumentAndRunOnlyWhenSomethingChanged) {
    // A database folder whose name a shell would run.
    const std::string data = Desktop.Root.Path() + "data $(touch pwned)/";
    fs::create_directories(data);
    Desktop.Env.Set("XDG_DATA_HOME", data);
    // The fake update-mime-database leaves a mime.cache in the folder it is given, as the real
    // tool does.
    Recorder("update-mime-database", ": > \"$1/mime.cache\"\n");
    Recorder("update-desktop-database");
    Start();
    // Each helper gets exactly one argument: the full folder, with its spaces and "$(...)" intact.
    EXPECT_EQ(Calls(), (TStringList{"update-mime-database 1", data + "mime",
                                    "update-desktop-database 1", data + "applications"}));
    for (const std::string& dir : {GetCurrentDir(), Desktop.Root.Path(), data, Bin + "/"})
        EXPECT_FALSE(fs::exists(dir + "pwned")) << dir;

    // The write times show that the second start rewrites neither file. The log staying at four
    // lines shows that neither helper runs.
    const auto package = fs::last_write_time(data + "mime/packages/arbolux.xml");
    const auto entry = fs::last_write_time(data + "applications/arbolux.desktop");
    Start();
    EXPECT_EQ(Calls().size(), 4u) << "nothing changed: neither helper runs again";
    EXPECT_EQ(fs::last_write_time(data + "mime/packages/arbolux.xml"), package);
    EXPECT_EQ(fs::last_write_time(data + "applications/arbolux.desktop"), entry);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(HelperTest, WithoutHelpersTheFilesAreStillWrittenAndNothingIsSaid) {
    fs::create_directories(Bin);
    // PATH holds only the empty Bin, so neither helper can be found.
    Desktop.Env.Set("PATH", Bin);
    Start();
    EXPECT_EQ(PackageGlob(), 50);
    EXPECT_TRUE(fs::exists(Desktop.Entry()));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Starts, 1);
}

TEST_F(HelperTest, AHelperThatHangsIsStoppedAtTheTimeLimit) {
    // exec makes sleep replace the shell, so stopping the process stops the sleep itself.
    Recorder("update-mime-database", "exec sleep 60\n");
    Recorder("update-desktop-database");
    TMainForm& form = MakeForm({StartProject.Path});
    // The limit is set before show, since the association runs during show.
    Probe(form).Settings().Association().HelperTimeout = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    form.show();
    // 30 s is far below the helper's 60 s sleep, so only a stopped helper passes this check.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(StartProject.TakeError(Dialogs.Messages)) << "the window started";
    // The second helper still runs after the first times out.
    EXPECT_EQ(Calls(), (TStringList{"update-mime-database 1", Desktop.Data + "mime",
                                    "update-desktop-database 1", Desktop.Data + "applications"}));
}
