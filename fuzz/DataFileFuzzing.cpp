/*
 * Drives ReadDataFile on a data file in the work folder and checks what each read leaves behind.
 * WriteDataFile and WriteCache set the two files and date them against each other. ReadAndCheck
 * clears the store and reads, then compares the cache file with the bytes passed as cacheBefore
 * and checks the store with RequireEmptyStore or RequireWholeStore. It returns a snapshot and
 * clears the store again. RequireNewCache checks a freshly written cache against the counts still
 * in the store, so it must run before that final ClearData.
 */
#include "DataFileFuzzing.h"

#include "FuzzSupport.h"
#include "StoreChecks.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Crc32c.h"
#include "platform/Files.h"

#include <chrono>
#include <cstring>
#include <filesystem>

namespace {

// WriteCache dates the cache from this time, so a data file must already exist; a missing time
// aborts the run.
TFileTime DataFileTime() {
    TFileTime time;
    Require(FileAge(DataFilePath(), time), "the data file has no time");
    return time;
}

// The cache just written for the data set in the store: its header, the bytes of every
// locus and those of the IBD positions as read (the positions inserted for loci are not in
// it, and cannot be told apart after the read).
void RequireNewCache(const std::string& bytes) {
    // rowBytes is one byte per individual and homolog, and each locus adds two arrays of that
    // length. Example: 6 individuals, Ploidy 2, 5 loci, NALLELES 4 give rowBytes 12, markers
    // HeaderSize + 120 and position 48, so HeaderSize + 216 is a cache with two IBD positions.
    const uint64_t rowBytes = uint64_t(IndivCount()) * uint64_t(Ploidy);
    const uint64_t markers = TMarkerCache::HeaderSize + 2 * rowBytes * uint64_t(LocusCount);
    const uint64_t position = rowBytes * uint64_t(NALLELES);
    // The bytes past the loci must be whole IBD positions. When NALLELES is 0 there are none, and
    // the size must equal markers exactly, which also avoids a modulo by zero.
    Require(
        bytes.size() >= markers && bytes.size() <= TMarkerCache::ExpectedSize() &&
            (position == 0 ? bytes.size() == markers : (bytes.size() - markers) % position == 0),
        "a cache of the wrong size");
    TMarkerCache::THeader header;
    std::memcpy(header.data(), bytes.data(), header.size());
    int16_t version = 0;
    // The version is the header's first two bytes; memcpy reads them without an aligned access.
    std::memcpy(&version, header.data(), sizeof version);
    Require(version == TMarkerCache::Version, "a cache of another version");
    // With no loci the cache must record 0 colour codes, not the store's ColorCodeCount.
    Require(header[2] == (LocusCount > 0 ? ColorCodeCount : 0),
            "a cache with another ColorCodeCount");
    // The data file it was written from, and the checksum of its bytes.
    TFileIdentity data;
    Require(RegularFileIdentity(DataFilePath(), data), "the data file has no identity");
    int64_t time = 0;
    // The cache records the data file's modification time in nanoseconds, which must match the
    // file as it is now.
    std::memcpy(&time, header.data() + TMarkerCache::TimeOffset, sizeof time);
    Require(time == data.ModifiedNs, "a cache with another data file's time");
    uint32_t checksum = 0;
    std::memcpy(&checksum, header.data() + TMarkerCache::ChecksumOffset, sizeof checksum);
    const size_t first = TMarkerCache::HeaderSize;
    // The CRC-32C runs over everything after the header, starting from 0, and is then combined
    // with the header and the data file's size.
    Require(checksum ==
                TMarkerCache::Checksum(Crc32c(0, bytes.data() + first, bytes.size() - first),
                                       header, data.Size),
            "a cache with a wrong checksum");
}

// True when a temporary file of a cache write is left in the work folder.
bool TemporaryCacheLeft() {
    // With the error code, a missing folder ends the loop at once and gives false. Any name that
    // contains ".abd.tmp" counts.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(ExtractFilePath(DataFilePath()), ec))
        if (entry.path().filename().string().find(".abd.tmp") != std::string::npos) return true;
    return false;
}

} // namespace

std::string DataFilePath() {
    return FuzzDir() + "work/data.txt";
}

std::string CachePath() {
    return FuzzDir() + "work/data.abd";
}

void WriteDataFile(std::string_view bytes, int secondsAgo) {
    // Emptying the folder first means no cache from an earlier input is beside the new data file.
    FreshWorkDir();
    WriteFileBytes(DataFilePath(), bytes);
    SetFileAge(DataFilePath(), FileTimeNow() - std::chrono::seconds(secondsAgo));
}

void WriteCache(std::string_view bytes, int secondsAfterData) {
    WriteFileBytes(CachePath(), bytes);
    // Must follow WriteDataFile. A positive offset makes the cache newer than the data file and a
    // negative one makes it older.
    SetFileAge(CachePath(), DataFileTime() + std::chrono::seconds(secondsAfterData));
}

TReadOutcome WriteAndRead(std::string_view bytes, int secondsAgo) {
    WriteDataFile(bytes, secondsAgo);
    return ReadAndCheck(std::nullopt);
}

std::optional<std::string> CacheBytes() {
    // nullopt stands for no file, which keeps it apart from an empty cache file.
    if (!FileExists(CachePath())) return std::nullopt;
    return FileBytes(CachePath());
}

TReadOutcome ReadAndCheck(const std::optional<std::string>& cacheBefore) {
    // The read starts from an empty store, so whatever it leaves comes from this read alone.
    ClearData();
    TReadOutcome outcome;
    const std::string path = DataFilePath();
    outcome.Succeeded = ReadDataFile(path);
    outcome.UsedCache = LastReadUsedMarkerCache();
    const std::optional<std::string> cacheAfter = CacheBytes();
    // This is checked after a failed read as well as after a successful one.
    Require(!TemporaryCacheLeft(), "a read left the temporary file of a cache");
    if (!outcome.Succeeded) {
        const std::string prefix = "Error reading file " + path + ":\n";
        const std::string& error = LastReadError();
        // The message must begin with the prefix and carry at least one more character.
        Require(error.rfind(prefix, 0) == 0 && error.size() > prefix.size(),
                "a failed read without its message");
        outcome.Error = error;
        RequireEmptyStore();
        // A failed read may have deleted an invalid cache, but it leaves none of its own.
        Require(!cacheAfter || cacheAfter == cacheBefore, "a failed read left a cache behind");
        return outcome;
    }
    Require(LastReadError().empty(), "a read that succeeded with an error text");
    RequireWholeStore();
    // A cache read must leave the file unchanged. A text read with linkage groups must write a
    // valid new cache, and one without groups must not touch the file.
    if (outcome.UsedCache) {
        Require(LinkGrpCount() > 0, "marker bytes from a cache without linkage groups");
        Require(cacheAfter == cacheBefore, "a cache read was changed");
    } else if (LinkGrpCount() > 0) {
        Require(cacheAfter.has_value(), "no cache after a read with linkage groups");
        RequireNewCache(*cacheAfter);
    } else {
        Require(cacheAfter == cacheBefore, "a cache touched by a read without linkage groups");
    }
    // The snapshot is taken before ClearData so that later reads can be compared with this one.
    outcome.Store = TakeSnapshot();
    ClearData();
    // ClearData must release every byte that was booked for marker arrays.
    Require(MarkerMemoryInUse() == 0, "marker memory booked after ClearData");
    return outcome;
}
