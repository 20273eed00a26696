/*
 * Tests the two population export commands as run from the main window, with a fake dialog layer.
 * That layer hands out preset file names and answers and records every request, question and
 * message. The fixture imports the demo data through File > Import into a temporary directory, and
 * each test saves it as a project only where needed. Each test then runs an action the way the
 * window would: it refreshes the enabled states, checks the action is enabled and triggers it. The
 * written file is then compared with what the core exporter produces for the same population.
 */
#include "app/export/ExportCommands.h"

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/dialogs/ReplaceQuestion.h"
#include "app/tree/PopTreeModel.h"
#include "charts/PopTree.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "common/FileSizeLimit.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
#include "platform/Files.h"
#include "tools/ExportNames.h"
#include "tools/ExportPopulation.h"
#include "tools/PopulationExport.h"

#include <filesystem>
#include <sstream>

#include <QAction>
#include <QMenu>

namespace {

// Shown when the exported data still hold semi-founders; its CR LF belongs to the expected text.
const std::string ThirdMessage =
    "Warning: exported data contain semi-founders and may be incompatible with Quilven\r\n"
    "(see list in export file)";

/// The main window with the demo data imported through the File menu from a temporary
/// directory and, unless a test says otherwise, saved there as the project "demo"; its
/// base population shown.
class ExportCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        TMainForm& form = MakeForm();
        // Fails early unless the export action is attached to the window, since every test here
        // drives it.
        ASSERT_TRUE(Probe(form).Actions().Attached(Probe(form).Actions().PopExportAllData));
        const std::string data =
            Dir.Write("demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
        // The name handed to the import's open dialog.
        Dialogs.SetNextFileName(data);
        Probe(form).Actions().FileImport->trigger();
        ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0];
        ASSERT_FALSE(PopTree.Empty());
        Base = PopTree.Root()->Population();
        ASSERT_EQ(CurrentViewPop, Base);
        // Import's own open requests are dropped, so tests see only the requests their command
        // makes.
        Dialogs.OpenRequests.clear();
    }
    // The loaded data and the project's directory and name are reset, so the next test starts with
    // neither.
    void TearDown() override {
        ClearData();
        ProjectDir.clear();
        ProjectName.clear();
    }

    // Setting ProjectDir and ProjectName is what makes the export propose the project's directory
    // and a name such as "demo_Export.txt".
    void SaveAsProject() {
        SaveProject(Dir.Path(), "demo");
        ProjectDir = Dir.Path();
        ProjectName = "demo";
    }

    /// Runs the action as the window does: its enabled state from the window, then a click.
    void Run(QAction* action) {
        // Enabled states are recomputed first, and the check matters: triggering a disabled
        // QAction does nothing, so without it a test could pass without running the command.
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
    }

    /// The bytes the core writes for `pop`.
    static std::string CoreExport(const TViewPop& pop) {
        // The reference bytes come straight from the core writer. Comparing a written file with
        // them shows the command adds or changes nothing.
        std::ostringstream out;
        const TExportPopulation exported(pop);
        EXPECT_TRUE(WritePopulationExport(out, exported));
        return out.str();
    }

    static std::string Line(const std::string& bytes, int number) {
        std::istringstream in(bytes);
        std::string line;
        // Number is counted from 1. Lines of a CR LF file keep their trailing '\r', which is why
        // the expected lines end with it.
        for (int n = 0; n < number; ++n)
            std::getline(in, line);
        return line;
    }

    size_t FileCount() const {
        // Counts the directory's entries, to prove an export left no extra file behind.
        return size_t(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}));
    }

    TMainActions& Actions() { return Probe(*Form).Actions(); }

    TTempDir Dir;
    TViewPop* Base = nullptr;
};

TEST_F(ExportCommandsTest, ExportFullPopulationProposesTheProjectsNameAndWritesItsFile) {
    SaveAsProject();
    const std::string path = Dir.File("demo_Export.txt");
    Dialogs.SetNextFileName(path);
    Run(Actions().PopExportAllData);

    // The project's directory and its name plus "_Export.txt" are proposed, with text files as the
    // filter.
    const TFileDialogRequest proposed{Dir.Path(), "demo_Export.txt",
                                      "Text files (*.txt)|*.txt|All files (*.*)|*.*", 1};
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0], proposed);
    // The demo's semi-founders I42 and I84 remain: the third message and their list.
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{ThirdMessage});
    EXPECT_TRUE(Dialogs.Questions.empty());
    const std::string expected =
        ReadFileBytes(SourcePath("tests/tools/golden/export/demo-base-population/expected.txt"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFileBytes(path), expected);
    // The export ends with the semi-founder list and its total, each line ending in CR LF.
    EXPECT_NE(expected.find(";\tI42\r\n;\tI84\r\n;\tTotal: 2 semi-founders\r\n"),
              std::string::npos);
}

TEST_F(ExportCommandsTest, CancelWritesNothingAndShowsNothing) {
    SaveAsProject();
    const size_t files = FileCount();
    // An empty name is the fake's cancelled dialog, given to each command in turn.
    for (QAction* action : {Actions().PopExportAllData, Actions().PopExportPopData}) {
        Dialogs.SetNextFileName("");
        Run(action);
    }
    EXPECT_EQ(Dialogs.SaveRequests.size(), 2u);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(FileCount(), files);
}

// The base population shown, from the tree's pop-up menu: still the full population's file.
TEST_F(ExportCommandsTest, ExportSubpopulationOfTheBasePopulationWritesTheFullPopulation) {
    SaveAsProject();
    QAction* fromMenu = nullptr;
    // The pop-up menu's item is found by object name and must be the window's own action, so
    // running it covers the menu too.
    for (QAction* item : NamedChild<QMenu>(*Form, "PopulationMenu").actions())
        if (item->objectName() == "PopExportPopData") fromMenu = item;
    ASSERT_EQ(fromMenu, Actions().PopExportPopData);
    const std::string path = Dir.File("shown.txt");
    Dialogs.SetNextFileName(path);
    Run(fromMenu);

    const std::string written = ReadFileBytes(path);
    EXPECT_EQ(Line(written, 6), ";\tData of full population\r");
    EXPECT_EQ(written, CoreExport(*Base));
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{ThirdMessage});
}

// I44 = I29 x I7 with I7 outside the sub-population: I7 is added, the message says so, the
// head names the node path and the name gets the default extension.
TEST_F(ExportCommandsTest, ExportSubpopulationWritesTheShownSubpopulation) {
    SaveAsProject();
    // A sub-population holding I44 and I29. I44's other parent I7 lies outside it, so the exporter
    // must add I7.
    TPopNode* node = Probe(*Form).PopTreeItems().AppendNode(PopTree.Root(), "Sub", 57);
    TViewPop& sub = node->MakePopulation(-1);
    sub.AddVPInds({FindIndiv("I44"), FindIndiv("I29")});
    CurrentViewPop = &sub;
    Dialogs.SetNextFileName(Dir.File("sub"));
    Run(Actions().PopExportPopData);

    // The proposal is the project's name even for a sub-population.
    EXPECT_EQ(Dialogs.SaveRequests.at(0).FileName, "demo_Export.txt");
    EXPECT_EQ(
        Dialogs.Messages,
        std::vector<std::string>{"Warning: 1 individuals added to avoid exporting semi-founders"});
    const std::string written = ReadFileBytes(Dir.File("sub.txt"));
    EXPECT_EQ(Line(written, 6), ";\tData from subpopulation " + PopulationName + " -> Sub\r");
    EXPECT_NE(written.find("\r\n\t1\tI7\t-\t-\t"), std::string::npos) << "the added parent";
    EXPECT_EQ(written, CoreExport(sub));
    // "sub" was chosen without an extension, so only "sub.txt" is written.
    EXPECT_FALSE(FileExists(Dir.File("sub")));
}

// The dialog asked about the name chosen, not about the one with ".txt" appended.
TEST_F(ExportCommandsTest, AnExistingFileOfTheAppendedNameIsReplacedOnlyOnYes) {
    SaveAsProject();
    // The fake dialog was only given "full". Since ".txt" is appended afterwards, the command must
    // itself ask about replacing full.txt.
    const std::string final = Dir.Write("full.txt", "older export\r\n");
    Dialogs.SetNextFileName(Dir.File("full"));
    Dialogs.SetNextAnswer(TAnswer::No);
    Run(Actions().PopExportAllData);
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{ReplaceFileQuestion(final)});
    EXPECT_EQ(Dialogs.Questions[0], final + " already exists.\nDo you want to replace it?");
    EXPECT_TRUE(Dialogs.Messages.empty()) << "No writes nothing and says nothing";
    EXPECT_EQ(ReadFileBytes(final), "older export\r\n");

    Dialogs.SetNextFileName(Dir.File("full"));
    // Yes replaces the older file with the full export.
    Dialogs.SetNextAnswer(TAnswer::Yes);
    Run(Actions().PopExportAllData);
    EXPECT_EQ(ReadFileBytes(final), CoreExport(*Base));

    // A name chosen with its extension was asked about by the dialog: no second question.
    Dialogs.SetNextFileName(final);
    // The name already has its extension, so the command asks nothing new and the question count
    // stays 2.
    Run(Actions().PopExportAllData);
    EXPECT_EQ(Dialogs.Questions.size(), 2u);
}

TEST_F(ExportCommandsTest, AProjectNeverSavedProposesTheDataNameInTheDataDirectory) {
    // Never saved, so the data file's directory and name give the proposal, and the header's
    // project file name is empty.
    const std::string path = Dir.File("demo_Export.txt");
    Dialogs.SetNextFileName(path);
    Run(Actions().PopExportAllData);
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0].InitialDir, Dir.Path());
    EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "demo_Export.txt");
    const std::string written = ReadFileBytes(path);
    EXPECT_EQ(Line(written, 4), ";\tArbolux project file: .abx\r");
    EXPECT_EQ(Line(written, 5), ";\tData file           : demo.txt\r");
}

TEST_F(ExportCommandsTest, AFullDiskKeepsTheOlderExportAndShowsTheError) {
    SaveAsProject();
    const std::string path = Dir.Write("demo_Export.txt", "older export\r\n");
    const size_t files = FileCount();
    Dialogs.SetNextFileName(path);
    {
        // The limit lasts only for this scope. A 4096-byte cap makes the write fail with "File too
        // large".
        const TFileSizeLimit limit(4096);
        Run(Actions().PopExportAllData);
    }
    // The failure alone: the semi-founder warning would speak of a file that is not there.
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<std::string>{"Cannot write file " + path + ": File too large"}));
    EXPECT_EQ(ReadFileBytes(path), "older export\r\n");
    // Both the older file's content and the directory's entry count are unchanged.
    EXPECT_EQ(FileCount(), files) << "a partial export was left behind";
}

// Without data or a shown population the commands are disabled and, called all the same,
// ask nothing.
TEST_F(ExportCommandsTest, WithoutDataOrPopulationTheCommandsDoNothing) {
    Probe(*Form).UpdateActions();
    // After the import both commands are enabled.
    EXPECT_TRUE(Actions().PopExportAllData->isEnabled());
    EXPECT_TRUE(Actions().PopExportPopData->isEnabled());

    CurrentViewPop = nullptr;
    Probe(*Form).UpdateActions();
    EXPECT_TRUE(Actions().PopExportAllData->isEnabled());
    EXPECT_FALSE(Actions().PopExportPopData->isEnabled());
    // Called directly, a command bypasses its disabled action and must check the state itself.
    TExportCommands commands(Dialogs);
    commands.PopExportPopDataExecute();

    ClearData();
    Probe(*Form).UpdateActions();
    EXPECT_FALSE(Actions().PopExportAllData->isEnabled());
    EXPECT_FALSE(Actions().PopExportPopData->isEnabled());
    commands.PopExportAllDataExecute();
    commands.PopExportPopDataExecute();
    // Neither call opened a dialog or showed a message.
    EXPECT_TRUE(Dialogs.SaveRequests.empty());
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// In these rows, ExportAllData is enabled only with data loaded and a project open. ExportPopData
// is enabled only when, in addition, a population is shown.
TEST(ExportCommandRules, AllNeedsAProjectWithDataAndPopulationNeedsAShownOne) {
    TViewPop pop;
    TViewPop* shown = &pop;
    struct Case {
        bool dataLoaded, projectOpen;
        TViewPop* current;
        bool all, pop;
    } cases[] = {
        {false, false, nullptr, false, false}, {true, false, nullptr, false, false},
        {false, true, nullptr, false, false},  {true, true, nullptr, true, false},
        {true, true, shown, true, true},
    };
    for (const Case& c : cases) {
        TActionState state;
        state.DataLoaded = c.dataLoaded;
        state.ProjectOpen = c.projectOpen;
        state.CurrentPop = c.current;
        EXPECT_EQ(TExportCommands::ExportAllDataEnabled(state), c.all)
            << c.dataLoaded << c.projectOpen;
        EXPECT_EQ(TExportCommands::ExportPopDataEnabled(state), c.pop) << (c.current != nullptr);
    }
}

} // namespace
