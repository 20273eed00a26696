// ReadDataFile on any data file, parsed from its text. A read that succeeds must give a
// whole data set, and a second read must take the same data set from the cache it wrote.

#include "DataFileFuzzing.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TReadOutcome text = WriteAndRead(InputText(data, size), 10);
    const std::optional<std::string> cache = CacheBytes();
    if (!text.Succeeded || !cache) return 0;
    const TReadOutcome cached = ReadAndCheck(cache);
    Require(cached.Succeeded, "the second read failed");
    Require(cached.UsedCache, "the second read did not take the cache it wrote");
    Require(cached.Store == text.Store, "the cache gave another data set than the text");
    return 0;
}
