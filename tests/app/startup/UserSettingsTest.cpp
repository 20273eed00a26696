// The settings file on the real main window: what a start reads, repairs and writes, what a
// close and a logout store, and what a damaged, unreadable or unwritable file does.

#include "app/startup/UserSettings.h"

#include "MainWindowFixture.h"
#include "MissingStartProject.h"
#include "NamedChild.h"
#include "PrivateDesktop.h"
#include "app/main/MainActions.h"
#include "charts/OptionsIni.h"
#include "charts/Populations.h"
#include "common/FileSizeLimit.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "platform/Text.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace fs = std::filesystem;

namespace {

using TEntries = std::array<std::string, 5>;
using TValues = std::map<std::string, std::string>;

// Every key of a settings file with its value: the text, or "@" and the type's name for a
// value that QSettings reads as something else.
TValues StoredValues(const std::string& path) {
    // The file is read through QSettings' own INI parser, so each value appears as Qt sees it.
    // Keys in [General] come without a prefix; keys in other groups come as "MRUlist/1". A value
    // parsed as something other than a string, such as @ByteArray(x) or an unquoted "1,0" list, is
    // shown as "@" plus its type name, so it cannot pass for a text entry.
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    TValues values;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        values[key.toStdString()] = value.typeId() == QMetaType::QString
                                        ? value.toString().toStdString()
                                        : std::string("@") + value.typeName();
    }
    return values;
}

// Builds the values of a repaired file. For example, Repaired("0", "1", {"/p/a.abx"}) gives
// AskAssociate=0, StartMaximized=1, MRUlist/1=/p/a.abx and empty MRUlist/2 to MRUlist/5: seven
// keys in all.
TValues Repaired(const std::string& askAssociate, const std::string& startMaximized,
                 const TEntries& entries) {
    TValues values{{"AskAssociate", askAssociate}, {"StartMaximized", startMaximized}};
    for (int k = 1; k <= 5; ++k)
        values["MRUlist/" + std::to_string(k)] = entries[size_t(k - 1)];
    return values;
}

// The defaults: ask 1, maximized 0 and five empty entries.
const TValues Defaults = Repaired("1", "0", {});

// The lines of one section of an INI text, up to the next section.
std::vector<std::string> SectionLines(const std::string& text, const std::string& section) {
    std::vector<std::string> lines;
    bool in = false;
    // A header line switches collection on only for the matching section and off for any other.
    // Blank lines, and lines before the first header, are never collected.
    for (const std::string& line : SplitLines(text)) {
        if (!line.empty() && line[0] == '[')
            in = line == "[" + section + "]";
        else if (in && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

// What stands at a path, without following a final link.
std::string Kind(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // symlink_status looks at the link itself, so any link, including a dangling one, reports
    // "link". An error or an absent entry reports "nothing".
    if (ec || !fs::exists(status)) return fs::is_symlink(status) ? "link" : "nothing";
    if (fs::is_symlink(status)) return "link";
    if (fs::is_directory(status)) return "directory";
    if (fs::is_fifo(status)) return "fifo";
    return fs::is_regular_file(status) ? "file" : "other";
}

class UserSettingsTest : public MainWindowTest {
protected:
    // MRUList is global and outlives the window, so it is emptied after each test; otherwise
    // entries would carry into the next.
    ~UserSettingsTest() override { MRUList.fill(""); }

    // Makes and shows a window with a project on its command line, as a start does.
    TMainForm& Start() {
        // The missing project's failed open is the last step of showing the window. TakeError
        // removes its message, so Dialogs.Messages then holds only what the settings code said,
        // and ReachedTheProject is true only if that message came last.
        TMainForm& form = MakeForm({StartProject.Path});
        form.show();
        ReachedTheProject = StartProject.TakeError(Dialogs.Messages);
        return form;
    }

    // The window started as a whole: the settings did not stop it.
    void ExpectStarted(const std::string& row) {
        EXPECT_TRUE(ReachedTheProject) << row;
        ASSERT_NE(Form, nullptr);
        // There are five recent items whatever the settings file held.
        EXPECT_EQ(Probe(*Form).MRUItems().size(), 5u) << row;
    }

    TPrivateDesktop Desktop;
    TMissingStartProject StartProject;
    bool ReachedTheProject = false;
};

} // namespace

TEST_F(UserSettingsTest, AFreshStartWritesTheDefaults) {
    // Stale entries are set before the start, to show that they are replaced by the file's empty
    // entries.
    MRUList.fill("/stale.abx");
    Start();
    const std::string path = Desktop.SettingsFile();
    EXPECT_EQ(SettingsFilePath(), path);
    // The path must match the one QSettings itself picks for this organisation and application in
    // INI format.
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "Arbolux", "Arbolux")
                  .fileName()
                  .toStdString(),
              path)
        << "the file Qt's own choice would be";
    EXPECT_EQ(StoredValues(path), Defaults);
    // The line the README tells users to edit, where it says.
    EXPECT_EQ(SectionLines(ReadFileBytes(path), "General"),
              (std::vector<std::string>{"AskAssociate=1", "StartMaximized=0"}));
    EXPECT_TRUE(AskAssociate);
    EXPECT_FALSE(StartMaximized);
    EXPECT_EQ(MRUList, TEntries{});
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    ExpectStarted("fresh start");
    EXPECT_FALSE(FileExists(path + ".damaged"));
}

TEST_F(UserSettingsTest, TheRecentListIsStoredAtCloseAndReadByTheNextWindow) {
    TMainForm& first = Start();
    // The entries cover a blank, a comma and UTF-8 letters, all of which must survive a round trip
    // through the file as text.
    const TEntries recent{"/p/demo.abx", "/p/with blank, comma.abx", "/p/\xc3\xa9t\xc3\xa9.abx", "",
                          ""};
    MRUList = recent;
    EXPECT_TRUE(first.close());
    EXPECT_EQ(StoredValues(Desktop.SettingsFile()), Repaired("1", "0", recent));

    // Emptied so that the second window's entries can come only from the file.
    MRUList.fill("");
    Start();
    EXPECT_EQ(MRUList, recent) << "the second window's recent items get the entries";
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(UserSettingsTest, AProjectOpenedInOneSessionIsARecentProjectOfTheNext) {
    TTempDir dir;
    dir.Write("demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
    const std::string project =
        dir.Write("demo.abx", ReadFileBytes(SourcePath("examples/demo.abx")));
    TMainForm& first = Start();
    Dialogs.SetNextFileName(project);
    Probe(first).Actions().FileOpen->trigger();
    ASSERT_EQ(ProjectName, "demo");
    EXPECT_TRUE(first.close());
    EXPECT_EQ(StoredValues(Desktop.SettingsFile()).at("MRUlist/1"), project);

    MRUList.fill("");
    TMainForm& second = Start();
    // The menu is shown through its aboutToShow signal, after which the first recent item must be
    // visible, carry the "&1" accelerator with the path, and open the project.
    emit NamedChild<QMenu>(second, "FileMenu").aboutToShow();
    ASSERT_TRUE(Probe(second).MRUItems()[0]->isVisible());
    EXPECT_EQ(Probe(second).MRUItems()[0]->text().toStdString(), "&1 " + project);
    Probe(second).MRUItems()[0]->trigger();
    EXPECT_EQ(ProjectName, "demo");
    EXPECT_EQ(second.windowTitle().toStdString(), "Arbolux - demo");
    EXPECT_GT(PopTree.Count(), 1);
    EXPECT_TRUE(Dialogs.Messages.empty());
    ClearData();
}

TEST_F(UserSettingsTest, TheLogoutHandlerStoresTheRecentList) {
    TMainForm& form = Start();
    MRUList = {"/p/a.abx", "", "", "", ""};
    int asked = 0;
    // Each call to the callback counts a question. It stays at 0 because nothing needs asking, and
    // the window stays visible: the handler only stores.
    EXPECT_TRUE(Probe(form).CommitSessionData([&] { return ++asked > 0; }));
    EXPECT_EQ(asked, 0) << "nothing to ask";
    EXPECT_EQ(StoredValues(Desktop.SettingsFile()).at("MRUlist/1"), "/p/a.abx");
    EXPECT_TRUE(form.isVisible());
}

TEST_F(UserSettingsTest, ARecentPathThatIsNotUtf8IsStoredAsAFreeEntry) {
    TMainForm& form = Start();
    // \xff\xfe is not valid UTF-8. Its slot is stored as an empty entry, and the second entry
    // keeps its place.
    MRUList = {"/p/\xff\xfe.abx", "/p/b.abx", "", "", ""};
    form.close();
    EXPECT_EQ(StoredValues(Desktop.SettingsFile()),
              Repaired("1", "0", {"", "/p/b.abx", "", "", ""}));
}

TEST_F(UserSettingsTest, FlagsAreReadAndRepaired) {
    // Only "0" and "1" are accepted. Every other text, including "true", a quoted " 1", a
    // variant-encoded number and a "1,0" list, is replaced by the default, as is an absent line. A
    // fresh configuration folder per row keeps the rows apart.
    struct Case {
        const char* name;
        std::optional<std::string> line; // the value's INI text; none: no line
        std::optional<bool> valid;       // what it is read as; none: replaced by the default
    } cases[] = {
        {"absent", std::nullopt, std::nullopt},
        {"0", "0", false},
        {"1", "1", true},
        {"2", "2", std::nullopt},
        {"empty", "", std::nullopt},
        {"true", "true", std::nullopt},
        {"quoted blank 1", "\" 1\"", std::nullopt},
        {"a number", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)", std::nullopt},
        {"a list", "1,0", std::nullopt},
    };
    for (const Case& c : cases) {
        Desktop.NewConfig();
        std::string text = "[General]\n";
        // The same value text goes into both flags, so a single row checks both.
        if (c.line) text += "AskAssociate=" + *c.line + "\nStartMaximized=" + *c.line + "\n";
        WriteFileBytes(Desktop.SettingsFile(), text);
        TMainForm& form = Start();
        // An invalid or absent value falls back to the defaults: ask true, maximized false.
        const bool ask = c.valid.value_or(true), maximized = c.valid.value_or(false);
        EXPECT_EQ(AskAssociate, ask) << c.name;
        EXPECT_EQ(StartMaximized, maximized) << c.name;
        const TValues values = StoredValues(Desktop.SettingsFile());
        EXPECT_EQ(values.at("AskAssociate"), ask ? "1" : "0") << c.name;
        EXPECT_EQ(values.at("StartMaximized"), maximized ? "1" : "0") << c.name;
        // A StartMaximized of 1 is read and written back, but the window does not open maximized.
        EXPECT_FALSE(form.isMaximized()) << c.name << ": StartMaximized is only kept";
        EXPECT_TRUE(Dialogs.Messages.empty()) << c.name;
    }
}

TEST_F(UserSettingsTest, TheRecentGroupIsRepairedInNumericOrder) {
    const std::string a = "/p/a.abx", b = "/p/b.abx", c3 = "/p/c.abx";
    // Entries are taken from key 1 upward in numeric order and stop at the first gap or the first
    // value that is not a single text, whatever order the lines appear in the file. In "1 and 3"
    // only a survives. In "a byte array" the bad value at 2 stops the list after a. A list at 1
    // ends it at once. "01" is not read as 1. A sixth key is dropped. Stray and nested keys
    // disappear, since the file must hold exactly the seven repaired keys.
    struct Case {
        const char* name;
        std::string group; // the [MRUlist] lines
        TEntries entries;  // the entries afterwards, in the file and in MRUList
    } cases[] = {
        {"none", "", {}},
        {"1 and 2", "1=/p/a.abx\n2=/p/b.abx\n", {a, b}},
        {"a stray key before 3",
         "1=/p/a.abx\n2=/p/b.abx\nx=/p/stray.abx\n3=/p/c.abx\n",
         {a, b, c3}},
        {"another file order", "3=/p/c.abx\nx=/p/stray.abx\n2=/p/b.abx\n1=/p/a.abx\n", {a, b, c3}},
        {"a sixth entry",
         "1=/p/a.abx\n2=/p/b.abx\n3=/p/c.abx\n4=/p/d.abx\n5=/p/e.abx\n6=/p/f.abx\n",
         {a, b, c3, "/p/d.abx", "/p/e.abx"}},
        {"1 and 3", "1=/p/a.abx\n3=/p/c.abx\n", {a}},
        {"a byte array", "1=/p/a.abx\n2=@ByteArray(x)\n3=/p/c.abx\n", {a}},
        {"a list", "1=/p/a,b.abx\n2=/p/b.abx\n", {}},
        {"01", "01=/p/a.abx\n", {}},
        {"nested keys", "1=/p/a.abx\n2=/p/b.abx\n2\\deep=x\nsub\\key=y\n", {a, b}},
    };
    for (const Case& c : cases) {
        Desktop.NewConfig();
        WriteFileBytes(Desktop.SettingsFile(),
                       "[General]\nAskAssociate=1\nStartMaximized=0\n\n[MRUlist]\n" + c.group);
        // Stale entries show that a file with no entries also empties MRUList.
        MRUList.fill("/stale.abx");
        Start();
        EXPECT_EQ(StoredValues(Desktop.SettingsFile()), Repaired("1", "0", c.entries)) << c.name;
        EXPECT_EQ(MRUList, c.entries) << c.name;
        EXPECT_TRUE(Dialogs.Messages.empty()) << c.name;
    }
}

TEST_F(UserSettingsTest, KeysAndGroupsOfTheUsersOwnAreKeptButNotComments) {
    const std::string path = Desktop.SettingsFile();
    // The file holds a comment line, an extra key in [General] and a whole group of the user's
    // own. After a close the keys and the group remain, and the comment does not.
    WriteFileBytes(path, "; my own comment\n[General]\nAskAssociate=0\nStartMaximized=0\n"
                         "MyKey=hello\n\n[Mine]\nColour=green\n\n[MRUlist]\n1=/p/a.abx\n"
                         "2=\n3=\n4=\n5=\n");
    TMainForm& form = Start();
    form.close();
    const std::string text = ReadFileBytes(path);
    std::vector<std::string> general = SectionLines(text, "General");
    // Sorted, because the order of keys within a section may change when the file is rewritten.
    std::sort(general.begin(), general.end());
    EXPECT_EQ(general,
              (std::vector<std::string>{"AskAssociate=0", "MyKey=hello", "StartMaximized=0"}));
    EXPECT_EQ(SectionLines(text, "Mine"), std::vector<std::string>{"Colour=green"});
    EXPECT_EQ(StoredValues(path).at("MRUlist/1"), "/p/a.abx");
    EXPECT_EQ(text.find("my own comment"), std::string::npos) << "Qt writes no comments back";
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(UserSettingsTest, FiveValidEntriesKeepTheirBytes) {
    // Values quoted around a comma, a semicolon or an equals sign read back without their quotes,
    // and the section's lines come back byte for byte, quoting included.
    const std::string text = "[General]\nAskAssociate=1\nStartMaximized=0\n\n[MRUlist]\n"
                             "1=/p/a b.abx\n2=\"/p/c,d.abx\"\n3=/p/\xc3\xa9t\xc3\xa9.abx\n"
                             "4=\"/p/e;f.abx\"\n5=\"/p/g=h.abx\"\n";
    WriteFileBytes(Desktop.SettingsFile(), text);
    Start();
    EXPECT_EQ(SectionLines(ReadFileBytes(Desktop.SettingsFile()), "MRUlist"),
              SectionLines(text, "MRUlist"));
    EXPECT_EQ(MRUList, (TEntries{"/p/a b.abx", "/p/c,d.abx", "/p/\xc3\xa9t\xc3\xa9.abx",
                                 "/p/e;f.abx", "/p/g=h.abx"}));
}

TEST_F(UserSettingsTest, ABadSettingsFileNeverStopsTheStartNorLosesWhatItHeld) {
    // An empty value marks a row whose file must be left exactly as it was.
    const std::optional<TValues> untouched;
    // What the damaged file still yields: AskAssociate 0, StartMaximized at its default of 0, and
    // only the first entry, because key 2 is missing before 3.
    const TValues readA = Repaired("0", "0", {"/p/a.abx"}); // what a damaged file still held
    const std::string damaged =
        "[General]\nAskAssociate=0\nnot a key\n[MRUlist]\n1=/p/a.abx\n3=/p/c.abx\n";
    std::string binary = "[General]\nAskAssociate=0\n";
    // Every byte value from 0 to 255 follows AskAssociate=0, newline and '[' among them. The flag
    // survives, but the entry after the bytes does not (see this row's expected values).
    for (int c = 0; c < 256; ++c)
        binary += char(c);
    binary += "\n[MRUlist]\n1=/p/a.abx\n";
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        // ReplaceAll puts the settings path in place of each "%".
        std::string message;          // "%" stands for the path
        std::optional<TValues> after; // the file's values afterwards; none: left as it was
        bool copied;                  // <path>.damaged holds the file's bytes from before
    } cases[] = {
        {"absent", [](const std::string&) {}, "", Defaults, false},
        {"wrong values",
         [](const std::string& p) {
             WriteFileBytes(p, "[General]\nAskAssociate=maybe\n[MRUlist]\n1=@ByteArray(x)\n");
         },
         "", Defaults, false},
        {"a line without =", [&](const std::string& p) { WriteFileBytes(p, damaged); },
         "The settings file % was damaged; it was kept as %.damaged and the settings were "
         "repaired",
         readA, true},
        {"an unclosed [",
         [](const std::string& p) {
             WriteFileBytes(p, "[General]\nAskAssociate=0\n[MRUlist\n1=/p/a.abx\n");
         },
         "The settings file % was damaged; it was kept as %.damaged and the settings were "
         "repaired",
         readA, true},
        {"binary bytes", [&](const std::string& p) { WriteFileBytes(p, binary); },
         "The settings file % was damaged; it was kept as %.damaged and the settings were "
         "repaired",
         Repaired("0", "0", {}), true},
        {"damaged, over an older copy",
         [&](const std::string& p) {
             WriteFileBytes(p, damaged);
             WriteFileBytes(p + ".damaged", "an older copy");
         },
         "The settings file % was damaged; it was kept as %.damaged and the settings were "
         "repaired",
         readA, true},
        {"damaged, a directory in the way of the copy",
         [&](const std::string& p) {
             WriteFileBytes(p, damaged);
             fs::create_directories(p + ".damaged");
         },
         "The settings file % is damaged and could not be kept aside; it was left as it is and "
         "the settings of this session will not be saved",
         untouched, false},
        {"a directory", [](const std::string& p) { fs::create_directories(p); },
         "Cannot read the settings file %; the settings of this session will not be saved",
         untouched, false},
        {"a FIFO",
         [](const std::string& p) {
             fs::create_directories(fs::path(p).parent_path());
             ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
         },
         "Cannot read the settings file %; the settings of this session will not be saved",
         untouched, false},
        {"a dangling link",
         [](const std::string& p) {
             fs::create_directories(fs::path(p).parent_path());
             fs::create_symlink("missing/target.ini", p);
         },
         "Cannot read the settings file %; the settings of this session will not be saved",
         untouched, false},
    };
    for (const Case& c : cases) {
        Desktop.NewConfig();
        const std::string path = Desktop.SettingsFile();
        c.make(path);
        const std::string kind = Kind(path);
        // Bytes are recorded only for a regular file; every other kind compares as empty.
        const std::string before = kind == "file" ? ReadFileBytes(path) : "";
        Dialogs.Messages.clear();
        // Stale entries show that a row which reads nothing leaves MRUList empty rather than
        // stale.
        MRUList.fill("/stale.abx");

        TMainForm& form = Start();
        ExpectStarted(c.name);
        const std::vector<std::string> said =
            c.message.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{ReplaceAll(c.message, "%", path)};
        EXPECT_EQ(Dialogs.Messages, said) << c.name;
        if (c.copied) {
            EXPECT_EQ(Kind(path + ".damaged"), "file") << c.name;
            EXPECT_EQ(ReadFileBytes(path + ".damaged"), before) << c.name;
        }
        if (!c.after) {
            EXPECT_EQ(Kind(path), kind) << c.name;
            EXPECT_EQ(kind == "file" ? ReadFileBytes(path) : "", before) << c.name;
            // Only a regular file can have been read, so any other kind must leave MRUList empty.
            EXPECT_TRUE(kind == "file" || MRUList == TEntries{}) << c.name << ": nothing read";
        } else {
            // Rewritten cleanly: the two flags and the five entries.
            EXPECT_EQ(StoredValues(path), *c.after) << c.name;
            // TEntries{x} holds x followed by four empty entries, which matches the five entries
            // of the expected values.
            EXPECT_EQ(MRUList, (TEntries{c.after->at("MRUlist/1")})) << c.name;
        }

        // An entry set just before the close must reach a rewritten file and must leave an
        // untouched file unchanged.
        MRUList = {"/p/closing.abx", "", "", "", ""};
        form.close();
        EXPECT_EQ(Dialogs.Messages, said) << c.name << ": nothing more said at close";
        if (!c.after) {
            EXPECT_EQ(Kind(path), kind) << c.name;
            EXPECT_EQ(kind == "file" ? ReadFileBytes(path) : "", before) << c.name;
            EXPECT_FALSE(fs::exists(fs::path(path).parent_path() / "missing")) << c.name;
        } else {
            EXPECT_EQ(StoredValues(path).at("MRUlist/1"), "/p/closing.abx") << c.name;
        }
    }
}

TEST_F(UserSettingsTest, WhatADamagedFileStillHeldIsKeptAndRepaired) {
    // The damaged line sits between the flags, and StartMaximized=1 after it is still read. The
    // entries stop at the gap at 3, so the entry at 4 is dropped.
    WriteFileBytes(Desktop.SettingsFile(),
                   "[General]\nAskAssociate=0\nnot a key\nStartMaximized=1\n"
                   "[MRUlist]\n1=/p/a.abx\n2=/p/b.abx\n4=/p/d.abx\n");
    Start();
    EXPECT_FALSE(AskAssociate);
    EXPECT_TRUE(StartMaximized);
    EXPECT_EQ(MRUList, (TEntries{"/p/a.abx", "/p/b.abx", "", "", ""}));
    EXPECT_EQ(StoredValues(Desktop.SettingsFile()),
              Repaired("0", "1", {"/p/a.abx", "/p/b.abx", "", "", ""}));
}

TEST_F(UserSettingsTest, ADamagedFileThatCannotBeKeptAsideIsStillRead) {
    const std::string path = Desktop.SettingsFile();
    WriteFileBytes(path,
                   "[General]\nAskAssociate=0\nnot a key\n[MRUlist]\n1=/p/a.abx\n3=/p/c.abx\n");
    // The directory blocks the copy aside, yet the values are still read, in numeric order.
    fs::create_directories(path + ".damaged");
    Start();
    EXPECT_FALSE(AskAssociate);
    EXPECT_EQ(MRUList, (TEntries{"/p/a.abx", "", "", "", ""})) << "the numeric order holds";
}

TEST_F(UserSettingsTest, FourKilobytesOfRandomBytesAreKeptAsideAndRepaired) {
    // A fixed seed gives the same 4096 bytes on every run, so any failure can be repeated.
    std::mt19937 random(19);
    std::string bytes(4096, '\0');
    for (char& c : bytes)
        c = char(random() & 0xFF);
    const std::string path = Desktop.SettingsFile();
    WriteFileBytes(path, bytes);
    Start();
    ExpectStarted("random bytes");
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{
                                    "The settings file " + path + " was damaged; it was kept as " +
                                    path + ".damaged and the settings were repaired"});
    EXPECT_EQ(ReadFileBytes(path + ".damaged"), bytes);
    const TValues values = StoredValues(path);
    // Seven keys: the two flags and the five entries. AskAssociate is compared with whatever the
    // start read from the bytes.
    EXPECT_EQ(values.size(), 7u);
    EXPECT_EQ(values.at("AskAssociate"), AskAssociate ? "1" : "0");
}

TEST_F(UserSettingsTest, ALinkToTheFileIsKeptAndItsTargetUpdated) {
    // The real file lives elsewhere. At close the link must stay a link to the same target, and
    // only the target is rewritten.
    const std::string target =
        Desktop.Root.Write("elsewhere/real.ini", "[General]\nAskAssociate=0\n");
    const std::string path = Desktop.SettingsFile();
    fs::create_directories(fs::path(path).parent_path());
    fs::create_symlink(target, path);
    TMainForm& form = Start();
    EXPECT_FALSE(AskAssociate);
    MRUList = {"/p/linked.abx", "", "", "", ""};
    form.close();
    EXPECT_EQ(Kind(path), "link");
    EXPECT_EQ(fs::read_symlink(path), target);
    EXPECT_EQ(StoredValues(target), Repaired("0", "0", {"/p/linked.abx", "", "", "", ""}));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(UserSettingsTest, AFileOnlyTheUserMayReadKeepsItsMode) {
    // A clean file and a damaged one must both keep owner-only read and write permissions after
    // they are rewritten.
    for (const bool damaged : {false, true}) {
        Desktop.NewConfig();
        const std::string path = Desktop.SettingsFile();
        WriteFileBytes(path, damaged ? "[General]\nnot a key\n" : "[General]\nAskAssociate=1\n");
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        TMainForm& form = Start();
        MRUList = {"/p/private.abx", "", "", "", ""};
        form.close();
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << (damaged ? "damaged" : "clean");
        EXPECT_EQ(StoredValues(path).at("MRUlist/1"), "/p/private.abx");
    }
}

TEST_F(UserSettingsTest, AFullDiskAtCloseIsSaidAndLeavesTheFileAsItWas) {
    TMainForm& form = Start();
    const std::string before = ReadFileBytes(Desktop.SettingsFile());
    ASSERT_FALSE(before.empty());
    MRUList = {"/p/a-path-long-enough-to-need-more-room.abx", "", "", "", ""};
    {
        // The close runs while the limit is in force, so the write fails. The message must name
        // the file, and its bytes must stay as they were before.
        const TFileSizeLimit full(16);
        form.close();
    }
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Cannot write the settings file " + Desktop.SettingsFile()});
    EXPECT_EQ(ReadFileBytes(Desktop.SettingsFile()), before);
}

TEST_F(UserSettingsTest, AConfigurationFolderThatIsAFileIsSaidOnceAtStart) {
    const std::string file = Desktop.Root.Write("not-a-folder", "x");
    // A plain file stands where the configuration folder should be. The path is still formed under
    // it, the failure is reported once at start and not again at close, and the file itself is
    // never touched.
    Desktop.Env.Set("XDG_CONFIG_HOME", file);
    TMainForm& form = Start();
    const std::string path = file + "/Arbolux/Arbolux.ini";
    EXPECT_EQ(SettingsFilePath(), path);
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"Cannot write the settings file " + path});
    ExpectStarted("folder is a file");
    EXPECT_TRUE(AskAssociate);
    form.close();
    EXPECT_EQ(Dialogs.Messages.size(), 1u) << "none again at close";
    EXPECT_EQ(ReadFileBytes(file), "x");
}

TEST_F(UserSettingsTest, WithoutAUsableHomeNothingIsWrittenAndNothingSaid) {
    // With both variables relative there is no settings path. The defaults are used, nothing is
    // said, no "relative" folder appears in the working directory, and Desktop.Config stays empty.
    Desktop.Env.Set("XDG_CONFIG_HOME", "relative/config");
    Desktop.Env.Set("HOME", "relative");
    MRUList.fill("/stale.abx");
    TMainForm& form = Start();
    EXPECT_EQ(SettingsFilePath(), "");
    EXPECT_TRUE(AskAssociate);
    EXPECT_FALSE(StartMaximized);
    EXPECT_EQ(MRUList, TEntries{});
    MRUList = {"/p/a.abx", "", "", "", ""};
    form.close();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_TRUE(fs::is_empty(Desktop.Config));
}

TEST_F(UserSettingsTest, ARelativeConfigFolderCountsAsNoneAndTheFilesStayTogether) {
    // A relative XDG_CONFIG_HOME is ignored in favour of HOME/.config, and OptionsIniPath lands in
    // the same folder as the settings file.
    Desktop.Env.Set("XDG_CONFIG_HOME", "relative/config");
    Start();
    const std::string path = Desktop.Home + ".config/Arbolux/Arbolux.ini";
    EXPECT_EQ(SettingsFilePath(), path);
    EXPECT_EQ(ExtractFilePath(OptionsIniPath()), ExtractFilePath(path));
    EXPECT_EQ(StoredValues(path), Defaults);
    EXPECT_FALSE(fs::exists("relative"));
}

TEST_F(UserSettingsTest, AFileThatCannotBeReadIsNeverWritten) {
    // Root ignores permission bits, so an unreadable file cannot be made.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = Desktop.SettingsFile();
    WriteFileBytes(path, "[General]\nAskAssociate=0\n");
    // With no permissions the start cannot read the file. Read permission is restored afterwards
    // only so the test can check that the close did not overwrite it.
    fs::permissions(path, fs::perms::none);
    TMainForm& form = Start();
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Cannot read the settings file " + path +
                                       "; the settings of this session will not be saved"});
    EXPECT_TRUE(AskAssociate) << "the default";
    form.close();
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(ReadFileBytes(path), "[General]\nAskAssociate=0\n");
}
