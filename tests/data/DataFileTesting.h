#pragma once

#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <string>

/// Writes `content` as the data file `name` in `dir`, clears the store and reads the file.
/// Returns "" when the read succeeded, else the error message without the
/// "Error reading file <path>:" line that LastReadError puts in front of it.
inline std::string ReadDataText(const TTempDir& dir, const std::string& content,
                                const std::string& name = "data.txt") {
    const std::string path = dir.Write(name, content);
    ClearData();
    if (ReadDataFile(path)) return "";
    const std::string prefix = "Error reading file " + path + ":\n";
    const std::string& error = LastReadError();
    if (error.rfind(prefix, 0) != 0) return "unexpected error text: " + error;
    return error.substr(prefix.size());
}
