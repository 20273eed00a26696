#include "app/startup/BatchRun.h"

#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

#include <cstdio>
#include <new>

namespace {

// The read of the data file: true when it succeeded, else false with the error in `error`.
// Whatever fails, the run ends with a message: a lack of memory or any other failure that
// is no reader's message is told in the reader's form.
bool ReadForBatch(const std::string& path, std::string& error) {
    const std::string prefix = "Error reading file " + path + ":\n";
    try {
        // The reader's first test is that the file exists.
        if (!ReadDataFile(path)) {
            error = LastReadError();
            return false;
        }
        if (IndivCount() < 1) {
            error = "no individuals found";
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        error = prefix + "Out of memory";
    } catch (const std::exception& e) {
        error = prefix + e.what();
    } catch (...) {
        error = prefix + "Unknown error";
    }
    ClearData();
    return false;
}

} // namespace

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
    std::string error;
    const bool succeeded = ReadForBatch(path, error);
    const std::string logPath = succeeded ? path + ".log" : ExtractFilePath(path) + "Arbolux.log";
    std::string logError;
    try {
        SaveStringListToFile(logPath, BatchLog(path, succeeded, error));
    } catch (const Exception& e) {
        logError = e.Message;
    } catch (const std::bad_alloc&) {
        logError = "Out of memory";
    }
    if (!logError.empty()) {
        std::fprintf(stderr, "arbolux: the batch log cannot be written: %s\n", logError.c_str());
        // What the log would have said must not be lost with it.
        if (!succeeded) std::fprintf(stderr, "arbolux: the batch run failed: %s\n", error.c_str());
        return 1;
    }
    return succeeded ? 0 : 1;
}
