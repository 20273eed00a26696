/*
 * Writes the data set with new parents for the semi-founders to a temporary file, clears the data
 * store, reads that file back and writes the new data file from what was read. TProjectNames keeps
 * the project's file names and puts them back; TTempFiles deletes the temporary file and its
 * marker cache on every return. Because locals are destroyed in reverse order, the temporary files
 * go first and the names are restored last. Each failing step sets its own outcome and message,
 * and exceptions are caught.
 */
#include "tools/AddSFparents.h"

#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/LineSink.h"
#include "tools/SemiFounderParents.h"

#include <ostream>

const std::string SFparentsTempFileName = "tempdata.tmp";

namespace {

// The names of the project's files, which clearing the store and reading the temporary
// file change. Restore sets them back; so does the destructor.
class TProjectNames {
public:
    // The five globals are copied here, so the object must be made before ClearData or
    // ReadDataFile change them.
    TProjectNames()
        : KeptProjectDir(ProjectDir), KeptProjectName(ProjectName), KeptDataDir(DataDir),
          KeptDataName(DataName), KeptDataExt(DataExt) {}
    ~TProjectNames() { Restore(); }
    TProjectNames(const TProjectNames&) = delete;
    TProjectNames& operator=(const TProjectNames&) = delete;

    // This only assigns the kept copies, so calling it early and then again from the destructor
    // gives the same names.
    void Restore() const {
        ProjectDir = KeptProjectDir;
        ProjectName = KeptProjectName;
        DataDir = KeptDataDir;
        DataName = KeptDataName;
        DataExt = KeptDataExt;
    }

private:
    const std::string KeptProjectDir, KeptProjectName, KeptDataDir, KeptDataName, KeptDataExt;
};

// Deletes the temporary data file and its marker cache when it goes.
class TTempFiles {
public:
    // The cache path is worked out from the data file's name once; when it is empty there is no
    // cache to delete.
    explicit TTempFiles(std::string dataFile)
        : DataFile(std::move(dataFile)), Cache(TMarkerCache::PathFor(DataFile)) {}
    ~TTempFiles() {
        DeleteFile(DataFile);
        if (!Cache.empty()) DeleteFile(Cache);
    }
    TTempFiles(const TTempFiles&) = delete;
    TTempFiles& operator=(const TTempFiles&) = delete;

    const std::string DataFile, Cache;
};

// Messages of the program's own Exception type are shown as they are; any other exception gives
// its what() text.
std::string FailureText(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->Message;
    return e.what();
}

} // namespace

TAddSFparentsResult AddSFparentsToNewDataFile(const TViewPop& base, const std::string& path,
                                              const std::string& tempDir) {
    TAddSFparentsResult result;
    if (!HasSemiFounders(base)) {
        result.Message = "No semi-founder parents added";
        return result;
    }
    const TProjectNames names;
    const TTempFiles temp(tempDir + SFparentsTempFileName);
    try {
        WriteFileAtomically(temp.DataFile, [&](std::ostream& out) {
            TLineSink lines(out);
            result.NewParents = WriteSFparentsDataFile(lines, base);
            return lines.Good();
        });
    } catch (const std::exception& e) {
        result.Outcome = TAddSFparentsOutcome::TempFileFailed;
        // The temporary file was not fully written, so no parents count as added.
        result.NewParents = 0;
        result.Message = FailureText(e);
        return result;
    }
    try {
        // From here `base` is destroyed with every population, so it must not be touched again.
        ClearData();
        if (!ReadDataFile(temp.DataFile)) {
            // Message stays empty because the reader has already shown its own.
            result.Outcome = TAddSFparentsOutcome::ReadBackFailed;
            return result;
        }
        // The new file names the project's data file as its original.
        names.Restore();
        if (!WriteDataFile(path, false)) {
            result.Outcome = TAddSFparentsOutcome::NewFileFailed;
            result.Message = LastWriteError();
            return result;
        }
        result.Outcome = TAddSFparentsOutcome::Written;
    } catch (const std::exception& e) {
        result.Outcome = TAddSFparentsOutcome::Failed;
        result.Message = FailureText(e);
    }
    return result;
}
