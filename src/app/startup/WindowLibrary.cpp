/*
 * Finds the window library at run time and hands control to its entry function, so a run that
 * never shows a window never loads Qt. WindowLibraryCandidates gives the places in order.
 * RunWindowLibrary tries each one and gathers every failure into a single message on standard
 * error.
 */
#include "app/startup/WindowLibrary.h"

#include "app/startup/ProgramDirs.h"
#include "platform/Files.h"

#include <cstdio>
#include <dlfcn.h>

const char* const WindowLibraryName = "arbolux-window.so";
const char* const WindowEntryName = "ArboluxWindowMain";

std::vector<std::string> WindowLibraryCandidates(const std::string& programFile,
                                                 const std::string& installedRelative) {
    // ExtractFilePath keeps the trailing slash: "/opt/a/bin/arbolux" gives "/opt/a/bin/", and the
    // second place becomes "/opt/a/bin/../lib/arbolux/arbolux-window.so".
    const std::string dir = ExtractFilePath(programFile);
    return {dir + WindowLibraryName,
            IncludeTrailingPathDelimiter(dir + installedRelative) + WindowLibraryName};
}

int RunWindowLibrary(int argc, char** argv) {
    const std::string program = ProgramFile(argc > 0 ? argv[0] : "");
    std::string why;
    for (const std::string& path : WindowLibraryCandidates(program, ARBOLUX_WINDOW_LIBRARY_DIR)) {
        // Only the program's own places: never a search path that the environment sets.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            // dlerror can return null, and then the path alone names the failed place.
            why += "\n  " + (error ? std::string(error) : path);
            continue;
        }
        using TEntry = int (*)(int, char**);
        auto entry = reinterpret_cast<TEntry>(dlsym(library, WindowEntryName));
        if (!entry) {
            why += "\n  " + path + ": no " + WindowEntryName;
            continue;
        }
        return entry(argc, argv);
    }
    std::fprintf(stderr, "Arbolux cannot show its window: its window library %s was not found:%s\n",
                 WindowLibraryName, why.c_str());
    return 1;
}
