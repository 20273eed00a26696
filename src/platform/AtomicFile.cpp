#include "platform/AtomicFile.h"

#include "platform/Exception.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The system's reason for a failure whose errno is `error`.
std::string Reason(int error) {
    return error != 0 ? std::strerror(error) : "input/output error";
}

} // namespace

std::string TemporaryFileNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

void WriteFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    const std::string temp = TemporaryFileNameFor(path);
    // Every failed save removes the temporary file before it reports.
    auto fail = [&](const char* what, int error) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw EFileError(std::string(what) + " " + path + ": " + Reason(error));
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
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) fail("Cannot write file", ec.value());
}
