#include "data/MarkerCache.h"

#include "data/DataFileRead.h"
#include "platform/Exception.h"

namespace {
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
    read.CacheValid = false;
    read.CacheWriting = false;
}
