/*
 * Finds, reads and writes the user's Options.ini, working out its path from XdgConfigHome on each
 * call. A file that cannot be read counts as absent, while a failed save raises EFileError.
 */
#include "charts/OptionsIni.h"

#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/XdgDirs.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string OptionsIniPath() {
    const std::string config = XdgConfigHome();
    // The folder text is joined to the file name without adding a separator.
    return config.empty() ? std::string() : config + "Arbolux/Options.ini";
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
    // With an error code, create_directories does not throw. A directory that already exists
    // leaves ec clear, so only a real failure raises.
    fs::create_directories(dir, ec);
    if (ec) throw EFileError("Cannot create directory " + dir);
    SaveStringListToFile(path, lines);
}
