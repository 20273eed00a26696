// Every way of closing a project: the question, what each answer does, and what it leaves
// in the window, in the project file and in the recent list.

#include "common/FileSizeLimit.h"
#include "data/DataFileReader.h"
#include "platform/Files.h"
#include "project/FileCommandsFixture.h"

#include <optional>

namespace {

// RowName indexes its caption arrays by these enumerators' values, so the arrays must keep this
// order.
enum class TPath { Close, Open, Recent, Exit, Logout };
// Also indexes a caption array in RowName, so the order must stay.
enum class TState { UnsavedNamed, UnsavedUnnamed, Saved };
/// What Yes leads to.
enum class TSave { None, Written, Fails, Cancelled };

// One case of the table: the route, the project's state, the answer to "Save project ?" and what
// the save then does, with the expected outcome.
struct TClosingRow {
    TPath Path;
    TState State;
    std::optional<TAnswer> Answer; // none: nothing is asked
    TSave Save;
    bool Proceeds; // the project is closed, the other opened, the window closed, the logout goes on
};

// Builds the SCOPED_TRACE label. For example, {Exit, UnsavedUnnamed, Yes, Cancelled} gives "Exit,
// unsaved unnamed, Yes, Save As cancelled". The answers array relies on TAnswer's order being Yes,
// No, Cancel.
std::string RowName(const TClosingRow& row) {
    static const char* paths[] = {"Close project", "Open project", "a recent project", "Exit",
                                  "logout"};
    static const char* states[] = {"unsaved named", "unsaved unnamed", "saved"};
    std::string name = std::string(paths[int(row.Path)]) + ", " + states[int(row.State)];
    if (row.Answer) {
        static const char* answers[] = {"Yes", "No", "Cancel"};
        name += std::string(", ") + answers[int(*row.Answer)];
        if (row.Save == TSave::Fails) name += ", the save fails";
        if (row.Save == TSave::Cancelled) name += ", Save As cancelled";
    }
    return name;
}

// For each path there is one saved row that asks nothing. For each unsaved state there are rows
// for Cancel, No, Yes written and Yes failing. The unnamed state adds Yes with Save As cancelled,
// since only it opens Save As. That gives 1 + 4 + 5 = 10 rows per path and 50 in all.
std::vector<TClosingRow> ClosingRows() {
    std::vector<TClosingRow> rows;
    for (TPath path : {TPath::Close, TPath::Open, TPath::Recent, TPath::Exit, TPath::Logout}) {
        rows.push_back({path, TState::Saved, std::nullopt, TSave::None, true});
        for (TState state : {TState::UnsavedNamed, TState::UnsavedUnnamed}) {
            rows.push_back({path, state, TAnswer::Cancel, TSave::None, false});
            rows.push_back({path, state, TAnswer::No, TSave::None, true});
            rows.push_back({path, state, TAnswer::Yes, TSave::Written, true});
            rows.push_back({path, state, TAnswer::Yes, TSave::Fails, false});
            if (state == TState::UnsavedUnnamed)
                rows.push_back({path, state, TAnswer::Yes, TSave::Cancelled, false});
        }
    }
    return rows;
}

class ClosingPathsTest : public FileCommandsTest {
protected:
    /// The window with the row's project, the recent list holding the other project
    /// behind it.
    void Prepare(const TClosingRow& row) {
        // Closes what the previous row left open and lays the files out again. Removing new.abx
        // keeps a Save As from an earlier row from counting as written here.
        Files().CloseProject();
        PlaceFiles();
        std::filesystem::remove(Dir.File("new.abx"));
        // MRUList has five slots: only the other project is listed, the rest are empty strings.
        MRUList = {Other(), "", "", "", ""};
        // An imported data file gives a project with no file name; Change then marks it unsaved.
        if (row.State == TState::UnsavedUnnamed) {
            Import(FamilyData());
            Change();
        } else {
            OpenFamily();
            if (row.State == TState::UnsavedNamed) Change();
        }
        ClearDialogs();
        // An Exit row hides the window, so the next row shows it again.
        if (!Form->isVisible()) Form->show();
    }

    /// Runs the row's way of closing; its result where it has one.
    bool Run(const TClosingRow& row) {
        // Close and Open succeed when the population tree was emptied, and Recent when the other
        // project became current. Exit and Logout report through the return of close() and
        // CommitSessionData.
        switch (row.Path) {
        case TPath::Close:
            Actions().FileClear->trigger();
            return PopTree.Empty();
        case TPath::Open:
            Actions().FileOpen->trigger();
            return PopTree.Empty();
        case TPath::Recent: {
            Probe(*Form).FileMenuClick();
            // The position of the other project in MRUList picks the matching menu item. The File
            // menu is opened first because the recent items are only shown then.
            const size_t k =
                size_t(std::find(MRUList.begin(), MRUList.end(), Other()) - MRUList.begin());
            Probe(*Form).MRUItems()[k]->trigger();
            return ProjectName == "other";
        }
        case TPath::Exit:
            return Form->close();
        case TPath::Logout:
            // The callback tells the window that the session lets it show a box; here it always
            // does.
            return Probe(*Form).CommitSessionData([] { return true; });
        }
        return false;
    }
};

TEST_F(ClosingPathsTest, EveryWayOfClosingAsksAndKeepsWhatTheAnswerSays) {
    const std::string golden = GoldenBytes("family.abx");
    for (const TClosingRow& row : ClosingRows()) {
        const std::string name = RowName(row);
        SCOPED_TRACE(name);
        Prepare(row);
        const bool named = row.State != TState::UnsavedUnnamed;
        const bool yes = row.Answer == TAnswer::Yes;
        // Queued before Run, so the question the closing path asks takes this answer.
        if (row.Answer) Dialogs.SetNextAnswer(*row.Answer);
        // Only an unnamed project asks for a file name after Yes; an empty name stands for
        // cancelling Save As.
        if (yes && !named)
            Dialogs.SetNextFileName(row.Save == TSave::Cancelled ? "" : Dir.File("new.abx"));
        // When Open gets past the question, its own open dialog is cancelled, so the project is
        // closed and nothing else is opened.
        if (row.Path == TPath::Open && row.Proceeds) Dialogs.SetNextFileName(""); // cancelled
        bool result;
        {
            // Set only for failing rows, this size limit makes the save's write fail. It lasts
            // just while Run runs and is lifted at the block's end, before the files are read
            // back.
            std::optional<TFileSizeLimit> full;
            if (row.Save == TSave::Fails) full.emplace(1536);
            result = Run(row);
        }

        EXPECT_EQ(result, row.Proceeds);
        EXPECT_EQ(Dialogs.Questions, row.Answer ? std::vector<std::string>{"Save project ?"}
                                                : std::vector<std::string>{});
        // Save As is asked for only after Yes on an unnamed project, the cancelled case included.
        EXPECT_EQ(Dialogs.SaveRequests.size(), yes && !named ? 1u : 0u) << "Save As";
        EXPECT_EQ(Dialogs.OpenRequests.size(), row.Path == TPath::Open && row.Proceeds ? 1u : 0u)
            << "the open dialog";
        // A failed save shows one message naming the file it tried: the project file when named,
        // new.abx otherwise.
        if (row.Save == TSave::Fails) {
            ASSERT_EQ(Dialogs.Messages.size(), 1u);
            EXPECT_TRUE(StartsWith(Dialogs.Messages[0],
                                   "Cannot write file " + (named ? Family() : Dir.File("new.abx"))))
                << Dialogs.Messages[0];
        } else {
            EXPECT_TRUE(Dialogs.Messages.empty());
        }

        // The window and the project.
        const bool written = yes && row.Save == TSave::Written;
        // Logout leaves the project open even when it goes on, so those rows are checked like
        // refused ones.
        if (!row.Proceeds || row.Path == TPath::Logout) {
            EXPECT_FALSE(PopTree.Empty()) << "still open";
            // A named project keeps "family". An unnamed one is called "new" only after a written
            // Save As, otherwise it has no name.
            EXPECT_EQ(ProjectName, written || named ? (named ? "family" : "new") : "");
            EXPECT_EQ(ProjectSaved, row.State == TState::Saved || written);
            EXPECT_TRUE(Form->isVisible());
        } else if (row.Path == TPath::Recent) {
            EXPECT_EQ(ProjectName, "other");
            // The other project's population tree shows four nodes.
            EXPECT_EQ(NodeTexts().size(), 4u);
            EXPECT_TRUE(ProjectSaved);
        } else {
            EXPECT_TRUE(PopTree.Empty());
            EXPECT_EQ(IndivCount(), 0);
            EXPECT_EQ(Form->windowTitle(), "Arbolux");
            // Close and Open leave the window shown; only Exit hides it.
            EXPECT_EQ(Form->isVisible(), row.Path != TPath::Exit);
        }

        // The files: only a save that was made changed them.
        const std::string family = ReadFileBytes(Family());
        // Only a written save of the named project changes family.abx, and then it holds the
        // changed note.
        if (named && written) {
            EXPECT_NE(family, golden);
            EXPECT_NE(family.find("A changed note"), std::string::npos);
        } else {
            EXPECT_EQ(family, golden);
        }
        EXPECT_EQ(FileExists(Dir.File("new.abx")), !named && written);
        if (!named && written) {
            EXPECT_NE(ReadFileBytes(Dir.File("new.abx")).find("A changed note"), std::string::npos);
        }
        // No row ever writes the other project's file.
        EXPECT_EQ(ReadFileBytes(Other()), golden);

        // The recent list: the project that was open, the one saved as, the one opened.
        std::vector<std::string> recent = {Other()};
        if (named) recent.insert(recent.begin(), Family());
        if (!named && written) recent.insert(recent.begin(), Dir.File("new.abx"));
        if (row.Path == TPath::Recent && row.Proceeds) {
            recent.erase(std::find(recent.begin(), recent.end(), Other()));
            recent.insert(recent.begin(), Other());
        }
        recent.resize(5);
        EXPECT_EQ(std::vector<std::string>(MRUList.begin(), MRUList.end()), recent);
    }
}

// When the session forbids a box, the logout goes on without asking and without saving. When
// nothing is unsaved, the session callback is not called at all.
TEST_F(ClosingPathsTest, TheLogoutAsksOnlyWhenTheSessionAllowsIt) {
    OpenFamily();
    Change();
    int asked = 0;
    // The comma expression counts the call, then returns false: the session refuses to let a box
    // be shown.
    EXPECT_TRUE(Probe(*Form).CommitSessionData([&] { return ++asked, false; }));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Dialogs.Questions.empty()) << "no leave to show a box";
    EXPECT_FALSE(ProjectSaved);

    ProjectSaved = true;
    EXPECT_TRUE(Probe(*Form).CommitSessionData([&] { return ++asked, true; }));
    EXPECT_EQ(asked, 1) << "nothing to save: the session manager is not asked";
}

// While the data store lock is held, the commands that close a project are disabled. Forcing them
// enabled and triggering them still changes nothing, so each command checks for a read itself.
TEST_F(ClosingPathsTest, NoCommandThatClosesAProjectRunsWhileADataFileIsRead) {
    OpenFamily();
    Probe(*Form).FileMenuClick();
    {
        TDataStoreLock reading; // what ReadDataFile holds while it runs
        Probe(*Form).UpdateActions();
        for (QAction* action : {Actions().FileOpen, Actions().FileImport, Actions().FileClear})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_FALSE(Probe(*Form).MRUItems()[0]->isEnabled());
        // As if the update had not come yet.
        Probe(*Form).MRUItems()[0]->setEnabled(true);
        Probe(*Form).MRUItems()[0]->trigger();
        Actions().FileClear->setEnabled(true);
        Actions().FileClear->trigger();
    }
    EXPECT_EQ(ProjectName, "family");
    EXPECT_FALSE(PopTree.Empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    // Once the lock is released, an update enables the recent items again.
    Probe(*Form).UpdateActions();
    EXPECT_TRUE(Probe(*Form).MRUItems()[0]->isEnabled());
}

} // namespace
