// The texts and rules of the file association as plain functions, and the desktop entry as
// the desktop's own tools read it.

#include "app/startup/FileAssociation.h"

#include "FakeDialogs.h"
#include "PrivateDesktop.h"
#include "app/startup/DesktopIdentity.h"
#include "app/startup/UserSettings.h"
#include "common/TempDir.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "platform/Text.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace fs = std::filesystem;

namespace {

// The arguments of an Exec value read back as a launcher does: the string escapes of a
// desktop file first, then the quoting of the Exec key, then "%%" as "%" (field codes stay).
std::vector<std::string> ExecArguments(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        // The pre-increment consumes the escaped character, so the loop's ++i moves past it.
        const char next = value[++i];
        if (next == 's')
            text += ' ';
        else if (next == 'n')
            text += '\n';
        else if (next == 't')
            text += '\t';
        else if (next == 'r')
            text += '\r';
        else if (next == '\\')
            text += '\\';
        else
            text += std::string("\\") + next;
    }
    // Second pass: splits on spaces outside double quotes. A pair of quotes starts an argument
    // even when it holds nothing, so "" gives an empty argument. Runs of spaces give no empty
    // ones.
    std::vector<std::string> args;
    std::string arg;
    bool quoted = false, inArg = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size() &&
            std::string("\"`$\\").find(text[i + 1]) != std::string::npos) {
            arg += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if (c == ' ' && !quoted) {
            if (inArg) args.push_back(arg);
            arg.clear();
            inArg = false;
        } else {
            arg += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(arg);
    // Third pass: "%%" becomes "%". A single % is left alone, so the %f field code survives as an
    // argument.
    for (std::string& a : args) {
        std::string expanded;
        for (size_t i = 0; i < a.size(); ++i) {
            expanded += a[i];
            if (a[i] == '%' && i + 1 < a.size() && a[i + 1] == '%') ++i;
        }
        a = expanded;
    }
    return args;
}

// The value of a key in a desktop entry text.
std::string EntryValue(const std::string& entry, const std::string& key) {
    // The key is matched only at the start of a line and with its "=". "Name" therefore does not
    // match "GenericName=" or "Name[xx]=". The first matching line wins, and a missing key gives
    // "".
    for (const std::string& line : SplitLines(entry))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// Each path holds a character that the Exec quoting or the string escapes must handle: blank,
// double quote, apostrophe, $, backslash, % or backtick.
const std::vector<std::string> SpecialPaths = {
    "/opt/arbolux/bin/arbolux", "/opt/a b/arbolux",   "/opt/a\"b/arbolux",
    "/opt/a'b/arbolux",         "/opt/$HOME/arbolux", "/opt/a\\b/arbolux",
    "/opt/100%/arbolux",        "/opt/`id`/arbolux",  "/opt/a b/$x\"y",
};

} // namespace

TEST(FileAssociation, TheExecValueQuotesTheProgramPathForTheDesktop) {
    // Inside the quotes, $, " and ` get a backslash, which the string escape doubles again. A
    // backslash becomes four and % becomes %%.
    EXPECT_EQ(DesktopExecValue("/opt/a b/$x\"y"), "\"/opt/a b/\\\\$x\\\\\"y\" %f");
    EXPECT_EQ(DesktopExecValue("/usr/bin/arbolux"), "\"/usr/bin/arbolux\" %f");
    EXPECT_EQ(DesktopExecValue("/opt/a\\b"), "\"/opt/a\\\\\\\\b\" %f");
    EXPECT_EQ(DesktopExecValue("/opt/100%"), "\"/opt/100%%\" %f");
    EXPECT_EQ(DesktopExecValue("/opt/`x`"), "\"/opt/\\\\`x\\\\`\" %f");
    // Round trip: reading each value back as a launcher does must give exactly the path and %f.
    for (const std::string& path : SpecialPaths)
        EXPECT_EQ(ExecArguments(DesktopExecValue(path)), (std::vector<std::string>{path, "%f"}))
            << path;
}

// A path fits only as valid UTF-8, so é as C3 A9 fits while a stray FF or a cut-off C3 does not.
// It must also hold no control character, including tab and DEL.
TEST(FileAssociation, OnlyUtf8PathsWithoutControlCharactersFitADesktopEntry) {
    struct Case {
        std::string path;
        bool fits;
    } cases[] = {
        {"/usr/bin/arbolux", true},   {"/opt/\xc3\xa9t\xc3\xa9/arbolux", true},
        {"/opt/a\nb/arbolux", false}, {"/opt/a\rb", false},
        {"/opt/a\tb", false},         {"/opt/a\x7f", false},
        {"/opt/\xff/arbolux", false}, {"/opt/\xc3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsDesktopEntry(c.path), c.fits) << c.path;
}

TEST(FileAssociation, RivalClaimsAreReadFromGlobs2Lines) {
    const std::string globs2 = "# This file was automatically generated\n"
                               "50:application/x-rival:*.abx\n"
                               "60:text/x-upper:*.ABX\n"
                               "70:text/x-case:*.ABX:cs\n"
                               "70:text/x-case:*.ABX\n"
                               "80:text/x-case-lower:*.abx:cs\n"
                               "80:text/x-case-lower:*.abx\n"
                               "40:text/x-flags:*.Abx:foo,cs\n"
                               "45:text/x-more-flags:*.Abx:foo,bar\n"
                               "90:application/x-arbolux-project:*.abx\n"
                               "55:text/x-other:*.abc\n"
                               "a line without fields\n"
                               "x:text/x-bad-weight:*.abx\n"
                               "101:text/x-too-heavy:*.abx\n"
                               ":text/x-no-weight:*.abx\n"
                               "50::*.abx\n"
                               "50:text/x-no-pattern\n"
                               "30:text/x-last:*.abx";
    // Kept claims stay in file order. Comments, the project's own type, other extensions and lines
    // with a missing or non-numeric weight, a weight over 100, or no type or pattern are dropped.
    // The cs flag, even among other flags, makes the match case-sensitive, so "*.ABX:cs" and
    // "*.Abx:foo,cs" claim nothing. As the list shows, a repeated type adds nothing: x-case stays
    // out and x-case-lower appears once. The last line is read without a closing newline.
    EXPECT_EQ(RivalClaims(globs2), (std::vector<TGlobClaim>{{50, "application/x-rival"},
                                                            {60, "text/x-upper"},
                                                            {80, "text/x-case-lower"},
                                                            {45, "text/x-more-flags"},
                                                            {30, "text/x-last"}}));
    EXPECT_TRUE(RivalClaims("").empty());
}

TEST(FileAssociation, TheStrongestClaimIsTheHeaviestAndTheFirstOfEqualOnes) {
    // With equal weights the earlier claim is kept, so {60, "a/second"} wins over {60, "a/third"}.
    EXPECT_EQ(StrongestClaim({}), std::nullopt);
    EXPECT_EQ(StrongestClaim({{50, "a/first"}, {60, "a/second"}, {60, "a/third"}, {10, "a/x"}}),
              (TGlobClaim{60, "a/second"}));
}

TEST(FileAssociation, OurGlobIsReadFromThePackage) {
    const std::string installed = InstalledDataText("arbolux.xml");
    struct Case {
        const char* name;
        std::string xml;
        std::optional<int> weight;
    } cases[] = {
        {"the installed package", installed, 50},
        {"weight 61", PackageText(installed, 61), 61},
        {"no glob", PackageText(installed, std::nullopt), std::nullopt},
        {"no weight", ReplaceAll(installed, " weight=\"50\"", ""), 50},
        {"weight not a number", ReplaceAll(installed, "\"50\"", "\"x\""), std::nullopt},
        {"another type's glob", ReplaceAll(installed, "x-arbolux-project", "x-other"),
         std::nullopt},
        {"cut short", installed.substr(0, installed.find("</mime-type>")), std::nullopt},
        {"not XML", "weight=\"50\" *.abx", std::nullopt},
        {"empty", "", std::nullopt},
    };
    // The installed package reads as 50, and a glob with no weight attribute also reads as 50. No
    // glob, a weight that is not a number, another type's glob, cut-short XML, text that is not
    // XML, and empty text all give no weight.
    for (const Case& c : cases)
        EXPECT_EQ(PackageGlobWeight(c.xml), c.weight) << c.name;
}

TEST(FileAssociation, TheProgramWritesTheInstalledTextsWithOnlyExecAndTheGlobChanged) {
    const std::string package = InstalledDataText("arbolux.xml");
    const std::string entry = InstalledDataText("arbolux.desktop");
    // The installed texts are byte for byte the data files of the source tree.
    EXPECT_EQ(package, ReadFileBytes(SourcePath("data/arbolux.xml")));
    EXPECT_EQ(entry, ReadFileBytes(SourcePath("data/arbolux.desktop")));

    // Writing the same weight gives back the same text. Another weight changes only the attribute,
    // and no weight removes the whole glob line with its indent and newline.
    EXPECT_EQ(PackageText(package, 50), package);
    EXPECT_EQ(PackageText(package, 100), ReplaceAll(package, "weight=\"50\"", "weight=\"100\""));
    EXPECT_EQ(PackageText(package, std::nullopt),
              ReplaceAll(package, "    <glob pattern=\"*.abx\" weight=\"50\"/>\n", ""));
    EXPECT_NE(package.find("<comment>Arbolux file</comment>"), std::string::npos);
    EXPECT_NE(package.find("<sub-class-of type=\"text/plain\"/>"), std::string::npos);
    EXPECT_NE(package.find("<icon name=\"arbolux\"/>"), std::string::npos);
    EXPECT_NE(package.find("<mime-type type=\"application/x-arbolux-project\">"),
              std::string::npos);

    // The installed entry runs plain "arbolux %f"; the per-user entry replaces only this line.
    EXPECT_EQ(EntryValue(entry, "Exec"), "arbolux %f");
    const std::string mine = DesktopEntryText(entry, DesktopExecValue("/opt/a b/arbolux"));
    // Putting the original Exec line back must give the installed entry exactly, so nothing else
    // was changed.
    EXPECT_EQ(ReplaceAll(mine, "Exec=\"/opt/a b/arbolux\" %f\n", "Exec=arbolux %f\n"), entry);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Type", "Application"},
             {"Name", "Arbolux"},
             {"Icon", "arbolux"},
             {"Terminal", "false"},
             {"MimeType", "application/x-arbolux-project;"},
             {"Categories", "Science;Biology;"}})
        EXPECT_EQ(EntryValue(entry, key), value) << key;
    EXPECT_FALSE(EntryValue(entry, "Comment").empty());
}

TEST(FileAssociation, TheQuestionNamesTheTypeThatHoldsTheExtension) {
    // The rival type is named in the text. The rest of the wording is fixed, including the "No to
    // All" hint.
    EXPECT_EQ(AssociationQuestion("application/x-rival"),
              "Extension .abx is currently associated with files of type application/x-rival;\n"
              "do you want to associate it with Arbolux ?\n"
              "(this will cause Arbolux to open a file when you double-click it)\n\n"
              "Choose 'No to All' to suppress this message in the future");
}

// DecideGlob returns the weight to write, or nullopt to write no glob, and may clear the ask flag.
// Without a rival, the weight is at least 50, so 30 becomes 50, and no question is asked. When
// ours already beats the rival, ours is kept without asking. Otherwise a Yes gives the rival's
// weight plus one, capped at 100, so 60 gives 61 and 100 stays 100. No writes nothing and keeps
// asking. No to All and Cancel write nothing and clear the flag. With asking off, a stronger rival
// gets nothing and no question.
TEST(FileAssociation, TheGlobIsDecidedByTheRivalOurGlobAndTheAnswer) {
    const auto none = std::nullopt;
    struct Case {
        const char* name;
        std::optional<int> rival, ours;
        bool ask;
        TAnswer answer;
        bool asked;
        std::optional<int> weight;
        bool askAfter;
    } cases[] = {
        {"no rival", none, none, true, TAnswer::Yes, false, 50, true},
        {"no rival, ours lower", none, 30, false, TAnswer::Yes, false, 50, false},
        {"no rival, ours higher", none, 70, true, TAnswer::Yes, false, 70, true},
        {"ours beats the rival", 60, 61, true, TAnswer::Yes, false, 61, true},
        {"ours beats the rival, not asking", 60, 61, false, TAnswer::Yes, false, 61, false},
        {"tie, Yes", 60, 60, true, TAnswer::Yes, true, 61, true},
        {"none, Yes", 50, none, true, TAnswer::Yes, true, 51, true},
        {"none, Yes over 100", 100, none, true, TAnswer::Yes, true, 100, true},
        {"ours 100, rival 100, Yes", 100, 100, true, TAnswer::Yes, true, 100, true},
        {"No", 60, 50, true, TAnswer::No, true, none, true},
        {"No to All", 60, none, true, TAnswer::NoToAll, true, none, false},
        {"Esc or closed", 60, none, true, TAnswer::Cancel, true, none, false},
        {"not asking", 60, 50, false, TAnswer::Yes, false, none, false},
    };
    for (const Case& c : cases) {
        // A copy, because DecideGlob may change the flag and the case then checks it against
        // askAfter.
        bool ask = c.ask;
        int asked = 0;
        const std::optional<TGlobClaim> rival =
            c.rival ? std::optional<TGlobClaim>({*c.rival, "application/x-rival"}) : none;
        EXPECT_EQ(DecideGlob(rival, c.ours, ask,
                             [&] {
                                 ++asked;
                                 return c.answer;
                             }),
                  c.weight)
            << c.name;
        EXPECT_EQ(asked, c.asked ? 1 : 0) << c.name;
        EXPECT_EQ(ask, c.askAfter) << c.name;
    }
}

TEST(FileAssociation, DesktopEntriesForUnusualProgramPathsPassTheValidator) {
    TPrivateDesktop desktop;
    // Any output from desktop-file-validate, warnings included, fails the case, as does a nonzero
    // exit code.
    for (const std::string& path : SpecialPaths) {
        const std::string file = desktop.Root.Write(
            "entries/arbolux.desktop",
            DesktopEntryText(InstalledDataText("arbolux.desktop"), DesktopExecValue(path)));
        const TToolRun run =
            desktop.RunTool("desktop-file-validate", {QString::fromStdString(file)});
        EXPECT_EQ(run.ExitCode, 0) << path << ": " << run.Output;
        EXPECT_EQ(run.Output, "") << path;
    }
}

TEST(FileAssociation, TheLauncherHandsTheProgramExactlyTheProjectPath) {
    TPrivateDesktop desktop;
    // The recording script goes in a folder whose name has a blank, an apostrophe, $, a double
    // quote and a backslash, so its path tests the Exec quoting for real.
    const std::string folder = desktop.Root.Path() + "rec a'b$c\"d\\e/";
    const std::string record = desktop.Root.Path() + "arguments.txt";
    // The script writes the argument count and each argument on its own line to a .part file, then
    // renames it. The test's poll therefore never sees a half-written record.
    const std::string script =
        desktop.Root.Write("rec a'b$c\"d\\e/record",
                           "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                           "done; } > \"$ARBOLUX_RECORD.part\"\nmv \"$ARBOLUX_RECORD.part\" "
                           "\"$ARBOLUX_RECORD\"\n");
    // The launcher can run the script only if it is executable.
    fs::permissions(script, fs::perms::owner_all);
    const std::string entry = desktop.Root.Write(
        "launch/arbolux.desktop",
        DesktopEntryText(InstalledDataText("arbolux.desktop"), DesktopExecValue(script)));
    // The project name holds a blank and an apostrophe, which must reach the program as one
    // unchanged argument.
    const std::string project = desktop.Root.Write("my pro'ject.abx", "ArboluxFileVersion=1\n");
    // Tells the script where to write its record.
    desktop.Env.Set("ARBOLUX_RECORD", record);

    const TToolRun run = desktop.RunTool(
        "gio", {"launch", QString::fromStdString(entry), QString::fromStdString(project)});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // The launcher does not wait for the program.
    for (int i = 0; i < 200 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // After polling up to 200 times at 50 ms, about 10 s, the record must show one argument, and
    // it must be exactly the project path.
    EXPECT_EQ(ReadFileBytes(record), "1\n" + project + "\n");
    // Confirms that the script really lies in the awkward folder.
    EXPECT_EQ(ExtractFilePath(script), folder);
}

TEST(FileAssociation, AProgramPathThatCannotStandInAnEntryRegistersNothing) {
    TPrivateDesktop desktop;
    TFakeDialogs dialogs;
    // The first path would inject a MimeType line into the entry; the second is not valid UTF-8.
    for (const std::string path : {"/opt/a\nMimeType=text/plain;/arbolux", "/opt/\xff/arbolux"}) {
        TFileAssociation association(dialogs);
        association.ProgramPath = path;
        // Asking is on, so the empty dialog lists below show that the function stopped before any
        // question.
        AskAssociate = true;
        association.RegisterFileAssociation();
        EXPECT_FALSE(fs::exists(desktop.Entry())) << path;
        EXPECT_FALSE(fs::exists(desktop.Package())) << path;
    }
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(dialogs.Questions.empty());
}

TEST(FileAssociation, AFileThatCannotBeWrittenShowsItsFileErrorAndTheOtherIsStillWritten) {
    TPrivateDesktop desktop;
    TFakeDialogs dialogs;
    // With a folder where the entry file goes, writing the entry fails.
    fs::create_directories(desktop.Entry()); // a folder where the entry goes
    TFileAssociation association(dialogs);
    AskAssociate = true;
    association.RegisterFileAssociation();
    // Only the entry's error is shown, with its system reason, and the package is still written
    // with weight 50.
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"Cannot write file " + desktop.Entry() +
                                                         ": Is a directory"});
    EXPECT_EQ(PackageGlobWeight(ReadFileBytes(desktop.Package())), 50);
}

TEST(FileAssociation, AFolderThatCannotBeMadeSkipsItsFileSilently) {
    TPrivateDesktop desktop;
    TFakeDialogs dialogs;
    // With a plain file where the applications folder goes, the entry's folder cannot be made. No
    // message is shown, but the package is still written.
    WriteFileBytes(desktop.Data + "applications", "a file where the folder goes");
    TFileAssociation association(dialogs);
    AskAssociate = true;
    association.RegisterFileAssociation();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(PackageGlobWeight(ReadFileBytes(desktop.Package())), 50);
}

TEST(FileAssociation, WithoutADataFolderNothingIsDone) {
    TPrivateDesktop desktop;
    desktop.Env.Set("XDG_DATA_HOME", std::nullopt);
    // With no XDG_DATA_HOME and a relative HOME there is no data folder. Nothing may be created,
    // not even "relative" under the current folder.
    desktop.Env.Set("HOME", "relative");
    TFakeDialogs dialogs;
    TFileAssociation association(dialogs);
    AskAssociate = true;
    association.RegisterFileAssociation();
    EXPECT_TRUE(fs::is_empty(desktop.Data));
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST(FileAssociation, TheProgramNamesItsDesktopEntryAndShowsItsIcon) {
    // Sets the desktop file name and a window icon that offers 48 and 256 pixel sizes.
    SetDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "arbolux");
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    // These settings apply to the whole application, so they are cleared for the tests that
    // follow.
    QGuiApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName(QString());
}
