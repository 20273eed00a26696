#pragma once

#include "data/BinaryFile.h"
#include "platform/Files.h"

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
///     3   uint8  0, then three int32 0 up to offset 16
///     16  per group in file order, per locus in map order: N x P allele bytes, then
///         N x P colour-code bytes (N individuals, P = Ploidy, index individual x P +
///         homolog)
///         then per group, per IBD position as read: N x P x NALLELES probability bytes
///
/// A cache is valid when it is newer than the data file, has this version and
/// exactly the size that the data set read so far needs; its content is then trusted.
///
/// Life cycle within one read, once the linkage groups have been read: Open decides
/// between reading a valid cache and writing a new one (or none); then ReadLocus /
/// ReadIBDPosition, or WriteLocus / WriteIBDPosition, per locus and per IBD position in
/// file order; StoreColorCodeCount at the end of the marker data; Finish when the whole
/// read succeeded, Abandon when it failed or was stopped. No step raises or shows anything.
class TMarkerCache {
public:
    static constexpr int16_t Version = 10001;
    static constexpr uint64_t HeaderSize = 16;

    /// The name of the data file's cache: its directory, its name without extension and
    /// ".abd"; empty when that names the data file itself.
    static std::string PathFor(const std::string& dataFile);
    /// The size in bytes of the cache of the data set in the store: the header, two bytes
    /// per individual and homolog for every locus, NALLELES bytes per individual and
    /// homolog for every IBD position.
    static uint64_t ExpectedSize();

    TMarkerCache() = default;
    TMarkerCache(const TMarkerCache&) = delete;
    TMarkerCache& operator=(const TMarkerCache&) = delete;
    /// Abandons a cache still in use.
    ~TMarkerCache();

    /// Opens the cache of `dataFile`, whose modification time is `dataFileTime`: a valid
    /// cache for reading; otherwise the old file is deleted and a new one is created for
    /// writing. When it cannot be created, or the cache would be the data file itself, no
    /// cache is used.
    void Open(const std::string& dataFile, TFileTime dataFileTime);
    /// A valid cache is being read.
    bool Reading() const { return State == TState::Reading; }
    /// A new cache is being written.
    bool Writing() const { return State == TState::Writing; }
    /// The ColorCodeCount stored in the header of the cache being read.
    uint8_t ColorCodeCount() const { return StoredColorCodeCount; }

    /// Reads the next locus's allele and colour-code bytes. False when they cannot be read
    /// or do not fit the locus (an allele code beyond its allele names, a colour code not
    /// below the stored ColorCodeCount): the cache does not belong to this data set.
    bool ReadLocus(TLocus& locus);
    /// Reads the next IBD position's probability bytes; false when they cannot be read or
    /// one is above 240.
    bool ReadIBDPosition(TIBDposition& position);
    /// Deletes the cache being read, which turned out not to fit, and creates a new one for
    /// writing while the text is parsed.
    void Rebuild();

    /// Appends the bytes of the locus, respectively the IBD position, just parsed.
    void WriteLocus(const TLocus& locus);
    void WriteIBDPosition(const TIBDposition& position);
    /// Stores ColorCodeCount in the header of the cache being written.
    void StoreColorCodeCount(uint8_t count);

    /// Ends a read that succeeded: closes the cache. A cache being written is kept only when
    /// everything could be written and the data file still has the modification time that
    /// the read started with.
    void Finish();
    /// Ends a read that failed or was stopped: closes the cache and deletes one being
    /// written, so that no partial cache remains. A valid cache stays.
    void Abandon();

private:
    enum class TState { None, Reading, Writing };

    bool OpenValid(TFileTime dataFileTime);
    void Create();
    void Close(bool keep);

    std::string Path;
    std::string DataFile;
    TFileTime DataFileTime{};
    std::unique_ptr<TBinaryfile> File;
    TState State = TState::None;
    uint8_t StoredColorCodeCount = 0;
};
