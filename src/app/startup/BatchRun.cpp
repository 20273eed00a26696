#include "app/startup/BatchRun.h"

#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

#include <cstdio>

TStringList BatchLog(const std::string& path, bool succeeded, const std::string& error) {
    TStringList log = {"Arbolux batch run", "Data file: " + path};
    if (!succeeded) {
        log.push_back("FAILED");
        TStringList lines = SplitLines(error);
        log.insert(log.end(), lines.begin(), lines.end());
        return log;
    }
    log.push_back("OK");
    log.push_back("Individuals: " + IntToStr(IndivCount()));
    log.push_back("Trait columns: " + IntToStr(TraitCount()));
    log.push_back("Linkage groups: " + IntToStr(LinkGrpCount()));
    log.push_back("Loci: " + IntToStr(LocusCount));
    log.push_back("Founder alleles: " + IntToStr(NALLELES));
    log.push_back("Ploidy: " + IntToStr(Ploidy));
    log.push_back(std::string("Marker data from cache: ") +
                  (LastReadUsedMarkerCache() ? "yes" : "no"));
    return log;
}

int RunBatch(const std::string& path) {
    // A fresh start: the store holds nothing yet.
    ClearData();
    bool succeeded = false;
    std::string error;
    // The reader's first test is that the file exists.
    if (!ReadDataFile(path)) {
        error = LastReadError();
    } else if (IndivCount() < 1) {
        error = "no individuals found";
    } else {
        succeeded = true;
    }
    const std::string logPath = succeeded ? path + ".log" : ExtractFilePath(path) + "Arbolux.log";
    try {
        SaveStringListToFile(logPath, BatchLog(path, succeeded, error));
    } catch (const Exception& e) {
        std::fprintf(stderr, "arbolux: the batch log cannot be written: %s\n", e.Message.c_str());
        return 1;
    }
    return succeeded ? 0 : 1;
}
