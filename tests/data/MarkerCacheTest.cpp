#include "data/MarkerCache.h"

#include "common/FileSizeLimit.h"
#include "common/RecordingHost.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataFileTesting.h"
#include "data/DataStore.h"
#include "data/StoreSnapshot.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/Crc32c.h"
#include "platform/Files.h"
#include "platform/StringList.h"
#include "platform/Text.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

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

// The marker bytes of SmallText's cache, from offset 16 on, and its first four bytes.
const std::string SmallMarkers("\x00\x01\x01\xFF"
                               "\x03\x00\x01\x00" // L1: alleles, colour codes
                               "\xFF\xFF\x00\xFE"
                               "\x00\x00\x00\x00" // L2
                               "\xF0\x00\x00\xF0"
                               "\x78\x78\x78\x78" // IBD position 0
                               "\xF0\x00\x00\xF0"
                               "\xF0\x00\x00\xF0", // IBD position 5
                               32);
const std::string SmallVersionAndColors("\x11\x27\x04\x00", 4);

// Offsets into the cache.
constexpr size_t L1Alleles = 16, L1Colors = 20, FirstProb = 32;

void PutLittleEndian(std::string& bytes, size_t at, uint64_t value, size_t width) {
    for (size_t b = 0; b < width; ++b)
        bytes[at + b] = char(uint8_t(value >> (8 * b)));
}

// The cache that a read of the data file `dataFile` writes: the version and ColorCodeCount
// (`versionAndColors`, four bytes), the data file's modification time, the checksum and the
// marker bytes. The checksum is the CRC-32C of the marker bytes, then of the header's first
// twelve bytes, then of the data file's size as eight bytes.
std::string CacheFor(const std::string& dataFile, const std::string& versionAndColors,
                     const std::string& markers) {
    TFileIdentity data;
    EXPECT_TRUE(RegularFileIdentity(dataFile, data));
    std::string header = versionAndColors + std::string(12, '\0');
    PutLittleEndian(header, 4, uint64_t(data.ModifiedNs), 8);
    std::string size(8, '\0');
    PutLittleEndian(size, 0, data.Size, 8);
    uint32_t crc = Crc32c(0, markers.data(), markers.size());
    crc = Crc32c(crc, header.data(), 12);
    crc = Crc32c(crc, size.data(), size.size());
    PutLittleEndian(header, 12, crc, 4);
    return header + markers;
}

// Takes out of the store the IBD positions inserted for loci after the read, which no cache
// holds, and returns them: the store is then as the reader has it when it reads a cache. The
// positions that stay are those the text's IBDPOSITIONS lists name, group by group.
std::vector<std::unique_ptr<TIBDposition>> TakeInsertedPositions(const std::string& text) {
    std::vector<std::unique_ptr<TIBDposition>> inserted;
    size_t group = 0;
    for (const std::string& line : SplitLines(text)) {
        if (line.rfind("IBDPOSITIONS", 0) != 0) continue;
        std::vector<float> listed;
        int pos = int(std::string_view("IBDPOSITIONS").size()) + 1;
        std::string_view word;
        while (ScanListWord(pos, line, word)) {
            float value = 0;
            EXPECT_TRUE(TryStrToPosition(word, value));
            listed.push_back(value);
        }
        auto& positions = LinkGrp[group++]->IBDPos;
        auto kept = std::stable_partition(positions.begin(), positions.end(), [&](auto& p) {
            return std::find(listed.begin(), listed.end(), p->Position) != listed.end();
        });
        for (auto it = kept; it != positions.end(); ++it)
            inserted.push_back(std::move(*it));
        positions.erase(kept, positions.end());
    }
    return inserted;
}

class MarkerCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ClearData(); }
    void TearDown() override { ClearData(); }

    bool Read(const std::string& path) {
        ClearData();
        return ReadDataFile(path);
    }
    // Writes the data file `name`, dated an hour back as a file is that is read again
    // later, so that the cache written by a read is strictly newer.
    std::string WriteOld(const std::string& name, const std::string& text,
                         std::chrono::seconds age = 1h) {
        const std::string path = Dir.Write(name, text);
        EXPECT_TRUE(SetFileAge(path, FileTimeNow() - age));
        return path;
    }
    // WriteOld, then one read, which writes the cache.
    std::string WriteAndRead(const std::string& name, const std::string& text) {
        const std::string path = WriteOld(name, text);
        EXPECT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        EXPECT_TRUE(FileExists(TMarkerCache::PathFor(path)));
        return path;
    }
    std::string SmallCache(const std::string& dataFile) const {
        return CacheFor(dataFile, SmallVersionAndColors, SmallMarkers);
    }
    // Replaces the cache's bytes; the file is then newer than the data file still.
    static void Patch(const std::string& cache, size_t offset, const std::string& bytes) {
        std::string content = ReadFileBytes(cache);
        content.replace(offset, bytes.size(), bytes);
        WriteBytes(cache, content);
    }
    // Writes the bytes and gives the file back the modification time it had.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        TFileTime time;
        const bool existed = FileAge(path, time);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        if (existed) {
            ASSERT_TRUE(SetFileAge(path, time));
        }
    }
    // The store that a read of `text` as the data file `name` gives without any cache.
    TStoreSnapshot TextStore(const std::string& name, const std::string& text) {
        TTempDir elsewhere;
        ClearData();
        EXPECT_EQ(ReadDataText(elsewhere, text, name), "");
        TStoreSnapshot store = TakeSnapshot();
        ClearData();
        return store;
    }
    // The names in the directory.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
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
    const std::string path = WriteOld("small.txt", SmallText);
    ASSERT_TRUE(Read(path)) << LastReadError();
    EXPECT_EQ(ColorCodeCount, 4);
    EXPECT_EQ(LinkGrp[0]->nIBDPos(), 3); // the inserted position is not cached
    EXPECT_EQ(ReadFileBytes(Dir.File("small.abd")), SmallCache(path));
    // Written beside it under another name and renamed: nothing else is left.
    EXPECT_EQ(Files(), (std::vector<std::string>{"small.abd", "small.txt"}));
}

TEST_F(MarkerCacheTest, SecondReadTakesTheMarkerBytesFromTheCacheWithoutParsingThem) {
    const std::string path = WriteAndRead("small.txt", SmallText);
    const TStoreSnapshot first = TakeSnapshot();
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
    EXPECT_EQ(ReadFileBytes(Dir.File("small.abd")), SmallCache(path));

    // What the cache cannot tell: an edit that keeps the size, with the modification time
    // set back to the nanosecond.
    WriteBytes(path, ReplaceAll(SmallText, "A x 3 y 0", "A x 3 z 0"));
    ASSERT_TRUE(Read(path)) << LastReadError();
    EXPECT_TRUE(LastReadUsedMarkerCache());

    // Once the data file is newer, its text is parsed and the damage is found.
    ASSERT_TRUE(SetFileAge(path, FileTimeNow() + 1h));
    EXPECT_FALSE(Read(path));
    EXPECT_NE(LastReadError().find("z does not occur in ALLELENAMES"), std::string::npos);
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
        {"data file of another time, older still",
         [](const std::string& data, auto&) {
             TFileTime t;
             ASSERT_TRUE(FileAge(data, t));
             ASSERT_TRUE(SetFileAge(data, t - 1ns));
         }},
        {"data file of another size, same time",
         [](const std::string& data, auto&) { WriteBytes(data, SmallText + "; a comment\n"); }},
        {"written before the time and checksum were kept",
         [](auto&, auto& cache) { Patch(cache, 4, std::string(12, '\0')); }},
        {"another version", [](auto&, auto& cache) { Patch(cache, 0, "\x10\x27"); }},
        {"cut short",
         [](auto&, auto& cache) {
             const std::string bytes = ReadFileBytes(cache);
             WriteBytes(cache, bytes.substr(0, bytes.size() - 1));
         }},
        {"one byte too many",
         [](auto&, auto& cache) { WriteBytes(cache, ReadFileBytes(cache) + "x"); }},
        {"header only",
         [](auto&, auto& cache) { WriteBytes(cache, ReadFileBytes(cache).substr(0, 16)); }},
        {"allele code beyond the allele names",
         [](auto&, auto& cache) { Patch(cache, L1Alleles, "\x02"); }},
        {"colour code not below ColorCodeCount",
         [](auto&, auto& cache) { Patch(cache, L1Colors, "\x04"); }},
        {"probability above 240", [](auto&, auto& cache) { Patch(cache, FirstProb, "\xF1"); }},
        // Damage that stays within what the data set allows.
        {"an allele 0 made 1", [](auto&, auto& cache) { Patch(cache, L1Alleles, "\x01"); }},
        {"a probability 0 made 1", [](auto&, auto& cache) { Patch(cache, FirstProb + 1, "\x01"); }},
        {"ColorCodeCount 4 made 6", [](auto&, auto& cache) { Patch(cache, 2, "\x06"); }},
        {"the byte at offset 3 set", [](auto&, auto& cache) { Patch(cache, 3, "\x01"); }},
        {"a bit of the checksum flipped",
         [](auto&, auto& cache) {
             Patch(cache, 12, std::string(1, char(ReadFileBytes(cache)[12] ^ 0x01)));
         }},
        {"the last byte flipped",
         [](auto&, auto& cache) {
             const std::string bytes = ReadFileBytes(cache);
             Patch(cache, bytes.size() - 1, std::string(1, char(bytes.back() ^ 0xFF)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteAndRead("small.txt", SmallText);
        const std::string cache = Dir.File("small.abd");
        c.spoil(path, cache);
        const TStoreSnapshot expected = TextStore("small.txt", ReadFileBytes(path));
        ASSERT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        ExpectSameStore(expected, TakeSnapshot());
        EXPECT_EQ(ReadFileBytes(cache), SmallCache(path));
        // The rebuilt cache serves the next read.
        ASSERT_TRUE(Read(path));
        EXPECT_TRUE(LastReadUsedMarkerCache());
        ExpectSameStore(expected, TakeSnapshot());
    }
}

TEST_F(MarkerCacheTest, EveryChangedByteOfACacheOfTheDemoFileIsFound) {
    const std::string text = ReadFileBytes(SourcePath("examples/demo.txt"));
    const std::string path = WriteAndRead("demo.txt", text);
    const auto inserted = TakeInsertedPositions(text);
    const std::string cache = Dir.File("demo.abd");
    const std::string bytes = ReadFileBytes(cache);
    ASSERT_GT(bytes.size(), 60000u);
    TFileIdentity identity;
    ASSERT_TRUE(RegularFileIdentity(path, identity));
    // The cache as the reader reads it: every locus, every IBD position read from the text,
    // then the check; true when it is taken.
    auto taken = [&] {
        TMarkerCache reading;
        reading.Open(path, identity);
        bool ok = reading.Reading();
        for (auto& group : LinkGrp)
            for (auto& locus : group->Loci)
                ok = ok && reading.ReadLocus(*locus);
        for (auto& group : LinkGrp)
            for (auto& position : group->IBDPos)
                ok = ok && reading.ReadIBDPosition(*position);
        return ok && reading.Verify();
    };
    ASSERT_TRUE(taken()) << "the intact cache";
    // Every byte changed in turn, in place. A cache refused by its header is deleted by Open,
    // and written again.
    int fd = ::open(cache.c_str(), O_WRONLY);
    int failures = 0;
    for (size_t at = 0; at < bytes.size() && failures < 5; ++at) {
        const char changed = char(bytes[at] ^ 0xFF);
        ASSERT_EQ(::pwrite(fd, &changed, 1, off_t(at)), 1);
        if (taken()) {
            ADD_FAILURE() << "a cache with byte " << at << " changed is taken";
            ++failures;
        }
        if (FileExists(cache)) {
            ASSERT_EQ(::pwrite(fd, &bytes[at], 1, off_t(at)), 1);
        } else {
            ::close(fd);
            WriteBytes(cache, bytes);
            fd = ::open(cache.c_str(), O_WRONLY);
        }
    }
    ::close(fd);
    EXPECT_EQ(ReadFileBytes(cache), bytes);
    ASSERT_TRUE(taken()) << "the intact cache again";
}

TEST_F(MarkerCacheTest, AFlippedByteOfTheDemoCacheMakesTheReadRebuildIt) {
    const std::string path =
        WriteAndRead("demo.txt", ReadFileBytes(SourcePath("examples/demo.txt")));
    const TStoreSnapshot expected = TakeSnapshot();
    const std::string cache = Dir.File("demo.abd");
    const std::string bytes = ReadFileBytes(cache);
    for (size_t at : {size_t(0), size_t(2), size_t(3), size_t(4), size_t(11), size_t(12),
                      size_t(15), size_t(16), size_t(12015), size_t(bytes.size() - 1)}) {
        SCOPED_TRACE(at);
        std::string flipped = bytes;
        flipped[at] = char(flipped[at] ^ 0x01);
        WriteBytes(cache, flipped);
        ASSERT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        ExpectSameStore(expected, TakeSnapshot());
        EXPECT_EQ(ReadFileBytes(cache), bytes);
    }
}

TEST_F(MarkerCacheTest, DataFilesSharingACacheNameReadTheirOwnMarkers) {
    // Of the same size and structure, with other alleles, a second apart.
    const std::string datText = ReplaceAll(SmallText, "A x 3 y 0", "A y 3 x 0");
    const std::string txt = WriteOld("a.txt", SmallText, 2h),
                      dat = WriteOld("a.dat", datText, 2h - 1s);
    ASSERT_EQ(SmallText.size(), datText.size());
    std::map<std::string, TStoreSnapshot> stores;
    for (const std::string* path : {&txt, &dat})
        stores[*path] = TextStore(ExtractFileName(*path), ReadFileBytes(*path));
    // Each read writes the cache of its own file: only a read of the same file takes it.
    const std::string* last = nullptr;
    for (const std::string* path : {&txt, &dat, &dat, &txt, &txt}) {
        SCOPED_TRACE(*path);
        ASSERT_TRUE(Read(*path));
        EXPECT_EQ(LastReadUsedMarkerCache(), path == last);
        ExpectSameStore(stores[*path], TakeSnapshot());
        last = path;
    }
}

TEST_F(MarkerCacheTest, AnOlderCopyRestoredWithItsOwnTimeReadsItsOwnMarkers) {
    // The first version, an hour old, is read; then it is edited and read; then the first
    // version comes back with its own time, as cp -p, tar or rsync -a give it back.
    const std::string path = WriteAndRead("small.txt", SmallText);
    const TStoreSnapshot original = TextStore("small.txt", SmallText);
    TFileTime originalTime;
    ASSERT_TRUE(FileAge(path, originalTime));

    const std::string edited = ReplaceAll(SmallText, "A x 3 y 0", "A y 3 x 0");
    WriteBytes(path, edited);
    ASSERT_TRUE(SetFileAge(path, FileTimeNow() - 1min));
    ASSERT_TRUE(Read(path));
    EXPECT_FALSE(LastReadUsedMarkerCache());

    WriteBytes(path, SmallText);
    ASSERT_TRUE(SetFileAge(path, originalTime));
    ASSERT_TRUE(Read(path));
    EXPECT_FALSE(LastReadUsedMarkerCache());
    ExpectSameStore(original, TakeSnapshot());
}

TEST_F(MarkerCacheTest, WhatStandsAtTheCachesNameIsReplacedNeverFollowed) {
    struct Case {
        const char* what;
        std::function<void(const std::string& cache)> make;
    } cases[] = {
        {"a dangling link",
         [&](const std::string& cache) {
             std::filesystem::create_symlink(Dir.File("elsewhere.abd"), cache);
         }},
        {"a link to a file",
         [&](const std::string& cache) {
             Dir.Write("elsewhere.abd", "other content");
             std::filesystem::create_symlink(Dir.File("elsewhere.abd"), cache);
         }},
        {"a FIFO", [](const std::string& cache) { ASSERT_EQ(mkfifo(cache.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteOld("small.txt", SmallText);
        const std::string cache = Dir.File("small.abd");
        const std::string elsewhere = ReadFileBytes(Dir.File("elsewhere.abd"));
        c.make(cache);
        ASSERT_TRUE(Read(path)) << LastReadError();
        EXPECT_FALSE(LastReadUsedMarkerCache());
        // The link's target is left as it was; the link is now the cache.
        EXPECT_EQ(ReadFileBytes(Dir.File("elsewhere.abd")),
                  c.what == std::string("a link to a file") ? "other content" : elsewhere);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cache)));
        EXPECT_EQ(ReadFileBytes(cache), SmallCache(path));
        ASSERT_TRUE(Read(path));
        EXPECT_TRUE(LastReadUsedMarkerCache());
        DeleteFile(cache);
        DeleteFile(Dir.File("elsewhere.abd"));
    }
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
        // Neither the cache nor the file it was being written to.
        EXPECT_EQ(Files(), std::vector<std::string>{"data.txt"});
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
    EXPECT_EQ(Files(), std::vector<std::string>{"small.txt"});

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
    // ColorCodeCount 0.
    EXPECT_EQ(cache, CacheFor(path, std::string("\x11\x27\0\0", 4), cache.substr(16)));
    EXPECT_EQ(uint8_t(cache[16]), 240); // individual 10, homolog 0, founder allele 0
    ASSERT_TRUE(Read(path));
    EXPECT_TRUE(LastReadUsedMarkerCache());
    EXPECT_EQ(ColorCodeCount, 0);
    ExpectSameStore(first, TakeSnapshot());
}
