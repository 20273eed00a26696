// ReadDataFile with a stale marker cache beside the data file: the input is a data file
// and, after "\n#ABD\n", the bytes of a cache older than it. The cache must never be taken:
// the read gives exactly what it gives without a cache.

#include "DataFileFuzzing.h"
#include "FuzzSupport.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TDataAndCache input = SplitDataAndCache(InputText(data, size));
    const TReadOutcome reference = WriteAndRead(input.Data, 0);
    DeleteFile(CachePath());
    WriteCache(input.Cache, -10);
    const TReadOutcome stale = ReadAndCheck(std::string(input.Cache));
    Require(stale.Succeeded == reference.Succeeded, "a stale cache changed the outcome");
    Require(stale.Error == reference.Error, "a stale cache changed the message");
    Require(!stale.UsedCache, "a stale cache was taken");
    Require(stale.Store == reference.Store, "a stale cache changed the data set");
    return 0;
}
