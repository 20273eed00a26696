#pragma once

// The reads of the data-file targets and the invariants of their outcome.

#include "data/StoreSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

/// What one ReadDataFile gave.
struct TReadOutcome {
    bool Succeeded = false;
    std::string Error;
    bool UsedCache = false;
    TStoreSnapshot Store;
};

/// The name of the data file in the work folder, and of its marker cache.
std::string DataFilePath();
std::string CachePath();

/// Writes the data file into a fresh work folder and dates it `secondsAgo` back, so that a
/// cache written afterwards is strictly newer.
void WriteDataFile(std::string_view bytes, int secondsAgo);

/// Writes the marker cache beside the data file, dated `secondsAfterData` from the data
/// file's time (negative: older, a stale cache).
void WriteCache(std::string_view bytes, int secondsAfterData);

/// Clears the store and reads the data file, then checks what must hold and clears the
/// store again. `cacheBefore` holds the cache's bytes before the read, or nothing when there
/// was none. After a failure: an empty store, the error after "Error reading file <path>:",
/// and the cache as it was before (no cache left by the read). After a success: a whole data
/// set and, with linkage groups, either the unchanged cache it was read from or a new one of
/// the data set's size and header; without groups the cache as it was.
TReadOutcome ReadAndCheck(const std::optional<std::string>& cacheBefore);

/// WriteDataFile, then ReadAndCheck without a cache beside it.
TReadOutcome WriteAndRead(std::string_view bytes, int secondsAgo);

/// The cache's bytes, or nothing when there is no cache file.
std::optional<std::string> CacheBytes();
