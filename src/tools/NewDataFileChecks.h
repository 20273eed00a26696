#pragma once

#include <string>
#include <string_view>

// The target of a tool that writes a new data file: the proposed name, the checks of the
// dialog's field and taking the new file as the project's data file.

/// The suffixes of the proposed names: "_sfparents" and "_imputed".
extern const std::string SFparentsSuffix;
extern const std::string ImputedSuffix;

/// The data file's name with `suffix` before its extension: DataDir + DataName + suffix +
/// DataExt ("/data/cross.txt" with "_imputed" gives "/data/cross_imputed.txt").
std::string ProposedNewDataFileName(const std::string& suffix);

/// The result of checking the file-name field.
struct TNewDataFileName {
    /// The trimmed name made absolute (against the current directory); empty when refused.
    std::string Path;
    /// Why the name was refused; empty when it is taken.
    std::string Error;
    /// True when Path names an existing file that is neither the project's data file nor
    /// its project file: the user is asked "Overwrite existing file ?" first.
    bool AskOverwrite = false;
};

/// Checks the text of the file-name field, trimmed of blanks and control characters at
/// both ends. "Invalid file name for the new datafile" when it is empty, names an existing
/// directory or ends in "/", its directory does not exist, or its file name is
/// `besideName`, a file that the tool writes beside the new data file (the imputation's
/// log), which would replace it; "The new datafile must not replace the project's datafile
/// or project file" when it is the data file (DataDir + DataName + DataExt) or the project
/// file (ProjectDir + ProjectName + ProjectExt), also through a symbolic or hard link.
TNewDataFileName CheckNewDataFileName(std::string_view text, const std::string& besideName = "");

/// Makes the new data file `path` the project's data file: DataDir, DataName and DataExt
/// name it.
void UseNewDataFile(const std::string& path);
