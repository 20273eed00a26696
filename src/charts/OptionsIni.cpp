#include "charts/OptionsIni.h"

#include "platform/Exception.h"
#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string EnvDir(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}
} // namespace

std::string OptionsIniPath() {
    std::string config = EnvDir("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = EnvDir("HOME");
        if (home.empty()) return "";
        config = IncludeTrailingPathDelimiter(home) + ".config";
    }
    return IncludeTrailingPathDelimiter(config) + "Arbolux/Options.ini";
}

bool LoadOptionsIni(TStringList& lines) {
    const std::string path = OptionsIniPath();
    if (path.empty()) return false;
    // Only a regular file: opening a FIFO or a device of that name could block the
    // constructor of every new view.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    try {
        lines = LoadStringListFromFile(path);
    } catch (const EFileError&) {
        return false;
    }
    return true;
}

void SaveOptionsIni(const TStringList& lines) {
    const std::string path = OptionsIniPath();
    if (path.empty())
        throw EFileError("Cannot save Options.ini: neither XDG_CONFIG_HOME nor HOME is set");
    const std::string dir = ExtractFilePath(path);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw EFileError("Cannot create directory " + dir);
    SaveStringListToFile(path, lines);
}
