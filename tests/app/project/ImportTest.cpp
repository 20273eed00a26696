// Importing a data file: into a new project, or into the open project in place of its
// data, with the old project back whenever the new data do not serve.

#include "FileCommandsFixture.h"
#include "app/project/ProjectFileNames.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectReader.h"
#include "common/FileSizeLimit.h"
#include "common/RecordingSteps.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/StringList.h"

#include <algorithm>
#include <functional>

namespace fs = std::filesystem;

namespace {

/// Window steps that record, pass every call on to the window and run `OnNodeAdded` for
/// each node the tree widget gets and `OnParentCaptions` before the parent-role captions.
class THookedSteps : public TRecordingSteps {
public:
    using TRecordingSteps::TRecordingSteps;
    // The hook runs before the call is passed on, so an exception thrown from it stops the call
    // before it reaches the window or the record.
    void NodeAdded(TPopNode& node) override {
        if (OnNodeAdded) OnNodeAdded(node);
        TRecordingSteps::NodeAdded(node);
    }
    // Like NodeAdded: a throw from the hook keeps the window's captions from being set.
    void SetParentCaptions() override {
        if (OnParentCaptions) OnParentCaptions();
        TRecordingSteps::SetParentCaptions();
    }
    std::function<void(TPopNode&)> OnNodeAdded;
    std::function<void()> OnParentCaptions;
};

// Besides the fixture's files, the fixture adds a second copy of the data, a file that does not
// read as a pedigree, and a copy with "Q R" renamed to QR. That renamed copy leaves an individual
// named by a project script out of the data.
class ImportTest : public FileCommandsTest {
protected:
    ImportTest() {
        Dir.Write("new/family2.txt", GoldenBytes("family.txt"));
        Dir.Write("new/bad.txt", "PEDIGREE\nthis is no pedigree\n");
        Dir.Write("new/noQR.txt", ReplaceAll(GoldenBytes("family.txt"), "\"Q R\"", "QR"));
    }
    // Temporary files left in the private directory are removed, so that the next test sees it
    // empty.
    ~ImportTest() override {
        for (const std::string& name : PrivateFiles())
            fs::remove(PrivateTempDir(TempDir) + name);
    }

    /// The open project as a save would write it, for comparing before and after.
    static TStringList ProjectAsSaved() { return ProjectFileLines(ScratchDir().Path()); }
    // A function-local static: one scratch folder for the whole test program, made on first use
    // and shared by every ProjectAsSaved call.
    static const TTempDir& ScratchDir() {
        static const TTempDir scratch;
        return scratch;
    }

    /// Imports `data` into the open project, answering `answer` to the question.
    void ImportInto(const std::string& data, TAnswer answer = TAnswer::Ok) {
        Dialogs.SetNextAnswer(answer);
        // A file name is queued only for OK, because a cancelled question opens no file dialog.
        if (answer == TAnswer::Ok) Dialogs.SetNextFileName(data);
        Actions().FileImport->trigger();
    }

    /// The project "family" is open as before the import.
    void ExpectOldProjectBack(const TStringList& before, bool saved, const std::string& row) {
        // The old project must be back in every part: its saved form, name, folder, saved flag,
        // title and data path. Its file on disk must be unchanged and no temporary copy may
        // remain.
        EXPECT_EQ(ProjectAsSaved(), before) << row;
        EXPECT_EQ(ProjectName, "family") << row;
        EXPECT_EQ(ProjectDir, Dir.Path()) << row;
        EXPECT_EQ(ProjectSaved, saved) << row;
        EXPECT_EQ(Form->windowTitle(), "Arbolux - family") << row;
        EXPECT_EQ(DataDir + DataName + DataExt, FamilyData()) << row;
        EXPECT_EQ(ReadFileBytes(Family()), GoldenBytes("family.abx")) << row;
        EXPECT_TRUE(PrivateFiles().empty()) << row << ": no temporary file left";
    }
};

// With no project open, no question is asked and the file dialog opens with no name and no filter.
// The data become an unsaved, unnamed project that is not added to the recent list.
TEST_F(ImportTest, WithoutAProjectTheDataBecomeANewUnnamedProject) {
    TRecordingSteps steps(&Probe(*Form).ProjectSteps());
    Probe(*Form).SetProjectSteps(&steps);
    Import(FamilyData());
    EXPECT_TRUE(Dialogs.Questions.empty());
    ASSERT_EQ(Dialogs.OpenRequests.size(), 1u);
    EXPECT_EQ(Dialogs.OpenRequests[0].FileName, "");
    EXPECT_EQ(Dialogs.OpenRequests[0].Filter, "") << "every file";
    EXPECT_EQ(NodeTexts(), std::vector<std::string>{"Family"});
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
    EXPECT_EQ(Form->windowTitle(), "Arbolux - NONAME");
    EXPECT_EQ(ProjectName, "");
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(DataDir, Dir.Path());
    EXPECT_EQ(DataName, "family");
    EXPECT_EQ(DataExt, ".txt");
    EXPECT_EQ(MRUList[0], "");
    // The order in which the window is rebuilt: captions, then the root node, then widths and
    // tabs, with the legend measured last.
    EXPECT_EQ(steps.Calls, (std::vector<std::string>{
                               "SetParentCaptions", "NodeAboutToBeAdded -", "NodeAdded Family",
                               "NodeChanged Family", "CalcTraitColWidths", "FillViewTabs",
                               "SetTabIndex 1", "MainTabctrlChange", "CalcLegendWidths"}));
}

TEST_F(ImportTest, IntoTheOpenProjectAfterItsQuestion) {
    struct Case {
        const char* name;
        bool saved;
        TAnswer answer;
    } cases[] = {
        {"saved, OK", true, TAnswer::Ok},
        {"saved, Cancel", true, TAnswer::Cancel},
        {"unsaved, OK", false, TAnswer::Ok},
        {"unsaved, Cancel", false, TAnswer::Cancel},
    };
    // Each case reopens "family", so it starts from the saved project; unsaved cases then change
    // its notes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFamily();
        if (!c.saved) Change();
        const TStringList before = ProjectAsSaved();
        ClearDialogs();
        ImportInto(Dir.File("new/family2.txt"), c.answer);
        // The question's text depends on whether the project was saved.
        EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{ReplaceDataQuestion(c.saved)});
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(ProjectName, "family");
        EXPECT_EQ(ProjectDir, Dir.Path());
        EXPECT_TRUE(PrivateFiles().empty());
        EXPECT_EQ(ReadFileBytes(Family()), GoldenBytes("family.abx"));
        if (c.answer == TAnswer::Cancel) {
            EXPECT_TRUE(Dialogs.OpenRequests.empty());
            EXPECT_EQ(ProjectAsSaved(), before);
            EXPECT_EQ(ProjectSaved, c.saved);
            EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
            EXPECT_EQ(DataName, "family");
        } else {
            // The project rebuilt on the new data, unsaved changes included.
            EXPECT_EQ(Dialogs.OpenRequests.size(), 1u);
            EXPECT_EQ(DataDir + DataName + DataExt, Dir.File("new/family2.txt"));
            EXPECT_EQ(NodeTexts(),
                      (std::vector<std::string>{"All plants", "Line 7", "Sel", "Combined"}));
            TStringList expected = before;
            // Only the second line of the saved form, the data path, differs; the unsaved notes
            // are kept.
            expected[1] = "DataFile \"" + Dir.File("new/family2.txt") + "\"";
            EXPECT_EQ(ProjectAsSaved(), expected);
            EXPECT_FALSE(ProjectSaved);
            EXPECT_EQ(Form->windowTitle(), "Arbolux");
            EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
        }
    }
}

// The legend's columns are measured again on the data in use: the new data when the project
// was rebuilt on them, the old data when it came back.
TEST_F(ImportTest, TheLegendIsMeasuredOnTheDataKept) {
    // For good data and for data that fail to read alike, the legend is measured exactly once, as
    // the very last call.
    for (const char* data : {"new/family2.txt", "new/bad.txt"}) {
        SCOPED_TRACE(data);
        OpenFamily();
        ClearDialogs();
        TRecordingSteps steps(&Probe(*Form).ProjectSteps());
        Probe(*Form).SetProjectSteps(&steps);
        ImportInto(Dir.File(data));
        Probe(*Form).SetProjectSteps(nullptr);
        ASSERT_FALSE(steps.Calls.empty());
        EXPECT_EQ(steps.Calls.back(), "CalcLegendWidths");
        EXPECT_EQ(std::count(steps.Calls.begin(), steps.Calls.end(), "CalcLegendWidths"), 1);
    }
}

TEST_F(ImportTest, CancellingTheFileDialogChangesNothing) {
    OpenFamily();
    Change();
    const TStringList before = ProjectAsSaved();
    Dialogs.SetNextAnswer(TAnswer::Ok);
    // An empty name is what the fake returns for a cancelled file dialog.
    Dialogs.SetNextFileName("");
    Actions().FileImport->trigger();
    EXPECT_EQ(Dialogs.OpenRequests.size(), 1u);
    EXPECT_EQ(ProjectAsSaved(), before);
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
    EXPECT_TRUE(PrivateFiles().empty());
}

// The script population "Combined" cannot be built without its individual, so it is left out with
// one message. The project keeps its name but is marked unsaved.
TEST_F(ImportTest, DataThatLackAnIndividualOfAScriptLeaveItsPopulationOut) {
    OpenFamily();
    ImportInto(Dir.File("new/noQR.txt"));
    EXPECT_EQ(NodeTexts(), (std::vector<std::string>{"All plants", "Line 7", "Sel"}));
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{SkippedSectionsMessage(
                                    {{"Combined", TSkipReason::ScriptUnreadable}})});
    EXPECT_EQ(ProjectName, "family");
    EXPECT_EQ(ProjectDir, Dir.Path());
    EXPECT_EQ(Form->windowTitle(), "Arbolux");
    EXPECT_FALSE(ProjectSaved);
    EXPECT_TRUE(PrivateFiles().empty());
}

TEST_F(ImportTest, DataThatDoNotReadBringTheOldProjectBack) {
    // The old project comes back both when it was saved and when it had unsaved changes.
    for (const bool saved : {true, false}) {
        const std::string row = saved ? "saved" : "unsaved";
        OpenFamily();
        if (!saved) Change();
        const TStringList before = ProjectAsSaved();
        ClearDialogs();
        ImportInto(Dir.File("new/bad.txt"));
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << row;
        EXPECT_TRUE(
            StartsWith(Dialogs.Messages[0], "Error reading file " + Dir.File("new/bad.txt")))
            << Dialogs.Messages[0];
        ExpectOldProjectBack(before, saved, row);
    }
}

TEST_F(ImportTest, AProjectThatDoesNotRebuildOnTheNewDataComesBackOnItsOwn) {
    OpenFamily();
    Change();
    const TStringList before = ProjectAsSaved();
    THookedSteps steps(&Probe(*Form).ProjectSteps());
    bool failed = false;
    std::string temp;
    steps.OnNodeAdded = [&](TPopNode& node) {
        if (node.Text != "Line 7" || failed) return;
        failed = true;
        temp = PrivateTempDir(TempDir) + "family.abx";
        // At that point the old project is held in the private directory as family.abx.
        EXPECT_EQ(PrivateFiles(), std::vector<std::string>{"family.abx"});
        throw Exception("the window cannot show it");
    };
    Probe(*Form).SetProjectSteps(&steps);
    ImportInto(Dir.File("new/family2.txt"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{OpenProjectErrorMessage(temp, "the window cannot show it")});
    ExpectOldProjectBack(before, false, "rebuild failed");
}

TEST_F(ImportTest, AFailureBetweenTheReadAndTheRebuildBringsTheOldProjectBack) {
    OpenFamily();
    const TStringList before = ProjectAsSaved();
    THookedSteps steps(&Probe(*Form).ProjectSteps());
    bool failed = false;
    steps.OnParentCaptions = [&] {
        // The second call comes from restoring the old project, and it must pass.
        if (failed) return; // the restore's own captions
        failed = true;
        throw Exception("the captions cannot be set");
    };
    Probe(*Form).SetProjectSteps(&steps);
    ImportInto(Dir.File("new/family2.txt"));
    ASSERT_TRUE(failed);
    // The message is the exception's text alone.
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"the captions cannot be set"});
    ExpectOldProjectBack(before, true, "captions failed");
}

// With the old data file removed, the old project cannot be restored either. The temporary copy is
// then kept, named after the project, or ".abx" when unnamed, and the window is left empty.
TEST_F(ImportTest, WhenTheOldDataAreGoneTooTheTemporaryFileIsKept) {
    struct Case {
        const char* name;
        bool named;
        const char* kept; // in the private directory
    } cases[] = {{"named", true, "family.abx"}, {"unnamed", false, ".abx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceFiles();
        if (c.named) {
            OpenFamily();
        } else {
            Files().CloseProject();
            Import(FamilyData());
        }
        fs::remove(FamilyData());
        ClearDialogs();
        ImportInto(Dir.File("new/bad.txt"));
        const std::string kept = PrivateTempDir(TempDir) + c.kept;
        ASSERT_EQ(Dialogs.Messages.size(), 3u);
        EXPECT_TRUE(
            StartsWith(Dialogs.Messages[0], "Error reading file " + Dir.File("new/bad.txt")));
        EXPECT_TRUE(StartsWith(Dialogs.Messages[1], "Error reading file " + FamilyData()));
        EXPECT_EQ(Dialogs.Messages[2], "The project could not be restored; it was kept as " + kept);
        EXPECT_EQ(PrivateFiles(), std::vector<std::string>{c.kept});
        // The kept copy still refers to the old data file.
        EXPECT_NE(ReadFileBytes(kept).find("DataFile \"" + FamilyData() + "\""), std::string::npos);
        EXPECT_TRUE(PopTree.Empty());
        EXPECT_EQ(Form->windowTitle(), "Arbolux");
        fs::remove(kept);
    }
}

TEST_F(ImportTest, AFailedTemporarySaveChangesNothing) {
    OpenFamily();
    Change();
    const TStringList before = ProjectAsSaved();
    Dialogs.SetNextAnswer(TAnswer::Ok);
    Dialogs.SetNextFileName(Dir.File("new/family2.txt"));
    {
        // The size limit applies only inside this block, so the checks below run without it. The
        // temporary save fails, and nothing else is touched.
        const TFileSizeLimit full(1536);
        Actions().FileImport->trigger();
    }
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(StartsWith(Dialogs.Messages[0],
                           "Cannot write file " + PrivateTempDir(TempDir) + "family.abx"))
        << Dialogs.Messages[0];
    EXPECT_EQ(ProjectAsSaved(), before);
    EXPECT_EQ(DataName, "family");
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
    EXPECT_TRUE(PrivateFiles().empty());
}

// A symbolic link named after the project is placed in the shared TempDir. The import goes on, and
// the link, where it points and the bytes of its target all stay as they were.
TEST_F(ImportTest, ALinkPlantedInTheSharedTemporaryDirectoryIsLeftAlone) {
    const std::string project = Dir.Write("p.abx", GoldenBytes("family.abx"));
    const std::string target = Dir.Write("target.txt", "not a project\n");
    const std::string planted = TempDir + "p.abx";
    fs::remove(planted);
    fs::create_symlink(target, planted);
    ASSERT_TRUE(Files().OpenProjectFile(project));
    Probe(*Form).UpdateActions();
    ImportInto(Dir.File("new/family2.txt"));
    EXPECT_EQ(ProjectName, "p");
    EXPECT_EQ(NodeTexts().size(), 4u);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(planted)));
    EXPECT_EQ(fs::read_symlink(planted), target);
    EXPECT_EQ(ReadFileBytes(target), "not a project\n");
    fs::remove(planted);
}

} // namespace
