#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct stat;

/// Path separator of this platform; directory texts end in it.
constexpr char PathDelim = '/';

/// The path up to and including its last "/" ("" when there is none).
std::string ExtractFilePath(const std::string& path);

/// The part after the last "/".
std::string ExtractFileName(const std::string& path);

/// The extension of the file name with its dot ("" when the name has no dot).
std::string ExtractFileExt(const std::string& path);

/// The file name without directory and without extension.
std::string ExtractFileBaseName(const std::string& path);

/// The path with its extension replaced by `ext` (which includes the dot, or is empty).
std::string ChangeFileExt(const std::string& path, const std::string& ext);

/// The directory text with a trailing "/" (unchanged when it has one or is empty).
std::string IncludeTrailingPathDelimiter(const std::string& dir);

/// An absolute, lexically normalised form of the path (relative paths are taken from
/// the current directory; links are not resolved).
std::string ExpandFileName(const std::string& path);

/// The current working directory, ending in "/".
std::string GetCurrentDir();

/// True when the path names an existing file that is not a directory.
bool FileExists(const std::string& path);

/// True when the path names an existing directory.
bool DirectoryExists(const std::string& path);

/// Reads the whole content of a regular file (through a link) into `bytes`. False, with
/// `bytes` untouched, when the path names no regular file or it cannot be read; a FIFO or
/// a device is never opened.
bool ReadRegularFile(const std::string& path, std::string& bytes);

/// Removes a file; false when it did not exist or could not be removed.
bool DeleteFile(const std::string& path);

/// Modification times of files.
using TFileTime = std::filesystem::file_time_type;

/// Reads the file's modification time; false when the file cannot be examined.
bool FileAge(const std::string& path, TFileTime& time);

/// Reads the size in bytes of a regular file; false when it cannot be examined.
bool FileSize(const std::string& path, uint64_t& size);

/// The current time on the clock of file modification times.
TFileTime FileTimeNow();

/// Sets the file's modification time; false on failure.
bool SetFileAge(const std::string& path, TFileTime time);

/// What tells one version of a file from another without reading it: its size and its
/// modification time to the nanosecond.
struct TFileIdentity {
    uint64_t Size = 0;
    /// Nanoseconds since 1970-01-01 00:00 UTC.
    int64_t ModifiedNs = 0;
    bool operator==(const TFileIdentity&) const = default;
};

/// The identity of a file as stat() or fstat() gave it.
TFileIdentity FileIdentityOf(const struct stat& status);

/// The identity of the regular file at `path` (links followed); false when there is none
/// or it cannot be examined.
bool RegularFileIdentity(const std::string& path, TFileIdentity& identity);
