// Saving projects: the names Save As proposes and gives, the file it writes, the question
// before replacing a file the dialog did not ask about, failed saves, and a whole session.

#include "FileCommandsFixture.h"
#include "app/dialogs/ReplaceQuestion.h"
#include "app/project/ProjectFileNames.h"
#include "common/FileSizeLimit.h"
#include "platform/Files.h"

namespace {

// An "abx" extension in any case is replaced by lowercase ".abx". Any other extension stays part
// of the name and gets ".abx" appended, so "q.txt" becomes "q.txt.abx". "/p/.abx" gives an empty
// name.
TEST(ProjectFileNames, TheRulesOfNames) {
    struct Case {
        std::string chosen;
        std::string dir, name, path; // what ProjectFileChoice gives
    } cases[] = {
        {"/p/q", "/p/", "q", "/p/q.abx"},
        {"/p/q.abx", "/p/", "q", "/p/q.abx"},
        {"/p/q.ABX", "/p/", "q", "/p/q.abx"},
        {"/p/q.Abx", "/p/", "q", "/p/q.abx"},
        {"/p/q.txt", "/p/", "q.txt", "/p/q.txt.abx"},
        {"/p/q.abx.txt", "/p/", "q.abx.txt", "/p/q.abx.txt.abx"},
        {"/p/.abx", "/p/", "", "/p/.abx"},
        {"/p/a b&c", "/p/", "a b&c", "/p/a b&c.abx"},
    };
    for (const Case& c : cases) {
        const TProjectFileChoice choice = ProjectFileChoice(c.chosen);
        EXPECT_EQ(choice.Dir, c.dir) << c.chosen;
        EXPECT_EQ(choice.Name, c.name) << c.chosen;
        EXPECT_EQ(choice.Path(), c.path) << c.chosen;
    }

    // A file name of four characters or fewer names an unnamed project.
    const std::pair<const char*, const char*> names[] = {
        {"p.abx", "p"}, {"p.txt", "p"}, {".abx", ""}, {"abc", ""}, {"", ""}, {"ab.c.abx", "ab.c"}};
    // Names longer than four characters lose their last four whatever they are, so "p.txt" gives
    // "p" and "ab.c.abx" gives "ab.c".
    for (const auto& [file, name] : names)
        EXPECT_EQ(ProjectNameOfFile(file), name) << file;

    // The project's name is proposed when there is one, and the data file's name otherwise. A name
    // already ending in ".ABX" is kept as it is. With neither name, nothing is proposed.
    EXPECT_EQ(ProposedProjectFileName("p", "d"), "p.abx");
    EXPECT_EQ(ProposedProjectFileName("", "d"), "d.abx");
    EXPECT_EQ(ProposedProjectFileName("p.ABX", "d"), "p.ABX");
    EXPECT_EQ(ProposedProjectFileName("", ""), "");
    EXPECT_EQ(ProjectFileFilter(), "Arbolux projects (*.abx)|*.abx");
    EXPECT_EQ(ProjectCaption("p"), "Arbolux - p");
    EXPECT_EQ(ReplaceFileQuestion("/p/q.abx"),
              "/p/q.abx already exists.\nDo you want to replace it?");
    EXPECT_EQ(ReplaceDataQuestion(true), "Replace data in current project ?");
    // When the project is unsaved, a note follows the question after a blank line.
    EXPECT_EQ(ReplaceDataQuestion(false),
              "Replace data in current project ?\r\n\r\nNote: current project not saved!");
}

class SaveAsTest : public FileCommandsTest {};

// A named project proposes its own name in its own directory. An imported, unnamed project
// proposes the data file's directory and name instead.
TEST_F(SaveAsTest, SaveAsProposesTheProjectsOrTheDataFilesName) {
    OpenFamily();
    Dialogs.SetNextFileName("");
    Actions().FileSaveAs->trigger();
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0].InitialDir, Dir.Path());
    EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "family.abx");
    EXPECT_EQ(Dialogs.SaveRequests[0].Filter, "Arbolux projects (*.abx)|*.abx");

    Files().CloseProject();
    // The project directory is cleared so the proposed directory can only come from the imported
    // data file.
    ProjectDir.clear();
    Dir.Write("data/d.txt", GoldenBytes("family.txt"));
    Import(Dir.File("data/d.txt"));
    Dialogs.SetNextFileName("");
    // Cancelling here leaves the imported project unnamed, titled NONAME and still unsaved.
    Actions().FileSave->trigger(); // Save of an unnamed project is Save As
    ASSERT_EQ(Dialogs.SaveRequests.size(), 2u);
    EXPECT_EQ(Dialogs.SaveRequests[1].InitialDir, Dir.File("data/"));
    EXPECT_EQ(Dialogs.SaveRequests[1].FileName, "d.abx");
    EXPECT_EQ(ProjectName, "");
    EXPECT_EQ(Form->windowTitle(), "Arbolux - NONAME");
    EXPECT_FALSE(ProjectSaved);
}

TEST_F(SaveAsTest, TheChosenNameGivesTheFileTheProjectNameCaptionAndRecentEntry) {
    struct Case {
        const char* chosen;
        const char* file;
        const char* name;
    } cases[] = {
        {"q", "q.abx", "q"},
        {"q.abx", "q.abx", "q"},
        {"q.ABX", "q.abx", "q"},
        {"q.txt", "q.txt.abx", "q.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each case gets an empty save directory, so a file left by an earlier case cannot pass
        // the existence checks.
        std::filesystem::remove_all(Dir.File("save"));
        std::filesystem::create_directories(Dir.File("save"));
        OpenFamily();
        Dialogs.SetNextFileName(Dir.File("save/") + c.chosen);
        Actions().FileSaveAs->trigger();
        const std::string file = Dir.File("save/") + c.file;
        EXPECT_TRUE(FileExists(file));
        // No file may appear under the chosen name unless that name is the final file name itself.
        EXPECT_FALSE(FileExists(Dir.File("save/") + c.chosen) &&
                     file != Dir.File("save/") + c.chosen);
        EXPECT_EQ(ProjectName, c.name);
        EXPECT_EQ(ProjectDir, Dir.File("save/"));
        EXPECT_EQ(Form->windowTitle().toStdString(), std::string("Arbolux - ") + c.name);
        EXPECT_EQ(MRUList[0], file);
        EXPECT_EQ(MRUList[1], Family());
        EXPECT_TRUE(ProjectSaved);
        EXPECT_TRUE(Dialogs.Questions.empty());
        // The data file lies elsewhere: named by its full path.
        EXPECT_NE(ReadFileBytes(file).find("DataFile \"" + FamilyData() + "\""), std::string::npos);
        // The list is emptied so the next case can again expect the family project in second
        // place.
        MRUList.fill("");
    }
}

// For each answer, a file already exists under the name the dialog never showed. The command must
// ask before replacing it. No leaves the old file, the names, the recent list and the unsaved mark
// exactly as they were.
TEST_F(SaveAsTest, AFinalFileThatExistsIsReplacedOnlyAfterYes) {
    for (const TAnswer answer : {TAnswer::Yes, TAnswer::No}) {
        SCOPED_TRACE(answer == TAnswer::Yes ? "Yes" : "No");
        const std::string existing = Dir.Write("q.abx", "an older file\r\n");
        OpenFamily();
        Change();
        ClearDialogs();
        Dialogs.SetNextAnswer(answer);
        Dialogs.SetNextFileName(Dir.File("q")); // the dialog asked about "q", not "q.abx"
        Actions().FileSaveAs->trigger();
        EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{ReplaceFileQuestion(existing)});
        if (answer == TAnswer::Yes) {
            // The replaced file now holds the changed note, which shows the changed project was
            // written.
            EXPECT_NE(ReadFileBytes(existing).find("A changed note"), std::string::npos);
            EXPECT_EQ(ProjectName, "q");
            EXPECT_EQ(MRUList[0], existing);
            EXPECT_TRUE(ProjectSaved);
        } else {
            EXPECT_EQ(ReadFileBytes(existing), "an older file\r\n");
            EXPECT_EQ(ProjectName, "family");
            EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
            EXPECT_EQ(MRUList[0], Family());
            EXPECT_FALSE(ProjectSaved);
        }
        MRUList.fill("");
    }

    // A name the dialog itself asked about is not asked about again.
    OpenFamily();
    ClearDialogs();
    Dialogs.SetNextFileName(Dir.File("q.abx"));
    Actions().FileSaveAs->trigger();
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(ProjectName, "q");
}

TEST_F(SaveAsTest, AFailedSaveAsKeepsTheOldNamesAndTheOldRecentList) {
    OpenFamily();
    Change();
    const auto recent = MRUList;
    Dialogs.SetNextFileName(Dir.File("q.abx"));
    {
        // While this limit object lives, the write fails. When it goes out of scope at the closing
        // brace, writing works again for the checks below.
        const TFileSizeLimit full(1536);
        Actions().FileSaveAs->trigger();
    }
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(StartsWith(Dialogs.Messages[0], "Cannot write file " + Dir.File("q.abx")))
        << Dialogs.Messages[0];
    // The failed write leaves no partial file. The project's names, caption, recent list and
    // unsaved mark are unchanged, and the old project file keeps its golden bytes.
    EXPECT_FALSE(FileExists(Dir.File("q.abx")));
    EXPECT_EQ(ProjectName, "family");
    EXPECT_EQ(ProjectDir, Dir.Path());
    EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
    EXPECT_EQ(MRUList, recent);
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(ReadFileBytes(Family()), GoldenBytes("family.abx"));
}

TEST_F(SaveAsTest, SaveAndSaveAsNeedAnOpenProject) {
    EXPECT_FALSE(Actions().FileSave->isEnabled());
    EXPECT_FALSE(Actions().FileSaveAs->isEnabled());
    OpenFamily();
    // Action states are brought up to date explicitly after the open, before they are checked.
    Probe(*Form).UpdateActions();
    EXPECT_TRUE(Actions().FileSave->isEnabled());
    EXPECT_TRUE(Actions().FileSaveAs->isEnabled());
    Actions().FileClear->trigger();
    EXPECT_FALSE(Actions().FileSave->isEnabled()) << "updated by the command itself";
    // A shortcut on a disabled action does nothing; the command itself writes nothing.
    EXPECT_FALSE(Files().FileSaveAsExecute());
    EXPECT_TRUE(Dialogs.SaveRequests.empty());
    EXPECT_EQ(MRUList[0], Family());
    EXPECT_EQ(Form->windowTitle(), "Arbolux");
}

// A project that already has a name is saved over its own file, with no dialog.
TEST_F(SaveAsTest, SaveWritesTheNamedProjectInPlace) {
    OpenFamily();
    Change();
    Actions().FileSave->trigger();
    EXPECT_TRUE(Dialogs.SaveRequests.empty());
    EXPECT_TRUE(ProjectSaved);
    EXPECT_NE(ReadFileBytes(Family()).find("A changed note"), std::string::npos);
    EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
}

// The project name drops the last four characters of "p.txt", giving "p". Save then writes "p.abx"
// beside it, and the "p.txt" file given on the command line is left untouched.
TEST_F(SaveAsTest, AProjectFileNamedPTxtOnTheCommandLineIsSavedAsPAbx) {
    const std::string path = Dir.Write("p.txt", GoldenBytes("family.abx"));
    Start({path});
    EXPECT_EQ(ProjectName, "p");
    EXPECT_EQ(ProjectDir, Dir.Path());
    EXPECT_EQ(Form->windowTitle(), "Arbolux - p");
    EXPECT_EQ(MRUList[0], path);
    Change();
    Actions().FileSave->trigger();
    EXPECT_TRUE(FileExists(Dir.File("p.abx")));
    EXPECT_NE(ReadFileBytes(Dir.File("p.abx")).find("A changed note"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(path), GoldenBytes("family.abx"));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// The session imports data, saves through Save (which becomes Save As for an unnamed project), and
// makes a change. It then clears the project without saving and reopens it from the recent list to
// get the saved state back.
TEST_F(SaveAsTest, AWholeSession) {
    Dir.Write("demo/demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
    Import(Dir.File("demo/demo.txt"));
    EXPECT_EQ(Form->windowTitle(), "Arbolux - NONAME");
    EXPECT_FALSE(ProjectSaved);
    EXPECT_TRUE(Dialogs.Questions.empty());

    Dialogs.SetNextFileName(Dir.File("demo/demo.abx"));
    Actions().FileSave->trigger();
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0].InitialDir, Dir.File("demo/"));
    EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "demo.abx");
    EXPECT_EQ(Form->windowTitle(), "Arbolux - demo");
    EXPECT_EQ(MRUList[0], Dir.File("demo/demo.abx"));
    EXPECT_TRUE(ProjectSaved);
    const std::vector<std::string> saved = NodeTexts();
    const std::string bytes = ReadFileBytes(Dir.File("demo/demo.abx"));
    // The project lies beside its data, so the data file is written by its bare name and not by
    // its full path.
    EXPECT_NE(bytes.find("DataFile \"demo.txt\""), std::string::npos) << "beside its data";

    Change();
    Dialogs.SetNextAnswer(TAnswer::No);
    Actions().FileClear->trigger();
    // Clearing a changed project asks whether to save. Answering No drops the change and empties
    // the tree.
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{"Save project ?"});
    EXPECT_TRUE(PopTree.Empty());

    Probe(*Form).FileMenuClick();
    ASSERT_TRUE(Probe(*Form).MRUItems()[0]->isVisible());
    Probe(*Form).MRUItems()[0]->trigger();
    EXPECT_EQ(NodeTexts(), saved);
    // The reopened project has no notes and its file bytes are as first saved, which shows the
    // unsaved change was never written.
    EXPECT_EQ(PopTree.Root()->Population()->Notes, TStringList{}) << "the change was not saved";
    EXPECT_EQ(Form->windowTitle(), "Arbolux - demo");
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(ReadFileBytes(Dir.File("demo/demo.abx")), bytes);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

} // namespace
