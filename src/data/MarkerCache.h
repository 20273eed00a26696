#pragma once

class TLocus;
class TIBDposition;
struct TDataFileRead;

// The binary cache of the marker data next to the data file, DataDir + DataName + ".abd".
// Its state during a read lies in TDataFileRead (CacheValid, CacheWriting).

/// Decides whether the cache is valid (at least as new as the data file) and opens it for
/// reading, or else creates it for writing. For now no cache is used: both flags stay false.
void OpenMarkerCache(TDataFileRead& read);

/// Reads a locus's allele and colour-code bytes from a valid cache.
void ReadLocusFromCache(TDataFileRead& read, TLocus& locus);
/// Appends a locus's allele and colour-code bytes to the cache being written.
void AppendLocusToCache(TDataFileRead& read, TLocus& locus);
/// Reads an IBD position's probability bytes from a valid cache.
void ReadIBDPositionFromCache(TDataFileRead& read, TIBDposition& position);
/// Appends an IBD position's probability bytes to the cache being written.
void AppendIBDPositionToCache(TDataFileRead& read, TIBDposition& position);
/// Stores ColorCodeCount in the header of the cache being written.
void StoreColorCodeCountInCache(TDataFileRead& read);

/// Closes the cache at the end of a read; with `discard` a cache being written is deleted,
/// so that no partial cache remains.
void CloseMarkerCache(TDataFileRead& read, bool discard);

/// True when the last data-file read took its marker data from a valid cache.
bool LastReadUsedMarkerCache();
