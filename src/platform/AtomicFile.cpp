#include "platform/AtomicFile.h"

#include "platform/Exception.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string TemporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}
} // namespace

void WriteFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    const std::string temp = TemporaryNameFor(path);
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw EFileError("Cannot create file " + path);
        bool ok = false;
        try {
            ok = write(out);
            out.flush();
            ok = ok && bool(out);
            out.close();
            ok = ok && !out.fail();
        } catch (...) {
            out.close();
            fs::remove(temp, ec);
            throw;
        }
        if (!ok) {
            fs::remove(temp, ec);
            throw EFileError("Cannot write file " + path);
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw EFileError("Cannot write file " + path);
    }
}
