/*
 * Proposes, checks and adopts the name of a tool's new data file. CheckNewDataFileName trims and
 * expands the field's text, refuses names that cannot be a new file or would land on the project's
 * data or project file, and flags an existing file for an overwrite question. UseNewDataFile then
 * points DataDir, DataName and DataExt at the accepted path.
 */
#include "tools/NewDataFileChecks.h"

#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <filesystem>

const std::string SFparentsSuffix = "_sfparents";
const std::string ImputedSuffix = "_imputed";

namespace {

const std::string InvalidName = "Invalid file name for the new datafile";
const std::string ProjectFileName =
    "The new datafile must not replace the project's datafile or project file";

// True when the two names are one file: the same name, or an existing file reached from
// both (through links, hard links or linked directories).
bool SameFile(const std::string& a, const std::string& b) {
    // Comparing expanded names catches the same path even when no file exists yet; equivalent then
    // follows links for existing files, and its error code turns a missing file into false rather
    // than an exception.
    if (ExpandFileName(a) == ExpandFileName(b)) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

TNewDataFileName Refused(const std::string& error) {
    TNewDataFileName result;
    result.Error = error;
    return result;
}

} // namespace

std::string ProposedNewDataFileName(const std::string& suffix) {
    return DataDir + DataName + suffix + DataExt;
}

TNewDataFileName CheckNewDataFileName(std::string_view text, const std::string& besideName) {
    const std::string name = Trim(text);
    if (name.empty()) return Refused(InvalidName);
    const std::string path = ExpandFileName(name);
    if (path.back() == PathDelim || DirectoryExists(path) ||
        !DirectoryExists(ExtractFilePath(path)) ||
        (!besideName.empty() && ExtractFileName(path) == besideName))
        return Refused(InvalidName);
    // An empty ProjectName means there is no project file, so only the data file is compared then.
    if (SameFile(path, DataDir + DataName + DataExt) ||
        (!ProjectName.empty() && SameFile(path, ProjectDir + ProjectName + ProjectExt)))
        return Refused(ProjectFileName);
    TNewDataFileName result;
    result.Path = path;
    result.AskOverwrite = FileExists(path);
    return result;
}

void UseNewDataFile(const std::string& path) {
    DataDir = ExtractFilePath(path);
    DataName = ExtractFileBaseName(path);
    DataExt = ExtractFileExt(path);
}
