/*
 * Finds the running program's own file and folder, and the temporary folder from the environment.
 * Each one falls back to a simpler source when the first gives nothing.
 */
#include "app/startup/ProgramDirs.h"

#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string GetEnvVar(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string TemporaryDirectory() {
    std::string dir = GetEnvVar("TMP");
    if (dir.empty()) dir = GetEnvVar("TEMP");
    if (dir.empty()) dir = "/tmp/";
    return IncludeTrailingPathDelimiter(dir);
}

std::string ProgramFile(const std::string& argv0) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read or its target is relative, argv0 is expanded instead.
    return !ec && exe.is_absolute() ? exe.string() : ExpandFileName(argv0);
}

std::string ProgramDirectory(const std::string& argv0) {
    return ExtractFilePath(ProgramFile(argv0));
}
