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

/// The test run's private root directory (HOME, XDG_* and TMP point into it).
const std::string& TestRunRoot();
