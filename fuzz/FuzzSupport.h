#pragma once

// What every fuzz target shares: a private directory for the files it writes, and the
// check that stops the run when an invariant breaks, so that libFuzzer reports the input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Aborts with `what` on standard error when `condition` is false.
void Require(bool condition, const char* what);

/// Makes the process's private directory, points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
/// TMP, TEMP and TMPDIR into it (so nothing reads or writes the user's files), sets a small
/// marker memory limit and arranges for the directory to be removed at exit. Called from
/// LLVMFuzzerInitialize.
void InitFuzzTarget();

/// The private directory, ending in "/".
const std::string& FuzzDir();

/// Removes every file of the private directory's "work/" folder and returns the folder's
/// path (ending in "/"): each input starts from an empty folder.
std::string FreshWorkDir();

/// Writes `bytes` as the file `path`.
void WriteFileBytes(const std::string& path, std::string_view bytes);

/// The file's bytes; empty when it cannot be read.
std::string FileBytes(const std::string& path);

/// The input as text.
inline std::string_view InputText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// An input in two parts: the data file, then, after the first "\n#ABD\n", the bytes of the
/// marker cache (empty when the separator is missing).
struct TDataAndCache {
    std::string_view Data, Cache;
};
TDataAndCache SplitDataAndCache(std::string_view input);
