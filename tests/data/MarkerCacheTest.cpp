#include "data/MarkerCache.h"

#include "common/FileSizeLimit.h"
#include "common/RecordingHost.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/StoreSnapshot.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Two founders, one group of two loci with colour codes and the three allele symbols, two
// IBD positions (a third one is inserted for L2 after every read and never cached).
const std::string SmallText = R"(NALLELES = 2
PEDIGREE
A - -
B - -

LINKAGEGROUP g
MAP
L1 0
L2 10
LOCUS L1
ALLELENAMES x y
FOUNDERALLELES x y
LOCUS L2
ALLELENAMES p
FOUNDERALLELES p -
IBDPOSITIONS 0 5

ALLELES L1
A x 3 y 0
B y 1 - 0
ALLELES L2
B p $
IBDPOSITION 0
A 1 0 0 1
B 0.5 0.5 1 1
IBDPOSITION 5
A 1 0 0 1
B 1 0 0 1
)";

// The cache of SmallText, byte for byte.
const std::string SmallCache("\x11\x27\x04\x00"
                             "\0\0\0\0\0\0\0\0\0\0\0\0"
                             "\x00\x01\x01\xFF"
                             "\x03\x00\x01\x00" // L1: alleles, colour codes
                             "\xFF\xFF\x00\xFE"
                             "\x00\x00\x00\x00" // L2
                             "\xF0\x00\x00\xF0"
                             "\x78\x78\x78\x78" // IBD position 0
                             "\xF0\x00\x00\xF0"
                             "\xF0\x00\x00\xF0", // IBD position 5
                             48);

// Offsets into SmallCache.
constexpr size_t L1Alleles = 16, L1Colors = 20, FirstProb = 32;

class MarkerCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    bool Read(const std::string& path) {
        ClearData();
        return ReadDataFile(path);
    }
    // Writes the data file and reads it once, which writes its cache; then the data file is
    // made older than the cache, as it is when a file is read again later.
    std::string WriteAndRead(const std::string& name, const std::string& text) {
        const std::string path = Dir.Write(name, text);
        EXPECT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        EXPECT_TRUE(FileExists(TMarkerCache::PathFor(path)));
        MakeOlderThanCache(path);
        return path;
    }
    static void MakeOlderThanCache(const std::string& path) {
        TFileTime cacheTime;
        ASSERT_TRUE(FileAge(TMarkerCache::PathFor(path), cacheTime));
        ASSERT_TRUE(SetFileAge(path, cacheTime - 1h));
    }
    // Replaces the cache's bytes; the file is then newer than the data file still.
    static void Patch(const std::string& cache, size_t offset, const std::string& bytes) {
        std::string content = ReadFileBytes(cache);
        content.replace(offset, bytes.size(), bytes);
        WriteBytes(cache, content);
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        TFileTime time;
        const bool existed = FileAge(path, time);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        if (existed) {
            ASSERT_TRUE(SetFileAge(path, time));
        }
    }

    TTempDir Dir;
};

} // namespace

TEST_F(MarkerCacheTest, PathIsTheDataFilesNameWithAbd) {
    struct Case {
        std::string dataFile, cache;
    } cases[] = {
        {"/d/wheat.txt", "/d/wheat.abd"},
        {"/d/wheat", "/d/wheat.abd"},
        {"/d/a.b.dat", "/d/a.b.abd"},
        {"/d.x/wheat", "/d.x/wheat.abd"},
        // A data file named like its cache has none.
        {"/d/x.abd", ""},
        {"/d/.abd", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMarkerCache::PathFor(c.dataFile), c.cache) << c.dataFile;
}

TEST_F(MarkerCacheTest, FirstReadWritesTheMarkerBytesInTheirLayout) {
    const std::string path = Dir.Write("small.txt", SmallText);
    ASSERT_TRUE(Read(path)) << LastReadError();
    EXPECT_EQ(ColorCodeCount, 4);
    EXPECT_EQ(LinkGrp[0]->nIBDPos(), 3); // the inserted position is not cached
    EXPECT_EQ(ReadFileBytes(Dir.File("small.abd")), SmallCache);
}

TEST_F(MarkerCacheTest, SecondReadTakesTheMarkerBytesFromTheCacheWithoutParsingThem) {
    const std::string path = WriteAndRead("small.txt", SmallText);
    const TStoreSnapshot first = TakeSnapshot();
    TFileTime dataTime;
    ASSERT_TRUE(FileAge(path, dataTime));
    // An ALLELES line made invalid while the data file keeps its older time goes unnoticed.
    WriteBytes(path, ReplaceAll(SmallText, "A x 3 y 0", "A x 3 y 0 junk"));
    {
        TRecordingHost host;
        ASSERT_TRUE(Read(path)) << LastReadError();
        // No marker line is read, so no progress step and no stop test.
        EXPECT_EQ(host.Steps, 0);
        EXPECT_TRUE(host.Has("ReadLbl1: Linkage group g"));
        EXPECT_FALSE(host.Has("ReadLbl2: Locus"));
    }
    EXPECT_TRUE(LastReadUsedMarkerCache());
    ExpectSameStore(first, TakeSnapshot());
    EXPECT_EQ(ReadFileBytes(Dir.File("small.abd")), SmallCache);

    // Once the data file is newer, its text is parsed and the damage is found.
    ASSERT_TRUE(SetFileAge(path, FileTimeNow() + 1h));
    EXPECT_FALSE(Read(path));
    EXPECT_NE(LastReadError().find("incorrect number of data"), std::string::npos);
    EXPECT_FALSE(FileExists(Dir.File("small.abd")));
}

TEST_F(MarkerCacheTest, InvalidCachesAreRebuiltFromTheText) {
    struct Case {
        const char* what;
        std::function<void(const std::string& data, const std::string& cache)> spoil;
    } cases[] = {
        {"data file newer than the cache",
         [](const std::string& data, const std::string& cache) {
             TFileTime t;
             ASSERT_TRUE(FileAge(data, t));
             ASSERT_TRUE(SetFileAge(cache, t - 1s));
         }},
        {"data file as new as the cache",
         [](const std::string& data, const std::string& cache) {
             TFileTime t;
             ASSERT_TRUE(FileAge(data, t));
             ASSERT_TRUE(SetFileAge(cache, t));
         }},
        {"another version", [](auto&, auto& cache) { Patch(cache, 0, "\x10\x27"); }},
        {"cut short",
         [](auto&, auto& cache) {
             WriteBytes(cache, SmallCache.substr(0, SmallCache.size() - 1));
         }},
        {"one byte too many", [](auto&, auto& cache) { WriteBytes(cache, SmallCache + "x"); }},
        {"header only", [](auto&, auto& cache) { WriteBytes(cache, SmallCache.substr(0, 16)); }},
        {"allele code beyond the allele names",
         [](auto&, auto& cache) { Patch(cache, L1Alleles, "\x02"); }},
        {"colour code not below ColorCodeCount",
         [](auto&, auto& cache) { Patch(cache, L1Colors, "\x04"); }},
        {"probability above 240", [](auto&, auto& cache) { Patch(cache, FirstProb, "\xF1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteAndRead("small.txt", SmallText);
        const TStoreSnapshot first = TakeSnapshot();
        const std::string cache = Dir.File("small.abd");
        c.spoil(path, cache);
        ASSERT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        ExpectSameStore(first, TakeSnapshot());
        EXPECT_EQ(ReadFileBytes(cache), SmallCache);
        // The rebuilt cache serves the next read.
        MakeOlderThanCache(path);
        ASSERT_TRUE(Read(path));
        EXPECT_TRUE(LastReadUsedMarkerCache());
        ExpectSameStore(first, TakeSnapshot());
    }
}

TEST_F(MarkerCacheTest, DataFilesSharingACacheNameNeverGetEachOthersMarkers) {
    // a.dat has one individual more, so its marker bytes take more room.
    std::string datText = ReplaceAll(SmallText, "B - -\n", "B - -\nC A B\n");
    for (const char* block : {"IBDPOSITION 0\n", "IBDPOSITION 5\n"})
        datText = ReplaceAll(datText, block, block + std::string("C 1 0 0 1\n"));
    const std::string txt = Dir.Write("a.txt", SmallText), dat = Dir.Write("a.dat", datText);
    ASSERT_TRUE(Read(txt));
    const TStoreSnapshot txtStore = TakeSnapshot();
    ASSERT_TRUE(Read(dat));
    const TStoreSnapshot datStore = TakeSnapshot();
    for (const std::string* path : {&txt, &dat, &txt, &dat}) {
        ASSERT_TRUE(SetFileAge(*path, FileTimeNow() - 1h));
        ASSERT_TRUE(Read(*path)) << *path;
        EXPECT_FALSE(LastReadUsedMarkerCache()) << *path;
        ExpectSameStore(path == &txt ? txtStore : datStore, TakeSnapshot());
    }
    ASSERT_TRUE(Read(dat));
    EXPECT_TRUE(LastReadUsedMarkerCache());
    ExpectSameStore(datStore, TakeSnapshot());
}

TEST_F(MarkerCacheTest, FailedOrStoppedReadsLeaveNoCache) {
    // The origin search fails after the marker data: the first group has no IBD position.
    const std::string lateFailure = R"(NALLELES = 1
PEDIGREE
A - -
LINKAGEGROUP g1
MAP
L1 0
LOCUS L1
ALLELENAMES x
FOUNDERALLELES x
IBDPOSITIONS
LINKAGEGROUP g2
MAP
L2 0
LOCUS L2
ALLELENAMES x
FOUNDERALLELES x
IBDPOSITIONS 0
ALLELES L1
A x x
ALLELES L2
A x x
IBDPOSITION 0
A 1 1
)";
    struct Case {
        const char* what;
        std::string text;
        int stopAfterSteps;
        std::string error;
    } cases[] = {
        {"error in the ALLELES section", ReplaceAll(SmallText, "B y 1", "B z 1"), -1,
         "z does not occur in ALLELENAMES"},
        {"error in the IBDPOSITION section", ReplaceAll(SmallText, "B 1 0 0 1", "B 1 0 0"), -1,
         "while reading allele probabilities"},
        {"error after the marker data", lateFailure, -1,
         "NALLELES>0 but IBD probabilities missing"},
        {"stopped in the ALLELES section", SmallText, 2, "Opening file aborted"},
        {"stopped in the IBDPOSITION section", SmallText, 5, "Opening file aborted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A valid cache of an earlier version of the file is deleted too: it is older.
        const std::string path = WriteAndRead("data.txt", SmallText);
        WriteBytes(path, c.text);
        ASSERT_TRUE(SetFileAge(path, FileTimeNow() + 1h));
        TRecordingHost host;
        host.StopAfterSteps = c.stopAfterSteps;
        EXPECT_FALSE(Read(path));
        EXPECT_NE(LastReadError().find(c.error), std::string::npos) << LastReadError();
        EXPECT_FALSE(FileExists(Dir.File("data.abd")));
    }
}

TEST_F(MarkerCacheTest, ACacheThatCannotBeWrittenIsLeftOutAndTheReadSucceeds) {
    const std::string path = Dir.Write("small.txt", SmallText);
    ASSERT_TRUE(Read(path));
    const TStoreSnapshot expected = TakeSnapshot();
    ASSERT_TRUE(DeleteFile(Dir.File("small.abd")));
    {
        // A full disk: the header fits, the marker bytes do not.
        TFileSizeLimit limit(20);
        ASSERT_TRUE(Read(path)) << LastReadError();
    }
    EXPECT_FALSE(LastReadUsedMarkerCache());
    ExpectSameStore(expected, TakeSnapshot());
    EXPECT_FALSE(FileExists(Dir.File("small.abd")));

    // No cache can be created where a directory has its name.
    std::filesystem::create_directory(Dir.File("small.abd"));
    ASSERT_TRUE(Read(path)) << LastReadError();
    ExpectSameStore(expected, TakeSnapshot());
    EXPECT_TRUE(DirectoryExists(Dir.File("small.abd")));
}

TEST_F(MarkerCacheTest, ADataFileNamedLikeItsCacheIsNeverTakenForIt) {
    const std::string path = Dir.Write("x.abd", SmallText);
    ASSERT_TRUE(SetFileAge(path, FileTimeNow() - 1h));
    for (int read = 0; read < 2; ++read) {
        ASSERT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        EXPECT_EQ(ReadFileBytes(path), SmallText);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
    // Nor when the cache's name is another link to the data file.
    const std::string linked = Dir.Write("y.txt", SmallText);
    std::filesystem::create_hard_link(linked, Dir.File("y.abd"));
    for (int read = 0; read < 2; ++read)
        ASSERT_TRUE(Read(linked)) << LastReadError();
    EXPECT_EQ(ReadFileBytes(linked), SmallText);
    EXPECT_TRUE(std::filesystem::equivalent(linked, Dir.File("y.abd")));
}

TEST_F(MarkerCacheTest, ADataFileWithoutLinkageGroupsHasNoCache) {
    ASSERT_TRUE(Read(Dir.Write("pedigree.txt", "A - -\nB A *SELF\n")));
    EXPECT_FALSE(LastReadUsedMarkerCache());
    EXPECT_FALSE(FileExists(Dir.File("pedigree.abd")));
}

TEST_F(MarkerCacheTest, IBDDataWithoutLociHaveNoAlleleSection) {
    const std::string text = ReadFileBytes(FixturePath("markers/ibd-only.txt"));
    const std::string path = WriteAndRead("ibd.txt", text);
    const TStoreSnapshot first = TakeSnapshot();
    const std::string cache = ReadFileBytes(Dir.File("ibd.abd"));
    // Three IBD positions of 3 individuals x 2 homologs x 5 founder alleles.
    ASSERT_EQ(cache.size(), 16u + 3 * 30);
    EXPECT_EQ(cache.substr(0, 16), std::string("\x11\x27\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(uint8_t(cache[16]), 240); // individual 10, homolog 0, founder allele 0
    ASSERT_TRUE(Read(path));
    EXPECT_TRUE(LastReadUsedMarkerCache());
    EXPECT_EQ(ColorCodeCount, 0);
    ExpectSameStore(first, TakeSnapshot());
}
