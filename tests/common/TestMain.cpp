// Test main of every test program: before any test runs, HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME, TMP and TEMP point into a fresh private directory, so no test reads or
// writes the user's files; every test then gets fresh folders of its own there, and the
// registered resets give it the program state of a fresh process (TestIsolation.h). The
// directory is removed at the end. ARBOLUX_SOURCE_DIR and ARBOLUX_TEST_DATA name the source
// tree and its test fixtures, and Qt runs offscreen. (Set here rather than as CTest
// properties, which take only one environment variable through test discovery.)

#include "common/TempDir.h"
#include "common/TestIsolation.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string& RootStorage() {
    static std::string root;
    return root;
}

std::string& CaseRootStorage() {
    static std::string root;
    return root;
}

struct TReset {
    TResetLayer Layer;
    void (*Run)();
};

std::vector<TReset>& Resets() {
    static std::vector<TReset> resets;
    return resets;
}

/// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and the temporary directory into `dir` (no
/// trailing "/"), making the folders.
void UseFolders(const std::string& dir) {
    for (const char* sub : {"home", "config", "data", "tmp"})
        fs::create_directories(fs::path(dir) / sub);
    setenv("HOME", (dir + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    setenv("TMP", (dir + "/tmp").c_str(), 1);
    setenv("TEMP", (dir + "/tmp").c_str(), 1);
    setenv("TMPDIR", (dir + "/tmp").c_str(), 1);
}

/// The platform's globals: the run mode, the host and the text measurer.
void ResetPlatformGlobals() {
    static const int runMode = RunMode;
    static THost* const host = Host;
    static TTextMeasure* const measure = [] {
        TTextMeasure* installed = SetTextMeasure(nullptr);
        SetTextMeasure(installed);
        return installed;
    }();
    RunMode = runMode;
    Host = host;
    SetTextMeasure(measure);
}

/// Gives every test its own folders and the state of a fresh process, and removes the
/// folders after it.
class TTestIsolation : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const std::string dir = RootStorage() + "/test" + std::to_string(++Count);
        CaseRootStorage() = dir + "/";
        UseFolders(dir);
        ResetPlatformGlobals();
        std::vector<TReset> resets = Resets();
        std::stable_sort(resets.begin(), resets.end(), [](const TReset& a, const TReset& b) {
            return int(a.Layer) > int(b.Layer);
        });
        for (const TReset& reset : resets)
            reset.Run();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ec;
        fs::remove_all(CaseRootStorage(), ec);
    }

    int Count = 0;
};
} // namespace

bool AddTestReset(TResetLayer layer, void (*reset)()) {
    Resets().push_back({layer, reset});
    return true;
}

const std::string& TestRunRoot() {
    return RootStorage();
}

const std::string& TestCaseRoot() {
    return CaseRootStorage();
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
    UseFolders(RootStorage());
    fs::create_directories(fs::path(pattern) / "runtime");
    fs::permissions(fs::path(pattern) / "runtime", fs::perms::owner_all); // as Qt requires
    setenv("XDG_RUNTIME_DIR", (RootStorage() + "/runtime").c_str(), 1);
    setenv("ARBOLUX_SOURCE_DIR", ARBOLUX_SOURCE_DIR, 1);
    setenv("ARBOLUX_TEST_DATA", ARBOLUX_SOURCE_DIR "/tests/data/fixtures", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TTestIsolation);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(RootStorage(), ec);
    return rc;
}
