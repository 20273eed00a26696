/*
 * Tests writing the in-memory data, with parents added for semi-founders, to a new data file
 * through the tool fixture's global data store. Each test starts from the demo file read into
 * memory, with an empty private directory, and calls AddSFparentsToNewDataFile. It then checks the
 * outcome, the message, whether the data in memory were replaced, the project and data names, and
 * that neither the private directory nor the project directory keeps the temporary file. Failures
 * are forced by a file size limit, a target name too long for the atomic save, and a host that
 * stops the read-back.
 */
#include "tools/AddSFparents.h"

#include "ToolFixture.h"
#include "common/FileSizeLimit.h"
#include "common/RecordingHost.h"
#include "data/DataFileWriter.h"
#include "data/TextHelpers.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "tools/SemiFounderParents.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The demo data (with IBD data; the crosses I42 = I8 x unknown and I84 = unknown x I75),
// opened as the project Dir/demo.abx; the tool's private directory is Dir/private/.
class AddSFparentsTest : public TToolTest {
protected:
    // Setting ProjectDir and ProjectName after the read gives the names the tool must leave as
    // they are, which ExpectProjectNames checks.
    void SetUp() override {
        TToolTest::SetUp();
        fs::copy_file(SourcePath("examples/demo.txt"), Dir.File("demo.txt"));
        fs::create_directory(Private());
        ASSERT_TRUE(ReadDataFile(Dir.File("demo.txt"))) << LastReadError();
        ProjectDir = Dir.Path();
        ProjectName = "demo";
    }

    // Ends with a slash so the temporary file's name can be appended to it, as the expected
    // messages do.
    std::string Private() const { return Dir.File("private/"); }
    // Every test expects this to be empty afterwards, so a temporary file left behind shows up
    // here.
    std::vector<std::string> PrivateFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Private()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The project's files are named again after the tool.
    void ExpectProjectNames() const {
        EXPECT_EQ(Dir.Path(), ProjectDir);
        EXPECT_EQ("demo", ProjectName);
        EXPECT_EQ(Dir.Path(), DataDir);
        EXPECT_EQ("demo", DataName);
        EXPECT_EQ(".txt", DataExt);
    }
    // Returns "" when the individual has no crossing or the parent index is negative.
    static std::string SecondParent(const std::string& name) {
        const TCrossing* x = Indiv[size_t(FindIndiv(name))].Crossing;
        return x && x->Parent2 >= 0 ? Indiv[size_t(x->Parent2)].Name : "";
    }
    static std::string FirstParent(const std::string& name) {
        const TCrossing* x = Indiv[size_t(FindIndiv(name))].Crossing;
        return x && x->Parent1 >= 0 ? Indiv[size_t(x->Parent1)].Name : "";
    }
};

} // namespace

TEST_F(AddSFparentsTest, WritesTheNewDataFileFromTheDataReadBack) {
    // With the IBD data loaded there are 18 alleles; after the tool NALLELES is 0, because the
    // data are read back without IBD data.
    ASSERT_EQ(18, NALLELES);
    const int individuals = IndivCount();
    const int groups = LinkGrpCount();
    const std::string target = Dir.File("demo_sfparents.txt");

    // In the demo, each of the two crosses with one unknown parent gets one new parent: I42 gets
    // sfF_I42 as its second, and I84 gets sfM_I84 as its first.
    const TAddSFparentsResult result = AddSFparentsToNewDataFile(Base(), target, Private());
    EXPECT_EQ(TAddSFparentsOutcome::Written, result.Outcome);
    EXPECT_EQ(2, result.NewParents);
    EXPECT_EQ("", result.Message);
    EXPECT_TRUE(result.DataReplaced());
    ExpectProjectNames();
    EXPECT_TRUE(PrivateFiles().empty());
    EXPECT_FALSE(FileExists(Dir.File(SFparentsTempFileName)));

    // In memory: the data read back, without IBD data.
    EXPECT_EQ(individuals + 2, IndivCount());
    EXPECT_EQ(0, NALLELES);
    EXPECT_EQ("sfF_I42", SecondParent("I42"));

    const TStringList lines = LoadStringListFromFile(target);
    ASSERT_GE(lines.size(), 2u);
    // The second line of the new file names the data file it was made from.
    EXPECT_EQ(";\tOriginal datafile: demo.txt", lines[1]);

    // Reading the target afresh shows that the file itself holds the added parents, not only
    // memory.
    ClearData();
    ASSERT_TRUE(ReadDataFile(target)) << LastReadError();
    EXPECT_EQ(individuals + 2, IndivCount());
    // Each added parent has no crossing, an unknown value for every trait and an unknown allele at
    // every locus.
    for (const char* name : {"sfF_I42", "sfM_I84"}) {
        SCOPED_TRACE(name);
        const int i = FindIndiv(name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(nullptr, Indiv[size_t(i)].Crossing);
        for (int t = 0; t < TraitCount(); ++t)
            EXPECT_EQ("-", TraitValueText(t, i, "-"));
        for (const auto& group : LinkGrp)
            for (const auto& locus : group->Loci)
                EXPECT_EQ(UnknownAllele, locus->GetAllele(i, 0));
    }
    EXPECT_EQ("I8", FirstParent("I42"));
    EXPECT_EQ("sfF_I42", SecondParent("I42"));
    EXPECT_EQ("sfM_I84", FirstParent("I84"));
    // With the missing parents filled in, the data read back have no semi-founders left.
    EXPECT_FALSE(HasSemiFounders(Base()));
    EXPECT_EQ(2, Ploidy);
    EXPECT_EQ((std::vector<std::string>{"-", "?"}), UnknownSymbols);
    EXPECT_EQ(groups, LinkGrpCount());
    EXPECT_EQ(0, NALLELES);
    for (const auto& group : LinkGrp)
        EXPECT_TRUE(group->IBDPos.empty());
}

TEST_F(AddSFparentsTest, ReplacesAnExistingFile) {
    // Write creates the file, so the tool has to replace an existing target.
    const std::string target = Dir.Write("old.txt", "old contents");
    EXPECT_EQ(TAddSFparentsOutcome::Written,
              AddSFparentsToNewDataFile(Base(), target, Private()).Outcome);
    ClearData();
    EXPECT_TRUE(ReadDataFile(target)) << LastReadError();
    EXPECT_GE(FindIndiv("sfM_I84"), 0);
}

TEST_F(AddSFparentsTest, WithoutSemiFoundersNothingHappens) {
    // P and Q are founders and C has both parents, so there is no semi-founder. The tool leaves
    // memory, the tree and the target alone.
    ASSERT_TRUE(Read("PEDIGREE\nName Parent1 Parent2\nP - -\nQ - -\nC P Q\n", "demo.txt"));
    const std::string target = Dir.File("new.txt");
    const TAddSFparentsResult result = AddSFparentsToNewDataFile(Base(), target, Private());
    EXPECT_EQ(TAddSFparentsOutcome::NoParentsAdded, result.Outcome);
    EXPECT_EQ("No semi-founder parents added", result.Message);
    EXPECT_FALSE(result.DataReplaced());
    EXPECT_EQ(3, IndivCount());
    EXPECT_FALSE(PopTree.Empty());
    EXPECT_FALSE(FileExists(target));
    EXPECT_TRUE(PrivateFiles().empty());
}

TEST_F(AddSFparentsTest, ATemporaryFileThatCannotBeWrittenChangesNothing) {
    const int individuals = IndivCount();
    const std::string target = Dir.File("new.txt");
    TAddSFparentsResult result;
    {
        // While the limit is in scope, writing the temporary file fails. The limit ends before the
        // checks, which show the IBD alleles, the semi-founders and the names unchanged.
        const TFileSizeLimit limit(4096);
        result = AddSFparentsToNewDataFile(Base(), target, Private());
    }
    EXPECT_EQ(TAddSFparentsOutcome::TempFileFailed, result.Outcome);
    EXPECT_EQ("Cannot write file " + Private() + SFparentsTempFileName, result.Message);
    EXPECT_FALSE(result.DataReplaced());
    EXPECT_EQ(individuals, IndivCount());
    EXPECT_EQ(18, NALLELES);
    EXPECT_FALSE(PopTree.Empty());
    EXPECT_TRUE(HasSemiFounders(Base()));
    ExpectProjectNames();
    EXPECT_FALSE(FileExists(target));
    EXPECT_TRUE(PrivateFiles().empty());
}

TEST_F(AddSFparentsTest, ANewFileThatCannotBeWrittenIsReported) {
    // The atomic save's temporary name beside it passes the 255-byte limit of a name.
    const std::string target = Dir.File(std::string(246, 'n') + ".txt");
    const TAddSFparentsResult result = AddSFparentsToNewDataFile(Base(), target, Private());
    EXPECT_EQ(TAddSFparentsOutcome::NewFileFailed, result.Outcome);
    EXPECT_EQ("Cannot create file " + target, result.Message);
    EXPECT_EQ(LastWriteError(), result.Message);
    // The new file fails after the data were read back from the temporary file, so memory already
    // holds the new data.
    EXPECT_TRUE(result.DataReplaced());
    ExpectProjectNames();
    EXPECT_FALSE(FileExists(target));
    EXPECT_TRUE(PrivateFiles().empty());
}

TEST_F(AddSFparentsTest, AStoppedReadBackWritesNoNewFile) {
    const std::string target = Dir.File("new.txt");
    TAddSFparentsResult result;
    std::vector<std::string> messages;
    {
        // Stopping after one step aborts reading the temporary file back. The error reaches the
        // host's messages rather than result.Message and leaves no individuals in memory.
        TRecordingHost host;
        host.StopAfterSteps = 1;
        result = AddSFparentsToNewDataFile(Base(), target, Private());
        messages = host.Messages();
    }
    EXPECT_EQ(TAddSFparentsOutcome::ReadBackFailed, result.Outcome);
    EXPECT_EQ("", result.Message);
    EXPECT_TRUE(result.DataReplaced());
    const std::string shown =
        "Error reading file " + Private() + SFparentsTempFileName + ":\nOpening file aborted";
    EXPECT_EQ(std::vector<std::string>{shown}, messages);
    EXPECT_EQ(0, IndivCount());
    ExpectProjectNames();
    EXPECT_FALSE(FileExists(target));
    EXPECT_TRUE(PrivateFiles().empty());
}
