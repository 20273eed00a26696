#pragma once

#include <string>

/// The value of an environment variable, "" when it is not set.
std::string GetEnvVar(const std::string& name);

/// The temporary directory: TMP, else TEMP, else "/tmp/"; always ending in "/".
std::string TemporaryDirectory();

/// The full path of the running program's file, as the file system's bytes: from the
/// system's link to the executable, else from argument 0 (`argv0`) expanded against the
/// current directory.
std::string ProgramFile(const std::string& argv0);

/// The directory of the running program, ending in "/": from the system's link to the
/// executable, else from argument 0 (`argv0`) expanded against the current directory.
std::string ProgramDirectory(const std::string& argv0);
