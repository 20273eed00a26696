// Test main of every test program: before any test runs, HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME, TMP and TEMP point into a fresh private directory, so no test reads or
// writes the user's files. The directory is removed at the end. ARBOLUX_SOURCE_DIR and
// ARBOLUX_TEST_DATA name the source tree and its test fixtures, and Qt runs offscreen.
// (Set here rather than as CTest properties, which take only one environment variable
// through test discovery.)

#include "common/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string& RootStorage() {
    static std::string root;
    return root;
}
} // namespace

const std::string& TestRunRoot() {
    return RootStorage();
}

int main(int argc, char** argv) {
    std::string base = fs::temp_directory_path().string();
    char pattern[4096];
    snprintf(pattern, sizeof pattern, "%s/arbolux-test-XXXXXX", base.c_str());
    if (!mkdtemp(pattern)) {
        perror("mkdtemp");
        return 2;
    }
    RootStorage() = pattern;
    for (const char* sub : {"home", "config", "data", "tmp", "runtime"})
        fs::create_directories(fs::path(pattern) / sub);
    fs::permissions(fs::path(pattern) / "runtime", fs::perms::owner_all); // as Qt requires
    setenv("HOME", (RootStorage() + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (RootStorage() + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (RootStorage() + "/data").c_str(), 1);
    setenv("TMP", (RootStorage() + "/tmp").c_str(), 1);
    setenv("TEMP", (RootStorage() + "/tmp").c_str(), 1);
    setenv("TMPDIR", (RootStorage() + "/tmp").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (RootStorage() + "/runtime").c_str(), 1);
    setenv("ARBOLUX_SOURCE_DIR", ARBOLUX_SOURCE_DIR, 1);
    setenv("ARBOLUX_TEST_DATA", ARBOLUX_SOURCE_DIR "/tests/data/fixtures", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(RootStorage(), ec);
    return rc;
}
