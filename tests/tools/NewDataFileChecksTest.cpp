/*
 * Tests the checks on the name typed for a new data file, the proposed and adopted data file
 * names, the check on the non-transmitted allele text and the start conditions of the semifounder
 * tools. The fixture writes a project file, a data file, links to them, another file and a
 * subdirectory into a temporary directory, then points the globals DataDir, DataName, DataExt,
 * ProjectDir and ProjectName at them. CheckNewDataFileName is judged against those globals, so
 * they must match the files on disk. Relative names resolve against the current directory, so
 * tests that use them switch into the fixture directory with a scoped guard.
 */
#include "tools/NewDataFileChecks.h"

#include "ToolFixture.h"
#include "tools/FounderImputation.h"
#include "tools/NonTransmittedAllele.h"
#include "tools/ToolStartChecks.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Errors are compared as whole strings, so these texts must match the checker's messages exactly.
const std::string Invalid = "Invalid file name for the new datafile";
const std::string Replaces =
    "The new datafile must not replace the project's datafile or project file";

// The project Dir/proj.abx on the data file Dir/data.txt, with a hard link and a symbolic
// link to the data file, another file and a directory beside them.
class NewDataFileChecksTest : public TToolTest {
protected:
    // Dir.Path() ends in a separator, which the rows below rely on when they build paths such as d
    // + "sub".
    void SetUp() override {
        TToolTest::SetUp();
        DataDir = Dir.Path();
        DataName = "data";
        DataExt = ".txt";
        ProjectDir = Dir.Path();
        ProjectName = "proj";
        Dir.Write("data.txt", "PEDIGREE\n");
        Dir.Write("proj.abx", "[PROJECT]\n");
        Dir.Write("other.txt", "other");
        // The hard link has the same content as the data file under another name, so the table can
        // refuse it only if the check compares the files themselves rather than their names.
        fs::create_hard_link(Dir.File("data.txt"), Dir.File("hard.txt"));
        fs::create_symlink(Dir.File("data.txt"), Dir.File("link.txt"));
        fs::create_symlink(Dir.File("proj.abx"), Dir.File("projlink.abx"));
        // This directory serves the rows that name a directory and the row that reaches the data
        // file through sub/../data.txt.
        fs::create_directory(Dir.File("sub"));
    }
};

// Runs in `dir` while it exists.
class TScopedCurrentDir {
public:
    // The previous directory is saved before the change, and the destructor restores it even when
    // an ASSERT leaves the test early.
    explicit TScopedCurrentDir(const std::string& dir) : Saved(fs::current_path()) {
        fs::current_path(dir);
    }
    ~TScopedCurrentDir() { fs::current_path(Saved); }
    // Copying is deleted so that the saved directory is restored exactly once.
    TScopedCurrentDir(const TScopedCurrentDir&) = delete;
    TScopedCurrentDir& operator=(const TScopedCurrentDir&) = delete;

private:
    fs::path Saved;
};

} // namespace

// In every row the path is empty whenever an error is given. AskOverwrite is true only for an
// existing file that no rule protects. For example, "  <d>data.txt \t" is trimmed to the data file
// and refused, while " <d>new.txt " becomes <d>new.txt with no error.
TEST_F(NewDataFileChecksTest, ChecksTheTargetFileName) {
    struct TRow {
        const char* label;
        std::string text;
        std::string path;
        std::string error;
        bool ask;
    };
    const std::string d = Dir.Path();
    const TRow rows[] = {
        {"empty", "", "", Invalid, false},
        {"blanks", " \t ", "", Invalid, false},
        {"a directory", d + "sub", "", Invalid, false},
        {"a directory with its slash", d + "sub/", "", Invalid, false},
        {"a name ending in a slash", d + "new/", "", Invalid, false},
        {"a missing directory", d + "missing/new.txt", "", Invalid, false},
        {"the data file", d + "data.txt", "", Replaces, false},
        {"the data file, trimmed", "  " + d + "data.txt \t", "", Replaces, false},
        {"the data file by another way", d + "sub/../data.txt", "", Replaces, false},
        {"the project file", d + "proj.abx", "", Replaces, false},
        {"a hard link to the data file", d + "hard.txt", "", Replaces, false},
        {"a symbolic link to the data file", d + "link.txt", "", Replaces, false},
        {"a symbolic link to the project file", d + "projlink.abx", "", Replaces, false},
        {"an existing other file", d + "other.txt", d + "other.txt", "", true},
        {"a new file", " " + d + "new.txt ", d + "new.txt", "", false},
        {"relative", "new.txt", d + "new.txt", "", false},
        {"relative in a directory", " sub/new.txt", d + "sub/new.txt", "", false},
        {"relative, the data file", "./data.txt", "", Replaces, false},
    };
    // The relative rows depend on this: "new.txt" becomes d + "new.txt" only because d is the
    // current directory.
    const TScopedCurrentDir current(d);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.label);
        const TNewDataFileName result = CheckNewDataFileName(row.text);
        EXPECT_EQ(row.path, result.Path);
        EXPECT_EQ(row.error, result.Error);
        EXPECT_EQ(row.ask, result.AskOverwrite);
    }
}

// When ImputationLogName is passed, that log name is refused in any directory and when given as a
// relative name. Without the second argument the same names pass, even the existing one at the top
// of the directory.
TEST_F(NewDataFileChecksTest, TheNewFileMustNotTakeTheNameOfTheLogBesideIt) {
    Dir.Write("Arbolux imputation.log", "Founder: F\r\n");
    const TScopedCurrentDir current(Dir.Path());
    for (const std::string& text :
         {Dir.File("Arbolux imputation.log"), Dir.File("sub/Arbolux imputation.log"),
          std::string("Arbolux imputation.log")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Invalid, CheckNewDataFileName(text, ImputationLogName).Error);
        EXPECT_EQ("", CheckNewDataFileName(text).Error) << "a name like any other without a log";
    }
    // Only the exact log name is refused: the same stem with ".txt" passes.
    EXPECT_EQ("",
              CheckNewDataFileName(Dir.File("Arbolux imputation.txt"), ImputationLogName).Error);
}

// With no project name there is no project file to protect, so proj.abx counts as an ordinary
// existing file and only asks before overwriting.
TEST_F(NewDataFileChecksTest, AProjectWithoutFileHasOnlyItsDataFile) {
    ProjectName.clear();
    EXPECT_EQ("", CheckNewDataFileName(Dir.File("proj.abx")).Error);
    EXPECT_TRUE(CheckNewDataFileName(Dir.File("proj.abx")).AskOverwrite);
    EXPECT_EQ(Replaces, CheckNewDataFileName(Dir.File("data.txt")).Error);
}

// The proposal is DataDir + DataName + suffix + DataExt, for example "/data/" + "cross" +
// "_imputed" + ".dat". The root case shows that no second separator is added.
TEST_F(NewDataFileChecksTest, ProposesTheDataFileNameWithASuffix) {
    DataDir = "/data/";
    DataName = "cross";
    DataExt = ".dat";
    EXPECT_EQ("/data/cross_sfparents.dat", ProposedNewDataFileName(SFparentsSuffix));
    EXPECT_EQ("/data/cross_imputed.dat", ProposedNewDataFileName(ImputedSuffix));
    DataDir = "/";
    EXPECT_EQ("/cross_imputed.dat", ProposedNewDataFileName(ImputedSuffix));
}

// The path is split at the last separator and the last dot, so "new.file" keeps its inner dot as
// part of the name.
TEST_F(NewDataFileChecksTest, TheNewFileBecomesTheDataFile) {
    UseNewDataFile("/x/y/new.file.txt");
    EXPECT_EQ("/x/y/", DataDir);
    EXPECT_EQ("new.file", DataName);
    EXPECT_EQ(".txt", DataExt);
}

// The text is trimmed before it is checked. The refused rows include the two unknown symbols from
// the UNKNOWN line, "null" and "map" in any letter case, names starting with '*', and any text
// holding a quote or a semicolon. Inner spaces and non-ASCII bytes are accepted.
TEST_F(NewDataFileChecksTest, ChecksTheNonTransmittedAllele) {
    ASSERT_TRUE(Read("UNKNOWN = - ?\nPEDIGREE\nName Parent1 Parent2\nF - -\nM - -\nC F M\n"
                     "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a\n"
                     "ALLELES m\nC a 0 a 0\n"));
    const std::string refused = "Non-transmitted allele invalid";
    struct TRow {
        std::string text;
        std::string trimmed;
        bool ok;
    };
    const TRow rows[] = {
        {"", "", false},
        {"  \t", "", false},
        {"-", "-", false},
        {"?", "?", false},
        {"$", "$", false},
        {"null", "null", false},
        {"NULL", "NULL", false},
        {"Null", "Null", false},
        {"map", "map", false},
        {" MAP ", "MAP", false},
        {"*dh", "*dh", false},
        {"*Cross", "*Cross", false},
        {"9\"9", "9\"9", false},
        {"\"", "\"", false},
        {"9;9", "9;9", false},
        {";", ";", false},
        {" 999 ", "999", true},
        {"\t999\n", "999", true},
        {"9 9", "9 9", true},
        {"a1", "a1", true},
        {"x\x80y", "x\x80y", true},
        {"\xE9t\xE9", "\xE9t\xE9", true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE("[" + row.text + "]");
        const TAlleleTextCheck check = CheckNonTransmittedAllele(row.text);
        EXPECT_EQ(row.trimmed, check.Text);
        EXPECT_EQ(row.ok ? "" : refused, check.Error);
    }

    // Every accepted text reads back from a written file as the same allele name.
    for (const TRow& row : rows) {
        if (!row.ok) continue;
        SCOPED_TRACE("[" + row.text + "]");
        ASSERT_TRUE(Read("UNKNOWN = - ?\nPEDIGREE\nName Parent1 Parent2\nF - -\nM - -\nC F M\n"
                         "LINKAGEGROUP g\nMAP\nm 0\nLOCUS m\nALLELENAMES a\n"
                         "ALLELES m\nC a 0 a 0\n"));
        const std::string target = Dir.File("imputed.txt");
        // The unobserved founder F gets code 1 on its homolog 1, which is the index of the name
        // appended after "a".
        ASSERT_EQ("", ImputeToNewDataFile(target, row.trimmed, 1).WriteError);
        // ClearData comes first so that the expectations below see only what was read from the
        // written file.
        ClearData();
        ASSERT_TRUE(ReadDataFile(target)) << LastReadError();
        const TLocus& locus = *LinkGrp[0]->Loci[0];
        EXPECT_EQ((std::vector<std::string>{"a", row.trimmed}), locus.AlleleNames);
        EXPECT_EQ(1, locus.GetAllele(FindIndiv("F"), 1));
    }
}

// With a null base neither tool goes, and no message is shown. A project counts as unsaved when
// ProjectSaved is false or ProjectName is empty.
TEST_F(NewDataFileChecksTest, TheToolsStartOnASavedProjectOnly) {
    const TToolStart none = AddSFparentsStart(nullptr);
    EXPECT_FALSE(none.Go);
    EXPECT_EQ("", none.Message);
    EXPECT_FALSE(ImputeSFparentAllelesStart(nullptr).Go);

    // In this pedigree both parents of C are known, so there is no semifounder: adding parents is
    // refused, and imputation may start.
    BuildPedigree({{"P", "-", "-"}, {"Q", "-", "-"}, {"C", "P", "Q"}});
    ProjectName = "proj";
    const std::string unsaved = "Project must be saved first";
    ProjectSaved = false;
    EXPECT_EQ(unsaved, AddSFparentsStart(&Base()).Message);
    EXPECT_EQ(unsaved, ImputeSFparentAllelesStart(&Base()).Message);
    ProjectSaved = true;
    ProjectName.clear();
    EXPECT_EQ(unsaved, AddSFparentsStart(&Base()).Message);
    EXPECT_EQ(unsaved, ImputeSFparentAllelesStart(&Base()).Message);

    ProjectName = "proj";
    EXPECT_FALSE(AddSFparentsStart(&Base()).Go);
    EXPECT_EQ("No semi-founders in population", AddSFparentsStart(&Base()).Message);
    EXPECT_TRUE(ImputeSFparentAllelesStart(&Base()).Go);

    // C has only one known parent, which makes it a semifounder, so the order flips: adding
    // parents goes first, and imputation is refused until that is done.
    BuildPedigree({{"P", "-", "-"}, {"C", "P", "-"}});
    ProjectName = "proj";
    EXPECT_TRUE(AddSFparentsStart(&Base()).Go);
    EXPECT_FALSE(ImputeSFparentAllelesStart(&Base()).Go);
    EXPECT_EQ("Semifounders found in population; first run 'Add semifounder parents'",
              ImputeSFparentAllelesStart(&Base()).Message);
}
