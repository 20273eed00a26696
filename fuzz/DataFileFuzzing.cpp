#include "DataFileFuzzing.h"

#include "FuzzSupport.h"
#include "StoreChecks.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Files.h"

#include <chrono>
#include <cstring>

namespace {

TFileTime DataFileTime() {
    TFileTime time;
    Require(FileAge(DataFilePath(), time), "the data file has no time");
    return time;
}

// The cache just written for the data set in the store: its header, the bytes of every
// locus and those of the IBD positions as read (the positions inserted for loci are not in
// it, and cannot be told apart after the read).
void RequireNewCache(const std::string& bytes) {
    const uint64_t rowBytes = uint64_t(IndivCount()) * uint64_t(Ploidy);
    const uint64_t markers = TMarkerCache::HeaderSize + 2 * rowBytes * uint64_t(LocusCount);
    const uint64_t position = rowBytes * uint64_t(NALLELES);
    Require(
        bytes.size() >= markers && bytes.size() <= TMarkerCache::ExpectedSize() &&
            (position == 0 ? bytes.size() == markers : (bytes.size() - markers) % position == 0),
        "a cache of the wrong size");
    int16_t version = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    Require(version == TMarkerCache::Version, "a cache of another version");
    Require(uint8_t(bytes[2]) == (LocusCount > 0 ? ColorCodeCount : 0),
            "a cache with another ColorCodeCount");
}

} // namespace

std::string DataFilePath() {
    return FuzzDir() + "work/data.txt";
}

std::string CachePath() {
    return FuzzDir() + "work/data.abd";
}

void WriteDataFile(std::string_view bytes, int secondsAgo) {
    FreshWorkDir();
    WriteFileBytes(DataFilePath(), bytes);
    SetFileAge(DataFilePath(), FileTimeNow() - std::chrono::seconds(secondsAgo));
}

void WriteCache(std::string_view bytes, int secondsAfterData) {
    WriteFileBytes(CachePath(), bytes);
    SetFileAge(CachePath(), DataFileTime() + std::chrono::seconds(secondsAfterData));
}

TReadOutcome WriteAndRead(std::string_view bytes, int secondsAgo) {
    WriteDataFile(bytes, secondsAgo);
    return ReadAndCheck(std::nullopt);
}

std::optional<std::string> CacheBytes() {
    if (!FileExists(CachePath())) return std::nullopt;
    return FileBytes(CachePath());
}

TReadOutcome ReadAndCheck(const std::optional<std::string>& cacheBefore) {
    ClearData();
    TReadOutcome outcome;
    const std::string path = DataFilePath();
    outcome.Succeeded = ReadDataFile(path);
    outcome.UsedCache = LastReadUsedMarkerCache();
    const std::optional<std::string> cacheAfter = CacheBytes();
    if (!outcome.Succeeded) {
        const std::string prefix = "Error reading file " + path + ":\n";
        const std::string& error = LastReadError();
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
    if (outcome.UsedCache) {
        Require(LinkGrpCount() > 0, "marker bytes from a cache without linkage groups");
        Require(cacheAfter == cacheBefore, "a cache read was changed");
    } else if (LinkGrpCount() > 0) {
        Require(cacheAfter.has_value(), "no cache after a read with linkage groups");
        RequireNewCache(*cacheAfter);
    } else {
        Require(cacheAfter == cacheBefore, "a cache touched by a read without linkage groups");
    }
    outcome.Store = TakeSnapshot();
    ClearData();
    Require(MarkerMemoryInUse() == 0, "marker memory booked after ClearData");
    return outcome;
}

TStoreSnapshot WithoutMarkerBytes(TStoreSnapshot s) {
    s.ColorCodes = 0;
    for (auto& locus : s.Loci) {
        locus.Alleles.clear();
        locus.Colors.clear();
    }
    for (auto& position : s.Positions)
        position.Prob.clear();
    s.FounderIndiv.clear();
    s.FounderHomolog.clear();
    s.FounderOrder.clear();
    return s;
}
