#pragma once

#include "platform/StringList.h"

/// True when the window has somewhere to show: a platform chosen for Qt (QT_QPA_PLATFORM set,
/// or a "-platform" or "-display" argument, also written with two dashes), or DISPLAY or
/// WAYLAND_DISPLAY set and not empty. Without any of them Qt could only abort.
bool WindowHasDisplay(const TStringList& args);

/// The one line that the program prints on standard error, instead of starting its window,
/// when WindowHasDisplay is false.
extern const char* const NoDisplayMessage;
