/*
 * Tests the two semi-founder forms on their own, with fake dialogs that record every message,
 * question and save request. The fixture points the global data and project paths at a temporary
 * directory holding a data file and a project file, then restores them afterwards. Each test sets
 * widgets by object name and presses OK through PressOK. It then checks what the fake dialogs
 * recorded and what the field still holds.
 */
#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/tools/AddSFparentsForm.h"
#include "app/tools/ImputeSFparentAllelesForm.h"
#include "common/TempDir.h"
#include "data/DataStore.h"
#include "platform/qt/QtFont.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fs = std::filesystem;

namespace {

// These texts are compared exactly, as whole elements of Dialogs.Messages or Dialogs.Questions.
const char* const OverwriteQuestion = "Overwrite existing file ?";
const char* const InvalidName = "Invalid file name for the new datafile";
const char* const ProjectFiles =
    "The new datafile must not replace the project's datafile or project file";

// The project Dir/proj.abx over the data file Dir/cross.txt, both existing; the two forms.
class SemiFounderFormsTest : public ::testing::Test {
protected:
    // Add and Impute are members, so they are built in the fixture's constructor before SetUp
    // changes these globals.
    void SetUp() override {
        // TearDown reads these back by index: 0 DataDir, 1 DataName, 2 DataExt, 3 ProjectDir, 4
        // ProjectName. The two lists must change together.
        Saved = {DataDir, DataName, DataExt, ProjectDir, ProjectName};
        SavedUnknown = UnknownSymbols;
        Dir.Write("cross.txt", "A - -\n");
        Dir.Write("proj.abx", "ArboluxFileVersion=10\r\n");
        // Both paths name the temporary directory, so Dir/cross.txt is the data file and
        // Dir/proj.abx the project file that FileNamesAtOK expects to be refused.
        DataDir = ProjectDir = Dir.Path();
        DataName = "cross";
        DataExt = ".txt";
        ProjectName = "proj";
    }
    // gtest runs TearDown even after a failed assertion in the body, so the globals are always put
    // back for the next test.
    void TearDown() override {
        DataDir = Saved[0];
        DataName = Saved[1];
        DataExt = Saved[2];
        ProjectDir = Saved[3];
        ProjectName = Saved[4];
        UnknownSymbols = SavedUnknown;
    }

    // Shows the dialog, types `name` into its file field and presses OK; true when the
    // dialog closed with OK.
    static bool PressOK(QDialog& form, const std::string& name) {
        // The form must be visible first; otherwise isVisible after the click could not tell a
        // refused OK from an accepted one.
        form.show();
        NamedChild<QLineEdit>(form, "FilenameEd").setText(FileNameText(name));
        NamedChild<QPushButton>(form, "OKbtn").click();
        // Both conditions are needed: a refused OK leaves the form open, and only an accepted
        // close sets Accepted.
        const bool accepted = !form.isVisible() && form.result() == QDialog::Accepted;
        // A form left open by a refused OK is hidden here, so the next PressOK starts from a
        // hidden form.
        form.hide();
        return accepted;
    }

    TTempDir Dir;
    TFakeDialogs Dialogs;
    // Both forms share the one TFakeDialogs, so their messages and questions land in the same
    // lists. Each test clears those lists before it checks them.
    TAddSFparentsForm Add{Dialogs, nullptr};
    TImputeSFparentAllelesForm Impute{Dialogs, nullptr};

private:
    // The globals as they were before SetUp, restored in TearDown.
    std::vector<std::string> Saved;
    TSymbolList SavedUnknown;
};

// The ampersands in button and box texts mark keyboard mnemonics, so they are part of the expected
// strings.
TEST_F(SemiFounderFormsTest, AddFormHasItsComponents) {
    EXPECT_EQ("Add semifounder parents", Add.windowTitle().toStdString());
    EXPECT_EQ("Save new datafile as:", NamedChild<QLabel>(Add, "Label4").text().toStdString());
    EXPECT_EQ("&Browse", NamedChild<QPushButton>(Add, "Browsebtn").text().toStdString());
    EXPECT_EQ("O&K", NamedChild<QPushButton>(Add, "OKbtn").text().toStdString());
    EXPECT_EQ("Cancel", NamedChild<QPushButton>(Add, "Cancelbtn").text().toStdString());
    const QCheckBox& import = NamedChild<QCheckBox>(Add, "Importcbx");
    EXPECT_EQ("&Import new datafile into project", import.text().toStdString());
    EXPECT_FALSE(import.isChecked());
    EXPECT_FALSE(Add.ImportNewData());
}

TEST_F(SemiFounderFormsTest, ImputeFormHasItsComponentsAndFirstContents) {
    EXPECT_EQ("Impute missing founder alleles", Impute.windowTitle().toStdString());
    EXPECT_EQ("Representation of non-transmitted allele in founders:",
              NamedChild<QLabel>(Impute, "Label1").text().toStdString());
    EXPECT_EQ("NOTE: Should be different from all existing alleles at all loci",
              NamedChild<QLabel>(Impute, "Label2").text().toStdString());
    EXPECT_EQ("Color code for imputed alleles:",
              NamedChild<QLabel>(Impute, "Label5").text().toStdString());
    EXPECT_EQ("Save new datafile as:", NamedChild<QLabel>(Impute, "Label4").text().toStdString());
    EXPECT_EQ("999", NamedChild<QLineEdit>(Impute, "AlleleEd").text().toStdString());
    EXPECT_EQ("", NamedChild<QLineEdit>(Impute, "FilenameEd").text().toStdString());
    const QComboBox& codes = NamedChild<QComboBox>(Impute, "ColorCodeCombx");
    // The colour codes are the ten digits 0 to 9 in order; the default selection is index 1.
    ASSERT_EQ(10, codes.count());
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(std::to_string(k), codes.itemText(k).toStdString());
    EXPECT_EQ(1, Impute.ColorCode());
    EXPECT_FALSE(NamedChild<QCheckBox>(Impute, "Importcbx").isChecked());
    EXPECT_EQ("&Browse", NamedChild<QPushButton>(Impute, "Browsebtn").text().toStdString());
}

// Values from one accepted use must survive a later SetFileName, which replaces only the file
// field.
TEST_F(SemiFounderFormsTest, ContentsStayBetweenUses) {
    NamedChild<QLineEdit>(Impute, "AlleleEd").setText("x7");
    NamedChild<QComboBox>(Impute, "ColorCodeCombx").setCurrentIndex(4);
    NamedChild<QCheckBox>(Impute, "Importcbx").setChecked(true);
    // ASSERT rather than EXPECT, because the checks that follow mean nothing unless the dialog
    // accepted.
    ASSERT_TRUE(PressOK(Impute, Dir.File("new.txt")));
    NamedChild<QCheckBox>(Add, "Importcbx").setChecked(true);
    ASSERT_TRUE(PressOK(Add, Dir.File("new.txt")));
    // The launcher sets only the file name again.
    Impute.SetFileName(Dir.File("other.txt"));
    Add.SetFileName(Dir.File("other.txt"));
    EXPECT_EQ("x7", Impute.AlleleText());
    EXPECT_EQ(4, Impute.ColorCode());
    EXPECT_TRUE(Impute.ImportNewData());
    EXPECT_TRUE(Add.ImportNewData());
    EXPECT_EQ(Dir.File("other.txt"),
              FileNameBytes(NamedChild<QLineEdit>(Add, "FilenameEd").text()));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// Allele texts at OK: the message, whether the dialog closes, the text left in the field.
TEST_F(SemiFounderFormsTest, AlleleTextsAtOK) {
    // Fixes the unknown symbols for this test only; TearDown restores the saved list.
    UnknownSymbols = {"-"};
    struct TCase {
        const char* Typed;
        bool Taken;
        const char* Kept;
    };
    // Surrounding blanks are trimmed: " 999 " is taken as "999" and "\t77\n" as "77". Inner blanks
    // stay, so "9 9" is taken as it is. A field of only blanks is refused and left empty. Every
    // other refused text stays in the field as it was typed.
    const TCase cases[] = {
        {"", false, ""},       {"   ", false, ""},      {"-", false, "-"},
        {"$", false, "$"},     {"null", false, "null"}, {"NULL", false, "NULL"},
        {"map", false, "map"}, {"*dh", false, "*dh"},   {"9\"9", false, "9\"9"},
        {"9;9", false, "9;9"}, {" 999 ", true, "999"},  {"9 9", true, "9 9"},
        {"a1", true, "a1"},    {"\t77\n", true, "77"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Clearing the list per case makes each check see only this case's message.
        Dialogs.Messages.clear();
        NamedChild<QLineEdit>(Impute, "AlleleEd").setText(c.Typed);
        EXPECT_EQ(c.Taken, PressOK(Impute, Dir.File("new.txt")));
        EXPECT_EQ(c.Kept, NamedChild<QLineEdit>(Impute, "AlleleEd").text().toStdString());
        if (c.Taken) {
            EXPECT_TRUE(Dialogs.Messages.empty());
            EXPECT_EQ(c.Kept, Impute.AlleleText());
        } else {
            EXPECT_EQ(std::vector<std::string>{"Non-transmitted allele invalid"}, Dialogs.Messages);
        }
    }
}

// File names at OK, in both dialogs: the message or question, and whether OK closes it.
TEST_F(SemiFounderFormsTest, FileNamesAtOK) {
    // A directory, an existing file and a second name for the data file. The hard link must be
    // refused like cross.txt itself.
    fs::create_directory(Dir.File("sub"));
    Dir.Write("other.txt", "old");
    fs::create_hard_link(Dir.File("cross.txt"), Dir.File("link.txt"));
    struct TCase {
        std::string Name;
        const char* Message; // or null
        bool Asked;
        TAnswer Answer;
        bool Taken;
    };
    const TCase cases[] = {
        {"", InvalidName, false, TAnswer::No, false},
        {"   ", InvalidName, false, TAnswer::No, false},
        {Dir.File("sub"), InvalidName, false, TAnswer::No, false},
        {Dir.File("missing/new.txt"), InvalidName, false, TAnswer::No, false},
        {Dir.File("cross.txt"), ProjectFiles, false, TAnswer::No, false},
        {Dir.File("proj.abx"), ProjectFiles, false, TAnswer::No, false},
        {Dir.File("link.txt"), ProjectFiles, false, TAnswer::No, false},
        {Dir.File("other.txt"), nullptr, true, TAnswer::No, false},
        {Dir.File("other.txt"), nullptr, true, TAnswer::Yes, true},
        {"  " + Dir.File("new.txt") + " ", nullptr, false, TAnswer::No, true},
    };
    // The same cases run on each form in turn. The last case is accepted, so each form ends
    // holding Dir/new.txt.
    for (QDialog* form : {static_cast<QDialog*>(&Add), static_cast<QDialog*>(&Impute)}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(form->objectName().toStdString() + " " + c.Name);
            Dialogs.Messages.clear();
            Dialogs.Questions.clear();
            // An answer is queued only where a question is expected; otherwise none is set.
            if (c.Asked) Dialogs.SetNextAnswer(c.Answer);
            EXPECT_EQ(c.Taken, PressOK(*form, c.Name));
            // The whole list is compared, so exactly one message is expected for a refused name
            // and none otherwise.
            EXPECT_EQ(c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{},
                      Dialogs.Messages);
            EXPECT_EQ(c.Asked ? std::vector<std::string>{OverwriteQuestion}
                              : std::vector<std::string>{},
                      Dialogs.Questions);
            // A refused name stays in the field.
            if (!c.Taken) {
                EXPECT_EQ(c.Name, FileNameBytes(NamedChild<QLineEdit>(*form, "FilenameEd").text()));
            }
        }
    }
    // The name typed with blanks around it, "  Dir/new.txt ", is stored trimmed.
    EXPECT_EQ(Dir.File("new.txt"), Add.FileName());
    EXPECT_EQ(Dir.File("new.txt"), Impute.FileName());
    // Answering Yes to the overwrite question only accepts the name; the form itself writes
    // nothing to the file.
    EXPECT_EQ("old", ReadFileBytes(Dir.File("other.txt")));
}

// The imputation writes its log beside the new file: the new file may not be the log.
TEST_F(SemiFounderFormsTest, TheImputationRefusesTheNameOfItsLog) {
    // Dir.Write returns the path of the file it wrote, used as the typed name.
    const std::string log = Dir.Write("Arbolux imputation.log", "Founder: F\r\n");
    EXPECT_FALSE(PressOK(Impute, log));
    EXPECT_EQ(std::vector<std::string>{InvalidName}, Dialogs.Messages);
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(log, FileNameBytes(NamedChild<QLineEdit>(Impute, "FilenameEd").text()));

    Dialogs.Messages.clear();
    Dialogs.SetNextAnswer(TAnswer::Yes);
    // The same name passes the Add form once the overwrite question is answered Yes.
    EXPECT_TRUE(PressOK(Add, log)) << "Add semifounder parents writes no log";
    EXPECT_EQ(std::vector<std::string>{OverwriteQuestion}, Dialogs.Questions);
}

// Browse hands the save dialog the field's directory and base name, with ConfirmOverwrite off; the
// question is asked at OK instead.
TEST_F(SemiFounderFormsTest, BrowseChoosesThroughTheSaveDialogWithoutItsOwnQuestion) {
    for (QDialog* form : {static_cast<QDialog*>(&Add), static_cast<QDialog*>(&Impute)}) {
        SCOPED_TRACE(form->objectName().toStdString());
        Dialogs.SaveRequests.clear();
        QLineEdit& field = NamedChild<QLineEdit>(*form, "FilenameEd");
        field.setText(FileNameText(Dir.File("cross_imputed.txt")));
        // The fake save dialog returns this name at its next request.
        Dialogs.SetNextFileName(Dir.File("chosen.txt"));
        NamedChild<QPushButton>(*form, "Browsebtn").click();
        ASSERT_EQ(1u, Dialogs.SaveRequests.size());
        EXPECT_EQ(Dir.Path(), Dialogs.SaveRequests[0].InitialDir);
        EXPECT_EQ("cross_imputed.txt", Dialogs.SaveRequests[0].FileName);
        EXPECT_FALSE(Dialogs.SaveRequests[0].ConfirmOverwrite);
        EXPECT_EQ(Dir.File("chosen.txt"), FileNameBytes(field.text()));
        // Cancelled: the field keeps its name.
        Dialogs.SetNextFileName("");
        NamedChild<QPushButton>(*form, "Browsebtn").click();
        EXPECT_EQ(Dir.File("chosen.txt"), FileNameBytes(field.text()));
    }
}

} // namespace
