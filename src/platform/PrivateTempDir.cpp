#include "platform/PrivateTempDir.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string MadeUnder; // the base of the directory made last
std::string Made;      // that directory, ending in "/"; "" when none

/// True while `dir` is a directory (not a link to one) of this user that only this user
/// may enter.
bool StillOurs(const std::string& dir) {
    // Without the final "/", which would make lstat follow a link.
    const std::string path = dir.substr(0, dir.size() - 1);
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 07777) == 0700;
}

} // namespace

std::string PrivateTempDir(const std::string& base) {
    if (!Made.empty() && MadeUnder == base && StillOurs(Made)) return Made;
    RemovePrivateTempDirIfEmpty();
    std::string pattern = base + "arbolux-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw EFileError("Cannot create a temporary directory in " + base + ": " +
                         std::strerror(errno));
    MadeUnder = base;
    Made = std::string(name.data()) + "/";
    return Made;
}

void RemovePrivateTempDirIfEmpty() {
    if (Made.empty()) return;
    // rmdir removes only an empty directory.
    if (StillOurs(Made)) rmdir(Made.c_str());
    Made.clear();
    MadeUnder.clear();
}
