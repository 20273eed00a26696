/*
 * Finds the XDG base folders from the environment. A variable counts only when it starts with "/",
 * and every folder returned gets a trailing "/".
 */
#include "platform/XdgDirs.h"

#include "platform/Files.h"

#include <cstdlib>

namespace {

// The value of an environment variable when it is an absolute path, else "".
std::string AbsoluteEnvDir(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? IncludeTrailingPathDelimiter(value) : std::string();
}

std::string UserDir(const char* variable, const char* underHome) {
    std::string dir = AbsoluteEnvDir(variable);
    if (!dir.empty()) return dir;
    const std::string home = AbsoluteEnvDir("HOME");
    // An unset or relative HOME gives "" rather than a folder relative to the working directory.
    return home.empty() ? std::string() : home + underHome;
}

} // namespace

std::string XdgConfigHome() {
    return UserDir("XDG_CONFIG_HOME", ".config/");
}

std::string XdgDataHome() {
    return UserDir("XDG_DATA_HOME", ".local/share/");
}

std::vector<std::string> XdgDataDirs() {
    std::vector<std::string> dirs;
    const char* value = std::getenv("XDG_DATA_DIRS");
    const std::string list = value ? value : "";
    // The loop also runs at start == size, so a trailing colon or an empty list yields one more
    // empty entry, which is skipped: "/a::b" gives only "/a/".
    for (size_t start = 0; start <= list.size();) {
        size_t colon = list.find(':', start);
        if (colon == std::string::npos) colon = list.size();
        const std::string entry = list.substr(start, colon - start);
        if (!entry.empty() && entry[0] == '/') dirs.push_back(IncludeTrailingPathDelimiter(entry));
        start = colon + 1;
    }
    // The defaults apply both when the variable is unset and when none of its entries is absolute.
    if (dirs.empty()) dirs = {"/usr/local/share/", "/usr/share/"};
    return dirs;
}
