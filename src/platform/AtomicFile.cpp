#include "platform/AtomicFile.h"

#include "platform/Exception.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The system's reason for a failure whose errno is `error`.
std::string Reason(int error) {
    return error != 0 ? std::strerror(error) : "input/output error";
}

/// The file that a save of `path` replaces: the final target when `path` is a symbolic
/// link, since renaming over the link would leave the real file unchanged; else `path`.
/// Empty for a chain of links that does not end.
std::string SaveTarget(const std::string& path) {
    constexpr int MaxLinks = 40;
    fs::path target = path;
    std::error_code ec;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++links) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec || links == MaxLinks) return {};
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

/// Gives the new file the permission bits of the file it replaces, if there is one.
void KeepPermissions(const std::string& replaced, const std::string& temp) {
    std::error_code ec;
    const fs::file_status status = fs::status(replaced, ec);
    if (ec || !fs::exists(status)) return;
    fs::permissions(temp, status.permissions() & fs::perms::all, fs::perm_options::replace, ec);
}

/// True when `target` is a device, a pipe or a socket: a file that a rename would replace
/// by a plain file, and that can only be written into.
bool IsSpecialFile(const std::string& target) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    return !ec && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

/// Raises EFileError "<what> <path>: <reason>" for the failure whose errno is `error`.
[[noreturn]] void RaiseFileError(const char* what, const std::string& path, int error) {
    throw EFileError(std::string(what) + " " + path + ": " + Reason(error), Reason(error));
}

/// Writes straight into the special file `target`; a failure says so for `path`.
void WriteInto(const std::string& path, const std::string& target,
               const std::function<bool(std::ostream&)>& write) {
    // A pipe that nobody reads would keep the save waiting for ever: without a reader it
    // fails at once ("No such device or address").
    std::error_code ec;
    if (fs::is_fifo(fs::status(target, ec))) {
        const int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) RaiseFileError("Cannot write file", path, errno);
        ::close(probe);
    }
    errno = 0;
    std::ofstream out(target, std::ios::binary);
    if (!out) RaiseFileError("Cannot write file", path, errno);
    errno = 0;
    bool ok = write(out);
    out.flush();
    ok = ok && bool(out);
    out.close();
    if (!ok || out.fail()) RaiseFileError("Cannot write file", path, errno);
}

} // namespace

std::string TemporaryFileNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

void WriteFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    const std::string target = SaveTarget(path);
    if (target.empty()) RaiseFileError("Cannot write file", path, ELOOP);
    if (IsSpecialFile(target)) return WriteInto(path, target, write);
    const std::string temp = TemporaryFileNameFor(target);
    // Every failed save removes the temporary file before it reports.
    auto fail = [&](const char* what, int error) {
        std::error_code ec;
        fs::remove(temp, ec);
        RaiseFileError(what, path, error);
    };
    errno = 0;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) fail("Cannot create file", errno);
        bool ok = false;
        errno = 0;
        try {
            ok = write(out);
            out.flush();
            ok = ok && bool(out);
            out.close();
            ok = ok && !out.fail();
        } catch (...) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw;
        }
        if (!ok) fail("Cannot write file", errno);
    }
    KeepPermissions(target, temp);
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) fail("Cannot write file", ec.value());
}
