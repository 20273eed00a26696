#pragma once

#include <string>

class TViewPop;

/// Name of the temporary data file of the add-semifounder-parents tool; reading it puts its
/// marker cache "tempdata.abd" beside it.
extern const std::string SFparentsTempFileName; // "tempdata.tmp"

/// How AddSFparentsToNewDataFile ended.
enum class TAddSFparentsOutcome {
    /// No semi-founder: nothing was changed or written.
    NoParentsAdded,
    /// The temporary data file could not be written: nothing was changed.
    TempFileFailed,
    /// Reading the temporary file back failed or was stopped: the data store is empty
    /// and the reader has shown its message (LastReadError()).
    ReadBackFailed,
    /// The new data file could not be written; the data store holds the new data.
    NewFileFailed,
    /// Something else failed after the data store was cleared; it holds whatever was left.
    Failed,
    /// The new data file was written; the data store holds the new data.
    Written,
};

struct TAddSFparentsResult {
    TAddSFparentsOutcome Outcome = TAddSFparentsOutcome::NoParentsAdded;
    /// The number of new parents.
    int NewParents = 0;
    /// What to show the user: "No semi-founder parents added", the write error of the
    /// temporary or the new file, or the text of another failure. Empty when written, and
    /// after a failed read, whose message the reader shows itself.
    std::string Message;

    /// True when the data store no longer holds the project's data: the project must be
    /// opened again, from its own files unless Outcome is Written and the new file is
    /// imported.
    bool DataReplaced() const {
        return Outcome != TAddSFparentsOutcome::NoParentsAdded &&
               Outcome != TAddSFparentsOutcome::TempFileFailed;
    }
};

/// The body of the add-semifounder-parents tool without its window steps. Writes the data
/// set with a new parent for every semi-founder of `base` (WriteSFparentsDataFile) as
/// SFparentsTempFileName in `tempDir` (a private directory ending in "/"); then clears the
/// data store, which destroys `base` with every population, reads the temporary file back,
/// which makes the new parents founders and sorts the pedigree again, and writes the new
/// data file `path` (an absolute name) from it without IBD data. The temporary file and
/// its marker cache are deleted on every way out. ProjectDir, ProjectName, DataDir,
/// DataName and DataExt name the project's files again afterwards, so the new file names
/// the project's data file as its original. Every failure is in the result; no exception
/// passes.
///
/// Example:
///     TAddSFparentsResult r = AddSFparentsToNewDataFile(root, "/data/x_sfparents.txt", tmp);
///     if (!r.Message.empty()) ShowMessage(r.Message);
///     if (r.DataReplaced()) ...reopen the project...
TAddSFparentsResult AddSFparentsToNewDataFile(const TViewPop& base, const std::string& path,
                                              const std::string& tempDir);
