/*
 * These tests build the golden tree through the fixture, write it with SaveProject and compare the
 * bytes, then read files back with Open and compare whole trees through Snapshot, which lists
 * every population in pre-order. Setup always comes in the same order: PlaceData copies the data
 * file, ReadFamilyData loads it, and BuildGoldenTree makes the populations. Only then can a save
 * name the data file and the individuals. The fixture's globals, such as the tree, ProjectSaved,
 * DataName and ProjectDir, are shared state. So each test, and each case of SavingCases, sets them
 * before acting.
 */
#include "ProjectFixture.h"
#include "common/ChainProject.h"
#include "common/FileSizeLimit.h"
#include "platform/Exception.h"

#include <filesystem>
#include <sys/stat.h>

// Writing project files and reading them back: the golden project byte for byte, the demo
// project, the saving rules and a very deep tree.

namespace fs = std::filesystem;

namespace {

class ProjectFileTest : public TProjectFixture {};

TEST_F(ProjectFileTest, SaveProjectWritesTheGoldenBytes) {
    PlaceData(Dir);
    ReadFamilyData(Dir);
    BuildGoldenTree();
    // ProjectSaved is cleared first, so the last check proves that SaveProject itself sets it.
    ProjectSaved = false;
    SaveProject(Dir.Path(), "family");
    // Exact bytes are required, so any change in section order, line endings or number format in
    // the writer fails here.
    EXPECT_EQ(ReadFileBytes(Dir.File("family.abx")), GoldenBytes());
    EXPECT_TRUE(ProjectSaved);
}

// The tree built in memory is snapshotted, everything is discarded, and the golden file is opened
// with its data; the snapshot read back must equal the one built.
TEST_F(ProjectFileTest, TheGoldenFileReadsBackAsTheTreeItWasWrittenFrom) {
    PlaceData(Dir);
    ReadFamilyData(Dir);
    BuildGoldenTree();
    const std::vector<TPopSnapshot> built = Snapshot();

    const std::string path = PlaceProject(Dir, GoldenBytes());
    // ClearData drops the tree and the data, so everything compared afterwards comes from the file
    // alone.
    ClearData();
    ProjectSaved = false;
    const TProjectOpenResult result = Open(path, true);
    ASSERT_TRUE(result.Opened);
    EXPECT_TRUE(result.Skipped.empty());
    EXPECT_EQ(Snapshot(), built);

    // The same, spelled out.
    EXPECT_EQ(NodeTexts(), (std::vector<std::string>{"All plants", "Line 7", "Sel", "Combined"}));
    EXPECT_EQ(PopulationName, "Family"); // the root's text comes from the file
    const std::vector<TPopSnapshot> read = Snapshot();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[1].Members, (std::vector<std::string>{"A", "D", "E", "F"}));
    EXPECT_EQ(read[2].Members, (std::vector<std::string>{"D", "F"}));
    EXPECT_EQ(read[3].Members, (std::vector<std::string>{"A", "C", "Q R"}));
    std::vector<int> numbers, flags, currentViews;
    for (const TPopSnapshot& s : read) {
        numbers.push_back(s.PopNr);
        flags.push_back(s.Flag);
        currentViews.push_back(s.CurrentView);
    }
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(flags, (std::vector<int>{1, 2, 4, 0}));
    EXPECT_EQ(currentViews, (std::vector<int>{1, 0, -1, 1}));
    // A note line equal to "[Notes_end]" and an empty note line both survive the round trip.
    EXPECT_EQ(read[1].Notes, (TStringList{"Crossed in 2019", "", "[Notes_end]"}));
    EXPECT_EQ(read[2].ViewNames, (std::vector<std::string>{"&Overview", "IBD bars"}));
    EXPECT_EQ(read[2].ViewOptions[1].IndivContents, icIBDprob);
    EXPECT_EQ(read[2].ViewOptions[1].IBDmrkSel, (std::vector<uint8_t>{0, 1}));
    // NextPopNr is one past the highest number read, 3.
    EXPECT_EQ(NextPopNr, 4);
    EXPECT_TRUE(ProjectSaved);
    EXPECT_EQ(CurrentViewPop, PopTree.Root()->Population());
    // Views from index 1 on are checked; view 0 is passed over.
    for (TPopNode* node : PopTree.PreOrder())
        for (size_t v = 1; v < node->Population()->Views.size(); ++v)
            EXPECT_TRUE(node->Population()->Views[v]->LayoutValid) << node->Text;
}

TEST_F(ProjectFileTest, ReadingAndSavingAgainGivesTheSameBytes) {
    const std::string path = PlaceProject(Dir, GoldenBytes());
    ASSERT_TRUE(Open(path, true).Opened);
    // The path is not passed to this save. It relies on the open having set ProjectDir to the
    // file's directory, because the result is read back from `path`.
    SaveProject(ProjectDir, "family");
    EXPECT_EQ(ReadFileBytes(path), GoldenBytes());
}

TEST_F(ProjectFileTest, TheDemoProjectReadsAndSavesAsItIsAlsoWhenMoved) {
    const std::string demo = ReadFileBytes(SourcePath("examples/demo.abx"));
    ASSERT_FALSE(demo.empty());
    Dir.Write("first/demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
    const std::string path = Dir.Write("first/demo.abx", demo);
    const TProjectOpenResult result = Open(path, true);
    ASSERT_TRUE(result.Opened);
    EXPECT_TRUE(result.Skipped.empty());
    EXPECT_GT(PopTree.Count(), 5);
    const std::vector<TPopSnapshot> opened = Snapshot();
    SaveProject(ProjectDir, "demo");
    // Saving the opened demo over itself must give back the shipped bytes unchanged.
    EXPECT_EQ(ReadFileBytes(path), demo);

    // Both files moved together: the bare data-file name is taken from the new directory.
    ClearData();
    // The directory holding both the project and its data file is renamed. The project names its
    // data by a bare file name, so the reopen must look beside the project.
    fs::rename(Dir.File("first"), Dir.File("moved"));
    ASSERT_TRUE(Open(Dir.File("moved/demo.abx"), true).Opened);
    EXPECT_EQ(DataDir, Dir.File("moved/"));
    EXPECT_EQ(Snapshot(), opened);
}

/// The saving cases: what the file and ProjectSaved are afterwards.
TEST_F(ProjectFileTest, SavingCases) {
    PlaceData(Dir);
    ReadFamilyData(Dir);
    BuildGoldenTree();
    const std::string path = Dir.File("family.abx");
    // The CRLF content differs from anything SaveProject writes, so it shows whether the old file
    // was left alone.
    const std::string old = "old project\r\n";

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> save;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a full disk raises the file error and keeps the old file",
         [&] { Dir.Write("family.abx", old); },
         [&] {
             // The limit exists only inside this lambda, so the cases after it save without a
             // limit.
             TFileSizeLimit limit(100);
             try {
                 SaveProject(Dir.Path(), "family");
                 ADD_FAILURE() << "no error";
             } catch (const EFileError& e) {
                 // rfind with position 0 only matches at the start, so this checks that the
                 // message begins with the prefix.
                 EXPECT_EQ(e.Message.rfind("Cannot write file " + path, 0), 0u) << e.Message;
             }
         },
         [&] {
             // A failed save must leave the previous file whole, not truncated or partly written.
             EXPECT_EQ(ReadFileBytes(path), old);
             EXPECT_FALSE(ProjectSaved);
         }},
        {"through a symbolic link the target changes and the link stays",
         [&] {
             Dir.Write("real/target.abx", old);
             // The link target is relative, so it resolves against the link's own directory, Dir.
             fs::create_symlink("real/target.abx", path);
         },
         [&] { SaveProject(Dir.Path(), "family"); },
         [&] {
             // Saving writes through the link into its target instead of replacing the link with a
             // plain file.
             EXPECT_TRUE(fs::is_symlink(path));
             EXPECT_EQ(ReadFileBytes(Dir.File("real/target.abx")), GoldenBytes());
             EXPECT_TRUE(ProjectSaved);
         }},
        {"a 0640 file stays 0640",
         [&] {
             Dir.Write("family.abx", old);
             ASSERT_EQ(chmod(path.c_str(), 0640), 0);
         },
         [&] { SaveProject(Dir.Path(), "family"); },
         [&] {
             struct stat st {};
             ASSERT_EQ(stat(path.c_str(), &st), 0);
             // Masking with 07777 drops the file-type bits and keeps only the permission, setuid,
             // setgid and sticky bits.
             EXPECT_EQ(st.st_mode & 07777, 0640u);
             EXPECT_EQ(ReadFileBytes(path), GoldenBytes());
         }},
        {"an empty tree writes nothing", [&] { ClearPopulations(); },
         [&] { SaveProject(Dir.Path(), "family"); },
         [&] {
             EXPECT_FALSE(fs::exists(path));
             EXPECT_FALSE(ProjectSaved);
         }},
        {"a data file whose path holds a double quote is refused", [&] { DataName = "my\"data"; },
         [&] {
             try {
                 SaveProject(Dir.Path(), "family");
                 ADD_FAILURE() << "no error";
             } catch (const Exception& e) {
                 // The refused name is reported with the data directory and the ".txt" extension
                 // added.
                 EXPECT_EQ(e.Message, "The project cannot name the data file " + Dir.Path() +
                                          "my\"data.txt: the name holds a double quote or a "
                                          "line break");
             }
         },
         [&] {
             EXPECT_FALSE(fs::exists(path));
             EXPECT_FALSE(ProjectSaved);
         }},
        {"a data file whose path holds a line break is refused", [&] { DataName = "my\ndata"; },
         [&] { EXPECT_THROW(SaveProject(Dir.Path(), "family"), Exception); },
         [&] { EXPECT_FALSE(fs::exists(path)); }},
    };
    // All cases share one fixture. Each pass removes the project and the link target, rebuilds the
    // tree if the empty-tree case cleared it, and resets DataName and ProjectSaved before
    // arranging.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove(path, ec);
        fs::remove_all(Dir.File("real"), ec);
        if (PopTree.Empty()) BuildGoldenTree();
        DataName = "family";
        ProjectSaved = false;
        c.arrange();
        c.save();
        c.check();
    }
}

TEST_F(ProjectFileTest, ADataFileElsewhereIsNamedByItsFullPath) {
    PlaceData(Dir);
    ReadFamilyData(Dir);
    BuildGoldenTree();
    fs::create_directories(Dir.File("sub"));
    // The project goes into "sub/" while the data stays in Dir, so the data file is not beside the
    // project.
    SaveProject(Dir.File("sub/"), "family");
    const TStringList lines = LoadStringListFromFile(Dir.File("sub/family.abx"));
    ASSERT_GT(lines.size(), 2u);
    // The second line, after the version line, must then hold the data file's full path in double
    // quotes.
    EXPECT_EQ(lines[1], "DataFile \"" + Dir.File("family.txt") + "\"");
}

/// A chain of 10,000 sections, each the origin of the next, opens, saves and closes without
/// recursing once per level.
TEST_F(ProjectFileTest, TenThousandNestedSectionsOpenSaveAndClose) {
    constexpr int Depth = 10000;
    PlaceData(Dir);
    // The generated lines begin with the given header: version, data file name and IBD allele
    // count.
    const TStringList lines = ChainProjectLines(
        Depth, {"ArboluxFileVersion=10", "DataFile \"family.txt\"", "IBDAlleles 4"});
    const std::string path = Dir.Write("deep.abx", JoinLines(lines));

    // Opening must not exhaust the stack on a chain this deep.
    ASSERT_TRUE(Open(path, true).Opened);
    EXPECT_EQ(PopTree.Count(), Depth + 1);
    SaveProject(Dir.Path(), "deep");
    // The save must reproduce the generated lines exactly, header included.
    EXPECT_EQ(LoadStringListFromFile(path), lines);
    ClearData();
    // Clearing the deep tree must also reset CurrentViewPop, so nothing points into the deleted
    // nodes.
    EXPECT_TRUE(PopTree.Empty());
    EXPECT_EQ(CurrentViewPop, nullptr);
}

} // namespace
