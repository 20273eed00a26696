/*
 * Splits path texts at their last "/" with plain string searches, and makes each file query
 * through std::filesystem or stat with error codes. A failed query therefore gives false, the
 * input unchanged or "/", and never throws. The identity helpers reduce a stat result to a size
 * and a nanosecond modification time that can be compared.
 */
#include "platform/Files.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

std::string ExtractFilePath(const std::string& path) {
    size_t p = path.rfind(PathDelim);
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string ExtractFileName(const std::string& path) {
    size_t p = path.rfind(PathDelim);
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ExtractFileExt(const std::string& path) {
    std::string name = ExtractFileName(path);
    // The dot is looked for in the name alone, so "dir.d/file" has no extension, while ".profile"
    // has the extension ".profile".
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ExtractFileBaseName(const std::string& path) {
    std::string name = ExtractFileName(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    std::string dir = ExtractFilePath(path);
    // Only the last extension is replaced: "a/b.tar.gz" with ".txt" gives "a/b.tar.txt".
    return dir + ExtractFileBaseName(path) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& dir) {
    if (dir.empty() || dir.back() == PathDelim) return dir;
    return dir + PathDelim;
}

std::string ExpandFileName(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    // When no absolute form can be made, the caller's text comes back as it was, not an empty one.
    if (ec) return path;
    std::string result = p.lexically_normal().string();
    // lexically_normal keeps a trailing "/" for "dir/"; keep what the caller wrote.
    return result;
}

std::string GetCurrentDir() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    // An unreadable current directory gives "/" rather than an empty text, so callers can still
    // append names to it.
    return ec ? std::string("/") : IncludeTrailingPathDelimiter(p.string());
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    // A failed status, a missing path and a directory all give false; a FIFO or socket counts as a
    // file here.
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool ReadRegularFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    // The type is checked before opening, so a FIFO or device is never opened; is_regular_file
    // follows links.
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading to the end sets eof and fail, which is normal; only bad() marks a read error.
    if (in.bad()) return false;
    bytes = std::move(content);
    return true;
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    // remove returns false without an error code when nothing was there, so both a missing file
    // and a failure give false.
    return fs::remove(path, ec) && !ec;
}

bool FileAge(const std::string& path, TFileTime& time) {
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return false;
    time = t;
    return true;
}

bool FileSize(const std::string& path, uint64_t& size) {
    std::error_code ec;
    const uintmax_t bytes = fs::file_size(path, ec);
    if (ec) return false;
    size = uint64_t(bytes);
    return true;
}

TFileTime FileTimeNow() {
    return TFileTime::clock::now();
}

bool SetFileAge(const std::string& path, TFileTime time) {
    std::error_code ec;
    fs::last_write_time(path, time, ec);
    return !ec;
}

TFileIdentity FileIdentityOf(const struct stat& status) {
    TFileIdentity identity;
    identity.Size = uint64_t(status.st_size);
    // Example: tv_sec 2 and tv_nsec 500 give 2000000500.
    identity.ModifiedNs = int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return identity;
}

bool RegularFileIdentity(const std::string& path, TFileIdentity& identity) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    identity = FileIdentityOf(status);
    return true;
}
