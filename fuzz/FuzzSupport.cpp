/*
 * Gives each fuzz process a private temporary directory and points the environment into it, with
 * helpers that write and read files there. Dir holds the directory's path for the process's
 * lifetime. RemoveDir, registered with atexit, deletes the whole tree at exit. Require is how a
 * target reports a broken invariant: it prints the message and aborts, so that libFuzzer keeps the
 * input.
 */
#include "FuzzSupport.h"

#include "data/DataModel.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The marker arrays of one input may take this much: far below libFuzzer's memory limit,
// so that the limit's message, not an out-of-memory report, ends a read that needs more.
constexpr uint64_t FuzzMarkerMemoryLimit = uint64_t(64) << 20;

// A function-local static, so it exists at first use; it stays empty until InitFuzzTarget sets it.
std::string& Dir() {
    static std::string dir;
    return dir;
}

void RemoveDir() {
    std::error_code ec;
    // The guard keeps remove_all from being run on an empty path.
    if (!Dir().empty()) fs::remove_all(Dir(), ec);
}

} // namespace

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

void InitFuzzTarget() {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the XXXXXX in place, so
    // pattern then names the created directory.
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/arbolux-fuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "cannot create the private directory");
    Dir() = pattern + "/";
    // The exit handler is registered only after Dir holds the path.
    std::atexit(RemoveDir);
    for (const char* sub : {"home", "config", "data", "tmp", "work"})
        fs::create_directories(Dir() + sub);
    setenv("HOME", (Dir() + "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Dir() + "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (Dir() + "data").c_str(), 1);
    // Temporary files of the code under test land inside the private directory as well.
    for (const char* name : {"TMP", "TEMP", "TMPDIR"})
        setenv(name, (Dir() + "tmp").c_str(), 1);
    SetMarkerMemoryLimit(FuzzMarkerMemoryLimit);
}

const std::string& FuzzDir() {
    return Dir();
}

std::string FreshWorkDir() {
    const std::string work = Dir() + "work/";
    std::error_code ec;
    // Errors are ignored: a missing work folder simply leaves nothing to remove.
    for (const auto& entry : fs::directory_iterator(work, ec))
        fs::remove_all(entry.path(), ec);
    return work;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    // A failure here is not checked directly; the flush check below catches a file that could not
    // be written.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    Require(bool(out.flush()), "cannot write a file in the private directory");
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable or missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TDataAndCache SplitDataAndCache(std::string_view input) {
    constexpr std::string_view Separator = "\n#ABD\n";
    const size_t at = input.find(Separator);
    // Only the first separator splits the input; any later one stays in the cache part.
    if (at == std::string_view::npos) return {input, {}};
    return {input.substr(0, at), input.substr(at + Separator.size())};
}
