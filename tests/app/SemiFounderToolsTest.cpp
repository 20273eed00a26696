// The two semi-founder tools on the main window, run through their actions.

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/ViewPop.h"
#include "common/FileSizeLimit.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/PrivateTempDir.h"
#include "platform/qt/QtFont.h"

#include <filesystem>
#include <functional>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

// The demo data (the semi-founders I42 = I8 x unknown and I84 = unknown x I75) saved as
// the project Dir/demo.abx on the main window; the window's own tools, with their
// temporary files in the window's private temporary directory.
class SemiFounderToolsTest : public MainWindowTest {
protected:
    // The demo is copied into Dir so the project and every file the tools write land in the test's
    // own directory.
    void SetUp() override {
        MakeForm();
        fs::copy_file(SourcePath("examples/demo.txt"), Dir.File("demo.txt"));
        OpenNewProject(Dir.File("demo.txt"), "demo");
        // Refreshes the enabled state of the window's actions for the newly opened project.
        Form->UpdateActions();
    }
    void TearDown() override { ClearData(); }

    /// The window's private temporary directory.
    static std::string Private() { return PrivateTempDir(TempDir); }

    // Reads the data file, starts a project on it and saves it as Dir + name + ".abx".
    void OpenNewProject(const std::string& data, const std::string& name) {
        // Clearing first lets tests call this a second time and read onto an empty store.
        ClearData();
        ASSERT_TRUE(ReadDataFile(data)) << LastReadError();
        StartProject(Form->ProjectSteps());
        Form->PopTreeRebuilt();
        ProjectDir = Dir.Path();
        ProjectName = name;
        // The save sets ProjectSaved, which both tools require before they show a dialog.
        SaveProject(Dir.Path(), name);
        ASSERT_TRUE(ProjectSaved);
        // The commands are enabled again once the read's end reaches the event loop.
        QCoreApplication::processEvents();
    }

    // Triggers the action; `answer` fills in the tool's dialog (object name `dialog`) when it
    // shows and presses OK; a dialog still open after that is cancelled. Returns whether the
    // dialog showed.
    bool Run(QAction* action, const char* dialog, const std::function<void(QDialog&)>& answer) {
        // The timer fires inside the modal loop that trigger enters, so the dialog is on screen
        // when the lambda runs; if no dialog opens, it fires in the processEvents below, finds no
        // matching modal widget and leaves shown false.
        bool shown = false;
        QTimer::singleShot(0, Form.get(), [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form || form->objectName() != dialog) return;
            shown = true;
            if (answer) answer(*form);
            // OK may leave the dialog open, for example when the overwrite question is answered
            // No.
            NamedChild<QPushButton>(*form, "OKbtn").click();
            StillOpen = form->isVisible();
            // Rejecting a dialog still open ends its modal loop, so trigger returns.
            if (StillOpen) form->reject();
        });
        action->trigger();
        // Runs the work the tool queued, and the timer when no dialog was shown.
        QCoreApplication::processEvents();
        return shown;
    }
    // With no answer, only OK is pressed and the dialog's proposed values are used.
    bool AddSFparents(const std::function<void(QDialog&)>& answer = {}) {
        return Run(Form->Actions().ToolsAddSFparents, "AddSFparentsForm", answer);
    }
    bool Impute(const std::function<void(QDialog&)>& answer = {}) {
        return Run(Form->Actions().ToolsImputeSFparentAlleles, "ImputeSFparentAllelesForm", answer);
    }
    // The answers compose, so FileName(target, Import(true)) sets the file name and then the
    // import box.
    static std::function<void(QDialog&)> Import(bool import,
                                                const std::function<void(QDialog&)>& more = {}) {
        return [import, more](QDialog& form) {
            NamedChild<QCheckBox>(form, "Importcbx").setChecked(import);
            if (more) more(form);
        };
    }
    static std::function<void(QDialog&)> FileName(const std::string& path,
                                                  const std::function<void(QDialog&)>& more = {}) {
        return [path, more](QDialog& form) {
            NamedChild<QLineEdit>(form, "FilenameEd").setText(FileNameText(path));
            if (more) more(form);
        };
    }

    // The project is open on demo.txt with its base population and no temporary file is
    // left anywhere.
    void ExpectProjectOnDemo(int individuals) {
        // After a tool that does not import, the project is reopened on demo.txt, not on the file
        // the tool wrote.
        EXPECT_EQ(Dir.Path(), ProjectDir);
        EXPECT_EQ("demo", ProjectName);
        EXPECT_EQ(Dir.Path(), DataDir);
        EXPECT_EQ("demo", DataName);
        EXPECT_EQ(".txt", DataExt);
        EXPECT_EQ(individuals, IndivCount());
        ASSERT_NE(nullptr, PopTree.Root());
        ASSERT_NE(nullptr, PopTree.Root()->Population());
        // The root population holds every individual read, e.g. 100 for the demo.
        EXPECT_EQ(individuals, PopTree.Root()->Population()->VPICount());
        // The window's tree shows the project again, its root selected and shown.
        EXPECT_EQ(Form->PopTreeItems().rowCount(), 1);
        EXPECT_EQ(Form->PopTreeView().FocusedNode(), PopTree.Root());
        EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
        ExpectNoTemporaryFiles();
    }
    // The two names are relative, so they are looked for in the working directory.
    void ExpectNoTemporaryFiles() const {
        EXPECT_TRUE(fs::is_empty(Private()));
        for (const char* name : {"tempdata.tmp", "tempdata.abd"})
            EXPECT_FALSE(fs::exists(name)) << name;
    }

    TTempDir Dir;
    // Set by Run: whether the dialog was still visible after OK.
    bool StillOpen = false;
};

TEST_F(SemiFounderToolsTest, BothToolsWantASavedProject) {
    // No dialog shows for either tool; each reports the unsaved project once.
    ProjectSaved = false;
    EXPECT_FALSE(AddSFparents());
    EXPECT_FALSE(Impute());
    const std::string unsaved = "Project must be saved first";
    EXPECT_EQ((std::vector<std::string>{unsaved, unsaved}), Dialogs.Messages);
}

TEST_F(SemiFounderToolsTest, ImputeRefusesSemiFounders) {
    // The demo holds semi-founders, so Impute refuses before its dialog.
    EXPECT_FALSE(Impute());
    EXPECT_EQ(std::vector<std::string>{"Semifounders found in population; first run 'Add "
                                       "semifounder parents'"},
              Dialogs.Messages);
}

TEST_F(SemiFounderToolsTest, AddWithoutSemiFoundersSaysSo) {
    // P and Q have both parents unknown and C both known, so no individual has exactly one unknown
    // parent.
    Dir.Write("full.txt", "PEDIGREE\nName Parent1 Parent2\nP - -\nQ - -\nC P Q\n");
    OpenNewProject(Dir.File("full.txt"), "full");
    ASSERT_EQ(3, IndivCount());
    EXPECT_FALSE(AddSFparents());
    EXPECT_EQ(std::vector<std::string>{"No semi-founders in population"}, Dialogs.Messages);
}

TEST_F(SemiFounderToolsTest, AddWritesTheNewFileAndReopensTheProject) {
    std::string proposed;
    ASSERT_TRUE(AddSFparents([&](QDialog& form) {
        proposed = FileNameBytes(NamedChild<QLineEdit>(form, "FilenameEd").text());
    }));
    // The proposed name is the data name with "_sfparents" added, beside the data file.
    EXPECT_EQ(Dir.File("demo_sfparents.txt"), proposed);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const std::string text = ReadFileBytes(Dir.File("demo_sfparents.txt"));
    EXPECT_NE(std::string::npos, text.find("\r\n;\tOriginal datafile: demo.txt\r\n"));
    // Each added founder has both parents unknown.
    EXPECT_NE(std::string::npos, text.find("\r\nsfF_I42\t-\t-"));
    EXPECT_NE(std::string::npos, text.find("\r\nsfM_I84\t-\t-"));
    // I42 = I8 x unknown gets sfF_I42 as second parent; I84 = unknown x I75 gets sfM_I84 as first
    // parent.
    EXPECT_NE(std::string::npos, text.find("\r\nI42\tI8\tsfF_I42\t"));
    EXPECT_NE(std::string::npos, text.find("\r\nI84\tsfM_I84\tI75\t"));
    // The project is open again on its own data.
    ExpectProjectOnDemo(100);
    // A negative index means the name is not in the reopened data.
    EXPECT_GT(0, FindIndiv("sfF_I42"));
    EXPECT_TRUE(ProjectSaved);

    // The new file reads back with its new founders and no semi-founder.
    ClearData();
    ASSERT_TRUE(ReadDataFile(Dir.File("demo_sfparents.txt"))) << LastReadError();
    // 102 = the demo's 100 individuals plus the two added founders.
    EXPECT_EQ(102, IndivCount());
    const int added = FindIndiv("sfF_I42");
    ASSERT_LE(0, added);
    EXPECT_EQ(nullptr, Indiv[size_t(added)].Crossing);
    const TCrossing* cross = Indiv[size_t(FindIndiv("I42"))].Crossing;
    ASSERT_NE(nullptr, cross);
    // The founder replaces the unknown second parent of I42.
    EXPECT_EQ(added, cross->Parent2);
}

TEST_F(SemiFounderToolsTest, AddWithImportGoesOnWithTheNewData) {
    ASSERT_TRUE(AddSFparents(Import(true)));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ("demo_sfparents", DataName);
    EXPECT_EQ(Dir.Path(), DataDir);
    // Importing makes the project name the new data, so it is unsaved until the save below.
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(102, IndivCount());
    ASSERT_NE(nullptr, PopTree.Root());
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
    EXPECT_LE(0, FindIndiv("sfM_I84"));
    ExpectNoTemporaryFiles();
    // Saved, the project names the new data file.
    SaveProject(ProjectDir, ProjectName);
    EXPECT_NE(std::string::npos,
              ReadFileBytes(Dir.File("demo.abx")).find("DataFile \"demo_sfparents.txt\""));
}

TEST_F(SemiFounderToolsTest, AddAsksBeforeReplacingAFile) {
    Dir.Write("demo_sfparents.txt", "old");
    // No leaves the dialog open and the old file untouched; Yes then replaces it.
    Dialogs.SetNextAnswer(TAnswer::No);
    ASSERT_TRUE(AddSFparents());
    EXPECT_TRUE(StillOpen);
    EXPECT_EQ(std::vector<std::string>{"Overwrite existing file ?"}, Dialogs.Questions);
    EXPECT_EQ("old", ReadFileBytes(Dir.File("demo_sfparents.txt")));
    Dialogs.SetNextAnswer(TAnswer::Yes);
    ASSERT_TRUE(AddSFparents());
    EXPECT_FALSE(StillOpen);
    EXPECT_NE("old", ReadFileBytes(Dir.File("demo_sfparents.txt")));
}

TEST_F(SemiFounderToolsTest, ANewFileThatCannotBeWrittenReopensTheOwnData) {
    // Its temporary name beside it passes the 255-byte limit of a file name.
    const std::string target = Dir.File(std::string(246, 'n') + ".txt");
    // Import is asked for, yet the failed write leaves the project on its own data and saved.
    ASSERT_TRUE(AddSFparents(FileName(target, Import(true))));
    ASSERT_EQ(1u, Dialogs.Messages.size());
    EXPECT_FALSE(fs::exists(target));
    ExpectProjectOnDemo(100);
    EXPECT_TRUE(ProjectSaved);

    Dialogs.Messages.clear();
    // Makes demo_sfparents.txt and opens it as project sf, so Impute has no semi-founders to
    // refuse.
    OpenNewProject(Dir.File("demo.txt"), "demo");
    ASSERT_TRUE(AddSFparents());
    OpenNewProject(Dir.File("demo_sfparents.txt"), "sf");
    ASSERT_TRUE(Impute(FileName(target, Import(true))));
    ASSERT_EQ(1u, Dialogs.Messages.size());
    EXPECT_FALSE(fs::exists(target));
    // The failed write leaves no imputation log either.
    EXPECT_FALSE(fs::exists(Dir.File("Arbolux imputation.log")));
    EXPECT_EQ("demo_sfparents", DataName);
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
}

TEST_F(SemiFounderToolsTest, ATemporaryFileThatCannotBeWrittenChangesNothing) {
    TViewPop* base = PopTree.Root()->Population();
    std::optional<TFileSizeLimit> limit;
    // The limit is in force only while OK runs the tool: it is made in the answer and dropped
    // after Run returns.
    ASSERT_TRUE(AddSFparents([&](QDialog&) { limit.emplace(1000); }));
    limit.reset();
    ASSERT_EQ(1u, Dialogs.Messages.size());
    EXPECT_FALSE(fs::exists(Dir.File("demo_sfparents.txt")));
    // The same root population object shows the project was not reopened.
    EXPECT_EQ(base, PopTree.Root()->Population()) << "the project was not touched";
    ExpectProjectOnDemo(100);
}

TEST_F(SemiFounderToolsTest, ImputeWritesTheNewFileAndItsLog) {
    ASSERT_TRUE(AddSFparents());
    OpenNewProject(Dir.File("demo_sfparents.txt"), "sf");
    std::string proposed;
    ASSERT_TRUE(Impute([&](QDialog& form) {
        proposed = FileNameBytes(NamedChild<QLineEdit>(form, "FilenameEd").text());
    }));
    // Imputation proposes the data name with "_imputed" added.
    EXPECT_EQ(Dir.File("demo_sfparents_imputed.txt"), proposed);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(fs::exists(proposed));
    // The log goes into the data directory under a fixed name.
    const std::string log = ReadFileBytes(Dir.File("Arbolux imputation.log"));
    EXPECT_NE(std::string::npos, log.find("Founder: sfF_I42\r\n"));
    // Reopened on its own data, which the imputation left unchanged.
    EXPECT_EQ("demo_sfparents", DataName);
    // Without import the project stays on its own data and saved.
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
}

TEST_F(SemiFounderToolsTest, ImputeWithImportKeepsTheImputedData) {
    ASSERT_TRUE(AddSFparents());
    OpenNewProject(Dir.File("demo_sfparents.txt"), "sf");
    const int codes = ColorCodeCount;
    ASSERT_TRUE(Impute(Import(true, [](QDialog& form) {
        // Index 7 chooses eight colour codes.
        NamedChild<QComboBox>(form, "ColorCodeCombx").setCurrentIndex(7);
    })));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ("demo_sfparents_imputed", DataName);
    EXPECT_FALSE(ProjectSaved);
    // The count is raised to at least 8 and never lowered: 5 codes before gives 8, 10 stays 10.
    EXPECT_EQ(std::max(codes, 8), int(ColorCodeCount));
    ASSERT_NE(nullptr, PopTree.Root());
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
    SaveProject(ProjectDir, ProjectName);
    EXPECT_NE(std::string::npos,
              ReadFileBytes(Dir.File("sf.abx")).find("DataFile \"demo_sfparents_imputed.txt\""));
}

} // namespace
