/*
 * Decides, before Qt starts, whether a window can be shown, from environment variables and Qt's
 * own platform and display arguments.
 */
#include "app/startup/DisplayCheck.h"

#include "app/startup/ProgramDirs.h"

const char* const NoDisplayMessage =
    "Arbolux cannot show its window: no display (DISPLAY and WAYLAND_DISPLAY are not set); "
    "to read a data file without the window, run: arbolux /DATA=<data file>";

bool WindowHasDisplay(const TStringList& args) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!GetEnvVar(name).empty()) return true;
    // Qt takes these from the arguments as it does QT_QPA_PLATFORM and DISPLAY.
    for (size_t i = 1; i < args.size(); ++i)
        for (const char* option : {"-platform", "--platform", "-display", "--display"})
            if (args[i] == option) return true;
    // Reached only when no variable has a value and no argument after the program equals one of
    // the four options exactly.
    return false;
}
