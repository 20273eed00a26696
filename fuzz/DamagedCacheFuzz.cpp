// ReadDataFile with a damaged marker cache beside the data file: the input is a data file
// and, after "\n#ABD\n", how to damage the cache that its first read wrote (or, when it
// wrote none, the bytes of a cache). The damaged cache is newer than the data file. A
// damaged cache is never taken: only the very bytes that the first read wrote are. The read
// never fails because of it, and gives exactly what the text gives.

#include "DataFileFuzzing.h"
#include "FuzzSupport.h"

namespace {

// Damages `cache` as the first byte of `how` says: overwrite from an offset, cut short at
// an offset, flip bytes at offsets, or replace it whole. Offsets are 16-bit, taken modulo
// the cache's size + 1.
std::string Damage(std::string cache, std::string_view how) {
    if (how.empty()) return cache;
    auto offset = [&](size_t k) {
        const size_t value = k + 1 < how.size() ? uint8_t(how[k]) | uint8_t(how[k + 1]) << 8 : 0;
        return value % (cache.size() + 1);
    };
    switch (uint8_t(how[0]) % 4) {
    case 0: {
        const size_t at = offset(1);
        const std::string_view bytes = how.size() > 3 ? how.substr(3) : std::string_view();
        if (cache.size() < at + bytes.size()) cache.resize(at + bytes.size());
        cache.replace(at, bytes.size(), bytes);
        return cache;
    }
    case 1:
        cache.resize(offset(1));
        return cache;
    case 2:
        for (size_t k = 1; k + 2 < how.size() && !cache.empty(); k += 3) {
            const size_t at = offset(k) % cache.size();
            cache[at] = char(cache[at] ^ how[k + 2]);
        }
        return cache;
    default:
        return std::string(how.substr(1));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TDataAndCache input = SplitDataAndCache(InputText(data, size));
    const TReadOutcome reference = WriteAndRead(input.Data, 10);
    const std::optional<std::string> written = CacheBytes();
    const std::string damaged = Damage(written.value_or(""), input.Cache);
    WriteCache(damaged, 5);
    const TReadOutcome second = ReadAndCheck(damaged);
    Require(second.Succeeded == reference.Succeeded, "a damaged cache changed the outcome");
    Require(second.Error == reference.Error, "a damaged cache changed the message");
    Require(!second.UsedCache || damaged == written, "a damaged cache was taken");
    Require(second.Store == reference.Store, "a cache changed the data set");
    return 0;
}
