/*
 * Temporary directories and file helpers for tests. Paths are built from the run directory and the
 * environment variables that the test main sets up.
 */
#include "common/TempDir.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
    // The shared atomic counter gives each TTempDir in the run its own name: case0, case1 and so
    // on.
    static std::atomic<int> counter{0};
    fs::path p = fs::path(TestRunRoot()) / ("case" + std::to_string(counter++));
    fs::create_directories(p);
    Dir = p.string() + "/";
}

TTempDir::~TTempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(Dir, ec);
}

std::string TTempDir::Write(const std::string& name, const std::string& content) const {
    std::string path = File(name);
    WriteFileBytes(path, content);
    return path;
}

void WriteFileBytes(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // The stream state is checked after writing, so a failure to open and a failure to write both
    // raise.
    if (!out) throw std::runtime_error("cannot write test file " + path);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {
std::string UnderDirectoryOf(const char* variable, const std::string& relative) {
    const char* dir = std::getenv(variable);
    if (!dir) throw std::runtime_error(std::string(variable) + " is not set");
    // The variable's value is joined with a single "/", and no separator is trimmed.
    return std::string(dir) + "/" + relative;
}
} // namespace

std::string SourcePath(const std::string& relative) {
    return UnderDirectoryOf("ARBOLUX_SOURCE_DIR", relative);
}

std::string FixturePath(const std::string& relative) {
    return UnderDirectoryOf("ARBOLUX_TEST_DATA", relative);
}
