#include "data/MarkerCache.h"

#include "data/DataStore.h"
#include "platform/Files.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// True when both names lead to one file (the same name, or links to one file).
bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// True when every one of the n bytes fits. The bytes are tested in blocks of a fixed
// length, which the compiler turns into vector code: a cache holds many megabytes.
template <typename Fits>
bool AllBytesFit(const uint8_t* bytes, size_t n, Fits fits) {
    constexpr size_t Block = 64;
    size_t k = 0;
    for (; k + Block <= n; k += Block) {
        unsigned misfits = 0;
        for (size_t j = 0; j < Block; ++j)
            misfits |= unsigned(!fits(bytes[k + j]));
        if (misfits) return false;
    }
    for (; k < n; ++k)
        if (!fits(bytes[k])) return false;
    return true;
}

bool FileSizeIs(const std::string& path, uint64_t size) {
    uint64_t actual;
    return FileSize(path, actual) && actual == size;
}

} // namespace

std::string TMarkerCache::PathFor(const std::string& dataFile) {
    const std::string path = ExtractFilePath(dataFile) + ExtractFileBaseName(dataFile) + ".abd";
    return path == dataFile ? std::string() : path;
}

uint64_t TMarkerCache::ExpectedSize() {
    uint64_t size = HeaderSize;
    for (const auto& group : LinkGrp) {
        for (const auto& locus : group->Loci)
            size += locus->Alleles.size() + locus->ColorCodes.size();
        for (const auto& position : group->IBDPos)
            size += position->Prob.size();
    }
    return size;
}

TMarkerCache::~TMarkerCache() {
    Abandon();
}

void TMarkerCache::Open(const std::string& dataFile, TFileTime dataFileTime) {
    Close(true);
    DataFile = dataFile;
    DataFileTime = dataFileTime;
    Path = PathFor(dataFile);
    // A data file named like its own cache is never read, deleted or overwritten as one.
    if (Path.empty() || SameFile(Path, dataFile)) {
        Path.clear();
        return;
    }
    if (!FileExists(Path)) {
        Create();
        return;
    }
    if (OpenValid(dataFileTime)) return;
    File.reset();
    DeleteFile(Path);
    Create();
}

// The existing cache file opened for reading when it is valid.
bool TMarkerCache::OpenValid(TFileTime dataFileTime) {
    // File times advance in clock ticks of several milliseconds: a data file rewritten in
    // the tick in which its cache was written has the cache's time, so only a cache that is
    // strictly newer is known to have been written after the data file.
    TFileTime cacheTime;
    if (!FileAge(Path, cacheTime) || cacheTime <= dataFileTime) return false;
    // A cache of another data set sharing the name, or one cut short, has another size.
    if (!FileSizeIs(Path, ExpectedSize())) return false;
    bool failed = true;
    File = std::make_unique<TBinaryfile>(Path, TBinaryMode::Read, failed);
    if (failed) return false;
    int16_t version = 0;
    File->ReadShorts(&version, 1);
    File->ReadBytes(&StoredColorCodeCount, 1);
    File->SeekRead(HeaderSize);
    if (!File->Good() || version != Version) return false;
    State = TState::Reading;
    return true;
}

void TMarkerCache::Create() {
    bool failed = true;
    File = std::make_unique<TBinaryfile>(Path, TBinaryMode::Write, failed);
    if (failed) {
        // Nothing may be left that a later read could take for a cache.
        File.reset();
        if (FileExists(Path)) DeleteFile(Path);
        State = TState::None;
        return;
    }
    State = TState::Writing;
    const int16_t header16[] = {Version, 0};
    const int32_t header32[] = {0, 0, 0};
    File->WriteShorts(header16, 2);
    File->WriteInts(header32, 3);
}

bool TMarkerCache::ReadLocus(TLocus& locus) {
    if (!Reading()) return false;
    File->ReadBytes(locus.Alleles.data(), locus.Alleles.size());
    File->ReadBytes(locus.ColorCodes.data(), locus.ColorCodes.size());
    if (!File->Good()) return false;
    // Codes beyond the allele names, and colour codes the header does not count, would
    // index past the tables that the charts look them up in.
    const unsigned names = unsigned(locus.nAlleleNames()), colors = StoredColorCodeCount;
    return AllBytesFit(locus.Alleles.data(), locus.Alleles.size(),
                       [names](uint8_t a) { return (a < names) | (a >= ConfirmedNullAllele); }) &&
           AllBytesFit(locus.ColorCodes.data(), locus.ColorCodes.size(),
                       [colors](uint8_t c) { return c < colors; });
}

bool TMarkerCache::ReadIBDPosition(TIBDposition& position) {
    if (!Reading()) return false;
    File->ReadBytes(position.Prob.data(), position.Prob.size());
    return File->Good() && AllBytesFit(position.Prob.data(), position.Prob.size(),
                                       [](uint8_t p) { return p <= IBDProbScale; });
}

void TMarkerCache::Rebuild() {
    if (!Reading()) return;
    File.reset();
    DeleteFile(Path);
    Create();
}

void TMarkerCache::WriteLocus(const TLocus& locus) {
    if (!Writing()) return;
    File->WriteBytes(locus.Alleles.data(), locus.Alleles.size());
    File->WriteBytes(locus.ColorCodes.data(), locus.ColorCodes.size());
}

void TMarkerCache::WriteIBDPosition(const TIBDposition& position) {
    if (!Writing()) return;
    File->WriteBytes(position.Prob.data(), position.Prob.size());
}

void TMarkerCache::StoreColorCodeCount(uint8_t count) {
    if (!Writing()) return;
    File->SeekWrite(2);
    File->WriteBytes(&count, 1);
}

void TMarkerCache::Finish() {
    // A data file changed while it was read may not match what was parsed.
    TFileTime now;
    Close(FileAge(DataFile, now) && now == DataFileTime);
}

void TMarkerCache::Abandon() {
    Close(false);
}

// Closes the cache; a cache being written stays only when `keep` is set and every byte of
// it could be written (a full disk or a lost permission leaves none behind).
void TMarkerCache::Close(bool keep) {
    if (File) {
        const bool written = File->Close();
        File.reset();
        if (State == TState::Writing && !(keep && written)) DeleteFile(Path);
    }
    State = TState::None;
}
