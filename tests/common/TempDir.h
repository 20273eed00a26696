#pragma once

#include <string>

/// A fresh directory under the test run's temporary directory, removed with its contents
/// when the object goes. Path() ends in "/".
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return Dir; }
    /// Path() + name.
    std::string File(const std::string& name) const { return Dir + name; }
    /// Writes `content` as the file's bytes and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string Dir;
};

/// The whole content of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::string& path);

/// Writes `content` as the bytes of the file at `path`, making its directories; raises
/// std::runtime_error when that fails.
void WriteFileBytes(const std::string& path, const std::string& content);

/// The path of `relative` in the source tree: $ARBOLUX_SOURCE_DIR/relative. Raises
/// std::runtime_error when the variable is not set.
std::string SourcePath(const std::string& relative);
/// The path of `relative` among the test fixtures: $ARBOLUX_TEST_DATA/relative. Raises
/// std::runtime_error when the variable is not set.
std::string FixturePath(const std::string& relative);

/// The test run's private root directory; each test's HOME, XDG_* and TMP folders are in it
/// (TestCaseRoot).
const std::string& TestRunRoot();
