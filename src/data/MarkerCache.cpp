#include "data/MarkerCache.h"

#include "data/DataFileRead.h"
#include "platform/Exception.h"

namespace {
bool UsedCache = false;

[[noreturn]] void NotYet() {
    throw Exception("The marker cache cannot be used yet");
}
} // namespace

void OpenMarkerCache(TDataFileRead& read) {
    read.CacheValid = false;
    read.CacheWriting = false;
}

void ReadLocusFromCache(TDataFileRead&, TLocus&) {
    NotYet();
}
void AppendLocusToCache(TDataFileRead&, TLocus&) {
    NotYet();
}
void ReadIBDPositionFromCache(TDataFileRead&, TIBDposition&) {
    NotYet();
}
void AppendIBDPositionToCache(TDataFileRead&, TIBDposition&) {
    NotYet();
}
void StoreColorCodeCountInCache(TDataFileRead&) {
    NotYet();
}

void CloseMarkerCache(TDataFileRead& read, bool) {
    UsedCache = read.CacheValid;
    read.CacheValid = false;
    read.CacheWriting = false;
}

bool LastReadUsedMarkerCache() { return UsedCache; }
