// The two semi-founder tools on the main window, run through their actions.

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/dialogs/OpenProgressForm.h"
#include "app/main/QtHost.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

// The demo data (the semi-founders I42 = I8 x unknown and I84 = unknown x I75) imported
// through the File menu and saved as the project Dir/demo.abx on the main window, with a
// sub-population of I7, I42 and I84; the window's own tools, with their temporary files in
// the window's private temporary directory.
class SemiFounderToolsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeForm();
        fs::copy_file(SourcePath("examples/demo.txt"), Dir.File("demo.txt"));
        OpenNewProject(Dir.File("demo.txt"), "demo");
        TViewPop& base = *PopTree.Root()->Population();
        for (const char* name : {"I7", "I42", "I84"})
            base.Sel[size_t(base.IndexOfIndiv(FindIndiv(name)))] = 1;
        Trigger(Probe(*Form).Actions().ToolsCreateSubpop);
        Trigger(Probe(*Form).Actions().FileSave);
        ASSERT_TRUE(ProjectSaved);
        DemoPopulations = Populations();
        ASSERT_EQ((std::vector<std::string>{PopTree.Root()->Text + " 100",
                                            PopTree.Root()->Child(0)->Text + " 3"}),
                  DemoPopulations);
    }
    void TearDown() override {
        ClearData();
        ProjectDir.clear();
        ProjectName.clear();
    }

    /// The window's private temporary directory.
    static std::string Private() { return PrivateTempDir(TempDir); }

    // Runs the action as the window does: its enabled state from the window, then a click.
    void Trigger(QAction* action) {
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0];
    }

    // Closes the project open, imports the data file through the File menu and saves the
    // new project as Dir + name + ".abx".
    void OpenNewProject(const std::string& data, const std::string& name) {
        if (!PopTree.Empty()) Trigger(Probe(*Form).Actions().FileClear);
        Dialogs.SetNextFileName(data);
        Trigger(Probe(*Form).Actions().FileImport);
        ASSERT_FALSE(PopTree.Empty());
        // The commands are enabled again once the read's end reaches the event loop.
        QCoreApplication::processEvents();
        Dialogs.SetNextFileName(Dir.File(name + ".abx"));
        Trigger(Probe(*Form).Actions().FileSave);
        ASSERT_EQ(name, ProjectName);
        ASSERT_TRUE(ProjectSaved);
        EXPECT_TRUE(Dialogs.Questions.empty());
        Dialogs.SaveRequests.clear();
        Dialogs.OpenRequests.clear();
    }

    // The number of loci at which the named individual has a known allele with colour code
    // `code`.
    static int LociWithCode(const std::string& name, uint8_t code) {
        const int i = FindIndiv(name);
        int count = 0;
        for (const auto& group : LinkGrp)
            for (const auto& locus : group->Loci)
                if (locus->GetAllele(i, 0) != UnknownAllele && locus->GetColorCode(i, 0) == code)
                    ++count;
        return count;
    }

    // The populations in pre-order: text and number of members.
    static std::vector<std::string> Populations() {
        std::vector<std::string> lines;
        std::function<void(const TPopNode&)> add = [&](const TPopNode& node) {
            lines.push_back(node.Text + " " +
                            std::to_string(node.Population() ? node.Population()->VPICount() : -1));
            for (int c = 0; c < node.ChildCount(); ++c)
                add(*node.Child(c));
        };
        if (PopTree.Root()) add(*PopTree.Root());
        return lines;
    }

    // Triggers the action; `answer` fills in the tool's dialog (object name `dialog`) when it
    // shows and presses OK; a dialog still open after that is cancelled. Returns whether the
    // dialog showed.
    bool Run(QAction* action, const char* dialog, const std::function<void(QDialog&)>& answer) {
        bool shown = false;
        QTimer::singleShot(0, Form.get(), [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form || form->objectName() != dialog) return;
            shown = true;
            if (answer) answer(*form);
            NamedChild<QPushButton>(*form, "OKbtn").click();
            StillOpen = form->isVisible();
            if (StillOpen) form->reject();
        });
        action->trigger();
        QCoreApplication::processEvents();
        return shown;
    }
    bool AddSFparents(const std::function<void(QDialog&)>& answer = {}) {
        return Run(Probe(*Form).Actions().ToolsAddSFparents, "AddSFparentsForm", answer);
    }
    bool Impute(const std::function<void(QDialog&)>& answer = {}) {
        return Run(Probe(*Form).Actions().ToolsImputeSFparentAlleles, "ImputeSFparentAllelesForm",
                   answer);
    }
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

    // The project is open on demo.txt with its populations and no temporary file is left
    // anywhere.
    void ExpectProjectOnDemo() {
        EXPECT_EQ(Dir.Path(), ProjectDir);
        EXPECT_EQ("demo", ProjectName);
        EXPECT_EQ(Dir.Path(), DataDir);
        EXPECT_EQ("demo", DataName);
        EXPECT_EQ(".txt", DataExt);
        EXPECT_EQ(100, IndivCount());
        EXPECT_EQ(DemoPopulations, Populations());
        // The window's tree shows the project again, its root selected and shown.
        EXPECT_EQ(Probe(*Form).PopTreeItems().rowCount(), 1);
        EXPECT_EQ(Probe(*Form).PopTreeView().FocusedNode(), PopTree.Root());
        EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
        ExpectNoTemporaryFiles();
    }
    void ExpectNoTemporaryFiles() const {
        EXPECT_TRUE(fs::is_empty(Private()));
        for (const char* name : {"tempdata.tmp", "tempdata.abd"})
            EXPECT_FALSE(fs::exists(name)) << name;
    }

    TTempDir Dir;
    bool StillOpen = false;
    // The demo project's populations as saved.
    std::vector<std::string> DemoPopulations;
};

TEST_F(SemiFounderToolsTest, BothToolsWantASavedProject) {
    ProjectSaved = false;
    EXPECT_FALSE(AddSFparents());
    EXPECT_FALSE(Impute());
    const std::string unsaved = "Project must be saved first";
    EXPECT_EQ((std::vector<std::string>{unsaved, unsaved}), Dialogs.Messages);
}

TEST_F(SemiFounderToolsTest, ImputeRefusesSemiFounders) {
    EXPECT_FALSE(Impute());
    EXPECT_EQ(std::vector<std::string>{"Semifounders found in population; first run 'Add "
                                       "semifounder parents'"},
              Dialogs.Messages);
}

TEST_F(SemiFounderToolsTest, AddWithoutSemiFoundersSaysSo) {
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
    EXPECT_EQ(Dir.File("demo_sfparents.txt"), proposed);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const std::string text = ReadFileBytes(Dir.File("demo_sfparents.txt"));
    EXPECT_NE(std::string::npos, text.find("\r\n;\tOriginal datafile: demo.txt\r\n"));
    EXPECT_NE(std::string::npos, text.find("\r\nsfF_I42\t-\t-"));
    EXPECT_NE(std::string::npos, text.find("\r\nsfM_I84\t-\t-"));
    EXPECT_NE(std::string::npos, text.find("\r\nI42\tI8\tsfF_I42\t"));
    EXPECT_NE(std::string::npos, text.find("\r\nI84\tsfM_I84\tI75\t"));
    // The project is open again on its own data.
    ExpectProjectOnDemo();
    EXPECT_GT(0, FindIndiv("sfF_I42"));
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ("Arbolux", Probe(*Form).Caption());

    // The new file reads back with its new founders and no semi-founder.
    ClearData();
    ASSERT_TRUE(ReadDataFile(Dir.File("demo_sfparents.txt"))) << LastReadError();
    EXPECT_EQ(102, IndivCount());
    const int added = FindIndiv("sfF_I42");
    ASSERT_LE(0, added);
    EXPECT_EQ(nullptr, Indiv[size_t(added)].Crossing);
    const TCrossing* cross = Indiv[size_t(FindIndiv("I42"))].Crossing;
    ASSERT_NE(nullptr, cross);
    EXPECT_EQ(added, cross->Parent2);
}

TEST_F(SemiFounderToolsTest, AddWithImportGoesOnWithTheNewData) {
    ASSERT_TRUE(AddSFparents(Import(true)));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ("demo_sfparents", DataName);
    EXPECT_EQ(Dir.Path(), DataDir);
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(102, IndivCount());
    ASSERT_NE(nullptr, PopTree.Root());
    // The populations are made again on the new data.
    EXPECT_EQ((std::vector<std::string>{PopTree.Root()->Text + " 102",
                                        PopTree.Root()->Child(0)->Text + " 3"}),
              Populations());
    EXPECT_LE(0, FindIndiv("sfM_I84"));
    EXPECT_EQ("Arbolux", Probe(*Form).Caption());
    ExpectNoTemporaryFiles();
    // Saved, the project names the new data file.
    SaveProject(ProjectDir, ProjectName);
    EXPECT_NE(std::string::npos,
              ReadFileBytes(Dir.File("demo.abx")).find("DataFile \"demo_sfparents.txt\""));
}

TEST_F(SemiFounderToolsTest, AddAsksBeforeReplacingAFile) {
    Dir.Write("demo_sfparents.txt", "old");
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
    ASSERT_TRUE(AddSFparents(FileName(target, Import(true))));
    ASSERT_EQ(1u, Dialogs.Messages.size());
    EXPECT_FALSE(fs::exists(target));
    ExpectProjectOnDemo();
    EXPECT_TRUE(ProjectSaved);

    Dialogs.Messages.clear();
    OpenNewProject(Dir.File("demo.txt"), "demo");
    // The dialog kept its ticked import box.
    ASSERT_TRUE(AddSFparents(Import(false)));
    OpenNewProject(Dir.File("demo_sfparents.txt"), "sf");
    ASSERT_TRUE(Impute(FileName(target, Import(true))));
    ASSERT_EQ(1u, Dialogs.Messages.size());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(Dir.File("Arbolux imputation.log")));
    EXPECT_EQ("demo_sfparents", DataName);
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
}

TEST_F(SemiFounderToolsTest, AReadOfTheTemporaryFileStoppedFromTheProgressDialog) {
    // Pending events are handled at every chance during a read, so that the short read of
    // the demo's temporary file sees the Stop at all; by default they wait 30 ms.
    Probe(*Form).CoreHost().ProcessInterval = 0;
    const std::string temp = Private() + "tempdata.tmp";
    // Stop is pressed from a zero-delay timer once the read of the temporary file is under
    // way: its file label names the file, and the reader clears the Stop flag right after
    // setting the label, so that a Stop pressed before the read cannot end it. Until then
    // the timer starts itself again.
    int pressed = 0;
    std::function<void()> stopTheRead = [&] {
        if (FileNameBytes(NamedChild<QLabel>(Probe(*Form).ProgressForm(), "FileLbl").text()) !=
            temp) {
            QTimer::singleShot(0, Form.get(), stopTheRead);
            return;
        }
        ++pressed;
        NamedChild<QPushButton>(Probe(*Form).ProgressForm(), "StopBtn").click();
    };
    ASSERT_TRUE(AddSFparents(
        Import(true, [&](QDialog&) { QTimer::singleShot(0, Form.get(), stopTheRead); })));
    EXPECT_EQ(1, pressed);
    EXPECT_EQ(std::vector<std::string>{"Error reading file " + temp + ":\nOpening file aborted"},
              Dialogs.Messages);
    EXPECT_FALSE(fs::exists(Dir.File("demo_sfparents.txt")));
    // Opened again from its own files, not on new data.
    ExpectProjectOnDemo();
    EXPECT_TRUE(ProjectSaved);
    EXPECT_GT(0, FindIndiv("sfF_I42"));
}

TEST_F(SemiFounderToolsTest, ATemporaryFileThatCannotBeWrittenChangesNothing) {
    TViewPop* base = PopTree.Root()->Population();
    TViewPop* sub = PopTree.Root()->Child(0)->Population();
    ASSERT_EQ(sub, CurrentViewPop);
    std::optional<TFileSizeLimit> limit;
    ASSERT_TRUE(AddSFparents([&](QDialog&) { limit.emplace(1000); }));
    limit.reset();
    ASSERT_EQ(1u, Dialogs.Messages.size());
    EXPECT_FALSE(fs::exists(Dir.File("demo_sfparents.txt")));
    EXPECT_EQ(base, PopTree.Root()->Population()) << "the project was not touched";
    EXPECT_EQ(DemoPopulations, Populations());
    EXPECT_EQ(CurrentViewPop, sub) << "nor what the window shows";
    EXPECT_EQ(Dir.Path(), DataDir);
    EXPECT_EQ("demo", DataName);
    EXPECT_TRUE(ProjectSaved);
    ExpectNoTemporaryFiles();
}

TEST_F(SemiFounderToolsTest, ImputeWritesTheNewFileAndItsLog) {
    ASSERT_TRUE(AddSFparents());
    OpenNewProject(Dir.File("demo_sfparents.txt"), "sf");
    std::string proposed;
    ASSERT_TRUE(Impute([&](QDialog& form) {
        proposed = FileNameBytes(NamedChild<QLineEdit>(form, "FilenameEd").text());
    }));
    EXPECT_EQ(Dir.File("demo_sfparents_imputed.txt"), proposed);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(fs::exists(proposed));
    const std::string log = ReadFileBytes(Dir.File("Arbolux imputation.log"));
    EXPECT_NE(std::string::npos, log.find("Founder: sfF_I42\r\n"));
    // Reopened on its own data, which the imputation left unchanged.
    EXPECT_EQ("demo_sfparents", DataName);
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
    EXPECT_EQ(0, LociWithCode("sfF_I42", 1));
    EXPECT_EQ("Arbolux", Probe(*Form).Caption());

    // The new file holds the imputed alleles.
    ClearData();
    ASSERT_TRUE(ReadDataFile(proposed)) << LastReadError();
    EXPECT_LT(0, LociWithCode("sfF_I42", 1));
}

TEST_F(SemiFounderToolsTest, ImputeWithImportKeepsTheImputedData) {
    ASSERT_TRUE(AddSFparents());
    OpenNewProject(Dir.File("demo_sfparents.txt"), "sf");
    const int codes = ColorCodeCount;
    ASSERT_TRUE(Impute(Import(true, [](QDialog& form) {
        NamedChild<QComboBox>(form, "ColorCodeCombx").setCurrentIndex(7);
    })));
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ("demo_sfparents_imputed", DataName);
    EXPECT_FALSE(ProjectSaved);
    EXPECT_EQ(std::max(codes, 8), int(ColorCodeCount));
    ASSERT_NE(nullptr, PopTree.Root());
    EXPECT_EQ(102, PopTree.Root()->Population()->VPICount());
    EXPECT_LT(0, LociWithCode("sfF_I42", 7)) << "the imputed data in memory";
    SaveProject(ProjectDir, ProjectName);
    EXPECT_NE(std::string::npos,
              ReadFileBytes(Dir.File("sf.abx")).find("DataFile \"demo_sfparents_imputed.txt\""));
}

TEST_F(SemiFounderToolsTest, TheImportCountsTheImputedColourCode) {
    // F's only child C = F x M carries a and b, M only a: F gets b and the new allele.
    const std::string pedigree = "PEDIGREE\nName Parent1 Parent2\nF - -\nM - -\nC F M\n"
                                 "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a b\nALLELES m\n";
    struct TRow {
        const char* label;
        std::string alleles;
        int before, after;
    };
    const TRow rows[] = {
        {"colour codes up to 5", "C a 5 b 0\nM a 0 a 0\n", 6, 6},
        {"no colour codes", "C a b\nM a a\n", 1, 4},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.label);
        Dir.Write("small.txt", pedigree + row.alleles);
        OpenNewProject(Dir.File("small.txt"), "small");
        ASSERT_EQ(row.before, ColorCodeCount);
        ASSERT_TRUE(Impute(Import(true, [](QDialog& form) {
            NamedChild<QComboBox>(form, "ColorCodeCombx").setCurrentIndex(3);
        })));
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ("small_imputed", DataName);
        EXPECT_EQ(row.after, ColorCodeCount);
        EXPECT_EQ(1, LociWithCode("F", 3));
        // Saved, so that closing it asks nothing; the next row writes its own new file.
        Trigger(Probe(*Form).Actions().FileSave);
        fs::remove(Dir.File("small_imputed.txt"));
    }
}

} // namespace
