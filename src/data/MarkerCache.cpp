#include "data/MarkerCache.h"

#include "data/DataStore.h"
#include "platform/AtomicFile.h"
#include "platform/Crc32c.h"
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

void PutLittleEndian(uint8_t* at, uint64_t value, size_t bytes) {
    for (size_t b = 0; b < bytes; ++b)
        at[b] = uint8_t(value >> (8 * b));
}

uint64_t GetLittleEndian(const uint8_t* at, size_t bytes) {
    uint64_t value = 0;
    for (size_t b = 0; b < bytes; ++b)
        value |= uint64_t(at[b]) << (8 * b);
    return value;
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

uint32_t TMarkerCache::Checksum(uint32_t markersCrc, const THeader& header, uint64_t dataFileSize) {
    uint32_t crc = Crc32c(markersCrc, header.data(), ChecksumOffset);
    uint8_t size[8];
    PutLittleEndian(size, dataFileSize, sizeof size);
    return Crc32c(crc, size, sizeof size);
}

TMarkerCache::~TMarkerCache() {
    Abandon();
}

void TMarkerCache::Open(const std::string& dataFile, const TFileIdentity& identity) {
    Close(true);
    DataFile = dataFile;
    DataFileIdentity = identity;
    Path = PathFor(dataFile);
    // A data file named like its own cache is never read, deleted or overwritten as one.
    if (Path.empty() || SameFile(Path, dataFile)) {
        Path.clear();
        return;
    }
    // No cache where a directory has its name.
    if (DirectoryExists(Path)) {
        Path.clear();
        return;
    }
    // Without following a link: a dangling link at the name is no cache either.
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(Path, ec))) {
        Create();
        return;
    }
    if (OpenValid()) return;
    File.reset();
    DeleteFile(Path);
    Create();
}

// The existing cache file opened for reading when it may be valid: the rest is known once
// its bytes have been read (Verify).
bool TMarkerCache::OpenValid() {
    // File times advance in clock ticks of several milliseconds: a data file rewritten in
    // the tick in which its cache was written has the cache's time, so only a cache that is
    // strictly newer is known to have been written after the data file. Anything but a
    // regular file (a FIFO could keep the read waiting) is no cache.
    TFileIdentity cache;
    if (!RegularFileIdentity(Path, cache) || cache.ModifiedNs <= DataFileIdentity.ModifiedNs)
        return false;
    // A cache of another data set sharing the name, or one cut short, has another size.
    if (cache.Size != ExpectedSize()) return false;
    bool failed = true;
    File = std::make_unique<TBinaryfile>(Path, TBinaryMode::Read, failed);
    if (failed) return false;
    File->ReadBytes(Header.data(), Header.size());
    if (!File->Good() || int16_t(GetLittleEndian(Header.data(), 2)) != Version) return false;
    // Written from a data file of another time: another file, or another version of it.
    if (int64_t(GetLittleEndian(Header.data() + TimeOffset, 8)) != DataFileIdentity.ModifiedNs)
        return false;
    State = TState::Reading;
    MarkersCrc = 0;
    return true;
}

void TMarkerCache::Create() {
    // Written beside the cache under another name and renamed into place at the end: a
    // link at the cache's name is replaced, never followed, and a read that is killed
    // leaves no partial cache.
    TempPath = TemporaryFileNameFor(Path);
    bool failed = true;
    File = std::make_unique<TBinaryfile>(TempPath, TBinaryMode::Write, failed);
    if (failed) {
        File.reset();
        DeleteFile(TempPath);
        TempPath.clear();
        State = TState::None;
        return;
    }
    State = TState::Writing;
    MarkersCrc = 0;
    Ended = false;
    Header.fill(0);
    File->WriteBytes(Header.data(), Header.size()); // written again by EndWriting
}

void TMarkerCache::AddMarkerBytes(const uint8_t* bytes, size_t n) {
    MarkersCrc = Crc32c(MarkersCrc, bytes, n);
}

bool TMarkerCache::ReadLocus(TLocus& locus) {
    if (!Reading()) return false;
    File->ReadBytes(locus.Alleles.data(), locus.Alleles.size());
    File->ReadBytes(locus.ColorCodes.data(), locus.ColorCodes.size());
    if (!File->Good()) return false;
    AddMarkerBytes(locus.Alleles.data(), locus.Alleles.size());
    AddMarkerBytes(locus.ColorCodes.data(), locus.ColorCodes.size());
    // Codes beyond the allele names, and colour codes the header does not count, would
    // index past the tables that the charts look them up in.
    const unsigned names = unsigned(locus.nAlleleNames()), colors = ColorCodeCount();
    return AllBytesFit(locus.Alleles.data(), locus.Alleles.size(),
                       [names](uint8_t a) { return (a < names) | (a >= ConfirmedNullAllele); }) &&
           AllBytesFit(locus.ColorCodes.data(), locus.ColorCodes.size(),
                       [colors](uint8_t c) { return c < colors; });
}

bool TMarkerCache::ReadIBDPosition(TIBDposition& position) {
    if (!Reading()) return false;
    File->ReadBytes(position.Prob.data(), position.Prob.size());
    if (!File->Good()) return false;
    AddMarkerBytes(position.Prob.data(), position.Prob.size());
    return AllBytesFit(position.Prob.data(), position.Prob.size(),
                       [](uint8_t p) { return p <= IBDProbScale; });
}

bool TMarkerCache::Verify() const {
    if (!Reading()) return false;
    const uint32_t stored = uint32_t(GetLittleEndian(Header.data() + ChecksumOffset, 4));
    return stored == Checksum(MarkersCrc, Header, DataFileIdentity.Size);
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
    AddMarkerBytes(locus.Alleles.data(), locus.Alleles.size());
    AddMarkerBytes(locus.ColorCodes.data(), locus.ColorCodes.size());
}

void TMarkerCache::WriteIBDPosition(const TIBDposition& position) {
    if (!Writing()) return;
    File->WriteBytes(position.Prob.data(), position.Prob.size());
    AddMarkerBytes(position.Prob.data(), position.Prob.size());
}

void TMarkerCache::EndWriting(uint8_t colorCodeCount) {
    if (!Writing()) return;
    Header.fill(0);
    PutLittleEndian(Header.data(), uint16_t(Version), 2);
    Header[2] = colorCodeCount;
    PutLittleEndian(Header.data() + TimeOffset, uint64_t(DataFileIdentity.ModifiedNs), 8);
    PutLittleEndian(Header.data() + ChecksumOffset,
                    Checksum(MarkersCrc, Header, DataFileIdentity.Size), 4);
    File->SeekWrite(0);
    File->WriteBytes(Header.data(), Header.size());
    Ended = true;
}

void TMarkerCache::Finish() {
    // A data file changed while it was read may not match what was parsed.
    TFileIdentity now;
    Close(RegularFileIdentity(DataFile, now) && now == DataFileIdentity);
}

void TMarkerCache::Abandon() {
    Close(false);
}

// Closes the cache; a cache being written takes the cache's name only when `keep` is set and
// every byte of it could be written (a full disk or a lost permission leaves none behind).
void TMarkerCache::Close(bool keep) {
    if (File) {
        const bool written = File->Close();
        File.reset();
        if (State == TState::Writing) {
            std::error_code ec;
            if (keep && written && Ended) fs::rename(TempPath, Path, ec);
            if (!(keep && written && Ended) || ec) fs::remove(TempPath, ec);
        }
    }
    TempPath.clear();
    State = TState::None;
}
