#pragma once

#include <string>
#include <vector>

/// The file name of the window library: the main window with everything it needs, Qt
/// included, which the program loads only when it shows a window.
extern const char* const WindowLibraryName;
/// The name of the function of the window library that runs the window: int(int, char**).
extern const char* const WindowEntryName;

/// Where the program `programFile` looks for its window library, in order: beside it (a
/// build directory), then where an installation puts it, relative to the program's
/// directory (`installedRelative`, e.g. "../lib/arbolux/").
std::vector<std::string> WindowLibraryCandidates(const std::string& programFile,
                                                 const std::string& installedRelative);

/// Loads the window library from the first of its places that holds one and runs its entry
/// with the program's arguments; returns its exit status. When no library can be loaded, says
/// so on standard error, with each place and why, and returns 1.
int RunWindowLibrary(int argc, char** argv);
