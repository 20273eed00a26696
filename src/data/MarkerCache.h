#pragma once

#include "data/BinaryFile.h"
#include "platform/Files.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TLocus;
class TIBDposition;

/// The binary cache of a data file's marker bytes, beside it as DataDir + DataName + ".abd".
/// It holds what is slow to parse: the allele and colour-code bytes of every locus and the
/// probability bytes of every IBD position read from the text, and ColorCodeCount. Layout,
/// little-endian:
///
///     0   int16  10001, the format version
///     2   uint8  ColorCodeCount (0 when the data file has no loci)
///     3   uint8  0
///     4   int64  the modification time of the data file it was written from, in
///                nanoseconds since 1970 (the two int32 at 4 and 8)
///     12  uint32 the checksum: CRC-32C of the bytes from offset 16 to the end, then of
///                the bytes 0 to 11, then of the data file's size as 8 bytes
///     16  per group in file order, per locus in map order: N x P allele bytes, then
///         N x P colour-code bytes (N individuals, P = Ploidy, index individual x P +
///         homolog)
///         then per group, per IBD position as read: N x P x NALLELES probability bytes
///
/// A cache is taken only when it is a regular file strictly newer than the data file, has
/// this version, exactly the size that the data set read so far needs, the data file's
/// modification time and, once every byte has been read, the checksum of its bytes and the
/// data file's size. So a cache is never taken for another data file sharing its name (a.txt
/// and a.dat), for an older or newer version of the data file whatever its time (a copy
/// restored with its own time), nor when any of its bytes was changed. A cache written
/// before the time and checksum were kept has zeros there and is rebuilt.
///
/// Life cycle within one read, once the linkage groups have been read: Open decides
/// between reading a valid cache and writing a new one (or none); then ReadLocus /
/// ReadIBDPosition per locus and per IBD position in file order and Verify, or WriteLocus /
/// WriteIBDPosition and EndWriting; Finish when the whole read succeeded, Abandon when it
/// failed or was stopped. A new cache is written to a temporary file beside it and renamed
/// into place by Finish, replacing whatever has the name (a link too, which is never
/// followed), so that no partial cache ever has the name. No step raises or shows anything.
class TMarkerCache {
public:
    static constexpr int16_t Version = 10001;
    static constexpr uint64_t HeaderSize = 16;
    static constexpr size_t TimeOffset = 4;
    static constexpr size_t ChecksumOffset = 12;
    using THeader = std::array<uint8_t, HeaderSize>;

    /// The name of the data file's cache: its directory, its name without extension and
    /// ".abd"; empty when that names the data file itself.
    static std::string PathFor(const std::string& dataFile);
    /// The size in bytes of the cache of the data set in the store: the header, two bytes
    /// per individual and homolog for every locus, NALLELES bytes per individual and
    /// homolog for every IBD position.
    static uint64_t ExpectedSize();
    /// The checksum of a cache: `markersCrc` is the CRC-32C of its bytes from offset 16 on,
    /// `header` its first 16 bytes, `dataFileSize` the size of its data file.
    static uint32_t Checksum(uint32_t markersCrc, const THeader& header, uint64_t dataFileSize);

    TMarkerCache() = default;
    TMarkerCache(const TMarkerCache&) = delete;
    TMarkerCache& operator=(const TMarkerCache&) = delete;
    /// Abandons a cache still in use.
    ~TMarkerCache();

    /// Opens the cache of `dataFile`, whose size and modification time are `identity`: a
    /// cache that may be valid for reading; otherwise the old file is deleted and a new one
    /// is begun for writing. When it cannot be begun, or the cache would be the data file
    /// itself, no cache is used.
    void Open(const std::string& dataFile, const TFileIdentity& identity);
    /// A cache is being read.
    bool Reading() const { return State == TState::Reading; }
    /// A new cache is being written.
    bool Writing() const { return State == TState::Writing; }
    /// The ColorCodeCount stored in the header of the cache being read.
    uint8_t ColorCodeCount() const { return Header[2]; }

    /// Reads the next locus's allele and colour-code bytes. False when they cannot be read
    /// or do not fit the locus (an allele code beyond its allele names, a colour code not
    /// below the stored ColorCodeCount): the cache does not belong to this data set.
    bool ReadLocus(TLocus& locus);
    /// Reads the next IBD position's probability bytes; false when they cannot be read or
    /// one is above 240.
    bool ReadIBDPosition(TIBDposition& position);
    /// After the last ReadLocus and ReadIBDPosition: true when the bytes read are exactly
    /// those the cache was written with, for this data file. Until then none of them may be
    /// used.
    bool Verify() const;
    /// Deletes the cache being read, which turned out not to fit, and begins a new one for
    /// writing while the text is parsed.
    void Rebuild();

    /// Appends the bytes of the locus, respectively the IBD position, just parsed.
    void WriteLocus(const TLocus& locus);
    void WriteIBDPosition(const TIBDposition& position);
    /// Ends the marker bytes of the cache being written: writes its header with
    /// `colorCodeCount`, the data file's time and the checksum.
    void EndWriting(uint8_t colorCodeCount);

    /// Ends a read that succeeded: closes the cache. A cache being written takes the cache's
    /// name only when everything could be written and the data file still has the size and
    /// modification time that the read started with.
    void Finish();
    /// Ends a read that failed or was stopped: closes the cache and removes one being
    /// written, so that no partial cache remains. A cache being read stays.
    void Abandon();

private:
    enum class TState { None, Reading, Writing };

    bool OpenValid();
    void Create();
    void AddMarkerBytes(const uint8_t* bytes, size_t n);
    void Close(bool keep);

    std::string Path;
    std::string DataFile;
    TFileIdentity DataFileIdentity;
    /// The file being read (Path) or written (TempPath).
    std::unique_ptr<TBinaryfile> File;
    std::string TempPath;
    TState State = TState::None;
    THeader Header{};
    /// CRC-32C of the marker bytes read or written so far.
    uint32_t MarkersCrc = 0;
    bool Ended = false;
};
